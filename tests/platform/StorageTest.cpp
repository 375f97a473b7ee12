/*
 * Checks that settings survive restarts, damage and failed saves, and that joined paths stay under
 * their root. The fixture's Restart clears the run state and opens the same file again, so values
 * read afterwards have come through the disk. Damage is made by rewriting the file between two
 * restarts, and the reports are counted through TakeErrors.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/RunState.h"
#include "platform/Settings.h"
#include "tests/support/ErrorLog.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

struct SettingsFile : testing::Test {
    // This body runs before the members are destroyed, so the state is reset while the folder
    // still exists.
    ~SettingsFile() override { ResetRunState(); }

    void Restart() {
        ResetRunState();
        Settings::Open(file);
    }

    TemporaryFolder folder;
    const fs::path file = folder.Path() / "new/settings";
};

TEST_F(SettingsFile, AnyKeyAndValueSurviveARestart) {
    // The explicit length keeps the bytes after the embedded zero: 12 up to the second line break,
    // 3 for the Korean letter and 1 for 0xFF.
    const std::string awkward("a b\n%41\0end\n한\xFF", 16);
    Restart();
    Settings::SetString(awkward, awkward);
    Settings::SetString("", "");
    Settings::SetInt("int", INT32_MIN);
    Settings::SetFloat("float", 0.1f);
    Settings::SetInt("gone", 1);
    Settings::Save();
    // No Save follows, yet the key must be absent after the restart.
    Settings::Delete("gone");
    Restart();
    EXPECT_EQ(Settings::GetString(awkward), awkward);
    // A stored empty string is a value, so the fallback is not used. Reading a float as an int
    // does give the fallback.
    EXPECT_EQ(Settings::GetString("", "fallback"), "");
    EXPECT_EQ(Settings::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Settings::GetFloat("float"), 0.1f);
    EXPECT_EQ(Settings::GetInt("float", 7), 7);
    EXPECT_FALSE(Settings::HasKey("gone"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsFile, OneCutAnywhereIsSetAsideAndReported) {
    Restart();
    Settings::SetInt("a", 12);
    Settings::Save();
    const std::string whole = Files::Read(file).value();
    // The cuts run from the empty file to one byte short of the whole. Each gives one report, no
    // value and a copy of the cut text.
    for (size_t size = 0; size < whole.size(); ++size) {
        ASSERT_TRUE(Files::WriteAtomic(file, whole.substr(0, size)));
        Restart();
        EXPECT_EQ(test::TakeErrors("damaged"), 1) << size;
        EXPECT_FALSE(Settings::HasKey("a"));
        EXPECT_EQ(Files::Read(file.string() + ".damaged"), whole.substr(0, size));
    }
}

TEST_F(SettingsFile, ADamagedLineIsDroppedAloneAndTheRestKept) {
    Restart();
    Settings::SetString("Sdk_Owner_guest", "0123456789abcdef");
    Settings::SetInt("z", 3);
    Settings::Save();
    std::string text = Files::Read(file).value();
    // Three bad lines go in ahead of a sound one, and they share a single report.
    const std::string damaged = text.insert(text.find("int z"), "int broken 1x\ntext %G bad\nwhat\n");
    ASSERT_TRUE(Files::WriteAtomic(file, damaged));
    Restart();
    EXPECT_EQ(test::TakeErrors("3 damaged lines"), 1);
    EXPECT_EQ(Settings::GetString("Sdk_Owner_guest"), "0123456789abcdef");
    EXPECT_EQ(Settings::GetInt("z"), 3);
    EXPECT_FALSE(Settings::HasKey("broken"));
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged);
    // The next start finds a sound file.
    Restart();
    EXPECT_EQ(Settings::GetInt("z"), 3);
    EXPECT_EQ(test::TakeErrors("damaged"), 0);
}

TEST_F(SettingsFile, AFailedSaveIsReportedAndTriedAgain) {
    Restart();
    // A folder at the file's own path makes the save fail.
    fs::create_directories(file);
    Settings::SetInt("a", 1);
    Settings::Save();
    EXPECT_EQ(test::TakeErrors("Cannot save"), 1);
    fs::remove(file);
    // An empty parent shows that the failed save left no temporary file behind.
    EXPECT_TRUE(fs::is_empty(file.parent_path()));
    Restart();
    EXPECT_EQ(Settings::GetInt("a"), 1);
}

TEST(Files, SafeJoinStaysInsideTheRoot) {
    EXPECT_EQ(Files::SafeJoin("/root", "a/../b/..c"), fs::path("/root/b/..c"));
    // Paths that resolve to the root itself, such as "a/..", are refused along with those that
    // leave it.
    for (const char* path : {"", ".", "..", "/etc/passwd", "a/../../b", "a/.."})
        EXPECT_FALSE(Files::SafeJoin("/root", path)) << path;
    EXPECT_FALSE(Files::SafeJoin("/root", std::string_view("..\0x", 4)));
}

}  // namespace
}  // namespace vosk
