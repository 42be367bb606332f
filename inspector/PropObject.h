#pragma once
// The rows of the inspector's grids: one row per property editor, owning its editor and
// its sub-rows, and the list that owns rows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists.h"
#include "core/Object.h"
#include "core/SmallObjectPool.h"
#include "framework/PropertyEditor.h"

class TPropGrid;
class TPropObject;

// Owns its rows; emptying or destroying it frees them in index order.
class TPropList {
public:
    TPropList() = default;
    TPropList(const TPropList&) = delete;
    TPropList& operator=(const TPropList&) = delete;
    ~TPropList() { Clear(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises the platform list's index error outside the list.
    TPropObject* Items(int index) const {
        CheckListIndex(index, Count());
        return FItems[static_cast<size_t>(index)].get();
    }
    void Add(std::unique_ptr<TPropObject> row);
    void Clear();
    // In ascending order of `key` (an int of a const row), asked once per row. Not stable;
    // callers give distinct keys.
    template <class Key>
    void SortByKey(Key key) {
        TPlaces keyed;
        keyed.reserve(FItems.size());
        for (size_t i = 0; i < FItems.size(); ++i) keyed.push_back(KeyedPlace(key(*FItems[i]), i));
        PutInOrder(keyed);
    }

private:
    // A row's key, made unsigned in the same order, above its place in the list: sorting these
    // numbers sorts the places by key.
    using TPlaces = std::vector<uint64_t, TPoolAllocator<uint64_t>>;
    static uint64_t KeyedPlace(int key, size_t place) {
        return uint64_t{static_cast<uint32_t>(key) ^ 0x80000000u} << 32 | place;
    }
    void PutInOrder(TPlaces& keyed);

    std::vector<std::unique_ptr<TPropObject>, TPoolAllocator<std::unique_ptr<TPropObject>>> FItems;
};

class TPropObject : public TObject {
    OI_DECLARE_CLASS(TPropObject)
public:
    // The row of `editor` under `parent` (null at top level) with the name `name`. The
    // caller puts it into the parent's SubRows or the grid's Rows.
    TPropObject(TPropObject* parent, const std::string& name, std::unique_ptr<TPropertyEditor> editor);
    TPropObject(const TPropObject&) = delete;
    TPropObject& operator=(const TPropObject&) = delete;
    // An inspection makes and frees rows by the hundred.
    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { PoolFree(block, size); }

    virtual void GetValueText(std::string& text);
    virtual void SetValueText(const std::string& text);

    std::string GetValueText();
    // Shows or hides the sub-rows through the grid; nothing for a row without sub-rows.
    void SetExpanded(bool value);
    // Re-reads the value text; true when it differs from the one read before.
    bool UpdateValueText();
    bool IsTrue();

    // Declared before SubRows, so the sub-rows are freed before the editor they came from.
    std::unique_ptr<TPropertyEditor> Editor;
    TPropList SubRows;
    bool Expanded = false;
    TPropGrid* Grid = nullptr;
    std::string Name;
    std::string ValueText;
    // Pixels the name moves right per level below the top rows.
    static constexpr int IndentStep = 8;
    int Indent = 0;
    // Decided once, when the row is built.
    bool IsBoolean = false;
};

class TMethodObject : public TPropObject {
    OI_DECLARE_CLASS(TMethodObject)
public:
    using TPropObject::TPropObject;
};

// A row class: builds a row of its class.
using TPropObjectClass = std::unique_ptr<TPropObject> (*)(TPropObject* parent, const std::string& name,
                                                          std::unique_ptr<TPropertyEditor> editor);
template <class Row>
std::unique_ptr<TPropObject> MakeRow(TPropObject* parent, const std::string& name,
                                     std::unique_ptr<TPropertyEditor> editor) {
    return std::make_unique<Row>(parent, name, std::move(editor));
}
