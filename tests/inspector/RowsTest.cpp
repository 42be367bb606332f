/*
 * Tests property rows and their list without a window: rows are built straight from property
 * editors, then asked for their text, Boolean state, indent and order. RowOf enumerates the
 * properties of one object and hands the matching editor to Build, which makes the row and, by
 * calling itself, the sub-rows. A row owns its editor, so some tests move an editor out of a
 * temporary row into one they construct themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TestClasses.h"
#include "core/Lists.h"
#include "framework/DsgnIntf.h"
#include "inspector/ObjInsp.h"

namespace {
class Rows : public ::testing::Test {
protected:
    void SetUp() override { ClearEditorRegistries(); }
    void TearDown() override { ClearEditorRegistries(); }

    // The row of property `name` of `object`, with its sub-rows built as the inspector does.
    std::unique_ptr<TPropObject> RowOf(TPersistent* object, const std::string& name) {
        TComponentList selection;
        selection.Add(object);
        // Stays null when no property bears the name, so callers must ask for one that exists.
        std::unique_ptr<TPropObject> found;
        EnumerateCommonProperties(&selection, tkAny, &Designer, [&](std::unique_ptr<TPropertyEditor> e) {
            if (e->GetName() == name) found = Build(nullptr, std::move(e));
        });
        return found;
    }
    std::unique_ptr<TPropObject> Build(TPropObject* parent, std::unique_ptr<TPropertyEditor> editor) {
        // The row takes the editor over, so a plain pointer is kept for the later calls. C++
        // leaves the order of argument evaluation open, so the name too is read through it and not
        // through `editor`.
        TPropertyEditor* kept = editor.get();
        auto row = MakeRow<TPropObject>(parent, kept->GetName(), std::move(editor));
        if (kept->GetAttributes().Contains(paSubProperties))
            kept->GetProperties([&](std::unique_ptr<TPropertyEditor> sub) {
                TPropObject* self = row.get();
                self->SubRows.Add(Build(self, std::move(sub)));
            });
        return row;
    }

    TCustomDesigner Designer;
};

// Counts its own destructions into a shared log.
class TLoggedRow : public TPropObject {
public:
    TLoggedRow(std::unique_ptr<TPropertyEditor> editor, std::vector<std::string>& log)
        : TPropObject(nullptr, "", std::move(editor)), FLog(log) {}
    ~TLoggedRow() override { FLog.push_back(Name); }

private:
    std::vector<std::string>& FLog;
};
// Answers a fixed value text and counts how often it was asked.
class TCountingEditor : public TPropertyEditor {
public:
    explicit TCountingEditor(std::string value) : TPropertyEditor(nullptr, 1), FValue(std::move(value)) {}
    std::string GetValue() override {
        ++Reads;
        return FValue;
    }
    int Reads = 0;

private:
    std::string FValue;
};
}  // namespace

// Building costs one read, which serves both the text and the Boolean decision; IsTrue adds the
// second. "FALSE" and "false" both count as Boolean, while "Truth" and "1" do not.
TEST_F(Rows, BuildingReadsTheValueOnceForTextAndCheckBox) {
    const struct {
        std::string value;
        bool boolean;
    } cases[] = {{"True", true}, {"FALSE", true}, {"false", true}, {"Truth", false}, {"", false}, {"1", false}};
    for (const auto& c : cases) {
        auto editor = std::make_unique<TCountingEditor>(c.value);
        TCountingEditor* counted = editor.get();
        TPropObject row(nullptr, "P", std::move(editor));
        EXPECT_EQ(counted->Reads, 1) << c.value;
        EXPECT_EQ(row.ValueText, c.value);
        EXPECT_EQ(row.IsBoolean, c.boolean) << c.value;
        // The image is picked from the value as it is now.
        EXPECT_EQ(row.IsTrue(), c.value == "True") << c.value;
        EXPECT_EQ(counted->Reads, 2) << c.value;
    }
}

TEST_F(Rows, BooleanIsDecidedOnceFromTheEditorAndTheValue) {
    TSample sample(nullptr);
    sample.Enabled = true;
    sample.Caption = "TRUE";
    sample.Short = "false";
    sample.Letters = TLetters{leB};
    EXPECT_TRUE(RowOf(&sample, "Enabled")->IsBoolean);
    // String properties show their text even when it reads like a Boolean.
    EXPECT_FALSE(RowOf(&sample, "Caption")->IsBoolean);
    EXPECT_FALSE(RowOf(&sample, "Short")->IsBoolean);
    EXPECT_FALSE(RowOf(&sample, "Tone")->IsBoolean);
    // Every element of a set is a boolean row.
    auto letters = RowOf(&sample, "Letters");
    ASSERT_EQ(letters->SubRows.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(letters->SubRows.Items(i)->IsBoolean);
    // With only leB in the set, the sub-row at index 1 is true and the one at index 0 false.
    EXPECT_TRUE(letters->SubRows.Items(1)->IsTrue());
    EXPECT_FALSE(letters->SubRows.Items(0)->IsTrue());

    // The row is built while Enabled is true, yet IsTrue must follow the later change, so it
    // cannot rely on the text stored at building.
    auto enabled = RowOf(&sample, "Enabled");
    sample.Enabled = false;
    EXPECT_FALSE(enabled->IsTrue());
    auto caption = RowOf(&sample, "Caption");
    sample.Caption = "False";
    EXPECT_FALSE(caption->IsBoolean);
}

TEST_F(Rows, SubRowsAreIndentedEightPixelsPerLevel) {
    TSample sample(nullptr);
    TGadget gadget;
    sample.Gadget = &gadget;
    auto row = RowOf(&sample, "Gadget");
    EXPECT_EQ(row->Indent, 0);
    ASSERT_GT(row->SubRows.Count(), 0);
    TPropObject* sub = row->SubRows.Items(0);
    EXPECT_EQ(sub->Indent, 8);
    // The parent pointer alone gives the indent: `nested` is never added to the sub-rows of `sub`,
    // yet gets 8 + 8 = 16. Its editor comes from a temporary row that dies at the end of the
    // statement.
    TPropObject nested(sub, "x", std::move(RowOf(&sample, "Plain")->Editor));
    EXPECT_EQ(nested.Indent, 16);
    EXPECT_FALSE(row->Expanded);
}

TEST_F(Rows, UpdateValueTextReportsOnlyChanges) {
    TSample sample(nullptr);
    sample.Caption = "abc";
    auto row = RowOf(&sample, "Caption");
    EXPECT_EQ(row->ValueText, "abc");
    EXPECT_FALSE(row->UpdateValueText());
    // A change of case alone counts as a change. The call stores the new text, so the next one
    // reports nothing.
    sample.Caption = "ABC";
    EXPECT_TRUE(row->UpdateValueText());
    EXPECT_EQ(row->ValueText, "ABC");
    EXPECT_FALSE(row->UpdateValueText());
    row->SetValueText("xyz");
    EXPECT_EQ(sample.Caption, "xyz");
}

TEST_F(Rows, ExpandingARowWithoutSubRowsDoesNothing) {
    TSample sample(nullptr);
    auto row = RowOf(&sample, "Plain");
    row->SetExpanded(true);  // no grid is needed: nothing reaches it
    EXPECT_FALSE(row->Expanded);
}

TEST_F(Rows, ListFreesItsRowsInIndexOrderAndChecksIndices) {
    TSample sample(nullptr);
    std::vector<std::string> log;
    {
        // Clear destroys three rows; the fourth, added afterwards, goes with the list at the end
        // of the block, which makes 4 log entries. The log lives outside the block because dying
        // rows write to it.
        TPropList list;
        for (const char* name : {"Plain", "Percent", "Caption"}) {
            auto row = std::make_unique<TLoggedRow>(std::move(RowOf(&sample, name)->Editor), log);
            row->Name = name;
            list.Add(std::move(row));
        }
        EXPECT_THROW(list.Items(3), EListError);
        EXPECT_THROW(list.Items(-1), EListError);
        list.Clear();
        EXPECT_EQ(log, (std::vector<std::string>{"Plain", "Percent", "Caption"}));
        EXPECT_EQ(list.Count(), 0);
        list.Add(std::make_unique<TLoggedRow>(std::move(RowOf(&sample, "Plain")->Editor), log));
    }
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Rows, SortingByKeyOrdersEveryRowOnce) {
    // Keys as dense as a class's declaration indices, far apart, negative and at the int limits.
    const std::vector<std::vector<int>> cases = {
        {4, 0, 3, 1, 2}, {12, 10, 11}, {-5, 7, -2}, {7}, {1000000, -1000000, 0, 5}, {2147483647, -2147483647 - 1, 1}};
    // Each row's name is its key as text, which the sort's callback turns back into a number. The
    // limits 2147483647 and -2147483648 lie further apart than an int can hold, so comparing keys
    // by int subtraction would overflow. Checking against separately sorted keys also reveals a
    // lost or doubled row.
    for (const auto& keys : cases) {
        TPropList list;
        for (const int key : keys)
            list.Add(
                std::make_unique<TPropObject>(nullptr, std::to_string(key), std::make_unique<TCountingEditor>("")));
        list.SortByKey([](const TPropObject& row) { return std::stoi(row.Name); });
        std::vector<int> sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(list.Count(), static_cast<int>(keys.size()));
        for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Items(i)->Name, std::to_string(sorted[i]));
    }
}
