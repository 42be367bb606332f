#pragma once
// The fixture of the picture editor's tests: picture files in a folder of their own, the
// dialog seam and message boxes captured, and a way to act inside the modal dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "picture/PicEdit.h"

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file of a bitmap of the size filled with `color`.
    std::string BitmapFile(const std::string& name, int width, int height, TColor color = clRed);
    // A file holding exactly `bytes`.
    std::string RawFile(const std::string& name, const std::vector<uint8_t>& bytes);

    // Runs `action` on the picture editor dialog once it is shown modally by whatever the
    // test calls next; the action ends by closing the dialog.
    static void InDialog(std::function<void(TPictureEditorDlg&)> action);
    // Clicks a button of the dialog as a user does.
    static void Click(TButton* button);
    // Clicks Load, answering the open dialog with `fileName`.
    static void LoadFile(TPictureEditorDlg& dialog, const std::string& fileName);

    std::filesystem::path Folder;
    std::vector<std::string> MessageBoxes;
};

// The preview as shown: the painted pixels of the paint box, row by row.
struct TPreview {
    int Width = 0;
    int Height = 0;
    std::vector<COLORREF> Pixels;

    static TPreview Of(TPictureEditorDlg& dialog);
    COLORREF At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
    // The smallest rectangle holding every pixel for which `match` holds; empty when none does.
    RECT Bounds(const std::function<bool(COLORREF)>& match) const;
};

inline void PrintTo(const RECT& r, std::ostream* out) {
    *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
