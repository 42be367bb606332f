/*
 * Checks a list of untyped pointers: edits by position, stable sorting and bounds errors. The list
 * stores addresses of local variables, so the tests cast the items back to read them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Exceptions.h"
#include "core/Lists.h"

namespace {

// Valid only for lists that hold pointers to int, because the cast can't check what an item points
// at.
std::vector<int> Values(const TList& list) {
    std::vector<int> values;
    for (int i = 0; i < list.Count(); ++i) values.push_back(*static_cast<int*>(list.Items(i)));
    return values;
}

}  // namespace

TEST(List, EditsKeepOrder) {
    int v[5] = {0, 1, 2, 3, 4};
    TList list;
    EXPECT_EQ(list.Add(&v[1]), 0);
    EXPECT_EQ(list.Add(&v[3]), 1);
    list.Insert(0, &v[0]);
    list.Insert(2, &v[2]);
    list.Insert(4, &v[4]);
    EXPECT_EQ(Values(list), (std::vector{0, 1, 2, 3, 4}));
    // Move takes the item out and puts it back so that it ends at index 3; those between shift
    // down by one.
    list.Move(0, 3);
    EXPECT_EQ(Values(list), (std::vector{1, 2, 3, 0, 4}));
    list.Exchange(0, 4);
    EXPECT_EQ(Values(list), (std::vector{4, 2, 3, 0, 1}));
    list.Add(&v[2]);
    // With &v[2] present twice, Remove takes the first, at index 1, and returns that index. The
    // other slides from 5 to 4.
    EXPECT_EQ(list.Remove(&v[2]), 1);
    EXPECT_EQ(list.IndexOf(&v[2]), 4);
    EXPECT_EQ(list.Remove(nullptr), -1);
    list.Delete(0);
    list.SetItems(0, &v[4]);
    EXPECT_EQ(Values(list), (std::vector{4, 0, 1, 2}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ClassName(), "TList");
}

TEST(List, SortIsStable) {
    struct Item {
        int Key;
        char Tag;
    };
    Item items[] = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}, {1, 'e'}};
    TList list;
    for (Item& item : items) list.Add(&item);
    // Items with equal keys must keep the order they were added in: b before e and a before c,
    // giving "dbeac".
    list.Sort([](void* a, void* b) { return static_cast<Item*>(a)->Key - static_cast<Item*>(b)->Key; });
    std::string tags;
    for (int i = 0; i < list.Count(); ++i) tags += static_cast<Item*>(list.Items(i))->Tag;
    EXPECT_EQ(tags, "dbeac");
}

TEST(List, IndexOutOfBounds) {
    int v = 0;
    TList list;
    list.Add(&v);
    list.Add(&v);
    // Insert accepts an index equal to the count, as an append, so its failing case is 3. Move and
    // Exchange need existing positions, so 2 is already too far, and the message names whichever
    // index was wrong.
    const std::vector<std::pair<int, std::function<void()>>> calls = {
        {2, [&] { list.Items(2); }},      {-1, [&] { list.Items(-1); }},  {2, [&] { list.SetItems(2, &v); }},
        {3, [&] { list.Insert(3, &v); }}, {-1, [&] { list.Delete(-1); }}, {2, [&] { list.Exchange(0, 2); }},
        {5, [&] { list.Move(5, 0); }},    {2, [&] { list.Move(1, 2); }},
    };
    for (const auto& [index, call] : calls) {
        try {
            call();
            ADD_FAILURE() << "no error for index " << index;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message, "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
    EXPECT_EQ(list.Count(), 2);
}
