#include "inspector/PropInplaceEditor.h"

#include <algorithm>

#include "core/ClassBuilder.h"
#include "core/ScopeGuards.h"
#include "inspector/PropGrid.h"
#include "inspector/PropGridAccessible.h"
#include "inspector/PropObject.h"
#include "inspector/ValueListDrawers.h"
#include "windowing/DeviceContext.h"
#include "windowing/Drawing.h"
#include "windowing/FrameDrawing.h"
#include "windowing/Input.h"
#include "windowing/StandardControls.h"
#include "windowing/SystemMetrics.h"
#include "windowing/Windows.h"

const TClass& TPropInplaceEditor::StaticClass() {
    static const TClass& cls = TClassBuilder<TPropInplaceEditor, TInplaceEdit>("TPropInplaceEditor").Build();
    return cls;
}

namespace {
// Caps the height of the dropped list, not the number of its items.
constexpr int kMostListRows = 8;

bool Contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
}  // namespace

TPropInplaceEditor::TPropInplaceEditor(TPropGrid* grid)
    : TInplaceEdit(grid),
      ButtonWidth(GetSystemMetrics(SM_CXVSCROLL)),
      PopupList(new TPopupListbox(this)),
      FPropGrid(grid) {
    // A child of the editor, the list takes the editor's font.
    PopupList->SetParent(this);
    PopupList->SetColor(GetColor());
    PopupList->OnCancelMode = TCancelModeEvent::Bind<&TPropInplaceEditor::ListCancelMode>(this);
    PopupList->OnSendValue = TSendValueEvent::Bind<&TPropInplaceEditor::ListSendValue>(this);
    PopupList->OnCloseUp = TNotifyEvent::Bind<&TPropInplaceEditor::ListCloseUp>(this);
}

// The strip is computed whether or not a button is shown, so callers for whom that matters test
// FButtonKind first. A client width of 120 and a button width of 17 give x from 103 up to, but not
// including, 120.
RECT TPropInplaceEditor::ButtonRect() const {
    const RECT client = ClientRect();
    return {client.right - ButtonWidth, 0, client.right, client.bottom};
}

// Loading

void TPropInplaceEditor::UpdateContents() { LoadRow(); }

// Asks for the row recorded at loading, not the one at the current row number, which shifts when
// rows open or close above it. Null while no row is loaded.
TPropObject* TPropInplaceEditor::RowObject() const { return PropGrid().EditedRow(); }

void TPropInplaceEditor::LoadRow() {
    TPropObject* row = PropGrid().LoadEditedRow();
    TButtonKind kind = bkNone;
    // Without a row the attributes stay empty, so neither branch below touches the null row and
    // the button goes away.
    const TPropertyAttributes attributes = row != nullptr ? row->Editor->GetAttributes() : TPropertyAttributes{};
    if (attributes.Contains(paValueList)) {
        TStrings* items = PopupList->GetItems();
        {
            items->BeginUpdate();
            // Ends the update also when reading the values raises; the list would otherwise stay
            // locked against repainting.
            TScopeExit endUpdate([items] { items->EndUpdate(); });
            items->Clear();
            row->Editor->GetValues([this](const std::string& value) { AddValue(value); });
        }
        // The handler may still be bound to the previous row's drawer, which must not draw these
        // values when no drawer is found for them.
        PopupList->OnDrawItem = TDrawItemEvent();
        FDrawer = FindValueListDrawer(row->Editor.get());
        if (FDrawer != nullptr) {
            FDrawer->Prepare(PopupList);
            PopupList->OnDrawItem = TDrawItemEvent::Bind<&TValueListDrawer::DrawItem>(FDrawer);
        }
        kind = bkDropDown;
    } else if (attributes.Contains(paDialog)) {
        kind = bkEllipsis;
    }
    SetButtonKind(kind);
    TInplaceEdit::UpdateContents();
}

void TPropInplaceEditor::AddValue(const std::string& value) { PopupList->GetItems()->Add(value); }

// Repaints at once on a change. The room left for the text is not adjusted here; UpdateEditRect
// derives it from the kind.
void TPropInplaceEditor::SetButtonKind(TButtonKind kind) {
    if (kind == FButtonKind) return;
    FButtonKind = kind;
    if (HandleAllocated()) {
        InvalidateRect(Handle(), nullptr, TRUE);
        UpdateWindow(Handle());
    }
}

void TPropInplaceEditor::RefreshText() {
    TPropObject* row = RowObject();
    if (row == nullptr) return;
    const std::string text = row->GetValueText();
    // Equal text is not set again, as that would throw away the caret position and selection.
    // Differing text is replaced, even if it was typed and not yet committed.
    if (text != GetText()) SetText(text);
}

void TPropInplaceEditor::RestoreList() {
    // The drawer is kept afterwards, so one drawer may be asked to restore the list more than
    // once.
    if (FDrawer != nullptr) FDrawer->Restore(PopupList);
}

void TPropInplaceEditor::FinishComposition() {
    if (!HandleAllocated()) return;
    HIMC context = ImmGetContext(Handle());
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmReleaseContext(Handle(), context);
}

// The text's formatting rectangle leaves the button free; where text may take several bytes
// a character, the input method composes from its top-left corner in the editor's font.
void TPropInplaceEditor::UpdateEditRect() {
    // With a width of 100 and a button of 17, the right edge is 98 without the button and 81 with
    // it.
    RECT r{2, 2, GetWidth() - 2, GetHeight()};
    if (FButtonKind != bkNone) r.right -= ButtonWidth;
    SendMessage(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
    SendMessage(Handle(), EM_SCROLLCARET, 0, 0);
    if (GetSystemMetrics(SM_DBCSENABLED) == 0) return;
    HIMC context = ImmGetContext(Handle());
    COMPOSITIONFORM form;
    form.dwStyle = CFS_POINT;
    form.ptCurrentPos = POINT{r.left, r.top};
    ImmSetCompositionWindow(context, &form);
    LOGFONT font;
    GetObject(GetFont()->Handle(), sizeof(font), &font);
    ImmSetCompositionFont(context, &font);
    ImmReleaseContext(Handle(), context);
}

// Painting

void TPropInplaceEditor::PaintWindow(HDC dc) {
    if (FButtonKind != bkNone) {
        RECT r = ButtonRect();
        if (FButtonKind == bkDropDown) {
            DrawFrameControl(dc, &r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (FPressed ? DFCS_PUSHED | DFCS_FLAT : 0));
        } else {
            DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE | (FPressed ? BF_FLAT : 0));
            DrawEllipsis(dc, r);
        }
        // Takes the button out of the clipping region, so that the text painted next cannot cover
        // it.
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    TInplaceEdit::PaintWindow(dc);
}

// Three dots along the button's middle; the offset from the top is taken from the width, as
// the button is square in a grid row.
void TPropInplaceEditor::DrawEllipsis(HDC dc, const RECT& r) const {
    // At height 16 and button width 17, d is 2 and b is 7: dots of 2 by 2 pixels at x offsets 3, 7
    // and 11, 7 pixels down. Pressed, all move one pixel right and down. Below height 8 the
    // division gives 0, hence the minimum.
    const int d = std::max(1, GetHeight() / 8);
    const int b = (r.right - r.left) / 2 - 1 + (FPressed ? 1 : 0);
    for (const int dx : {b - 2 * d, b, b + 2 * d}) PatBlt(dc, r.left + dx, r.top + b, d, d, BLACKNESS);
}

// The button

void TPropInplaceEditor::TrackButton(int x, int y) {
    const RECT r = ButtonRect();
    const bool inside = Contains(r, x, y);
    // Repaints only when the pointer crosses the button's edge, not at every mouse move.
    if (inside == FPressed) return;
    FPressed = inside;
    if (HandleAllocated()) InvalidateRect(Handle(), &r, FALSE);
}

void TPropInplaceEditor::StopTracking() {
    if (!FTracking) return;
    // A point above the button's top of 0 counts as outside, which releases the button and
    // repaints it.
    TrackButton(-1, -1);
    FTracking = false;
    // Another window may have taken the capture meanwhile, and it must keep it.
    if (GetCapture() == Handle()) ReleaseCapture();
}

void TPropInplaceEditor::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && FButtonKind != bkNone && Contains(ButtonRect(), x, y)) {
        FTracking = true;
        // With the capture, moves and the release arrive even when the pointer has left the
        // editor.
        SetCapture(Handle());
        TrackButton(x, y);
    }
    TInplaceEdit::MouseDown(button, shift, x, y);
}

void TPropInplaceEditor::MouseMove(TShiftState shift, int x, int y) {
    if (FTracking) TrackButton(x, y);
    TInplaceEdit::MouseMove(shift, x, y);
}

void TPropInplaceEditor::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Read before StopTracking clears it. It is false when the pointer was dragged off the button,
    // and the release then opens nothing.
    const bool wasPressed = FPressed;
    StopTracking();
    if (button == mbLeft && wasPressed) {
        if (FButtonKind == bkEllipsis)
            PropGrid().EditCurrentRow();
        else if (FButtonKind == bkDropDown) {
            // The list stays open when the editor is clicked, so a second click on the button
            // finds it open here and closes it instead of dropping it again.
            if (PopupList->GetDroppedDown())
                CloseDropDown();
            else
                DropDown();
        }
    }
    TInplaceEdit::MouseUp(button, shift, x, y);
}

void TPropInplaceEditor::WMCancelMode(TMessage& message) {
    StopTracking();
    TInplaceEdit::WMCancelMode(message);
}

void TPropInplaceEditor::WMSetCursor(TMessage& message) {
    if (FButtonKind != bkNone) {
        // The message carries no position, so the pointer's is asked for and converted to client
        // coordinates.
        POINT p{};
        GetCursorPos(&p);
        ScreenToClient(Handle(), &p);
        if (Contains(ButtonRect(), p.x, p.y)) {
            ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
            message.Result = TRUE;
            return;
        }
    }
    TInplaceEdit::WMSetCursor(message);
}

// A double click on the text edits the row, whether or not a button is shown.
void TPropInplaceEditor::WMLButtonDblClk(TMessage& message) {
    TInplaceEdit::WMLButtonDblClk(message);
    const int x = static_cast<short>(LOWORD(message.LParam));
    const int y = static_cast<short>(HIWORD(message.LParam));
    if (!Contains(ButtonRect(), x, y)) PropGrid().EditCurrentRow();
}

// Keys

// Enter asks the grid to commit the text to the edited row; a refused text raises before
// the modified flag is cleared.
void TPropInplaceEditor::KeyDown(WORD& key, TShiftState shift) {
    TPropObject* row = RowObject();
    if (row != nullptr && PropGrid().RowKey(key, shift)) {
        key = 0;
    } else if (FButtonKind == bkDropDown && (key == VK_F4 || (key == VK_DOWN && shift.Contains(ssAlt)))) {
        // The drop-down button's click, from the keyboard.
        DropDown();
        key = 0;
    } else if (key == VK_RETURN && shift.Contains(ssCtrl) && row != nullptr) {
        // A double click on the text, from the keyboard: the dialog, or the next value.
        PropGrid().EditCurrentRow();
        key = 0;
    } else if (key == VK_RETURN && row != nullptr) {
        PropGrid().CommitRow(GetText(), false);
        // The value taken shows selected, as on arriving at the row, and is read out whole.
        SelectAll();
        AnnounceEditorValue(PropGrid());
        key = 0;
    } else if (key == VK_ESCAPE && row != nullptr) {
        SetText(row->GetValueText());
        SelectAll();
        key = 0;
    } else {
        TInplaceEdit::KeyDown(key, shift);
    }
    SetModified(false);
}

// The list

void TPropInplaceEditor::DropDown() {
    const int rows = std::min(PopupList->GetItems()->Count(), kMostListRows);
    const std::string text = GetText();
    // Searches from the first item for the whole text, ignoring case. Without a match the result
    // is -1, which selects nothing.
    const LRESULT match = SendMessage(PopupList->Handle(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(text.c_str()));
    PopupList->SetItemIndex(static_cast<int>(match));
    // The editor's position is relative to its parent, so the parent's window converts it to the
    // screen.
    POINT p{GetLeft(), GetTop()};
    ::ClientToScreen(GetParent()->Handle(), &p);
    PopupList->DropDownAt(GetParent(), Handle(), p, GetHeight(), GetWidth(), rows * PopupList->GetItemHeight() + 2);
}

void TPropInplaceEditor::CloseDropDown() { PopupList->CloseUp(true); }

// A click into the editor's own text keeps the list open.
void TPropInplaceEditor::ListCancelMode(TObject*, TCMCancelMode& message, bool& canClose) {
    canClose = message.Sender != this;
}

// The picked value replaces the text, to be committed like typed text: the grid takes it at
// once from an editor that updates at every change, otherwise on Enter or when the row is left.
void TPropInplaceEditor::ListSendValue(TObject*, int, std::string& text, int&, bool& autoSend) {
    autoSend = false;
    SetText(text);
    // Shown selected, the pick reads as the value it now is.
    SelectAll();
    SetModified(true);
}

void TPropInplaceEditor::ListCloseUp(TObject*) {
    if (HandleAllocated() && GetFocus() == Handle()) NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), CHILDID_SELF);
}
