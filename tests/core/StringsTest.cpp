/*
 * Exercises a string list through its public calls: order and lookup, sorting with duplicates,
 * attached objects, name and value pairs, text forms and change notifications. Most tests drive a
 * list of their own and compare its whole contents through Lines, so a line that is extra, lost or
 * moved fails too. The notification test ties a TChangeCounter to the list's two events and
 * compares running totals, so its steps depend on the ones before them. Wrong calls are checked by
 * exception type and message text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "MessageOf.h"
#include "core/Exceptions.h"
#include "core/Strings.h"

namespace {

std::vector<std::string> Lines(const TStrings& strings) {
    std::vector<std::string> lines;
    for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Strings(i));
    return lines;
}

// Counts the change notifications of a string list.
class TChangeCounter : public TObject {
public:
    // The events keep this counter's address, so the counter must stay alive and in place while
    // the list can still raise them.
    explicit TChangeCounter(TStringList& list) {
        list.OnChanging = TNotifyEvent::Bind<&TChangeCounter::Changing>(this);
        list.OnChange = TNotifyEvent::Bind<&TChangeCounter::Changed>(this);
        FList = &list;
    }
    void Changing(TObject* sender) {
        EXPECT_EQ(sender, FList);
        ++ChangingCount;
    }
    void Changed(TObject* sender) {
        EXPECT_EQ(sender, FList);
        ++ChangeCount;
    }
    int ChangingCount = 0;
    int ChangeCount = 0;

private:
    TStringList* FList = nullptr;
};

}  // namespace

TEST(StringList, OrderOfArrivalAndCaseInsensitiveIndexOf) {
    TStringList list;
    EXPECT_EQ(list.Add("beta"), 0);
    EXPECT_EQ(list.Add("Alpha"), 1);
    list.Insert(0, "gamma");
    list.Add("ALPHA");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"gamma", "beta", "Alpha", "ALPHA"}));
    // The first match from the top wins: "Alpha" is at 2 and "ALPHA", which matches as well, is at
    // 3.
    EXPECT_EQ(list.IndexOf("alpha"), 2);
    EXPECT_EQ(list.IndexOf("delta"), -1);
    list.SetStrings(1, "Beta2");
    list.Delete(0);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Beta2", "Alpha", "ALPHA"}));
    EXPECT_EQ(list.ClassName(), "TStringList");
    EXPECT_TRUE(list.InheritsFrom(TStrings::StaticClass()));
}

TEST(StringList, SortedAddFindsItsPlace) {
    TStringList list;
    list.Add("pear");
    list.Add("Apple");
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Apple", "pear"}));
    EXPECT_EQ(list.Add("banana"), 1);
    EXPECT_EQ(list.Add("_under"), 3);  // "_" sorts after the letters folded to upper case
    // "Zebra" takes index 3 from "_under", which moves on to 4.
    EXPECT_EQ(list.Add("Zebra"), 3);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Apple", "banana", "pear", "Zebra", "_under"}));
    int index = -1;
    EXPECT_TRUE(list.Find("PEAR", index));
    EXPECT_EQ(index, 2);
    // A failed search still reports a position: 2 is where "cherry" belongs, between "banana" at 1
    // and "pear" at 2.
    EXPECT_FALSE(list.Find("cherry", index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list.IndexOf("zebra"), 3);
    // The order decides where a line goes in a sorted list, so calls that put text at a given
    // index are refused, even with an index that exists.
    EXPECT_EQ(MessageOf<EListError>([&] { list.Insert(0, "x"); }), "Operation not allowed on sorted string list");
    EXPECT_EQ(MessageOf<EListError>([&] { list.SetStrings(0, "x"); }), "Operation not allowed on sorted string list");
}

TEST(StringList, Duplicates) {
    TStringList list;
    list.SetSorted(true);
    list.Add("b");
    list.Add("a");
    EXPECT_EQ(list.Add("B"), 1);  // dupIgnore: the index of the line already there
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b"}));
    list.Duplicates = dupError;
    EXPECT_EQ(MessageOf<EListError>([&] { list.Add("A"); }), "String list does not allow duplicates");
    list.Duplicates = dupAccept;
    // The accepted duplicate goes in front of its equal: "A" lands at 0 and "a" moves to 1.
    list.Add("A");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"A", "a", "b"}));
    // Duplicates only matter to a sorted list.
    TStringList unsorted;
    unsorted.Duplicates = dupError;
    unsorted.Add("x");
    EXPECT_EQ(unsorted.Add("x"), 1);
}

TEST(StringList, ObjectsTravelWithTheirLines) {
    TObject first, second, third;
    TStringList list;
    list.AddObject("c", &first);
    list.AddObject("a", &second);
    list.Add("b");
    // The list is still in order of arrival here, so index 2 is "b". After the sort "b" is at 1
    // and must have brought the object along.
    list.SetObjects(2, &third);
    list.Sort();
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list.Objects(0), &second);
    EXPECT_EQ(list.Objects(1), &third);
    EXPECT_EQ(list.Objects(2), &first);
    EXPECT_EQ(list.IndexOfObject(&first), 2);
    // Replacing the text of a line leaves its object attached.
    list.SetStrings(1, "B");
    EXPECT_EQ(list.Objects(1), &third);
    // Sort by the objects' order in memory, read through the indexes the comparer is given.
    list.CustomSort([](TStringList& l, int a, int b) {
        // std::less gives a usable order even for pointers to unrelated objects, where the
        // built-in < promises none.
        return l.Objects(a) == l.Objects(b) ? 0 : std::less<TObject*>()(l.Objects(a), l.Objects(b)) ? -1 : 1;
    });
    EXPECT_TRUE(std::less<TObject*>()(list.Objects(0), list.Objects(1)));
    EXPECT_TRUE(std::less<TObject*>()(list.Objects(1), list.Objects(2)));
}

TEST(StringList, IndexOutOfBounds) {
    TStringList list;
    list.Add("only");
    // Each pair holds the index the message must name and the call that raises it. Insert is tried
    // at 2, one further than the others, since 1 is the append position in a list of one line.
    const std::vector<std::pair<int, std::function<void()>>> calls = {
        {1, [&] { list.Strings(1); }},         {-1, [&] { list.Objects(-1); }},
        {1, [&] { list.SetStrings(1, "x"); }}, {1, [&] { list.SetObjects(1, nullptr); }},
        {2, [&] { list.Insert(2, "x"); }},     {1, [&] { list.Delete(1); }},
        {-1, [&] { list.Names(-1); }},
    };
    for (const auto& [index, call] : calls)
        EXPECT_EQ(MessageOf<EListError>(call), "List index out of bounds (" + std::to_string(index) + ")");
    // The refused calls must not have changed the list.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"only"}));
}

TEST(StringList, NamesAndValues) {
    TStringList list;
    list.SetText("ColorA=FFFFFF\nplain\nColorB=1=2\nColorA=second\n=empty name");
    EXPECT_EQ(list.Names(0), "ColorA");
    // The name is empty both for a line without "=" and for one that starts with it.
    EXPECT_EQ(list.Names(1), "");
    EXPECT_EQ(list.Names(4), "");
    EXPECT_EQ(list.Values("colora"), "FFFFFF");
    // The first "=" splits the line; later ones belong to the value, so "ColorB=1=2" gives "1=2".
    EXPECT_EQ(list.Values("COLORB"), "1=2");
    EXPECT_EQ(list.Values("plain"), "");
    EXPECT_EQ(list.Values("missing"), "");
    EXPECT_EQ(list.IndexOfName("colorb"), 2);
    EXPECT_EQ(list.IndexOfName("plain"), -1);
    // Setting a value rewrites the whole first matching line, including the spelling of its name,
    // and leaves the second "ColorA" alone. An unknown name is appended, and an empty value
    // removes the line.
    list.SetValues("COLORA", "0");
    list.SetValues("ColorC", "abc");
    list.SetValues("ColorB", "");
    EXPECT_EQ(Lines(list),
              (std::vector<std::string>{"COLORA=0", "plain", "ColorA=second", "=empty name", "ColorC=abc"}));
}

TEST(StringList, TextForms) {
    TStringList list;
    // CR LF and a bare LF both end a line. The blank line in the middle counts, but the break at
    // the end adds no empty fifth line, and Text writes none back.
    list.SetText("one\r\ntwo\n\nfour\n");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"one", "two", "", "four"}));
    EXPECT_EQ(list.Text(), "one\ntwo\n\nfour");
    list.SetText("");
    EXPECT_EQ(list.Count(), 0);
    // A CR without an LF is ordinary text, so this stays one line.
    list.SetText("\xE5\xB1\x9E\xE6\x80\xA7\rx");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"\xE5\xB1\x9E\xE6\x80\xA7\rx"}));

    list.SetText("plain\nwith blank\nwith,comma\nsay \"hi\"\n\n\xE5\xB1\x9E");
    // Blanks, commas and quotes put a line in quotes, with inner quotes doubled, and so does an
    // empty line. The non-ASCII line needs none.
    const std::string comma = "plain,\"with blank\",\"with,comma\",\"say \"\"hi\"\"\",\"\",\xE5\xB1\x9E";
    EXPECT_EQ(list.CommaText(), comma);
    TStringList back;
    back.SetCommaText(comma);
    EXPECT_EQ(Lines(back), Lines(list));
    // Outside quotes a blank separates too, so "a b" gives two lines, while blanks next to a comma
    // add nothing. Two commas in a row and the comma at the end each yield an empty line.
    back.SetCommaText(" a b ,c,,\"d\" ,");
    EXPECT_EQ(Lines(back), (std::vector<std::string>{"a", "b", "c", "", "d", ""}));
}

TEST(StringList, UpdatesNotifyOncePerOutermostUpdate) {
    TStringList list;
    TChangeCounter counter(list);
    list.Add("a");
    list.Delete(0);
    EXPECT_EQ(counter.ChangingCount, 2);
    EXPECT_EQ(counter.ChangeCount, 2);

    list.BeginUpdate();
    list.BeginUpdate();
    list.Add("x");
    list.SetText("p\nq");
    list.EndUpdate();
    // The inner EndUpdate leaves the outer update open, so the total is still 2 after two changes.
    EXPECT_EQ(counter.ChangeCount, 2);
    list.Add("r");
    list.EndUpdate();
    EXPECT_EQ(counter.ChangingCount, 3);
    EXPECT_EQ(counter.ChangeCount, 3);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"p", "q", "r"}));

    TStringList source;
    source.SetText("1\n2\n3");
    // Four calls raise one pair of events each, however many lines they touch, which takes the
    // totals from 3 to 7.
    list.Assign(&source);
    list.AddStrings(source);
    list.SetCommaText("x,y");
    list.Sort();
    EXPECT_EQ(counter.ChangingCount, 7);
    EXPECT_EQ(counter.ChangeCount, 7);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"x", "y"}));
}

TEST(StringList, AssignCopiesLinesAndObjects) {
    TObject object;
    TStringList source;
    source.AddObject("b", &object);
    source.Add("a");
    TStringList target;
    target.Add("old");
    target.SetSorted(true);
    // The source holds "b" then "a"; the sorted target ends up in its own order, without "old",
    // and the object follows "b" to index 1.
    target.Assign(&source);
    EXPECT_EQ(Lines(target), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(target.Objects(1), &object);
    target.AddStrings(source);
    EXPECT_EQ(target.Count(), 2);  // sorted, duplicates ignored

    class TOther : public TPersistent {};
    TOther other;
    EXPECT_THROW(target.Assign(&other), EConvertError);
}
