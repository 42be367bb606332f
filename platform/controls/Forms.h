#pragma once
// Forms (top-level windows built from layouts), the application object that runs the message
// loop and handles errors, and the screen object.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/Controls.h"
#include "core/Strings.h"

enum TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TFormStyle : uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition : uint8_t { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };

using TModalResult = int32_t;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TExceptionEvent = TEvent<TObject*, Exception&>;

PTypeInfo TypeInfo_TFormBorderStyle();
PTypeInfo TypeInfo_TBorderIcons();
PTypeInfo TypeInfo_TFormStyle();
PTypeInfo TypeInfo_TPosition();
PTypeInfo TypeInfo_TCloseEvent();

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

class TCustomForm : public TWinControl {
    OI_DECLARE_CLASS(TCustomForm)
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons GetBorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle GetFormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    TPosition GetPosition() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    TWinControl* GetActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }
    int32_t GetHelpContext() const { return FHelpContext; }
    void SetHelpContext(int32_t context) { FHelpContext = context; }
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    bool Modal() const { return FModal; }

    void Show();
    // Shows the form with every other form disabled until ModalResult is set (by a button,
    // Enter or Escape on the default or cancel button, or closing: mrCancel); returns it.
    TModalResult ShowModal();
    // Asks OnClose what to do (caHide unless it says otherwise) and does it; closing the
    // main form ends the application.
    void Close();
    // Destroys the form once the messages being handled now are done.
    void Release();

    // Sends CM_CANCELMODE naming `sender` (null: a menu opened) to the focused control.
    void SendCancelMode(TControl* sender);
    // The window system moved the focus to `control` of this form.
    void FocusChanged(TWinControl* control);
    // Runs OnDestroy once; a form class whose handler is its own method calls it first
    // thing in its destructor, while the handler's object is still whole.
    void DoDestroy();

    void Dispatch(TMessage& message) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnResize;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;

protected:
    // Builds the form from its layout (the text, or a resource path ":/..."), then runs
    // OnCreate. A form class calls it at the end of its constructor, once the object is
    // of its own class. When either fails, OnDestroy is dropped before the error leaves.
    void InitializeForm(const std::string& layout);
    void CreateParams(TCreateParams& params) const override;
    void VisibleChanged() override;
    void Resize() override { OnResize(this); }
    void FrameChanged(int oldClientWidth, int oldClientHeight) override;
    void Notification(TComponent* component, TOperation operation) override;
    bool WantsKey(WORD) const override { return false; }

private:
    void RecordActiveControl(TWinControl* control);
    void DoClose(TCloseAction& action);
    void FocusFirst();
    void SelectNext(bool forward);

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    TWinControl* FActiveControl = nullptr;
    TModalResult FModalResult = mrNone;
    int32_t FHelpContext = 0;
    bool FModal = false;
    bool FDestroyed = false;
    // The form was given its client size (ClientWidth, ClientHeight): a new frame changes
    // its outer size, not its client area.
    bool FKeepsClientSize = false;
};

class TForm : public TCustomForm {
    OI_DECLARE_CLASS(TForm)
public:
    explicit TForm(TComponent* owner) : TCustomForm(owner) {}
    // A form built from `layout` (text or ":/" resource path) whose outer object is a TForm.
    TForm(TComponent* owner, const std::string& layout) : TCustomForm(owner) { InitializeForm(layout); }
};

class TApplication : public TComponent {
    OI_DECLARE_CLASS(TApplication)
public:
    TApplication();
    ~TApplication() override;

    // Makes every control class known to layouts.
    void Initialize();
    // Creates a form owned by the application; the first one becomes the main form.
    template <class F>
    void CreateForm(F*& reference) {
        reference = new F(this);
        if (FMainForm == nullptr) FMainForm = reference;
    }
    TCustomForm* MainForm() const { return FMainForm; }
    // Shows the main form and runs the message loop until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    void ProcessMessages();
    // Where an exception escaping a message handler goes: OnException when assigned,
    // ShowException otherwise.
    void HandleException(std::exception& error);
    // A message box with the message (a full stop added) and the application's title.
    void ShowException(const std::exception& error);

    std::string Title = "Application";
    TExceptionEvent OnException;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
};

class TScreen : public TComponent {
    OI_DECLARE_CLASS(TScreen)
public:
    TScreen();
    ~TScreen() override;

    // The full display, not the work area.
    int GetWidth() const;
    int GetHeight() const;
    // "Default" and the installed font families, sorted.
    TStrings* GetFonts();
    // A cursor other than crDefault overrides every control's.
    TCursor GetCursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    // The window-system cursor of a cursor value (null for crNone); unknown values give
    // the arrow.
    HCURSOR Cursors(int index) const;
    // Adds or replaces a cursor; the screen destroys it at the end.
    void SetCursors(int index, HCURSOR cursor);
    TCustomForm* ActiveForm() const;
    TWinControl* ActiveControl() const;
    int FormCount() const { return static_cast<int>(FForms.size()); }
    TCustomForm* Forms(int index) const { return FForms.at(static_cast<size_t>(index)); }

private:
    friend class TCustomForm;
    std::unique_ptr<TStringList> FFonts;
    TCursor FCursor = crDefault;
    std::map<int, HCURSOR> FCustomCursors;
    std::vector<TCustomForm*> FForms;
};

// The application and screen objects, made on first use and kept to the end of the program.
TApplication& TheApplication();
TScreen& TheScreen();
struct TApplicationRef {
    TApplication* operator->() const { return &TheApplication(); }
    operator TApplication*() const { return &TheApplication(); }
};
struct TScreenRef {
    TScreen* operator->() const { return &TheScreen(); }
    operator TScreen*() const { return &TheScreen(); }
};
inline constexpr TApplicationRef Application{};
inline constexpr TScreenRef Screen{};
