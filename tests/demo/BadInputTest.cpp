/*
 * Runs a table of property edits through the inspector, each typed twice into the same row: first
 * a text the property refuses, then one it takes. The refusal must raise one message and leave
 * both the control and the row's shown value alone, while the editor keeps the bad text for
 * correction. The second text is then typed over it without a new click, which shows that a
 * refusal leaves the row still being edited.
 */
#include <functional>

#include "EndToEndFixture.h"
#include "controls/CursorIdents.h"

TEST_F(EndToEndTest, RejectedTextIsReportedAndKeptAndTheNextGoodTextCommits) {
    TForm1& f = *Form;
    struct Case {
        TControl* control;
        const char* parent;  // the row whose sub-row is edited, or ""
        const char* row;
        const char* bad;
        const char* message;
        const char* good;
        int32_t goodValue;
        std::function<int32_t()> read;
    };
    const Case cases[] = {
        {f.Button1, "", "Left", "abc", "'abc' is not a valid integer value", "40", 40,
         [&] { return f.Button1->GetLeft(); }},
        {f.Button1, "", "Width", "99999999999", "'99999999999' is not a valid integer value", "90", 90,
         [&] { return f.Button1->GetWidth(); }},
        {f.Panel1, "", "Color", "clBogus", "'clBogus' is not a valid integer value", "clLime", clLime,
         [&] { return f.Panel1->GetColor(); }},
        {f.Button1, "", "Cursor", "crNothing", "'crNothing' is not a valid integer value", "crHelp", crHelp,
         [&] { return int32_t{f.Button1->GetCursor()}; }},
        {f.BitBtn1, "", "ModalResult", "mrMaybe", "'mrMaybe' is not a valid integer value", "mrYes", mrYes,
         [&] { return f.BitBtn1->GetModalResult(); }},
        {f.Panel1, "", "TabOrder", "-5", "Value must be between -1 and 32767", "2", 2,
         [&] { return int32_t{f.Panel1->GetTabOrder()}; }},
        {f.Button1, "Font", "Height", "x", "'x' is not a valid integer value", "-14", -14,
         [&] { return f.Button1->GetFont()->GetHeight(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Messages.clear();
        // A click on BitBtn1 moves the picture, so it is handed to the inspector directly.
        if (c.control == f.BitBtn1) {
            Inspector().InspectComponent(f.BitBtn1);
            UiDriver::ProcessMessages();
        } else {
            ClickOn(c.control);
        }
        ASSERT_EQ(Inspected(), c.control);
        // Sub-rows count as shown rows only once their parent is open, so the toggle has to come
        // before RowIndex. It flips the state, so the parent must be closed here: Font is, in the
        // one case that names it.
        if (*c.parent != 0) ToggleRow(c.parent);
        const int row = RowIndex(c.row, c.parent);
        ASSERT_GE(row, 0);
        ClickValueAt(row);
        const int32_t before = c.read();
        const std::string shown = Grid().RowAt(row)->ValueText;

        Enter(c.bad);
        // The application's exception display ends the message with a full stop.
        EXPECT_EQ(Messages, std::vector<std::string>{std::string(c.message) + "."});
        EXPECT_EQ(c.read(), before);
        EXPECT_EQ(Editor().GetText(), c.bad);
        EXPECT_EQ(Grid().RowAt(row)->ValueText, shown);

        Enter(c.good);
        // The count is still the one message from the bad text. Messages is emptied per case, not
        // per entry, so a second box for the good text would make it 2.
        EXPECT_EQ(Messages.size(), 1u);
        EXPECT_EQ(c.read(), c.goodValue);
        EXPECT_EQ(Grid().RowAt(row)->ValueText, c.good);
    }
}
