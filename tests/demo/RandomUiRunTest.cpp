// A long seeded run of random input through the host: clicks on the main window's controls
// and on every part of the inspector, typing good and bad values, keys, drop-down lists,
// the divider, pages, the component list, dialogs answered at random and components
// destroyed under the inspector. After every step the inspector must be consistent with
// itself and with the objects it shows.
//
// Assistive technology listens throughout: every announced change is read back, and the
// whole accessibility tree is walked every few steps.
//
// OI_UI_STEPS and OI_UI_SEED choose the length and the seed (scripts/ui-run.sh passes them).
#include <unistd.h>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include "AccessibleWalk.h"
#include "AtSpiBridge.h"
#include "DemoFixture.h"
#include "controls/ComCtrls.h"
#include "controls/DialogSeam.h"
#include "controls/ListCtrls.h"
#include "picture/PicEdit.h"
#include "windowing/Windows.h"
#include "windowing/internal/AccessibleRegistry.h"

namespace {

namespace fs = std::filesystem;

// An unset or empty variable gives the fallback. Other text goes through atoi, so "500" gives 500,
// while text that does not start with a number gives 0 rather than the fallback.
int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// The fixture holds the random source, the log of recent steps and the actions a step can take.
// Step draws one action and carries it out through UiDriver, then Check compares both grids and
// the selection with the live objects. The accessibility hooks run in between, whenever an action
// makes the windows announce something.
class RandomUiRun : public DemoTest {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        FFolder = fs::temp_directory_path() / ("ui-run-" + std::to_string(getpid()));
        fs::create_directories(FFolder);
        TBitmap bitmap;
        bitmap.SetSize(12, 9);
        bitmap.Canvas().Brush().SetColor(clFuchsia);
        bitmap.Canvas().FillRect(RECT{0, 0, 12, 9});
        bitmap.SaveToFile((FFolder / "small.bmp").string());
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before a dialog answer can name it.
        std::ofstream(FFolder / "broken.bmp") << "not a picture";
        // The three names cover a readable picture, a file with the wrong contents and a file that
        // is never created here, so a load can succeed or fail in two ways.
        Files = {(FFolder / "small.bmp").string(), (FFolder / "broken.bmp").string(),
                 (FFolder / "missing.ico").string()};
        QAccessible::setActive(true);
        // Both hooks capture this fixture. The ones they replace are kept so that TearDown can put
        // them back.
        FPreviousHook = SetWinEventHook([this](DWORD, HWND hwnd, LONG child) { ReadAnnounced(hwnd, child); });
        FPreviousTap = SetAccessibleEventTap([this](QAccessibleEvent* event) { Passed(event); });
    }
    void TearDown() override {
        // The hooks come off before the base class tears down, so that nothing announced from
        // there on reaches this fixture.
        SetAccessibleEventTap(FPreviousTap);
        SetWinEventHook(FPreviousHook);
        QAccessible::setActive(false);
        ResetDialogSeam();
        DemoTest::TearDown();
        fs::remove_all(FFolder);
    }

    // --- random choices -------------------------------------------------------------
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Rng); }
    // Pick(100) gives 0 to 99, so Chance(60) holds for the 60 values 0 to 59. Chance(0) would
    // never hold and Chance(100) always would.
    bool Chance(int percent) { return Pick(100) < percent; }
    // The list must not be empty, as Pick(0) would ask for the range 0 to -1, which the
    // distribution does not allow. Callers that build their list on the spot return early when it
    // is empty. The result refers into the list and lives only as long as it does.
    template <class T>
    const T& OneOf(const std::vector<T>& items) {
        return items[static_cast<size_t>(Pick(static_cast<int>(items.size())))];
    }

    // Actions log before they act, so a step that throws or fails is already in the trail. Leading
    // spaces mark something done within a step; they stay in the trail but are cut off for
    // counting, so "  pick clRed" counts under "pick". The text needs at least one character that
    // is not a space, otherwise substr throws.
    void Log(const std::string& what) {
        const std::string step = what.substr(what.find_first_not_of(' '));
        ++Counts[step.substr(0, step.find_first_of(" '"))];
        Recent.push_back(what);
        if (Recent.size() > 25) Recent.pop_front();
    }

    // --- the parts of the program --------------------------------------------------
    TPropGrid& ShownGrid() {
        TObjectInspector& inspector = Inspector();
        return inspector.PropBook->GetActivePage() == inspector.MethodSheet ? *inspector.MethodGrid
                                                                            : *inspector.PropGrid;
    }
    // A null pointer in the form is what marks a control as destroyed. DestroyComponent sets it
    // right after the delete, so the list never holds a dangling pointer from there.
    std::vector<TControl*> LiveControls() {
        std::vector<TControl*> controls;
        for (TControl* c : std::initializer_list<TControl*>{Form->Label1, Form->SpeedButton1, Form->Image1,
                                                            Form->Button1, Form->Panel1, Form->BitBtn1})
            if (c != nullptr) controls.push_back(c);
        return controls;
    }
    // Grid rows on screen, as grid row indexes.
    std::vector<int> RowsOnScreen(TPropGrid& grid) {
        std::vector<int> rows;
        // A hidden grid gives no rows, and the actions that need a row then do nothing.
        if (!IsWindowVisible(grid.Handle())) return rows;
        // More rows may fit in the window than exist, so the end is capped. With 10 rows, top row
        // 6 and room for 8, the limit is min(10, 14) = 10 and rows 6 to 9 are returned.
        const int last = std::min(grid.VisibleRows().Count(), grid.GetTopRow() + grid.VisibleRowCount());
        for (int row = grid.GetTopRow(); row < last; ++row) rows.push_back(row);
        return rows;
    }
    // A missing editor and a hidden one both give null, so callers need a single test.
    TPropInplaceEditor* ShownEditor(TPropGrid& grid) {
        TPropInplaceEditor* editor = grid.PropEditor();
        return editor != nullptr && IsWindowVisible(editor->Handle()) ? editor : nullptr;
    }

    // --- dialogs ---------------------------------------------------------------------
    // Every common dialog takes a queued answer; random answers wait before each step, more
    // than one, so that a step that wrongly opened two dialogs is seen instead of hanging.
    void QueueDialogAnswers() {
        ResetDialogSeam();
        for (int i = 0; i < 3; ++i) PushDialogAnswer(RandomAnswer());
    }
    // Colour, font and file name are all filled in, because it is not known beforehand which kind
    // of dialog, if any, will take the answer.
    TDialogAnswer RandomAnswer() {
        TDialogAnswer answer;
        answer.Accept = Chance(60);
        static const TColor colors[] = {clRed, clBlue, clWindow, 0x00123456, clBtnFace};
        answer.Color = colors[Pick(5)];
        TDialogFont font;
        font.Name = Chance(50) ? "Arial" : "Courier New";
        // Pick(12) gives 0 to 11, so the height runs from -8 to -19.
        font.Height = -8 - Pick(12);
        font.Color = colors[Pick(5)];
        font.Charset = Chance(80) ? 1 : 134;
        if (Chance(30)) font.Style.Include(fsBold);
        answer.Font = font;
        answer.FileName = OneOf(Files);
        return answer;
    }

    // The picture editor is a modal form of its own: a timer that ticks through every step
    // acts in it once its loop runs.
    static void OnModalTimer(HWND, UINT, UINT_PTR, DWORD) {
        // A timer callback is a plain function without an object, so it finds the fixture through
        // sActive. ActInModalForm processes messages itself, during which this timer can tick
        // again; FInModalForm keeps that tick from starting a second round inside the first.
        if (sActive != nullptr && !sActive->FInModalForm) sActive->ActInModalForm();
    }
    void ActInModalForm() {
        auto* dialog = dynamic_cast<TPictureEditorDlg*>(Screen->ActiveForm());
        // The timer ticks during every step, so mostly there is no picture editor to act in. One
        // that already has a modal result is on its way out and is left alone.
        if (dialog == nullptr || dialog->GetModalResult() != mrNone) return;
        FInModalForm = true;
        Log("  in the picture editor");
        UiDriver::ProcessMessages();
        // Makes zero to two attempts. An attempt that draws a disabled button is used up without a
        // click.
        for (int i = Pick(3); i > 0; --i) {
            TButton* button = Chance(50) ? dialog->Load : dialog->Clear;
            if (!button->GetEnabled()) continue;
            // Each press starts with a fresh queue, so answers left from the step or from an
            // earlier press are not taken by this one.
            ResetDialogSeam();
            PushDialogAnswer(RandomAnswer());
            PushDialogAnswer(RandomAnswer());
            UiDriver::Click(button->Handle(), {button->GetWidth() / 2, button->GetHeight() / 2});
            UiDriver::ProcessMessages();
        }
        TButton* close = Chance(50) ? dialog->OKButton : dialog->CancelButton;
        UiDriver::Click(close->Handle(), {close->GetWidth() / 2, close->GetHeight() / 2});
        // The modal loop runs until there is a result. If the click did not set one, this does, as
        // otherwise the step could stay in the loop.
        if (dialog->GetModalResult() == mrNone) dialog->SetModalResult(mrCancel);
        FInModalForm = false;
    }

    // --- the steps -------------------------------------------------------------------
    // Typed positions, sizes and Visible can put a control anywhere, also off the window.
    bool OnForm(const TControl* c) {
        // The centre decides, so a control partly off the window still counts. With width 40, a
        // left edge of -10 puts the centre at 10 and passes, while -30 puts it at -10 and fails.
        const int x = c->GetLeft() + c->GetWidth() / 2, y = c->GetTop() + c->GetHeight() / 2;
        return c->GetVisible() && x >= 0 && y >= 0 && x < Form->GetClientWidth() && y < Form->GetClientHeight();
    }
    void ClickControl() {
        std::vector<TControl*> onForm;
        for (TControl* c : LiveControls())
            if (OnForm(c)) onForm.push_back(c);
        if (onForm.empty()) return;
        TControl* control = OneOf(onForm);
        Log("click " + control->GetName());
        ClickOn(control);
    }
    void ClickCell(bool twice) {
        TPropGrid& grid = ShownGrid();
        const std::vector<int> rows = RowsOnScreen(grid);
        if (rows.empty()) return;
        const int row = OneOf(rows);
        const int col = Pick(2);
        const RECT r = grid.CellRect(col, row);
        // Keeps the point off the cell's left and right edges: a cell 50 wide gives offsets 1 to
        // 48. For a very narrow column max keeps Pick's argument at 1, and the point is one pixel
        // in from the left.
        const POINT p{r.left + 1 + Pick(std::max(1, static_cast<int>(r.right - r.left) - 2)), (r.top + r.bottom) / 2};
        Log(std::string(twice ? "double-click" : "click") + " cell " + std::to_string(col) + "," +
            grid.RowAt(row)->Name);
        // Both clicks of a double click on the current row's button press it. The seam answers
        // the first dialog at once, so the second click reaches the button too, where a person
        // would be clicking in the dialog.
        TPropInplaceEditor* editor = ShownEditor(grid);
        // This has to be worked out before the click, since the click can itself change the
        // current row and the editor.
        if (twice && editor != nullptr && row == grid.GetRow()) {
            const RECT button = editor->ButtonRect();
            // The point is in grid coordinates and the button's rectangle in the editor's own, so
            // the editor's position is subtracted first: x 180 in the grid is 80 in an editor
            // whose left edge is at 100.
            if (PtInRect(&button, POINT{p.x - editor->GetLeft(), p.y - editor->GetTop()})) DialogsAllowed = 2;
        }
        if (twice)
            UiDriver::DoubleClick(grid.Handle(), p);
        else
            UiDriver::Click(grid.Handle(), p);
    }
    void ClickPlusMinus() {
        TPropGrid& grid = ShownGrid();
        std::vector<int> rows;
        // Only rows with sub-rows are candidates, whether they are open or closed, so the same
        // action does both.
        for (int row : RowsOnScreen(grid))
            if (grid.RowAt(row)->SubRows.Count() > 0) rows.push_back(row);
        if (rows.empty()) return;
        const int row = OneOf(rows);
        const RECT r = grid.CellRect(0, row);
        Log("plus/minus " + grid.RowAt(row)->Name);
        // Aims at the middle of the sign, which moves right with the row's indent: indent 10 and
        // an image 9 wide give 14 pixels from the cell's left edge.
        UiDriver::Click(grid.Handle(),
                        {r.left + grid.RowAt(row)->Indent + grid.ImageWidth() / 2, (r.top + r.bottom) / 2});
    }
    void ClickCheckBox() {
        TPropGrid& grid = ShownGrid();
        std::vector<int> rows;
        for (int row : RowsOnScreen(grid))
            if (grid.RowAt(row)->IsBoolean) rows.push_back(row);
        if (rows.empty()) return;
        const int row = OneOf(rows);
        const RECT r = grid.CellRect(1, row);
        Log("check box " + grid.RowAt(row)->Name);
        // The box is taken to start two pixels into the value cell, so half its width is added to
        // that to reach its middle.
        UiDriver::Click(grid.Handle(), {r.left + 2 + Inspector().BooleanImageSize().cx / 2, (r.top + r.bottom) / 2});
    }
    // The text goes to whatever has the focus, which need not be a value editor. Good and bad are
    // only tendencies: "Hello" suits a caption and is refused by a number.
    void TypeText() {
        static const std::vector<std::string> good = {"0",     "12",        "-3",          "True",    "False",
                                                      "clRed", "clbtnface", "crHandPoint", "mrOk",    "Hello",
                                                      "Arial", "$FF",       "0x00FF00",    "bkSolid", ""};
        static const std::vector<std::string> bad = {"abc",     "99999999999", "1.5.5", "clBogus", "#300", "-40000",
                                                     "mrMaybe", "yes",         "é",     "$",       " ",    "1e999"};
        const std::string& text = Chance(60) ? OneOf(good) : OneOf(bad);
        Log("type '" + text + "'");
        // With Ctrl+A first, the typed text can replace what is there. In the other 30 percent of
        // cases it is added at the caret, which makes mixed values that neither list contains.
        if (Chance(70)) UiDriver::PressKey('A', MOD_CONTROL);
        UiDriver::Type(text);
    }
    // Enter is in the list twice and so comes up in 2 of 14 draws. Shift is only used together
    // with Ctrl: 15 percent of the presses have Ctrl, and 30 percent of those, 4.5 percent of all,
    // have both.
    void PressKey() {
        static const std::vector<int> keys = {VK_RETURN, VK_RETURN, VK_ESCAPE, VK_TAB, VK_UP,   VK_DOWN,  VK_LEFT,
                                              VK_RIGHT,  VK_BACK,   VK_HOME,   VK_END, VK_NEXT, VK_PRIOR, VK_SPACE};
        const int key = OneOf(keys);
        // Ctrl opens and closes rows (Left, Right) and switches pages (Tab, Page Up, Page Down).
        const UINT modifiers = Chance(15) ? MOD_CONTROL | (Chance(30) ? MOD_SHIFT : 0) : 0;
        Log("key " + std::to_string(key) + " modifiers " + std::to_string(modifiers));
        UiDriver::PressKey(key, modifiers);
    }
    void UseDropDown() {
        TPropGrid& grid = ShownGrid();
        TPropInplaceEditor* editor = ShownEditor(grid);
        if (editor == nullptr || editor->ButtonKind() == bkNone) return;
        const RECT b = editor->ButtonRect();
        Log("button of " + (editor->RowObject() ? editor->RowObject()->Name : std::string("?")));
        UiDriver::Click(editor->Handle(), {(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        // Lets the click take full effect before the code looks at whether a list has opened.
        UiDriver::ProcessMessages();
        TPopupListbox* list = editor->PopupList;
        // A button that opened no list, or an empty one, ends the step here; the choices below
        // need at least one item.
        if (!list->GetDroppedDown() || list->GetItems()->Count() == 0) return;
        switch (Pick(4)) {
            case 0: {
                const int top = list->GetTopIndex();
                // Picks among at most eight items from the first shown one on, and never past the
                // end. With 20 items and top 15, min(8, 5) leaves the indexes 15 to 19.
                const int index = top + Pick(std::min(8, list->GetItems()->Count() - top));
                const RECT item = list->ItemRect(index);
                Log("  pick " + list->GetItems()->Strings(index));
                UiDriver::Click(list->Handle(), {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
                break;
            }
            case 1:
                Log("  down, enter");
                UiDriver::PressKey(VK_DOWN);
                UiDriver::PressKey(VK_RETURN);
                break;
            case 2:
                Log("  escape");
                UiDriver::PressKey(VK_ESCAPE);
                break;
            default:
                Log("  button again");
                // The rectangle was measured before the list opened and is used again for a second
                // click on the same spot.
                UiDriver::Click(editor->Handle(), {(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        }
    }
    void DragDivider() {
        TPropGrid& grid = ShownGrid();
        if (RowsOnScreen(grid).empty()) return;
        // The first column starts at the grid's left edge, so its width is also the x position of
        // the divider.
        const int x = grid.GetColWidths(0);
        const int y = grid.CellRect(0, grid.GetTopRow()).top + 3;
        // The target reaches ten pixels past the grid on either side, to try widths the grid has
        // to limit. A client width of 200 gives Pick(220) - 10, which is -10 to 209.
        const int to = Pick(std::max(2, grid.GetClientWidth() + 20)) - 10;
        Log("divider to " + std::to_string(to));
        UiDriver::Drag(grid.Handle(), {x, y}, {to, y});
    }
    void SwitchPage() {
        TPageControl& book = *Inspector().PropBook;
        if (!IsWindowVisible(book.Handle())) return;
        // The page already shown can be drawn too, so clicking its tab again is part of the run.
        const int index = Pick(book.PageCount());
        RECT r{};
        SendMessage(book.Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        Log("page " + std::to_string(index));
        UiDriver::Click(book.Handle(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    void ChooseComponent() {
        TComboBox& box = *Inspector().Components;
        if (box.GetItems()->Count() == 0 || !IsWindowVisible(box.Handle())) return;
        Log("component list");
        // Eight pixels in from the right edge is where the box has its arrow.
        UiDriver::Click(box.Handle(), {box.GetWidth() - 8, box.GetHeight() / 2});
        UiDriver::ProcessMessages();
        // Zero to two moves, so the list is also closed again without a change, by Enter as well
        // as by Escape.
        for (int i = Pick(3); i > 0; --i) UiDriver::PressKey(Chance(50) ? VK_DOWN : VK_UP);
        UiDriver::PressKey(Chance(80) ? VK_RETURN : VK_ESCAPE);
    }
    void DestroyComponent() {
        // The picture and the button that moves it stay: the form's handlers use both.
        TControl** fields[] = {
            reinterpret_cast<TControl**>(&Form->Label1), reinterpret_cast<TControl**>(&Form->SpeedButton1),
            reinterpret_cast<TControl**>(&Form->Button1), reinterpret_cast<TControl**>(&Form->Panel1)};
        std::vector<TControl**> live;
        for (TControl** field : fields)
            if (*field != nullptr) live.push_back(field);
        // Once all four are gone there is nothing left to destroy, so the whole form is replaced
        // and the run goes on with a full set of controls.
        if (live.empty()) {
            Log("new main window");
            // The old form is freed and its messages are processed before the new one is built.
            // Assigning directly would construct the new form while the old one still existed.
            Form.reset();
            UiDriver::ProcessMessages();
            Form = std::make_unique<TForm1>(nullptr);
            Form->Show();
            return;
        }
        // The entry points to the form's own member, so setting it to null below changes what
        // LiveControls sees. The name is logged first, as it cannot be read after the delete.
        TControl** field = OneOf(live);
        Log("destroy " + (*field)->GetName());
        delete *field;
        *field = nullptr;
    }
    void ShowInspectorAgain() {
        if (Chance(50)) {
            if (!IsWindowVisible(Inspector().Handle())) return;
            Log("close inspector");
            UiDriver::Close(Inspector().Handle());
        } else if (OnForm(Form->BitBtn1)) {
            Log("move image");
            ClickOn(Form->BitBtn1);
        }
    }

    // The limits are cumulative percentages: below 12 is 12 percent, 12 to 31 is 20 percent, and
    // so on. Destroying needs a roll of 97 and a further 30 percent chance, so about 6 times in
    // 2000 steps. The remaining rolls only process messages. An action that finds nothing to act
    // on does nothing and logs nothing.
    void Step() {
        // One dialog per step is the rule. ClickCell raises the limit for its own step only, so it
        // is set back here.
        DialogsAllowed = 1;
        QueueDialogAnswers();
        // Started before the action, because a modal form runs its loop inside the action and the
        // code after it is not reached until the form closes.
        const UINT_PTR timer = SetTimer(nullptr, 0, 5, OnModalTimer);
        const int roll = Pick(100);
        if (roll < 12)
            ClickControl();
        else if (roll < 32)
            ClickCell(false);
        else if (roll < 37)
            ClickCell(true);
        else if (roll < 43)
            ClickPlusMinus();
        else if (roll < 48)
            ClickCheckBox();
        else if (roll < 62)
            TypeText();
        else if (roll < 76)
            PressKey();
        else if (roll < 84)
            UseDropDown();
        else if (roll < 88)
            DragDivider();
        else if (roll < 92)
            SwitchPage();
        else if (roll < 95)
            ChooseComponent();
        else if (roll < 97)
            ShowInspectorAgain();
        else if (roll < 98 && Chance(30))
            DestroyComponent();
        // Work that the action left in the message queue is done here, so that Check sees the
        // settled state.
        UiDriver::ProcessMessages();
        KillTimer(nullptr, timer);
    }

    // --- assistive technology -------------------------------------------------------
    // What a screen reader does with an announcement: it reads the node at once.
    void ReadAnnounced(HWND hwnd, LONG child) {
        ++AnnouncedEvents;
        QAccessibleInterface* node = AccessibleNodeFor(hwnd, child);
        // A fatal assertion only leaves this function. The run itself stops when the test's loop
        // asks HasFailure after the step.
        ASSERT_NE(node, nullptr);
        // The results are dropped on purpose: the point is that the node can be read in the middle
        // of the change that announced it.
        node->text(QAccessible::Name);
        node->text(QAccessible::Value);
        node->state();
        node->rect();
        if (node->parent() != nullptr) node->parent()->indexOfChild(node);
    }

    // Every event handed to Qt reaches screen readers through its AT-SPI bridge.
    void Passed(QAccessibleEvent* event) {
        ++PassedEvents;
        QAccessibleInterface* node = event->accessibleInterface();
        EXPECT_FALSE(LostOnTheWay(event)) << "the AT-SPI bridge drops event " << int(event->type()) << " of "
                                          << (node != nullptr ? node->text(QAccessible::Name).toStdString() : "?");
    }

    // --- the checks ------------------------------------------------------------------
    void CheckGrid(TPropGrid& grid, const std::string& page) {
        const int shown = grid.VisibleRows().Count();
        // The row count is compared only when there are rows; for an empty grid it is left
        // unchecked.
        if (shown > 0) {
            ASSERT_EQ(grid.GetRowCount(), shown) << page;
        }
        for (int i = 0; i < shown; ++i) {
            TPropObject* row = grid.RowAt(i);
            ASSERT_EQ(row->Grid, &grid) << page << " row " << i;
            // ValueText is the text the row keeps, GetValue asks the row's property editor again.
            // They differ when an object changed and its row was not refreshed.
            ASSERT_EQ(row->ValueText, row->Editor->GetValue())
                << page << " row " << row->Name << " (grid row " << i << ")";
        }
        if (TPropInplaceEditor* editor = ShownEditor(grid)) {
            // Comes first because the next check looks up the current row, which needs at least
            // one row to exist.
            ASSERT_GT(shown, 0) << page << ": the editor is shown over no rows";
            ASSERT_EQ(editor->RowObject(), grid.RowAt(grid.GetRow()))
                << page << ": the editor is not on the current row";
        }
    }
    void Check() {
        TObjectInspector& inspector = Inspector();
        // A fatal failure in CheckGrid returns only from CheckGrid, so the macro is needed to
        // leave Check as well.
        ASSERT_NO_FATAL_FAILURE(CheckGrid(*inspector.PropGrid, "properties"));
        ASSERT_NO_FATAL_FAILURE(CheckGrid(*inspector.MethodGrid, "events"));
        for (int i = 0; i < inspector.MethodGrid->VisibleRows().Count(); ++i)
            ASSERT_EQ(inspector.MethodGrid->RowAt(i)->ValueText, "还没做");
        if (inspector.Selection) {
            for (int i = 0; i < inspector.Selection->Count(); ++i) {
                TPersistent* object = inspector.Selection->Items(i);
                const std::vector<TControl*> live = LiveControls();
                // Only the addresses are compared and the object is not touched, so the check also
                // works when it has been destroyed. Anything selected that is not one of the
                // form's live controls fails here.
                ASSERT_TRUE(std::find(live.begin(), live.end(), object) != live.end())
                    << "a destroyed object is still selected";
            }
        }
    }

    // Every random choice draws from this one generator, so an added or removed draw shifts all
    // later choices and an old seed then gives a different run.
    std::mt19937 Rng;
    std::deque<std::string> Recent;
    size_t DialogsAllowed = 1;
    std::map<std::string, int> Counts;  // steps taken, by their first word
    std::vector<std::string> Files;
    fs::path FFolder;
    bool FInModalForm = false;
    WinEventProc FPreviousHook;
    AccessibleEventTap FPreviousTap;
    int AnnouncedEvents = 0;
    int PassedEvents = 0;
    int NodesRead = 0;
    // Set only while the test body runs; a timer tick at any other time finds null and does
    // nothing.
    static RandomUiRun* sActive;
};

RandomUiRun* RandomUiRun::sActive = nullptr;

TEST_F(RandomUiRun, StaysConsistentUnderRandomInput) {
    const int steps = EnvNumber("OI_UI_STEPS", 2000);
    const int seed = EnvNumber("OI_UI_SEED", 20261215);
    Rng.seed(static_cast<std::mt19937::result_type>(seed));
    sActive = this;
    // FAIL returns from the middle of the loop, so a destructor clears the pointer on every way
    // out of the test.
    struct Leave {
        ~Leave() { sActive = nullptr; }
    } leave;
    for (int step = 1; step <= steps; ++step) {
        std::string escaped;
        try {
            Step();
            Check();
            if (step % 20 == 0) NodesRead += WalkAccessibleTree();
            // This does not stop the step by itself; the HasFailure test below picks it up, as it
            // does failures recorded in the hooks.
            EXPECT_LE(DialogRequests().size(), DialogsAllowed) << "one step opened several dialogs";
        } catch (const std::exception& e) {
            escaped = e.what();
        }
        // The run ends at the first bad step, while the trail still shows what led to it. Seed and
        // step number are printed so that the run can be repeated.
        if (!escaped.empty() || ::testing::Test::HasFailure()) {
            std::ostringstream trail;
            for (const std::string& line : Recent) trail << "\n  " << line;
            FAIL() << "seed " << seed << ", step " << step << (escaped.empty() ? "" : ": " + escaped)
                   << ", last steps:" << trail.str();
        }
    }
    std::cout << "seed " << seed << ", " << steps << " steps:";
    // Entries logged within a step are counted as well and idle steps are not, so the counts need
    // not add up to the number of steps.
    for (const auto& [kind, count] : Counts) std::cout << " " << (kind.empty() ? "(in list)" : kind) << " " << count;
    std::cout << "; accessibility events read " << AnnouncedEvents << ", passed to Qt " << PassedEvents
              << ", tree nodes read " << NodesRead << "\n";
}

}  // namespace
