/*
 * Checks a settings store that keeps keys as folders and sections as small text files beneath a
 * chosen root. The fixture gives the tests an empty root and removes it afterwards. The tests
 * write through TRegIniFile and then read through a second object or look at the raw file. They
 * also cover odd names, damaged files, and writes that fail or are cut short, after which the old
 * file must be unchanged.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

#include "FileFaults.h"
#include "MessageOf.h"
#include "core/RegIniFile.h"
#include "core/Strings.h"

namespace fs = std::filesystem;

namespace {

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        FRoot = fs::temp_directory_path() / ("settings-test-" + std::to_string(getpid()));
        // Clears what an earlier run with the same id may have left; the root itself isn't created
        // here.
        fs::remove_all(FRoot);
        SetSettingsRoot(FRoot);
    }
    void TearDown() override { fs::remove_all(FRoot); }

    static std::string FileText(const fs::path& file) {
        // Binary mode, so the comparison sees the exact bytes, line ends included.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path FRoot;
};

TEST_F(SettingsStore, OpeningCreatesTheKeyAndValuesRoundTrip) {
    TRegIniFile reg("Software\\Demo\\3.0\\Editors");
    EXPECT_TRUE(fs::is_directory(FRoot / "Software" / "Demo" / "3.0" / "Editors"));
    TStringList lines;
    reg.ReadSectionValues("Custom Colors", lines);
    EXPECT_EQ(lines.Count(), 0);

    reg.WriteString("Custom Colors", "ColorA", "FFFFFFFF");
    reg.WriteString("Custom Colors", "ColorB", "00123456");
    // Names match without regard to case, so this replaces ColorA's value; the entry keeps its
    // first spelling and its place.
    reg.WriteString("Custom Colors", "colora", "000000FF");

    // A second object shows that the values came from disk and not from the first one's memory.
    TRegIniFile again("Software\\Demo\\3.0\\Editors");
    again.ReadSectionValues("Custom Colors", lines);
    EXPECT_EQ(lines.Text(), "ColorA=000000FF\nColorB=00123456");
    EXPECT_EQ(again.ReadString("Custom Colors", "COLORB", "-"), "00123456");
    EXPECT_EQ(again.ReadString("Custom Colors", "ColorC", "-"), "-");
    EXPECT_EQ(FileText(reg.Folder() / "Custom Colors.ini"), "[Custom Colors]\nColorA=000000FF\nColorB=00123456\n");
}

TEST_F(SettingsStore, NamesCannotLeaveTheirFolder) {
    TRegIniFile reg("..\\..\\escape");
    reg.WriteString("../../outside", "v", "1");
    for (const auto& entry : fs::recursive_directory_iterator(FRoot.parent_path() / FRoot.filename()))
        EXPECT_EQ(entry.path().string().rfind(FRoot.string(), 0), 0u);
    EXPECT_FALSE(fs::exists(FRoot.parent_path() / "outside.ini"));
    // The unusual section name is still usable: it reads back under the same name, though its file
    // stays inside the key's folder.
    EXPECT_EQ(reg.ReadString("../../outside", "v", ""), "1");
}

TEST_F(SettingsStore, NamesThatLookLikeHeadingsOrCommentsSurvive) {
    TRegIniFile reg("Key");
    for (const char* name : {"[x]", ";c", "#h", " spaced "}) reg.WriteString("S", name, name);
    TStringList lines;
    reg.ReadSectionValues("S", lines);
    // An entry may start like a heading or a comment, and blanks around a name or value are part
    // of it.
    EXPECT_EQ(lines.Text(), "[x]=[x]\n;c=;c\n#h=#h\n spaced = spaced ");
}

TEST_F(SettingsStore, ADamagedFileReadsAsEmpty) {
    TRegIniFile reg("Key");
    // The second text gives its length because it contains a zero byte, where a plain C string
    // would end.
    const std::string damaged[] = {std::string("ColorA=1\n\xFF\xFE\n"),
                                   std::string("ColorA=1\0x\n", 11),
                                   "no equals sign here\n",
                                   "[A]\nx=1\n[B]\ny=2\n",
                                   "[A]\n=nameless\n",
                                   "[A]\nx=1\r\r\n"};
    for (const std::string& text : damaged) {
        std::ofstream(reg.Folder() / "S.ini", std::ios::binary) << text;
        TStringList lines;
        // The old line must vanish as well: the list is cleared even when the file yields nothing.
        lines.Add("stale");
        reg.ReadSectionValues("S", lines);
        EXPECT_EQ(lines.Count(), 0) << text;
    }
}

TEST_F(SettingsStore, AFailedWriteLeavesTheOldFileWholeAndReports) {
    TRegIniFile reg("Key");
    reg.WriteString("S", "Keep", "old");
    const std::string before = FileText(reg.Folder() / "S.ini");

    std::string message;
    {
        // The limit covers this one write. The two refusals further down must come from their
        // text, not from lack of room.
        const TFileSizeLimit fullDisk(8);
        message = MessageOf<ERegistryException>([&] { reg.WriteString("S", "Fresh", std::string(100, 'x')); });
    }
    EXPECT_EQ(message, "Failed to set data for 'Fresh'");
    EXPECT_EQ(FileText(reg.Folder() / "S.ini"), before);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(reg.Folder())) ++files;
    // Exactly one file remains, so the failed write left no partial file beside the old one.
    EXPECT_EQ(files, 1);
    // An equals sign ends the name in the file, so this would read back as "Bad". A line break in
    // a value would split the entry in the same way.
    EXPECT_EQ(MessageOf<ERegistryException>([&] { reg.WriteString("S", "Bad=Name", "1"); }),
              "Failed to set data for 'Bad=Name'");
    EXPECT_EQ(MessageOf<ERegistryException>([&] { reg.WriteString("S", "Name", "two\nlines"); }),
              "Failed to set data for 'Name'");
}

TEST_F(SettingsStore, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
    TRegIniFile reg("Key");
    reg.WriteString("S", "Keep", "old");
    const std::string before = FileText(reg.Folder() / "S.ini");
    // The new content goes to another file that is then renamed over the old one, so stopping just
    // before the rename loses only the new value.
    EXPECT_TRUE(CrashBeforeRename([&] { reg.WriteString("S", "Fresh", "new"); }));
    EXPECT_EQ(FileText(reg.Folder() / "S.ini"), before);
    EXPECT_EQ(TRegIniFile("Key").ReadString("S", "Fresh", "-"), "-");
}

TEST_F(SettingsStore, AKeyThatCannotBeCreatedRaisesOnWrite) {
    // The root doesn't exist yet, and opening a file for writing doesn't create its folders.
    fs::create_directories(FRoot);
    std::ofstream(FRoot / "Blocked") << "a file where the key's folder should be";
    // Opening the key doesn't raise although its folder can't be made. Reading then finds nothing,
    // and only the write reports the failure.
    TRegIniFile reg("Blocked\\Inner");
    TStringList lines;
    reg.ReadSectionValues("Custom Colors", lines);
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(MessageOf<ERegistryException>([&] { reg.WriteString("Custom Colors", "ColorA", "0"); }),
              "Failed to create key Custom Colors");
}

}  // namespace
