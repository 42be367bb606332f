#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiDriver.h"
#include "controls/MessageBox.h"
#include "demo/MainForm.h"
#include "demo/Program.h"
#include "windowing/Windows.h"

namespace {
// Runs an action from inside the program's message loop: a timer fires once the loop waits.
std::function<void()> gInLoop;
void OnLoopTimer(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    auto action = std::move(gInLoop);
    action();
}
}  // namespace

// The whole program: its window is clicked and then closed by input, which ends the loop;
// the sanitizers see that everything is freed once, in order.
TEST(Program, ClosingTheMainWindowEndsTheProgramAndFreesItsWindows) {
    std::vector<std::string> messages;
    auto previous = SetMessageBoxHandler([&](const std::string& text, const std::string&, UINT) {
        messages.push_back(text);
        return 1;
    });
    int listed = -1;
    bool inspectorShown = false;
    std::string title;
    gInLoop = [&] {
        title = Application->Title;
        auto* form = dynamic_cast<TForm1*>(Application->MainForm());
        ASSERT_NE(form, nullptr);
        inspectorShown = IsWindowVisible(form->Inspector->Handle());
        const TControl* button = form->Button1;
        UiDriver::Click(form->Handle(), {button->GetLeft() + 10, button->GetTop() + 10});
        listed = form->Inspector->Components->GetItems()->Count();
        UiDriver::Close(form->Handle());
    };
    SetTimer(nullptr, 0, 10, OnLoopTimer);
    EXPECT_EQ(RunProgram(), 0);
    SetMessageBoxHandler(previous);
    EXPECT_TRUE(inspectorShown);
    EXPECT_EQ(title, "Object Inspector Demo");
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(Screen->FormCount(), 0);
    EXPECT_TRUE(messages.empty());
}
