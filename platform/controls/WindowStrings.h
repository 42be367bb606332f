#pragma once
// The items of a list box or combo box as a string list: held by the window while it
// exists (an item's object is its item data), and kept here while there is no window, so
// they outlive the window being made again.
#include "controls/Controls.h"
#include "core/Strings.h"

// The message numbers of one kind of list window.
struct TListMessages {
    UINT Add, Insert, Delete, Reset, Count, GetText, GetTextLen, GetData, SetData;
};
extern const TListMessages ListBoxMessages;
extern const TListMessages ComboBoxMessages;

class TWindowStrings : public TStrings {
public:
    TWindowStrings(TWinControl& control, const TListMessages& messages);

    int Count() const override;
    int AddObject(const std::string& text, TObject* object) override;
    void InsertObject(int index, const std::string& text, TObject* object) override;
    void Delete(int index) override;
    void Clear() override;

    // The control's window was made: the kept items go into it.
    void WindowMade();
    // The control's window is about to go: its items are kept here.
    void WindowGoing();

protected:
    std::string Get(int index) const override;
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;

private:
    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) const;

    TWinControl& FControl;
    const TListMessages& FMessages;
    // Whether the items are in the window rather than in FKept.
    bool FInWindow = false;
    TStringList FKept;
};
