// The real message box: shown modal with the buttons and icon of its flags, answered by
// the button the user presses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "controls/MessageBox.h"
#include "windowing/WindowApi.h"

namespace {
// The fixture only prepares the application. Each test then calls ShowMessageBox itself, after
// arranging for something to answer the box.
struct RealMessageBox : ::testing::Test {
    // The answering timers need the application the box runs in.
    void SetUp() override { InitializeWindowSystem(); }
};
}  // namespace

TEST_F(RealMessageBox, ShowsFlagsButtonsAndAnswersWithThePressedOne) {
    struct Case {
        UINT Flags;
        QMessageBox::Icon Icon;
        QMessageBox::StandardButtons Buttons;
        QMessageBox::StandardButton Press;
        int Answer;
    };
    // The answers are the Windows button numbers: 1 for OK, 2 for Cancel, 6 for Yes and 7 for No.
    const Case cases[] = {
        {MB_OK | MB_ICONERROR, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, 1},
        {MB_YESNOCANCEL | MB_ICONQUESTION, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No, 7},
        {MB_OKCANCEL | MB_ICONWARNING, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
         2},
        {MB_YESNO | MB_ICONINFORMATION, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
         6},
    };
    for (const Case& c : cases) {
        QString seenText, seenTitle;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons seenButtons;
        // Queued before the call because ShowMessageBox does not return until the modal box is
        // answered. The callback runs from the box's own event loop, while the locals it captures
        // by reference are still alive, and its click lets the call below return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seenText = box->text();
            seenTitle = box->windowTitle();
            seenIcon = box->icon();
            seenButtons = box->standardButtons();
            box->button(c.Press)->click();
        });
        EXPECT_EQ(ShowMessageBox("无效的属性值", "对象查看器", c.Flags), c.Answer);
        EXPECT_EQ(seenText.toStdString(), "无效的属性值");
        EXPECT_EQ(seenTitle.toStdString(), "对象查看器");
        EXPECT_EQ(seenIcon, c.Icon);
        EXPECT_EQ(seenButtons, c.Buttons);
    }
}

TEST_F(RealMessageBox, ClosingWithoutAButtonCancelsOrConfirmsAPlainBox) {
    // A box with OK alone answers 1 when closed, as if confirmed; once there is a Cancel button,
    // closing counts as Cancel and answers 2.
    for (const auto& [flags, answer] : {std::pair{MB_OK, 1}, std::pair{MB_OKCANCEL, 2}}) {
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        EXPECT_EQ(ShowMessageBox("text", "caption", flags), answer);
    }
}

TEST_F(RealMessageBox, AnInstalledHandlerTakesTheBoxInstead) {
    std::string seen;
    // No timer is queued here: the handler answers in place of a user, so the call returns at once
    // with the handler's 6.
    auto previous = SetMessageBoxHandler([&](const std::string& text, const std::string&, UINT) {
        seen = text;
        return 6;
    });
    EXPECT_EQ(ShowMessageBox("asked", "caption", MB_YESNO), 6);
    EXPECT_EQ(seen, "asked");
    // The handler captures a local string by reference, so the previous one goes back before that
    // string is destroyed.
    SetMessageBoxHandler(previous);
}
