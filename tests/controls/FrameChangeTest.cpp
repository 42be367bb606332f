// A window manager's frame that turns out other than the one a form was placed with changes
// the client area under an unchanged window rectangle, the way a frame change on the platform
// does. Here the non-client area grows by a horizontal scroll bar, through the same
// SWP_FRAMECHANGED path that a learned frame takes.
#include <gtest/gtest.h>

#include "TestForm.h"
#include "windowing/Windows.h"

namespace {
// Laid out by its client size, like the picture editor: its buttons sit at the client area's
// bottom.
const char* kByClientSize = R"(object TestForm: TTestForm
  BorderStyle = bsDialog
  Position = poScreenCenter
  ClientWidth = 357
  ClientHeight = 306
  object Button1: TButton
    Left = 10
    Top = 277
    Width = 75
    Height = 23
  end
end
)";

// Laid out by its outer size, like the inspector: one child fills the client area, another
// keeps to its bottom-right corner.
const char* kByOuterSize = R"(object TestForm: TTestForm
  BorderStyle = bsSizeToolWin
  Width = 220
  Height = 314
  object Panel1: TPanel
    Align = alClient
  end
  object Button1: TButton
    Left = 140
    Top = 250
    Width = 75
    Height = 23
    Anchors = [akRight, akBottom]
  end
end
)";

void GrowFrame(TCustomForm& form) {
    HWND hwnd = form.Handle();
    SetWindowLongPtr(hwnd, GWL_STYLE, GetWindowLongPtr(hwnd, GWL_STYLE) | WS_HSCROLL);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace

TEST(FrameChange, AFormLaidOutByItsClientSizeKeepsItAndStaysCentred) {
    TTestForm form(nullptr, kByClientSize);
    form.Show();
    const int outerHeight = form.GetHeight();
    GrowFrame(form);
    EXPECT_EQ(form.GetClientWidth(), 357);
    EXPECT_EQ(form.GetClientHeight(), 306);
    EXPECT_EQ(form.GetHeight(), outerHeight + GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_LE(form.Button1->GetTop() + form.Button1->GetHeight(), form.GetClientHeight());
    EXPECT_EQ(form.GetLeft(), (Screen->GetWidth() - form.GetWidth()) / 2);
    EXPECT_EQ(form.GetTop(), (Screen->GetHeight() - form.GetHeight()) / 2);
}

TEST(FrameChange, AFormLaidOutByItsOuterSizeKeepsItAndLaysItsChildrenOutAgain) {
    TTestForm form(nullptr, kByOuterSize);
    form.Show();
    const int clientHeight = form.GetClientHeight();
    const int buttonTop = form.Button1->GetTop();
    GrowFrame(form);
    const int lost = GetSystemMetrics(SM_CYHSCROLL);
    EXPECT_EQ(form.GetWidth(), 220);
    EXPECT_EQ(form.GetHeight(), 314);
    EXPECT_EQ(form.GetClientHeight(), clientHeight - lost);
    EXPECT_EQ(form.Panel1->GetHeight(), form.GetClientHeight());
    EXPECT_EQ(form.Panel1->GetWidth(), form.GetClientWidth());
    EXPECT_EQ(form.Button1->GetTop(), buttonTop - lost);
}
