/*
 * Tests the reader that turns layout text into a form with controls, and the tables that map
 * colour and cursor names to numbers. One layout packs many kinds of value into a single form, and
 * the test checks properties, parents and events on the finished objects. Malformed texts go to
 * ReadLayout directly on a bare form, where the error has to name the offending line. Both layout
 * tests register the control classes before they read anything.
 */
#include <gtest/gtest.h>

#include "TestForm.h"
#include "controls/ControlClasses.h"
#include "controls/CursorIdents.h"
#include "core/LayoutReader.h"

namespace {
// ActiveControl names Button1 before that object appears, so the reference can be settled only
// once the children exist. A doubled quote stands for one quote and #33 for the character "!".
const char* kLayout = R"(object TestForm: TTestForm
  Left = 100
  Top = $40
  Width = 300
  Height = 200
  Caption = 'It''s a test'#33
  Color = clBtnFace
  Font.Height = -13
  Font.Style = [fsBold]
  Font.Color = clNavy
  Position = poDesigned
  BorderStyle = bsSizeToolWin
  BorderIcons = [biSystemMenu]
  FormStyle = fsStayOnTop
  ActiveControl = Button1
  OnCreate = FormCreate
  OnClose = FormClose
  object Panel1: TPanel
    Align = alTop
    Height = 40
    Caption = 'Panel'
    BevelOuter = bvLowered
    Cursor = crHandPoint
    ParentFont = False
    Font.Color = $0000FF
    object Label1: TLabel
      Left = 4
      Top = 4
      Caption = 'inside'
      Anchors = [akLeft, akBottom]
    end
  end
  object Button1: TButton
    Left = 8
    Top = 60
    Caption = 'Go'
    Default = True
    ModalResult = 1
    TabOrder = 0
    OnClick = Button1Click
  end
end
)";
}  // namespace

TEST(Layout, EveryValueFormReachesTheControls) {
    RegisterControlClasses();
    TTestForm form(nullptr, kLayout);
    // Building the form ran OnCreate once, while OnClose was only assigned.
    EXPECT_EQ(form.Calls, std::vector<std::string>{"FormCreate"});
    EXPECT_EQ(form.GetText(), "It's a test!");
    EXPECT_EQ(form.GetTop(), 0x40);
    EXPECT_EQ(form.GetColor(), clBtnFace);
    EXPECT_EQ(form.GetFont()->GetHeight(), -13);
    EXPECT_TRUE(form.GetFont()->GetStyle().Contains(fsBold));
    EXPECT_EQ(form.GetBorderStyle(), bsSizeToolWin);
    EXPECT_EQ(form.GetBorderIcons(), TBorderIcons{biSystemMenu});
    EXPECT_EQ(form.GetFormStyle(), fsStayOnTop);
    ASSERT_NE(form.Panel1, nullptr);
    ASSERT_NE(form.Button1, nullptr);
    ASSERT_NE(form.Label1, nullptr);
    EXPECT_EQ(form.GetActiveControl(), form.Button1);
    EXPECT_EQ(form.Panel1->GetParent(), &form);
    EXPECT_EQ(form.Label1->GetParent(), form.Panel1);
    EXPECT_EQ(form.Panel1->GetCursor(), crHandPoint);
    EXPECT_EQ(form.Panel1->GetBevelOuter(), bvLowered);
    // The layout gives $0000FF. Red is the lowest byte of a colour, so this is clRed and not blue.
    EXPECT_EQ(form.Panel1->GetFont()->GetColor(), clRed);
    EXPECT_TRUE(form.Label1->GetAnchors().Contains(akBottom));
    // Aligned to the top: the whole client width.
    EXPECT_EQ(form.Panel1->GetWidth(), form.GetClientWidth());
    // The label follows its parent's font, the button the form's.
    EXPECT_EQ(form.Label1->GetFont()->GetColor(), clRed);
    // ParentFont = False cuts the panel off from the form's font, so the two children inherit
    // different colours.
    EXPECT_EQ(form.Button1->GetFont()->GetColor(), clNavy);
    EXPECT_TRUE(form.Button1->GetDefault());
    EXPECT_EQ(form.Button1->GetModalResult(), mrOk);
    form.Button1->Click();
    EXPECT_EQ(form.Calls.back(), "Click Button1");
}

TEST(Layout, BadLinesNameTheirLine) {
    RegisterControlClasses();
    struct Case {
        const char* Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"object TestForm: TTestForm\n  Color = clNoSuchColour\nend\n", "2"},
        {"object TestForm: TTestForm\n  object X: TButton\n    Cursor = crNowhere\n  end\nend\n", "3"},
        {"object TestForm: TTestForm\n  object X: TNoSuchControl\n  end\nend\n", "2"},
    };
    for (const Case& c : cases) {
        // A new form per case keeps objects read before an error out of the next case.
        TTestForm form(nullptr);
        try {
            ReadLayout(&form, c.Text);
            ADD_FAILURE() << "no error for " << c.Text;
        } catch (const ELayoutError& e) {
            EXPECT_NE(e.Message.find(c.Expected), std::string::npos) << e.Message;
        }
    }
}

TEST(IdentMaps, ColoursAndCursorsConvertBothWays) {
    std::string ident;
    int32_t value = 0;
    // The sizes, and the entries at fixed indexes at the end, pin down the tables and their order,
    // so an insertion shows here.
    EXPECT_EQ(ColorIdentMap().size(), 42u);
    EXPECT_EQ(CursorIdentMap().size(), 22u);
    EXPECT_TRUE(ColorToIdent(255, ident));
    EXPECT_EQ(ident, "clRed");
    // Names are found without regard to case, while a number gives back the name in the table's
    // own spelling.
    EXPECT_TRUE(IdentToColor("CLNONE", value));
    EXPECT_EQ(value, 0x1FFFFFFF);
    // A number with no entry gives false.
    EXPECT_FALSE(ColorToIdent(0x123456, ident));
    EXPECT_TRUE(CursorToIdent(-5, ident));
    EXPECT_EQ(ident, "crSize");
    EXPECT_FALSE(CursorToIdent(-1, ident));
    EXPECT_TRUE(IdentToCursor("crhandpoint", value));
    EXPECT_EQ(value, -21);
    EXPECT_STREQ(CursorIdentMap()[20].Name, "crSizeAll");
    EXPECT_STREQ(ColorIdentMap()[16].Name, "clScrollBar");
}
