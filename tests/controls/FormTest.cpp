/*
 * Drives forms from the outside, with layouts given as text and with keys, clicks and window
 * messages as input, then checks modal results, window state, the hosting Qt windows and the calls
 * that handlers recorded. ShowModal blocks, so RunModal leaves an action in gInLoop for
 * OnLoopTimer to run from inside the form's own loop. Posted messages and put-off destruction take
 * effect when messages are next handled, so UiDriver::ProcessMessages stands between such a step
 * and its check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

#include "TestForm.h"
#include "UiDriver.h"
#include "controls/MessageBox.h"
#include "core/TextCase.h"
#include "windowing/Windows.h"

namespace {
// The tests rely on these details: a click at (20, 20) hits Button1, ModalResult 1 and 2 come back
// as mrOk and mrCancel, and OnClose is the handler that records "FormClose".
const char* kDialog = R"(object TestForm: TTestForm
  BorderStyle = bsDialog
  Position = poScreenCenter
  ClientWidth = 200
  ClientHeight = 100
  OnClose = FormClose
  object Button1: TButton
    Left = 10
    Top = 10
    Caption = 'OK'
    Default = True
    ModalResult = 1
  end
  object CancelButton: TButton
    Left = 100
    Top = 10
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
  end
  object Panel1: TPanel
    Left = 10
    Top = 50
    TabStop = True
  end
end
)";

// Runs an action from inside a modal loop: a timer fires once the loop waits.
std::function<void()> gInLoop;
void OnLoopTimer(HWND, UINT, UINT_PTR id, DWORD) {
    // A timer set without a window repeats under the id the system gave it, so it is stopped first
    // to make the action run once.
    KillTimer(nullptr, id);
    // Moved out before the call, so an action that itself used RunModal would not overwrite the
    // function being run.
    auto action = std::move(gInLoop);
    action();
}
// The Qt window that shows a top-level form, found by its title.
QWidget* HostOf(const TCustomForm& form) {
    // The first match wins, so two visible forms with one title cannot be told apart. A minimised
    // window still counts as visible to Qt.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QString::fromStdString(form.GetText())) return w;
    return nullptr;
}

// The timer has to be set before ShowModal, which returns once the form closes. The action must
// therefore bring about the closing, or the test hangs.
TModalResult RunModal(TTestForm& form, std::function<void()> action) {
    gInLoop = std::move(action);
    SetTimer(nullptr, 0, 10, OnLoopTimer);
    return form.ShowModal();
}
}  // namespace

TEST(Form, ShowModalEndsWithDefaultCancelAndClose) {
    TTestForm form(nullptr, kDialog);
    EXPECT_EQ(RunModal(form, [] { UiDriver::PressKey(VK_RETURN); }), mrOk);
    EXPECT_FALSE(form.GetVisible());
    EXPECT_EQ(RunModal(form, [] { UiDriver::PressKey(VK_ESCAPE); }), mrCancel);
    // Enter on a focused button that is not the default clicks that one.
    EXPECT_EQ(RunModal(form,
                       [] {
                           // Tab moves the focus from Button1 to CancelButton, so mrCancel here
                           // shows that the focused button wins over the default one.
                           UiDriver::PressKey(VK_TAB);
                           UiDriver::PressKey(VK_RETURN);
                       }),
              mrCancel);
    // The system menu's Close.
    HWND hwnd = form.Handle();
    // Posted rather than sent, so that the close arrives through the modal loop like a user's.
    EXPECT_EQ(RunModal(form, [hwnd] { PostMessage(hwnd, WM_CLOSE, 0, 0); }), mrCancel);
    // One entry for each of the four modal runs above: a button's modal result goes through
    // OnClose just as WM_CLOSE does.
    EXPECT_EQ(form.Calls, (std::vector<std::string>{"FormClose", "FormClose", "FormClose", "FormClose"}));
    // Centred on the screen.
    EXPECT_EQ(form.GetLeft(), (Screen->GetWidth() - form.GetWidth()) / 2);
}

TEST(Form, AFormWhoseBuildingFailsRunsNoneOfItsHandlersWhileItUnwinds) {
    TTestForm::DestroyCalls = 0;
    // OnDestroy stands before the failing line, so the handler is already named when the building
    // fails: here by an exception from OnCreate, below by an unknown property. The counter is
    // static because no form is left to ask.
    EXPECT_THROW(TTestForm(nullptr, "object TestForm: TTestForm\n  OnDestroy = CountDestroy\n  OnCreate = Boom\nend\n"),
                 Exception);
    EXPECT_THROW(TTestForm(nullptr, "object TestForm: TTestForm\n  OnDestroy = CountDestroy\n  NoSuchThing = 1\nend\n"),
                 Exception);
    EXPECT_EQ(TTestForm::DestroyCalls, 0);
    { TTestForm whole(nullptr, "object TestForm: TTestForm\n  OnDestroy = CountDestroy\nend\n"); }
    // The counterpart to the zero above: a form that was built whole does run the handler, once.
    EXPECT_EQ(TTestForm::DestroyCalls, 1);
}

TEST(Form, CloseActions) {
    // Held by pointer so that the form can be destroyed before the test's last round of messages.
    auto owned = std::make_unique<TTestForm>(nullptr, kDialog);
    TTestForm& form = *owned;
    form.Show();
    form.CloseAction = caNone;
    form.Close();
    EXPECT_TRUE(form.GetVisible());
    form.CloseAction = caHide;
    PostMessage(form.Handle(), WM_CLOSE, 0, 0);
    UiDriver::ProcessMessages();
    EXPECT_FALSE(form.GetVisible());
    EXPECT_FALSE(IsWindowVisible(form.Handle()));

    // Minimised, the form stays visible and gives up the activation; its host shows minimised
    // until the form is restored.
    form.CloseAction = caMinimize;
    form.Show();
    UiDriver::Close(form.Handle());
    EXPECT_TRUE(IsIconic(form.Handle()));
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
    EXPECT_NE(GetActiveWindow(), form.Handle());
    QWidget* host = HostOf(form);
    ASSERT_NE(host, nullptr);
    // The platform's minimised state and the Qt host's have to agree, both here and after the
    // restore.
    EXPECT_TRUE(host->windowState() & Qt::WindowMinimized);
    ShowWindow(form.Handle(), SW_RESTORE);
    EXPECT_FALSE(IsIconic(form.Handle()));
    EXPECT_FALSE(host->windowState() & Qt::WindowMinimized);

    auto* freed = new TTestForm(Application, kDialog);
    // Counted with the new form already among Application's components, so freeing it must lower
    // the count by one. Closing with caFree deletes the form, so the test neither deletes it nor
    // touches it after Close.
    const int before = Application->ComponentCount();
    freed->CloseAction = caFree;
    freed->Show();
    freed->Close();
    UiDriver::ProcessMessages();
    EXPECT_EQ(Application->ComponentCount(), before - 1);
    // Hosts of windows destroyed while handling messages go once the loop runs again.
    owned.reset();
    UiDriver::ProcessMessages();
}

// What a form's border style asks of the window manager: its kind of window, its title bar's
// buttons (tool windows and dialogs have a close button alone) and, without a sizing border,
// one size only, which is what keeps window managers from offering to maximise it.
TEST(Form, BorderStylesAskTheWindowManagerForTheirButtonsAndSizing) {
    struct Case {
        const char* style;
        Qt::WindowType type;
        bool minimize, maximize, resizable;
    };
    const Case cases[] = {
        {"bsSizeToolWin", Qt::Tool, false, false, true}, {"bsToolWindow", Qt::Tool, false, false, false},
        {"bsDialog", Qt::Dialog, false, false, false},   {"bsSingle", Qt::Window, true, false, false},
        {"bsSizeable", Qt::Window, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // The style's name doubles as the caption, so HostOf cannot pick up a host left from an
        // earlier case.
        const std::string layout = std::string("object TestForm: TTestForm\n  BorderStyle = ") + c.style +
                                   "\n  Caption = '" + c.style + "'\n  ClientWidth = 200\n  ClientHeight = 100\nend\n";
        TTestForm form(nullptr, layout.c_str());
        form.Show();
        UiDriver::ProcessMessages();
        QWidget* host = HostOf(form);
        ASSERT_NE(host, nullptr);
        const Qt::WindowFlags flags = host->windowFlags();
        // Compared under the mask because Qt's window types share bits: Qt::Tool contains those of
        // Qt::Dialog, so testing a single flag would not tell them apart.
        EXPECT_EQ(flags & Qt::WindowType_Mask, c.type);
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximize);
        // A fixed size reaches Qt as equal minimum and maximum sizes.
        EXPECT_EQ(host->minimumSize() != host->maximumSize(), c.resizable)
            << host->minimumSize().width() << "x" << host->minimumSize().height();
        if (!c.resizable) {
            EXPECT_EQ(host->maximumSize(), host->size());
        }
    }
    // The hosts of the forms go once the loop runs again.
    UiDriver::ProcessMessages();
}

TEST(Application, EscapingExceptionsGoToTheHandlerAndTheLoopGoesOn) {
    TTestForm form(nullptr, kDialog);
    form.Show();
    form.Button1->OnClick = TNotifyEvent::Bind<&TTestForm::Boom>(&form);
    std::vector<std::string> boxes;
    // The handler refers to the local list, so the previous one is put back before the list goes
    // out of scope.
    auto previous = SetMessageBoxHandler([&](const std::string& text, const std::string&, UINT flags) {
        boxes.push_back(text);
        EXPECT_EQ(flags & MB_ICONERROR, MB_ICONERROR);
        return 1;
    });
    UiDriver::Click(form.Handle(), {20, 20});
    // The second click shows that messages are still handled after the first exception.
    UiDriver::Click(form.Handle(), {20, 20});
    SetMessageBoxHandler(previous);
    // The box ends the message with a full stop, while the exception handler below sees the bare
    // "Boom".
    EXPECT_EQ(boxes, (std::vector<std::string>{"Boom.", "Boom."}));

    struct TCatcher : TObject {
        std::vector<std::string> Seen;
        void Catch(TObject*, Exception& e) { Seen.push_back(e.Message); }
    } catcher;
    Application->OnException = TExceptionEvent::Bind<&TCatcher::Catch>(&catcher);
    UiDriver::Click(form.Handle(), {20, 20});
    // Application outlives the local catcher, so the binding must be cleared here.
    Application->OnException = {};
    EXPECT_EQ(catcher.Seen, std::vector<std::string>{"Boom"});
}

TEST(Screen, FontsAndSize) {
    TTestForm form(nullptr, kDialog);
    form.Show();
    form.Button1->SetFocus();
    EXPECT_EQ(Screen->ActiveForm(), &form);
    EXPECT_EQ(Screen->ActiveControl(), form.Button1);
    TStrings* fonts = Screen->GetFonts();
    // At least two names, so that the loop below compares at least one pair.
    ASSERT_GT(fonts->Count(), 1);
    EXPECT_GE(fonts->IndexOf("Default"), 0);
    for (int i = 1; i < fonts->Count(); ++i) EXPECT_LE(CompareText(fonts->Strings(i - 1), fonts->Strings(i)), 0);
    EXPECT_EQ(Screen->GetWidth(), GetSystemMetrics(SM_CXSCREEN));
}
