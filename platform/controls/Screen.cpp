/*
 * Provides the single screen object: display size, font list, cursors and the active form. Cursor
 * numbers are looked up first among the custom cursors, which the screen owns and destroys, and
 * then among the system's standard ones. The active form and control are not stored but worked out
 * from the active window at each call.
 */
#include <QFontDatabase>
#include <QStringList>

#include "controls/CursorShapes.h"
#include "controls/Forms.h"
#include "windowing/Windows.h"

namespace {
int StandardCursorId(int cursor) {
    switch (cursor) {
        case crCross: return IDC_CROSS;
        case crIBeam: return IDC_IBEAM;
        case crSize: return IDC_SIZE;
        case crSizeNESW: return IDC_SIZENESW;
        case crSizeNS: return IDC_SIZENS;
        case crSizeNWSE: return IDC_SIZENWSE;
        case crSizeWE: return IDC_SIZEWE;
        case crUpArrow: return IDC_UPARROW;
        case crHourGlass: return IDC_WAIT;
        case crNo: return IDC_NO;
        case crAppStart: return IDC_APPSTARTING;
        case crHelp: return IDC_HELP;
        case crHandPoint: return IDC_HAND;
        case crSizeAll: return IDC_SIZEALL;
        // crDefault, crArrow and unknown numbers all end up as the arrow.
        default: return IDC_ARROW;
    }
}
}  // namespace

TScreen& TheScreen() {
    static std::unique_ptr<TScreen> screen = [] {
        GetSystemMetrics(SM_CXSCREEN);  // the window system first, so that it outlives the screen
        return std::make_unique<TScreen>();
    }();
    return *screen;
}

// Shapes without a standard cursor are the screen's own, replaceable like any custom cursor.
TScreen::TScreen() : TComponent(nullptr) {
    for (TCursor own : {crDrag, crNoDrop, crHSplit, crVSplit, crMultiDrag, crSQLWait})
        FCustomCursors.emplace(own, CreateOwnCursor(own));
}

TScreen::~TScreen() {
    for (auto& [index, cursor] : FCustomCursors) DestroyCursor(cursor);
}

int TScreen::GetWidth() const { return GetSystemMetrics(SM_CXSCREEN); }
int TScreen::GetHeight() const { return GetSystemMetrics(SM_CYSCREEN); }

TStrings* TScreen::GetFonts() {
    // Built at the first call and kept, so fonts installed later do not appear. The list belongs
    // to the screen; callers must not delete it.
    if (!FFonts) {
        FFonts = std::make_unique<TStringList>();
        FFonts->SetSorted(true);
        FFonts->Add("Default");
        for (const QString& family : QFontDatabase::families()) FFonts->Add(family.toStdString());
    }
    return FFonts.get();
}

// FCursor keeps crDefault as given, though the arrow is what gets shown for it.
void TScreen::SetCursor(TCursor cursor) {
    FCursor = cursor;
    ::SetCursor(Cursors(cursor == crDefault ? crArrow : cursor));
}

HCURSOR TScreen::Cursors(int index) const {
    // Custom cursors come first, so one registered under a standard number replaces that shape.
    if (auto it = FCustomCursors.find(index); it != FCustomCursors.end()) return it->second;
    if (index == crNone) return nullptr;
    return LoadCursor(nullptr, StandardCursorId(index));
}

// The screen takes over the handle and destroys it when it is replaced or the screen goes, so
// register a handle under one index only.
void TScreen::SetCursors(int index, HCURSOR cursor) {
    auto [it, inserted] = FCustomCursors.emplace(index, cursor);
    if (!inserted) {
        // Setting the same handle again must not destroy it, as it stays in use.
        if (it->second != cursor) DestroyCursor(it->second);
        it->second = cursor;
    }
}

TCustomForm* TScreen::ActiveForm() const {
    HWND active = GetActiveWindow();
    // Gives null when the active window belongs to none of the screen's forms.
    for (TCustomForm* form : FForms)
        if (form->HandleAllocated() && form->Handle() == active) return form;
    return nullptr;
}

TWinControl* TScreen::ActiveControl() const {
    TCustomForm* form = ActiveForm();
    return form != nullptr ? form->GetActiveControl() : nullptr;
}
