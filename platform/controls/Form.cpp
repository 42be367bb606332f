/*
 * Builds top-level windows from layouts, turns their border settings into window styles, and keeps
 * track of the control that has or should get the focus. InitializeForm reads the layout and then
 * fires OnCreate; OnDestroy fires at most once, through DoDestroy. Show only switches visibility,
 * and VisibleChanged does the window work: centring, activation, OnShow and the first focus.
 * Closing has two routes that both ask OnClose through DoClose: Close itself for an ordinary form,
 * and the modal loop for a form run by ShowModal, where Close merely sets the result that the loop
 * waits for.
 */
#include <QFile>
#include <algorithm>

#include "controls/ControlClasses.h"
#include "controls/Forms.h"
#include "core/LayoutReader.h"
#include "core/ScopeGuards.h"
#include "windowing/Windows.h"

namespace {
// A string starting with ":/" is opened as a Qt resource and a missing one raises ELayoutError;
// any other string is taken as the layout text itself.
std::string LayoutText(const std::string& layout) {
    if (!layout.starts_with(":/")) return layout;
    QFile file(QString::fromStdString(layout));
    if (!file.open(QIODevice::ReadOnly)) throw ELayoutError("Layout resource " + layout + " not found");
    return file.readAll().toStdString();
}

// Tab-stop controls of `parent` and its descendants in tab order.
void CollectTabStops(TWinControl* parent, std::vector<TWinControl*>& out) {
    std::vector<TWinControl*> children;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(parent->Controls(i))) children.push_back(w);
    std::sort(children.begin(), children.end(),
              [](TWinControl* a, TWinControl* b) { return a->GetTabOrder() < b->GetTabOrder(); });
    for (TWinControl* w : children) {
        // A hidden or disabled control takes its whole subtree out of the walk, since nothing
        // inside it could accept the focus. A parent that is a tab stop comes before its own
        // children.
        if (!w->GetVisible() || !w->GetEnabled()) continue;
        if (w->GetTabStop()) out.push_back(w);
        CollectTabStops(w, out);
    }
}
}  // namespace

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    InitSize(320, 240);
    // The application exists before any form, so that errors in the form's handlers reach it.
    TheApplication();
    TheScreen().FForms.push_back(this);
}

TCustomForm::~TCustomForm() {
    // OnDestroy runs first, while the window and the owned components still exist for its handler.
    // The form then leaves the screen's list before its window and components go.
    Destroying();
    DoDestroy();
    std::erase(TheScreen().FForms, this);
    DestroyHandle();
    DestroyComponents();
}

void TCustomForm::DoDestroy() {
    if (FDestroyed) return;
    // Set before the handler runs, so the later call from this destructor, or one made by the
    // handler itself, does nothing.
    FDestroyed = true;
    OnDestroy(this);
}

void TCustomForm::InitializeForm(const std::string& layout) {
    RegisterControlClasses();
    // The layout's handlers belong to the derived form, which a failure unwinds: none may run
    // while the base classes are destroyed.
    TScopeExit unbind(OnFailureOnly, [this] { OnDestroy = {}; });
    ReadLayout(this, LayoutText(layout));
    OnCreate(this);
}

void TCustomForm::CreateParams(TCreateParams& params) const {
    TWinControl::CreateParams(params);
    // A form is a top-level window and starts hidden; VisibleChanged shows it once it has been
    // placed.
    params.Style &= ~(WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    switch (FBorderStyle) {
        case bsNone: params.Style |= WS_POPUP; break;
        case bsSingle:
        case bsToolWindow: params.Style |= WS_CAPTION | WS_BORDER; break;
        case bsSizeable:
        case bsSizeToolWin: params.Style |= WS_CAPTION | WS_THICKFRAME; break;
        case bsDialog:
            params.Style |= WS_POPUP | WS_CAPTION;
            params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
            break;
    }
    if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) params.ExStyle |= WS_EX_TOOLWINDOW;
    // The minimize and maximize boxes depend on the system menu and on a full-size frame. A
    // bsDialog form with the default icons gets WS_SYSMENU but neither box.
    if (FBorderStyle != bsNone && FBorderIcons.Contains(biSystemMenu)) {
        params.Style |= WS_SYSMENU;
        if (FBorderStyle == bsSingle || FBorderStyle == bsSizeable) {
            if (FBorderIcons.Contains(biMinimize)) params.Style |= WS_MINIMIZEBOX;
            if (FBorderIcons.Contains(biMaximize)) params.Style |= WS_MAXIMIZEBOX;
        }
    }
    if (FFormStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == FBorderStyle) return;
    FBorderStyle = style;
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
    if (icons == FBorderIcons) return;
    FBorderIcons = icons;
    RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
    if (style == FFormStyle) return;
    FFormStyle = style;
    // Unlike the border settings, staying on top can be changed on a live window. Without one,
    // CreateParams applies the style when the window is made.
    if (HandleAllocated())
        SetWindowPos(Handle(), style == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TCustomForm::SetClientWidth(int width) {
    FKeepsClientSize = true;
    // Outer width less client width is what the frame takes. With 320 outside and 304 inside,
    // asking for 400 sets an outer width of 416.
    SetWidth(GetWidth() - GetClientWidth() + width);
}

void TCustomForm::SetClientHeight(int height) {
    FKeepsClientSize = true;
    SetHeight(GetHeight() - GetClientHeight() + height);
}

void TCustomForm::FrameChanged(int oldClientWidth, int oldClientHeight) {
    if (!FKeepsClientSize) {
        TWinControl::FrameChanged(oldClientWidth, oldClientHeight);
        return;
    }
    // The client area keeps its size and the frame grows around it, where the form asked to be.
    const int width = GetWidth() + oldClientWidth - GetClientWidth();
    // The outer size grows by what the client area lost: outer height 430 with a client height
    // that fell from 400 to 392 becomes 438.
    const int height = GetHeight() + oldClientHeight - GetClientHeight();
    if (FPosition == poScreenCenter)
        SetBounds((TheScreen().GetWidth() - width) / 2, (TheScreen().GetHeight() - height) / 2, width, height);
    else
        SetBounds(GetLeft(), GetTop(), width, height);
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (control == FActiveControl) return;
    // Recorded before the focus moves, so that FocusChanged finds the control already active and
    // does nothing. On a hidden form the choice is only kept, and FocusFirst applies it when the
    // form is shown.
    RecordActiveControl(control);
    if (control != nullptr && GetVisible() && HandleAllocated() && control->CanFocus()) control->SetFocus();
}

void TCustomForm::RecordActiveControl(TWinControl* control) {
    // The free notification moves along with the pointer; through it Notification clears
    // FActiveControl when the control is destroyed.
    if (FActiveControl != nullptr) FActiveControl->RemoveFreeNotification(this);
    FActiveControl = control;
    if (control != nullptr) control->FreeNotification(this);
}

// Only recorded: the focus stays where it went (an in-place editor names its grid).
void TCustomForm::FocusChanged(TWinControl* control) {
    if (control != this && control != FActiveControl) RecordActiveControl(control);
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == FActiveControl) FActiveControl = nullptr;
}

void TCustomForm::Show() {
    SetVisible(true);
    if (HandleAllocated()) BringWindowToTop(Handle());
}

void TCustomForm::VisibleChanged() {
    if (!GetVisible()) {
        if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
        OnHide(this);
        return;
    }
    HWND hwnd = Handle();
    if (FPosition == poScreenCenter)
        SetBounds((TheScreen().GetWidth() - GetWidth()) / 2, (TheScreen().GetHeight() - GetHeight()) / 2, GetWidth(),
                  GetHeight());
    // The form is centred before this, so it does not appear at its old place first. OnShow comes
    // before FocusFirst, so a handler can still choose the active control or disable others.
    ShowWindow(hwnd, SW_SHOW);
    SetActiveWindow(hwnd);
    OnShow(this);
    FocusFirst();
}

void TCustomForm::FocusFirst() {
    // The recorded control wins if it can take the focus, then the first tab stop; with neither,
    // the form's own window takes it.
    if (FActiveControl != nullptr && FActiveControl->CanFocus()) {
        FActiveControl->SetFocus();
        return;
    }
    std::vector<TWinControl*> stops;
    CollectTabStops(this, stops);
    if (!stops.empty())
        stops.front()->SetFocus();
    else
        ::SetFocus(Handle());
}

void TCustomForm::SelectNext(bool forward) {
    std::vector<TWinControl*> stops;
    CollectTabStops(this, stops);
    if (stops.empty()) return;
    auto it = std::find(stops.begin(), stops.end(), FActiveControl);
    // -1 stands for an active control that is null or no tab stop. With three stops, forward goes
    // from 2 to 0 and from -1 to 0, while backward goes from 0 or -1 to 2.
    std::ptrdiff_t i = it == stops.end() ? -1 : it - stops.begin();
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    i = forward ? (i + 1) % n : (i <= 0 ? n - 1 : i - 1);
    stops[static_cast<size_t>(i)]->SetFocus();
}

TModalResult TCustomForm::ShowModal() {
    if (GetVisible() || FModal) throw EInvalidOperation("Cannot make a visible window modal");
    FModal = true;
    FModalResult = mrNone;
    Show();
    // The loop ends when this returns true. OnClose is asked once a result is set; caNone clears
    // the result and keeps the form open. The result is read again after the handler, which may
    // have changed it.
    RunModalLoop(Handle(), [this] {
        if (FModalResult == mrNone) return false;
        TCloseAction action = caHide;
        DoClose(action);
        if (action == caNone) FModalResult = mrNone;
        return FModalResult != mrNone;
    });
    FModal = false;
    Hide();
    return FModalResult;
}

void TCustomForm::DoClose(TCloseAction& action) { OnClose(this, action); }

void TCustomForm::Close() {
    // The modal loop sees mrCancel and asks OnClose itself; asking here as well would run the
    // handler twice.
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    // For the main form, every action but caNone ends the application, so it is neither hidden nor
    // released here.
    if (TheApplication().MainForm() == this) {
        TheApplication().Terminate();
        return;
    }
    switch (action) {
        case caHide: Hide(); break;
        case caFree: Release(); break;
        case caMinimize: ShowWindow(Handle(), SW_MINIMIZE); break;
        default: break;
    }
}

void TCustomForm::Release() { PostMessage(Handle(), CM_RELEASE, 0, 0); }

void TCustomForm::SendCancelMode(TControl* sender) {
    if (FActiveControl != nullptr) FActiveControl->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(sender));
}

void TCustomForm::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_CLOSE: Close(); return;
        // The object is gone after the delete, so nothing may touch a member afterwards. The form
        // must have been created with new.
        case CM_RELEASE: delete this; return;
        case CM_DIALOGKEY:
            // Ctrl+Tab is a page control's first; where none takes it, it walks like Tab.
            if (message.WParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
                Broadcast(message);
                if (message.Result != 0) return;
            }
            if (message.WParam == VK_TAB) {
                // GetKeyState is negative while a key is down, so Tab without Shift walks forward.
                // Result 1 tells the sender that the key was used.
                SelectNext(GetKeyState(VK_SHIFT) >= 0);
                message.Result = 1;
                return;
            }
            Broadcast(message);
            return;
        default: TWinControl::Dispatch(message);
    }
}
