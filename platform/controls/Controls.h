#pragma once
// Controls: the visual components placed on forms. TControl is positioned and drawn inside
// its parent; TWinControl owns a window of the window system and may hold child controls;
// TGraphicControl is painted by its parent; TCustomControl paints its own window on a canvas.
#include <memory>
#include <string>
#include <vector>

#include "controls/CursorIdents.h"
#include "core/Component.h"
#include "core/Events.h"
#include "core/Set.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "windowing/Accessibility.h"
#include "windowing/WinTypes.h"

// A message as control handlers see it; Result is what the window procedure returns.
struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// The replaceable message handler of a control.
using TWndMethod = TEvent<TMessage&>;

// The component library's own messages.
inline constexpr UINT CM_BASE = 0xB000;
inline constexpr UINT CM_CANCELMODE = CM_BASE + 4;
inline constexpr UINT CM_DIALOGKEY = CM_BASE + 5;
// A shortcut letter (WParam) for the controls of a form: the one whose caption carries
// it as "&x" takes it and answers 1.
inline constexpr UINT CM_DIALOGCHAR = CM_BASE + 6;
inline constexpr UINT CM_RELEASE = CM_BASE + 33;

// Notifications a standard control sends its parent window come back to the control that
// wraps it as CN_BASE + the message (CN_COMMAND, CN_DRAWITEM, ...), so each control handles
// its own.
inline constexpr UINT CN_BASE = 0xBC00;
inline constexpr UINT CN_DRAWITEM = CN_BASE + 0x002B;
inline constexpr UINT CN_NOTIFY = CN_BASE + 0x004E;
inline constexpr UINT CN_COMMAND = CN_BASE + 0x0111;
inline constexpr UINT CN_CTLCOLOREDIT = CN_BASE + 0x0133;
inline constexpr UINT CN_CTLCOLORLISTBOX = CN_BASE + 0x0134;
inline constexpr UINT CN_CTLCOLORBTN = CN_BASE + 0x0135;
inline constexpr UINT CN_CTLCOLORSTATIC = CN_BASE + 0x0138;

class TControl;
class TWinControl;
class TCustomForm;

// CM_CANCELMODE: a mouse button went down on Sender (null: a menu opened). Sent to the
// focused control of the form so that it can close whatever it has dropped down.
struct TCMCancelMode {
    UINT Msg = CM_CANCELMODE;
    TControl* Sender = nullptr;
    LRESULT Result = 0;
    static TCMCancelMode From(const TMessage& message) {
        return {message.Msg, reinterpret_cast<TControl*>(message.LParam), message.Result};
    }
};

// Whether `key` is the shortcut letter of a caption: the letter after its "&", drawn underlined.
bool IsAccel(WPARAM key, const std::string& caption);

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind : uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;
using TTabOrder = int16_t;
using TCaption = std::string;

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TKeyEvent = TEvent<TObject*, WORD&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;

PTypeInfo TypeInfo_TAlign();
PTypeInfo TypeInfo_TAnchors();
PTypeInfo TypeInfo_TMouseEvent();
PTypeInfo TypeInfo_TMouseMoveEvent();
PTypeInfo TypeInfo_TKeyEvent();
PTypeInfo TypeInfo_TKeyPressEvent();

// Limits on a control's size; 0 means no limit.
class TSizeConstraints : public TPersistent {
    OI_DECLARE_CLASS(TSizeConstraints)
public:
    int GetMaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int v) { Set(FMaxHeight, v); }
    int GetMaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int v) { Set(FMaxWidth, v); }
    int GetMinHeight() const { return FMinHeight; }
    void SetMinHeight(int v) { Set(FMinHeight, v); }
    int GetMinWidth() const { return FMinWidth; }
    void SetMinWidth(int v) { Set(FMinWidth, v); }
    void Assign(const TPersistent* source) override;
    // Width and height brought within the limits.
    void Constrain(int& width, int& height) const;

    TNotifyEvent OnChange;

private:
    void Set(int& field, int value);
    int FMaxHeight = 0;
    int FMaxWidth = 0;
    int FMinHeight = 0;
    int FMinWidth = 0;
};

class TControl : public TComponent {
    OI_DECLARE_CLASS(TControl)
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* GetParent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;

    int GetLeft() const { return FLeft; }
    int GetTop() const { return FTop; }
    int GetWidth() const { return FWidth; }
    int GetHeight() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    // Moves and sizes the control (within its constraints) and redraws what changed.
    virtual void SetBounds(int left, int top, int width, int height);
    RECT BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    // The area children and painting use, in the control's own coordinates.
    virtual RECT ClientRect() const;
    int GetClientWidth() const { return ClientRect().right; }
    int GetClientHeight() const { return ClientRect().bottom; }
    // Screen coordinates of a point of the client area.
    POINT ClientToScreen(POINT p);

    TAlign GetAlign() const { return FAlign; }
    void SetAlign(TAlign align);
    TAnchors GetAnchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors) { FAnchors = anchors; }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    const std::string& GetText() const { return FText; }
    void SetText(const std::string& text);
    TColor GetColor() const { return FColor; }
    void SetColor(TColor color);
    bool GetParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    TFont* GetFont() const { return FFont.get(); }
    void SetFont(TFont* font) { FFont->Assign(font); }
    bool GetParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    TCursor GetCursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    TCursor GetDragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor cursor) { FDragCursor = cursor; }
    const std::string& GetHint() const { return FHint; }
    void SetHint(const std::string& hint) { FHint = hint; }
    bool GetShowHint() const { return FShowHint; }
    void SetShowHint(bool value) { FShowHint = value; }
    TSizeConstraints* GetConstraints() const { return FConstraints.get(); }
    void SetConstraints(TSizeConstraints* value) { FConstraints->Assign(value); }

    // Asks for the control to be drawn again (its area of the parent, or its window).
    virtual void Invalidate();
    // Draws it again now.
    void Repaint();

    // Sends a message to the control's current handler.
    LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);
    // The handler messages go to; replace it to watch or change them, keep the old one and
    // call it for what you do not handle.
    TWndMethod WindowProc;
    // The control's own handler (WindowProc at creation): passes the message to Dispatch.
    virtual void WndProc(TMessage& message);
    // Calls the control's handler of the message's number, else DefaultHandler.
    virtual void Dispatch(TMessage& message);
    virtual void DefaultHandler(TMessage& message);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    virtual void Click();

    // The name assistive technology gives a control that no caption or label names.
    std::string AccessibleName;

    // What the control tells assistive technology about itself: `info` arrives with what its
    // window class knows (a windowless control's with its place and visibility).
    virtual void DescribeAccessible(AccessibleInfo& info) const;
    // Does an action assistive technology asks for; false when the control has no such action.
    virtual bool DoAccessibleAction(AccessibleAction action);

protected:
    virtual void DblClick();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // Hooks after a property changed; the base redraws.
    virtual void TextChanged() { Invalidate(); }
    virtual void ColorChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void VisibleChanged();
    virtual void EnabledChanged() { Invalidate(); }
    // Whether a press and release of the left button inside the control is a Click;
    // controls that report clicks from their window's notifications say no.
    virtual bool ClicksOnRelease() const { return true; }
    // The parent's font or colour changed: take it when following the parent.
    void ParentFontChanged();
    void ParentColorChanged();
    // Stores new bounds without moving a window; parents realign their children.
    void UpdateBoundsFields(int left, int top, int width, int height);
    // The default size a control class starts with.
    void InitSize(int width, int height) {
        FWidth = width;
        FHeight = height;
    }
    // The form holding this control, or null.
    TCustomForm* ParentForm() const;
    // Handles a mouse message aimed at this control (coordinates in its client area).
    void MouseMessage(TMessage& message);

private:
    friend class TWinControl;
    void FontObjectChanged(TObject* sender);
    void ConstraintsChanged(TObject* sender);

    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    bool FVisible = true;
    bool FEnabled = true;
    std::string FText;
    TColor FColor = clWindow;
    bool FParentColor = false;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FTakingParentFont = false;
    TCursor FCursor = crDefault;
    TCursor FDragCursor = crDrag;
    std::string FHint;
    bool FShowHint = false;
    std::unique_ptr<TSizeConstraints> FConstraints;
    bool FClicked = false;
};

class TWinControl : public TControl {
    OI_DECLARE_CLASS(TWinControl)
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    // The window, made (with the parents' windows) on first use.
    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded() { Handle(); }
    // The control whose window this is, or null.
    static TWinControl* FindControl(HWND hwnd);

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(static_cast<size_t>(index)); }
    // The visible, enabled child under a point of the client area, or null.
    TControl* ControlAtPos(POINT p, bool allowDisabled = false) const;

    bool Focused();
    virtual bool CanFocus();
    virtual void SetFocus();
    TTabOrder GetTabOrder() const;
    void SetTabOrder(TTabOrder order);
    bool GetTabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }

    void SetBounds(int left, int top, int width, int height) override;
    RECT ClientRect() const override;
    void Invalidate() override;
    void Dispatch(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    // Places the children by their Align and Anchors.
    void Realign();
    // What the control's window answers WM_GETOBJECT with.
    virtual const AccessibleObject& GetAccessibleObject() const;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

protected:
    struct TCreateParams {
        std::string Caption;
        DWORD Style = 0;
        DWORD ExStyle = 0;
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        HWND WndParent = nullptr;
        std::string WinClassName;
        // lpfnWndProc is the procedure that handles what the control passes on.
        UINT ClassStyle = 0;
        WNDPROC DefWndProc = nullptr;
    };
    virtual void CreateParams(TCreateParams& params) const;
    // Makes the window for CreateParams (and the children's windows).
    virtual void CreateWnd();
    virtual void DestroyWnd();
    void RecreateWnd();
    void DestroyHandle();

    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void KeyUp(WORD& key, TShiftState shift);
    virtual void DoEnter() { OnEnter(this); }
    virtual void DoExit() { OnExit(this); }
    // Draws the window's own content; TCustomControl paints its canvas here.
    virtual void PaintWindow(HDC dc);
    // Fills the client area with Color.
    virtual void EraseBackground(HDC dc);
    // After the client size changed.
    virtual void Resize() {}
    // After the client area changed while the window kept its size (the window manager's
    // frame or the scroll bars changed): the children are laid out again, as after a resize.
    virtual void FrameChanged(int oldClientWidth, int oldClientHeight);
    void VisibleChanged() override;
    void EnabledChanged() override;
    void TextChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    // Tells children that follow this control's font or colour.
    void NotifyChildren(bool font);
    // Hands a dialog key or shortcut letter to the children until one takes it.
    void Broadcast(TMessage& message);
    // Keys Enter, Escape and Tab go to the form as CM_DIALOGKEY unless the control wants them.
    virtual bool WantsKey(WORD key) const;

private:
    friend class TControl;
    static LRESULT StaticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void PaintHandler(HDC dc);
    void PaintControls(HDC dc);
    void RouteMouse(TMessage& message);
    // Hands a standard control's notification to the control that wraps it.
    bool Reflect(TMessage& message);
    void HandleKey(TMessage& message);
    void HandleChar(TMessage& message);
    void WindowMoved();
    void AlignChildren();
    bool SetCursorFromControl(TMessage& message);

    HWND FHandle = nullptr;
    WNDPROC FDefWndProc = nullptr;
    std::vector<TControl*> FControls;  // z-order, bottom first
    std::vector<TWinControl*> FTabList;
    TControl* FMouseControl = nullptr;
    bool FTabStop = false;
    int FAlignedWidth = -1;
    int FAlignedHeight = -1;
    bool FAligning = false;
};

// A windowless control: its parent draws it by calling Paint with the parent's context.
class TGraphicControl : public TControl {
    OI_DECLARE_CLASS(TGraphicControl)
public:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;
    TCanvas& Canvas() { return *FCanvas; }
    void Dispatch(TMessage& message) override;
    void DescribeAccessible(AccessibleInfo& info) const override;

protected:
    virtual void Paint() {}

private:
    std::unique_ptr<TCanvas> FCanvas;
};

// A windowed control that paints itself on a canvas.
class TCustomControl : public TWinControl {
    OI_DECLARE_CLASS(TCustomControl)
public:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;
    // Valid while Paint runs; outside it, a context on the window made on demand.
    TCanvas& Canvas();

protected:
    virtual void Paint() {}
    void PaintWindow(HDC dc) override;
    void Dispatch(TMessage& message) override;

private:
    std::unique_ptr<TCanvas> FCanvas;
};

// The system's modifier and button state as a shift state.
TShiftState KeysToShiftState(WPARAM keys);
TShiftState KeyboardShiftState();
