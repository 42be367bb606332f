/*
 * Builds the text forms, name=value lookup and update counting of TStrings on a few virtual
 * storage calls, and supplies these in TStringList over a vector. Each edit of a TStringList runs
 * between Changing and Changed, which stay silent while an update is open. Operations made of
 * several edits open one through TUpdateScope, so that handlers hear of the whole once. A sorted
 * list relies on its lines being in CompareText order: it searches by halving and refuses edits
 * that name a place for a text.
 */
#include "core/Strings.h"

#include <algorithm>
#include <numeric>

#include "core/ClassBuilder.h"
#include "core/Exceptions.h"
#include "core/Lists.h"
#include "core/TextCase.h"

namespace {

// The cast keeps bytes above 127 from counting as negative, and so as blank, where char is signed.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

size_t SkipBlanks(const std::string& text, size_t i) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    return i;
}

// Holds an update open for the life of a scope, also when an exception passes.
class TUpdateScope {
public:
    explicit TUpdateScope(TStrings& strings) : FStrings(strings) { FStrings.BeginUpdate(); }
    ~TUpdateScope() { FStrings.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    TStrings& FStrings;
};

}  // namespace

const TClass& TStrings::StaticClass() {
    // Built on the first call and kept, so that no order of static initialization between files
    // matters.
    static const TClass& cls = TClassBuilder<TStrings, TPersistent>("TStrings").Build();
    return cls;
}

int TStrings::AddObject(const std::string& text, TObject* object) {
    const int index = Count();
    InsertObject(index, text, object);
    return index;
}

void TStrings::Put(int index, const std::string& text) {
    TUpdateScope update(*this);
    // Read before Delete, which drops the reference together with the line.
    TObject* object = GetObject(index);
    Delete(index);
    InsertObject(index, text, object);
}

void TStrings::AddStrings(const TStrings& strings) {
    TUpdateScope update(*this);
    for (int i = 0; i < strings.Count(); ++i) AddObject(strings.Strings(i), strings.Objects(i));
}

int TStrings::IndexOf(const std::string& text) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Get(i), text)) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == object) return i;
    return -1;
}

std::string TStrings::Names(int index) const {
    const std::string line = Get(index);
    const size_t equals = line.find('=');
    // Tells nothing apart between "=x" and "x": both give the empty name. IndexOfName does, as it
    // skips lines without "=".
    return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

int TStrings::IndexOfName(const std::string& name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string line = Get(i);
        const size_t equals = line.find('=');
        if (equals != std::string::npos && SameText(std::string_view(line).substr(0, equals), name)) return i;
    }
    return -1;
}

std::string TStrings::Values(const std::string& name) const {
    const int index = IndexOfName(name);
    // The name's length plus 1 skips the first "=" only: for "a=b=c" the name is "a" and the value
    // "b=c".
    return index < 0 ? std::string() : Get(index).substr(Names(index).size() + 1);
}

void TStrings::SetValues(const std::string& name, const std::string& value) {
    const int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) Delete(index);
    } else if (index >= 0) {
        Put(index, name + "=" + value);
    } else {
        Add(name + "=" + value);
    }
}

std::string TStrings::Text() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        // The break goes before each line but the first, so the text does not end in an added one.
        if (i > 0) text += '\n';
        text += Get(i);
    }
    return text;
}

void TStrings::SetText(const std::string& text) {
    TUpdateScope update(*this);
    Clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // The test end > start keeps the look back inside the current line. "a\r\nb\n" gives "a"
        // (end 2, lineEnd 1) and "b" (start 3, end 4); start is then 5, the size, and the loop
        // ends without an empty line.
        const size_t lineEnd = end > start && text[end - 1] == '\r' ? end - 1 : end;
        Add(text.substr(start, lineEnd - start));
        start = end + 1;
    }
}

std::string TStrings::CommaText() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        const std::string line = Get(i);
        if (i > 0) text += ',';
        // An empty line is quoted too: a list of one empty line becomes two quotes, which read
        // back as one line, while an empty text reads back as none.
        if (!line.empty() &&
            std::none_of(line.begin(), line.end(), [](char c) { return IsBlank(c) || c == ',' || c == '"'; })) {
            text += line;
            continue;
        }
        text += '"';
        for (char c : line) text += c == '"' ? std::string("\"\"") : std::string(1, c);
        text += '"';
    }
    return text;
}

// Each pass reads one item and at most one comma after it. A blank also ends an unquoted item, so
// "a b,c" gives three lines. In "a,,b" the second pass starts on a comma, reads an empty item and
// steps over that comma, so the loop still moves on.
void TStrings::SetCommaText(const std::string& text) {
    TUpdateScope update(*this);
    Clear();
    size_t i = SkipBlanks(text, 0);
    while (i < text.size()) {
        std::string item;
        if (text[i] == '"') {
            // A doubled quote stands for one quote in the item; a single one closes it. Without a
            // closing quote the item runs to the end of the text.
            for (++i; i < text.size(); ++i) {
                if (text[i] != '"') {
                    item += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    item += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            while (i < text.size() && !IsBlank(text[i]) && text[i] != ',') item += text[i++];
        }
        Add(item);
        i = SkipBlanks(text, i);
        if (i < text.size() && text[i] == ',') {
            i = SkipBlanks(text, i + 1);
            // A comma at the very end still announces an item, which the loop would not reach:
            // "a," gives "a" and an empty line.
            if (i == text.size()) Add("");
        }
    }
}

void TStrings::BeginUpdate() {
    // Called before the count rises, since TStringList::Changing reports only at count 0;
    // EndUpdate lowers the count first for the same reason.
    if (FUpdateCount == 0) SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    if (--FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Assign(const TPersistent* source) {
    if (const auto* strings = dynamic_cast<const TStrings*>(source)) {
        // Clear would otherwise empty the source before it is copied.
        if (strings == this) return;
        TUpdateScope update(*this);
        Clear();
        AddStrings(*strings);
        return;
    }
    TPersistent::Assign(source);
}

const TClass& TStringList::StaticClass() {
    static const TClass& cls = TClassBuilder<TStringList, TStrings>("TStringList").Build();
    return cls;
}

void TStringList::Changing() {
    if (UpdateCount() == 0) OnChanging(this);
}

void TStringList::Changed() {
    if (UpdateCount() == 0) OnChange(this);
}

void TStringList::SetUpdateState(bool updating) {
    if (updating)
        Changing();
    else
        Changed();
}

int TStringList::AddObject(const std::string& text, TObject* object) {
    int index = Count();
    // Find also sets the index when it returns false, to the place that keeps the order. With
    // dupAccept the new line goes before its equals. In an unsorted list Find is not called and
    // the index stays Count, which appends.
    if (FSorted && Find(text, index)) {
        if (Duplicates == dupIgnore) return index;
        if (Duplicates == dupError) throw EListError("String list does not allow duplicates");
    }
    InsertItem(index, text, object);
    return index;
}

void TStringList::InsertObject(int index, const std::string& text, TObject* object) {
    if (FSorted) throw EListError("Operation not allowed on sorted string list");
    // The bound is one above Count so that an index equal to Count passes and appends.
    CheckListIndex(index, Count() + 1);
    InsertItem(index, text, object);
}

void TStringList::InsertItem(int index, const std::string& text, TObject* object) {
    Changing();
    FItems.insert(FItems.begin() + index, TItem{text, object});
    Changed();
}

void TStringList::Delete(int index) {
    CheckListIndex(index, Count());
    Changing();
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TStringList::Clear() {
    // Clearing an empty list raises no events.
    if (FItems.empty()) return;
    Changing();
    FItems.clear();
    Changed();
}

std::string TStringList::Get(int index) const {
    CheckListIndex(index, Count());
    return FItems[index].Text;
}

void TStringList::Put(int index, const std::string& text) {
    // A new text could belong elsewhere in the order. Otherwise only the text changes and the
    // object stays with its line.
    if (FSorted) throw EListError("Operation not allowed on sorted string list");
    CheckListIndex(index, Count());
    Changing();
    FItems[index].Text = text;
    Changed();
}

TObject* TStringList::GetObject(int index) const {
    CheckListIndex(index, Count());
    return FItems[index].Object;
}

// Allowed in a sorted list too, as the order depends on the texts alone.
void TStringList::PutObject(int index, TObject* object) {
    CheckListIndex(index, Count());
    Changing();
    FItems[index].Object = object;
    Changed();
}

int TStringList::IndexOf(const std::string& text) const {
    if (!FSorted) return TStrings::IndexOf(text);
    int index = 0;
    return Find(text, index) ? index : -1;
}

bool TStringList::Find(const std::string& text, int& index) const {
    // Needs the lines in CompareText order. With "a" and "c", looking for "b" stops at index 1 and
    // returns false.
    const auto it = std::lower_bound(FItems.begin(), FItems.end(), text, [](const TItem& item, const std::string& t) {
        return CompareText(item.Text, t) < 0;
    });
    index = static_cast<int>(it - FItems.begin());
    return it != FItems.end() && CompareText(it->Text, text) == 0;
}

void TStringList::Sort() {
    CustomSort([](TStringList& list, int a, int b) { return CompareText(list.FItems[a].Text, list.FItems[b].Text); });
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
    // Sort a permutation so that the comparer sees the lines at their places before sorting.
    std::vector<int> order(FItems.size());
    std::iota(order.begin(), order.end(), 0);
    // For lines c, a, b the order becomes 1, 2, 0. No line moves until the sort is done, so an
    // exception from the comparer leaves the list as it was.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    Changing();
    std::vector<TItem> sorted;
    sorted.reserve(FItems.size());
    for (int i : order) sorted.push_back(std::move(FItems[i]));
    FItems = std::move(sorted);
    Changed();
}

void TStringList::SetSorted(bool sorted) {
    // Sorts only when the flag turns on; turning it off keeps the present order.
    if (sorted && !FSorted) Sort();
    FSorted = sorted;
}
