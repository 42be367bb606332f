#pragma once
// The rows of the inspector's grids: one row per property editor, owning its editor and
// its sub-rows, and the list that owns rows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    TPropObject* Items(int index) const;
    void Add(std::unique_ptr<TPropObject> row);
    void Clear();
    // In ascending order of `key`, asked once per row. Not stable; callers give distinct keys.
    void SortByKey(const std::function<int(const TPropObject& row)>& key);

private:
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
