#include "controls/WindowStrings.h"

#include <vector>

#include "core/Lists.h"
#include "windowing/Windows.h"

const TListMessages ListBoxMessages{LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,
                                    LB_GETTEXT,   LB_GETTEXTLEN,   LB_GETITEMDATA,  LB_SETITEMDATA};
const TListMessages ComboBoxMessages{CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,
                                     CB_GETLBTEXT, CB_GETLBTEXTLEN, CB_GETITEMDATA,  CB_SETITEMDATA};

TWindowStrings::TWindowStrings(TWinControl& control, const TListMessages& messages)
    : FControl(control), FMessages(messages) {}

LRESULT TWindowStrings::Send(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return SendMessage(const_cast<TWinControl&>(FControl).Handle(), msg, wParam, lParam);
}

int TWindowStrings::Count() const { return FInWindow ? static_cast<int>(Send(FMessages.Count, 0, 0)) : FKept.Count(); }

std::string TWindowStrings::Get(int index) const {
    if (!FInWindow) return FKept.Strings(index);
    CheckListIndex(index, Count());
    std::string text(static_cast<size_t>(Send(FMessages.GetTextLen, static_cast<WPARAM>(index), 0)), '\0');
    std::vector<char> buffer(text.size() + 1);
    Send(FMessages.GetText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    return std::string(buffer.data(), text.size());
}

TObject* TWindowStrings::GetObject(int index) const {
    if (!FInWindow) return FKept.Objects(index);
    CheckListIndex(index, Count());
    return reinterpret_cast<TObject*>(Send(FMessages.GetData, static_cast<WPARAM>(index), 0));
}

void TWindowStrings::PutObject(int index, TObject* object) {
    if (!FInWindow) return FKept.SetObjects(index, object);
    CheckListIndex(index, Count());
    Send(FMessages.SetData, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(object));
}

int TWindowStrings::AddObject(const std::string& text, TObject* object) {
    const int index = Count();
    InsertObject(index, text, object);
    return index;
}

void TWindowStrings::InsertObject(int index, const std::string& text, TObject* object) {
    if (!FInWindow) return FKept.InsertObject(index, text, object);
    // Count itself is a valid place: it appends.
    if (index != Count()) CheckListIndex(index, Count());
    Send(FMessages.Insert, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    Send(FMessages.SetData, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(object));
}

void TWindowStrings::Delete(int index) {
    if (!FInWindow) return FKept.Delete(index);
    CheckListIndex(index, Count());
    Send(FMessages.Delete, static_cast<WPARAM>(index), 0);
}

void TWindowStrings::Clear() {
    if (!FInWindow) return FKept.Clear();
    Send(FMessages.Reset, 0, 0);
}

void TWindowStrings::WindowMade() {
    FInWindow = true;
    for (int i = 0; i < FKept.Count(); ++i) AddObject(FKept.Strings(i), FKept.Objects(i));
    FKept.Clear();
}

void TWindowStrings::WindowGoing() {
    if (!FInWindow) return;
    FKept.Clear();
    for (int i = 0; i < Count(); ++i) FKept.AddObject(Get(i), GetObject(i));
    FInWindow = false;
}
