#pragma once
// Lists of text lines, each with an object reference that the list does not own.
#include <functional>
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/Object.h"

// The lines of some holder (a string list, a list box's items). A descendant supplies the
// storage; the text forms, name=value lines and update counting are common to all.
class TStrings : public TPersistent {
    OI_DECLARE_CLASS(TStrings)
public:
    virtual int Count() const = 0;
    // Every index outside the list raises EListError "List index out of bounds (%d)".
    std::string Strings(int index) const { return Get(index); }
    void SetStrings(int index, const std::string& text) { Put(index, text); }
    TObject* Objects(int index) const { return GetObject(index); }
    void SetObjects(int index, TObject* object) { PutObject(index, object); }

    // Add the line and return its index (a sorted list chooses it).
    int Add(const std::string& text) { return AddObject(text, nullptr); }
    virtual int AddObject(const std::string& text, TObject* object);
    void Insert(int index, const std::string& text) { InsertObject(index, text, nullptr); }
    // `index` may be Count, which appends.
    virtual void InsertObject(int index, const std::string& text, TObject* object) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    void AddStrings(const TStrings& strings);

    // The first line equal to `text` without regard to case, or -1.
    virtual int IndexOf(const std::string& text) const;
    int IndexOfObject(const TObject* object) const;

    // Lines of the form name=value. A line without "=" has the empty name.
    std::string Names(int index) const;
    int IndexOfName(const std::string& name) const;
    // The value of the first line named `name` (without regard to case), or "".
    std::string Values(const std::string& name) const;
    // Replaces that line's value, or adds "name=value"; an empty value deletes the line.
    void SetValues(const std::string& name, const std::string& value);

    // The lines joined by "\n". Setting splits at "\n" and "\r\n"; a line break at the very
    // end closes the last line and starts no empty one.
    std::string Text() const;
    void SetText(const std::string& text);
    // The lines separated by commas; a line that is empty or holds blanks, commas or quotes
    // is written in double quotes, with its quotes doubled. Setting also splits at blanks
    // outside quotes.
    std::string CommaText() const;
    void SetCommaText(const std::string& text);

    // Changes between the outermost BeginUpdate and EndUpdate are reported once: the
    // list's "changing" when the update begins, its "changed" when it ends.
    void BeginUpdate();
    void EndUpdate();

    void Assign(const TPersistent* source) override;

protected:
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string& text);
    virtual TObject* GetObject(int) const { return nullptr; }
    virtual void PutObject(int, TObject*) {}
    // Told when the outermost update begins (true) and ends (false).
    virtual void SetUpdateState(bool) {}
    int UpdateCount() const { return FUpdateCount; }

private:
    int FUpdateCount = 0;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

// Lines kept in order of arrival, or sorted without regard to case.
class TStringList : public TStrings {
    OI_DECLARE_CLASS(TStringList)
public:
    // Below 0, 0 or above 0 as the line at index1 sorts before, with or after index2.
    using TStringListSortCompare = std::function<int(TStringList& list, int index1, int index2)>;

    int Count() const override { return static_cast<int>(FItems.size()); }
    // In a sorted list, a line equal to one already there is dropped (dupIgnore: the index
    // of the one there is returned), raises EListError "String list does not allow
    // duplicates" (dupError) or is added (dupAccept).
    int AddObject(const std::string& text, TObject* object) override;
    // Raises EListError "Operation not allowed on sorted string list" when Sorted.
    void InsertObject(int index, const std::string& text, TObject* object) override;
    void Delete(int index) override;
    void Clear() override;
    int IndexOf(const std::string& text) const override;

    // In a sorted list: true when a line equals `text` without regard to case, with `index`
    // at the first such line; else false, with `index` where the line would be inserted.
    bool Find(const std::string& text, int& index) const;
    // Sorts by CompareText; lines that compare equal keep their order.
    void Sort();
    void CustomSort(const TStringListSortCompare& compare);

    bool GetSorted() const { return FSorted; }
    // Setting true sorts the lines.
    void SetSorted(bool sorted);
    TDuplicates Duplicates = dupIgnore;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    std::string Get(int index) const override;
    void Put(int index, const std::string& text) override;
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;
    void SetUpdateState(bool updating) override;
    void Changing();
    void Changed();

private:
    struct TItem {
        std::string Text;
        TObject* Object;
    };
    void InsertItem(int index, const std::string& text, TObject* object);

    std::vector<TItem> FItems;
    bool FSorted = false;
};
