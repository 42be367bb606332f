/*
 * Runs a table of key presses against a form built from a text layout. Each row focuses one
 * control, presses one key, then compares the recorded clicks, the final focus and the edit's
 * text.
 */
#include <gtest/gtest.h>

#include "TestForm.h"
#include "UiDriver.h"
#include "windowing/Windows.h"

namespace {
// The buttons sit inside a panel, one level below the form, so a shortcut has to be found among
// nested controls. Both share one handler, which records the sender's name and so tells them
// apart. In 'Fish && &Chips' the doubled ampersand is a literal one, leaving C as the shortcut.
const char* kForm = R"(object TestForm: TTestForm
  ClientWidth = 300
  ClientHeight = 120
  object Label1: TLabel
    Left = 10
    Top = 14
    Caption = '&Name'
    FocusControl = Edit1
  end
  object Edit1: TEdit
    Left = 60
    Top = 10
    Width = 120
  end
  object Panel1: TPanel
    Left = 10
    Top = 40
    Width = 280
    Height = 70
    object Button1: TButton
      Left = 10
      Top = 10
      Caption = '&Go'
      OnClick = Button1Click
    end
    object Other: TButton
      Left = 100
      Top = 10
      Caption = 'Fish && &Chips'
      OnClick = Button1Click
    end
  end
end
)";

struct Case {
    const char* What;
    const char* FocusFrom;  // the control focused before the key
    int Key;
    UINT Modifiers;
    std::vector<std::string> Calls;
    const char* FocusAfter;
    std::string EditText;
};
}  // namespace

TEST(ShortcutLetters, PressTheControlCarryingTheLetterUnlessTheFocusedControlTakesCharacters) {
    const Case cases[] = {
        {"Alt+letter from an edit clicks a nested button", "Edit1", 'G', MOD_ALT, {"Click Button1"}, "Edit1", ""},
        {"a plain letter goes into an edit", "Edit1", 'G', 0, {}, "Edit1", "g"},
        {"a plain letter on a button clicks another", "Button1", 'C', 0, {"Click Other"}, "Button1", ""},
        {"a doubled ampersand is no shortcut", "Button1", 'F', MOD_ALT, {}, "Button1", ""},
        {"a label's letter focuses its control", "Button1", 'N', 0, {}, "Edit1", ""},
        {"Alt+label letter too", "Other", 'N', MOD_ALT, {}, "Edit1", ""},
        {"a letter nobody carries does nothing", "Button1", 'X', MOD_ALT, {}, "Button1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A new form for each row starts with no recorded calls and an empty edit, so rows cannot
        // affect each other.
        TTestForm form(nullptr, kForm);
        form.Show();
        auto* focus = static_cast<TWinControl*>(form.FindComponent(c.FocusFrom));
        focus->SetFocus();
        UiDriver::PressKey(c.Key, c.Modifiers);
        EXPECT_EQ(form.Calls, c.Calls);
        EXPECT_TRUE(static_cast<TWinControl*>(form.FindComponent(c.FocusAfter))->Focused());
        EXPECT_EQ(static_cast<TControl*>(form.FindComponent("Edit1"))->GetText(), c.EditText);
    }
    // The last form's host goes while Qt is still up.
    UiDriver::ProcessMessages();
}
