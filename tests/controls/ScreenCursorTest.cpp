/*
 * Collects the handles of six screen cursors in a set, where a repeated handle fails to insert,
 * and compares each with five standard cursors, so none may be shared.
 */
#include <gtest/gtest.h>

#include <set>

#include "controls/Forms.h"
#include "windowing/Windows.h"

TEST(ScreenCursors, ShapesWithoutAStandardCursorAreTheScreensOwn) {
    std::set<HCURSOR> own;
    for (TCursor cursor : {crDrag, crNoDrop, crHSplit, crVSplit, crMultiDrag, crSQLWait}) {
        const HCURSOR handle = Screen->Cursors(cursor);
        ASSERT_NE(handle, nullptr) << cursor;
        EXPECT_TRUE(own.insert(handle).second) << cursor;
        for (int standard : {IDC_ARROW, IDC_SIZEWE, IDC_SIZENS, IDC_WAIT, IDC_NO})
            EXPECT_NE(handle, LoadCursor(nullptr, standard)) << cursor;
    }
}
