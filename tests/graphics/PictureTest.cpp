/*
 * Checks how TPicture loads, saves, assigns and reports changes. The file tests run in a fixture
 * that makes a temporary folder before each test and removes it afterwards; its Write and Read go
 * round the picture, so the bytes on disk are judged independently. The saving tests provoke
 * failures and then look at the old file and, in places, the number of entries left in the folder.
 * The last two tests need no folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ChangeCounter.h"
#include "FileFaults.h"
#include "SampleFiles.h"
#include "Surface.h"
#include "graphics/GraphicErrors.h"
#include "graphics/GraphicFormats.h"
#include "graphics/Picture.h"

namespace {

namespace fs = std::filesystem;

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID keeps test runs at the same time apart. Tests within one process reuse
        // the name, so TearDown has to remove the folder for FileCount to start from zero.
        FDir = fs::temp_directory_path() / ("graphics-pictures-" + std::to_string(::getpid()));
        fs::create_directories(FDir);
    }
    void TearDown() override { fs::remove_all(FDir); }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path path = FDir / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    std::vector<uint8_t> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Counts folders as well as files, without looking inside them.
    size_t FileCount() {
        return static_cast<size_t>(std::distance(fs::directory_iterator(FDir), fs::directory_iterator()));
    }

    fs::path FDir;
};

TEST_F(PictureFiles, LoadingChoosesTheClassByExtensionAndSavingKeepsTheFormat) {
    struct Case {
        std::string Name;
        std::vector<uint8_t> Bytes;
        std::string ClassName;
    };
    auto bitmap = MakeSurface(7, 5, clRed);
    // The mixed-case names show that the extension's case does not matter.
    for (const Case& c : std::vector<Case>{{"a.BMP", bitmap->SaveToBytes(), "TBitmap"},
                                           {"b.ico", SampleIcon(), "TIcon"},
                                           {"c.Emf", SampleEmf(), "TMetafile"},
                                           {"d.wmf", SampleWmf(), "TMetafile"}}) {
        TPicture picture;
        TChangeCounter counter;
        picture.OnChange = counter.Event();
        picture.LoadFromFile(Write(c.Name, c.Bytes));
        ASSERT_NE(picture.GetGraphic(), nullptr);
        EXPECT_EQ(picture.GetGraphic()->ClassName(), c.ClassName);
        // One load makes one change event, though a new graphic is both created and filled.
        EXPECT_EQ(counter.Count, 1);
        const std::string saved = (FDir / ("saved-" + c.Name)).string();
        picture.SaveToFile(saved);
        EXPECT_EQ(Read(saved), c.Bytes) << c.Name;
    }
}

TEST_F(PictureFiles, FailedLoadingKeepsThePicture) {
    TPicture picture;
    picture.LoadFromFile(Write("good.ico", SampleIcon()));
    try {
        picture.LoadFromFile(Write("picture.gif", {1, 2, 3}));
        ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message, "Unknown picture file extension (.gif)");
    }
    // The right first two bytes but no complete header, so the contents are refused and not the
    // extension.
    EXPECT_THROW(picture.LoadFromFile(Write("bad.bmp", {'B', 'M', 0})), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile((FDir / "missing.bmp").string()), EFileError);
    // This file does not exist either, yet the error differs from the line above: the extension is
    // judged before the file is opened.
    EXPECT_THROW(picture.LoadFromFile((FDir / "noextension").string()), EInvalidGraphic);
    // After four failed loads the picture still holds the icon from the start.
    ASSERT_NE(dynamic_cast<TIcon*>(picture.GetGraphic()), nullptr);
    EXPECT_EQ(picture.GetWidth(), 16);
}

TEST_F(PictureFiles, FailedSavingLeavesTheOldFileWhole) {
    const std::string path = Write("keep.bmp", {1, 2, 3, 4});
    TPicture picture;
    picture.Bitmap();  // an empty bitmap cannot be written
    EXPECT_THROW(picture.SaveToFile(path), EInvalidGraphicOperation);
    EXPECT_EQ(Read(path), (std::vector<uint8_t>{1, 2, 3, 4}));

    // A folder in the file's place cannot be replaced: the error is reported, nothing is left behind.
    fs::create_directory(FDir / "taken.bmp");
    auto bitmap = MakeSurface(3, 3, clRed);
    picture.SetGraphic(bitmap.get());
    EXPECT_THROW(picture.SaveToFile((FDir / "taken.bmp").string()), EFileError);
    EXPECT_THROW(picture.SaveToFile((FDir / "no-folder" / "x.bmp").string()), EFileError);
    // The two entries are keep.bmp and the folder taken.bmp; a temporary file left by a failed
    // save would make a third.
    EXPECT_EQ(FileCount(), 2u);
}

TEST_F(PictureFiles, SavingOverAFileGoesThroughATemporaryFile) {
    const std::string path = (FDir / "over.bmp").string();
    TPicture picture;
    // The surface is destroyed at the end of this statement and the picture is saved on the next
    // line, so this relies on SetGraphic keeping a copy.
    picture.SetGraphic(MakeSurface(3, 3, clRed).get());
    picture.SaveToFile(path);
    const std::vector<uint8_t> old = Read(path);
    picture.SetGraphic(MakeSurface(40, 40, clBlue).get());

    {
        // A 40 x 40 bitmap needs more than 64 bytes, so writing stops partway. The limit ends with
        // this block, before the later saves.
        const TFileSizeLimit fullDisk(64);
        try {
            picture.SaveToFile(path);
            ADD_FAILURE() << "a write past the disk's room must fail";
        } catch (const EFileError& e) {
            // A position of 0 means the message starts with this text; what follows the full stop
            // is left open.
            EXPECT_EQ(e.Message.rfind("Cannot write file \"" + path + "\". ", 0), 0u) << e.Message;
        }
    }
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(FileCount(), 1u);

    // Only the old bytes are checked afterwards, not the file count: a process that dies midway
    // cannot remove its temporary file.
    EXPECT_TRUE(CrashBeforeRename([&] { picture.SaveToFile(path); }));
    EXPECT_EQ(Read(path), old);

    // Root is not held back by folder permissions, so the check would fail there for no fault of
    // the picture.
    if (geteuid() != 0) {
        // Without write permission no new file can be made in the folder. The permission is given
        // back before the next save and before TearDown, which both need it.
        fs::permissions(FDir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_THROW(picture.SaveToFile(path), EFileError);
        fs::permissions(FDir, fs::perms::owner_all);
        EXPECT_EQ(Read(path), old);
    }

    // The earlier failures must not have spoiled the picture: the same save now succeeds.
    picture.SaveToFile(path);
    TPicture loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.GetWidth(), 40);
}

TEST(Picture, AssignCopiesTheGraphicAndAccessorsReplaceOtherKinds) {
    TPicture original;
    original.Bitmap().Assign(MakeSurface(4, 4, clRed).get());
    TPicture copy;
    copy.Assign(&original);
    ASSERT_NE(copy.GetGraphic(), original.GetGraphic());
    // The copy has its own bitmap, so blue drawn on the original leaves the copy's pixel red.
    original.Bitmap().Canvas().SetPixel(0, 0, clBlue);
    EXPECT_EQ(copy.Bitmap().Canvas().GetPixel(0, 0), clRed);
    EXPECT_EQ(copy.GetWidth(), 4);

    TChangeCounter counter;
    copy.OnChange = counter.Event();
    copy.Bitmap().SetSize(8, 2);
    EXPECT_EQ(counter.Count, 1) << "changes of the graphic are the picture's";
    copy.Bitmap().Canvas().FillRect(RECT{0, 0, 2, 2});
    EXPECT_EQ(counter.Count, 2) << "so is drawing on a bitmap";
    // Asking for an icon while a bitmap is held replaces the bitmap with an empty icon, hence
    // width 0 and one more change event.
    copy.Icon();
    EXPECT_EQ(copy.GetGraphic()->ClassName(), "TIcon");
    EXPECT_EQ(copy.GetWidth(), 0);
    EXPECT_EQ(counter.Count, 3);

    TPicture empty;
    copy.Assign(&empty);
    EXPECT_EQ(copy.GetGraphic(), nullptr);
    EXPECT_EQ(counter.Count, 4);
}

TEST(Picture, LayoutBitmapValueLoadsAResourceAndKeepsThePictureWhenItIsMissing) {
    TPicture picture;
    TChangeCounter counter;
    picture.OnChange = counter.Event();
    EXPECT_TRUE(picture.ReadLayoutValue("bitmap", "TESTBITMAP"));
    ASSERT_NE(picture.GetGraphic(), nullptr);
    EXPECT_EQ(picture.GetGraphic()->ClassName(), "TBitmap");
    EXPECT_EQ(picture.GetWidth(), 3);
    EXPECT_EQ(picture.Bitmap().Canvas().GetPixel(2, 0), clRed);
    EXPECT_EQ(counter.Count, 1);

    // The pointer is kept to show that the very same object survives, not an equal one loaded
    // again.
    const TGraphic* held = picture.GetGraphic();
    // The capital letter matters here: an unknown name returns false, so the exception shows that
    // "Bitmap" is recognised like "bitmap".
    EXPECT_THROW(picture.ReadLayoutValue("Bitmap", "NO_SUCH_RESOURCE"), EInvalidGraphicOperation);
    EXPECT_EQ(picture.GetGraphic(), held);
    EXPECT_EQ(counter.Count, 1);
    // Other names are not the picture's: the layout reader reports them.
    EXPECT_FALSE(picture.ReadLayoutValue("Icon", "TESTBITMAP"));
}

}  // namespace
