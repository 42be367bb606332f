/*
 * Gives each picture editor test a temporary folder, a reset dialog seam and captured message
 * boxes, and turns the painted preview into pixels that a test can measure. LoadFile queues the
 * file dialog's answer and then clicks Load, an order it depends on. TPreview::Of copies the
 * screen at one moment and Bounds searches that copy, so a test needs a new Of after each change
 * it wants to see.
 */
#include "PictureFixture.h"

#include <fstream>
#include <utility>

#include "ModalForms.h"
#include "UiDriver.h"
#include "controls/DialogSeam.h"
#include "controls/MessageBox.h"
#include "graphics/Bitmap.h"

void PictureTest::SetUp() {
    // Named after the running test, so tests with different names do not meet each other's files.
    Folder = std::filesystem::temp_directory_path() /
             ("picture_tests_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(Folder);
    ResetDialogSeam();
    // The handler captures this, so TearDown has to remove it before the fixture is destroyed.
    SetMessageBoxHandler([this](const std::string& text, const std::string&, UINT) {
        MessageBoxes.push_back(text);
        return 1;
    });
}

void PictureTest::TearDown() {
    // Hosts of the dialogs' windows go once the loop runs again, while Qt is still up.
    UiDriver::ProcessMessages();
    SetMessageBoxHandler(nullptr);
    ResetDialogSeam();
    std::filesystem::remove_all(Folder);
}

std::string PictureTest::BitmapFile(const std::string& name, int width, int height, TColor color) {
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    bitmap.Canvas().Brush().SetColor(color);
    bitmap.Canvas().FillRect(RECT{0, 0, width, height});
    const std::string path = (Folder / name).string();
    bitmap.SaveToFile(path);
    return path;
}

std::string PictureTest::RawFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = (Folder / name).string();
    // Binary mode keeps a byte of value 10 from being expanded to a line break pair. The temporary
    // stream closes at the end of the statement, so the file is complete when its path is
    // returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

void PictureTest::InDialog(std::function<void(TPictureEditorDlg&)> action) { UiDriver::InModalForm(std::move(action)); }

void PictureTest::Click(TButton* button) {
    // The middle of the button in its own client coordinates. Messages are then processed so that
    // the click's effects are there when the caller checks them.
    UiDriver::Click(button->Handle(), {button->GetWidth() / 2, button->GetHeight() / 2});
    UiDriver::ProcessMessages();
}

void PictureTest::LoadFile(TPictureEditorDlg& dialog, const std::string& fileName) {
    PushDialogAnswer(TDialogAnswer::AcceptFile(fileName));
    Click(dialog.Load);
}

TPreview TPreview::Of(TPictureEditorDlg& dialog) {
    // Pending paint messages must run first, or the pixels would show the state before the last
    // change.
    UiDriver::ProcessMessages();
    TPaintBox* box = dialog.ImagePaintBox;
    TPreview preview{box->GetWidth(), box->GetHeight(), {}};
    // The paint box is windowless: its pixels are those of the panel's client area.
    HDC dc = GetDC(dialog.ImagePanel->Handle());
    // Rows outside, columns inside: At finds a pixel at y * Width + x and relies on this order.
    for (int y = 0; y < preview.Height; ++y)
        for (int x = 0; x < preview.Width; ++x)
            preview.Pixels.push_back(GetPixel(dc, box->GetLeft() + x, box->GetTop() + y));
    ReleaseDC(dialog.ImagePanel->Handle(), dc);
    return preview;
}

RECT TPreview::Bounds(const std::function<bool(COLORREF)>& match) const {
    // Starts inside out, so the first match sets all four edges. A single match at (3, 4) gives
    // (3, 4)-(4, 5), as right and bottom are exclusive.
    RECT r{Width, Height, 0, 0};
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (match(At(x, y))) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    // Without a match right is still 0 and not beyond left, so an empty RECT is returned instead
    // of the inverted one.
    return r.right > r.left ? r : RECT{};
}
