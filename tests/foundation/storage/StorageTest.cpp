/*
 * Checks what the save layer writes to the settings and reads back: slot-prefixed and
 * comma-separated values, the encrypted login id, and an account that survives a restart. The
 * first tests call the types directly, while the later ones run a game, stop or restart it, and
 * read the files in its data folder. The encryption and login tests belong together, because the
 * stored id sits under a key that is itself encrypted, so another cipher or key would no longer
 * find it.
 */
#include <gtest/gtest.h>

#include "foundation/sdk/PlatformSdkLogger.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/storage/Encryptor.h"
#include "foundation/storage/GameSaveDataManager.h"
#include "foundation/storage/SaveTypes.h"
#include "tests/support/game/GameTest.h"
#include "ui/frontend/ServerSelectUI.h"

namespace vosk {
namespace {

TEST(SaveTypes, AWrapperKeepsTheSlotItWasMadeIn) {
    const GameSaveInt early("Gold");
    GameSaveType::SaveSlot(3);
    GameSaveType::LoadSlot();
    // The wrapper was made before slot 3 was chosen and keeps writing plain Gold, while the direct
    // call uses the current slot and writes 3_Gold.
    early.Set(1);
    GameSaveInt::SetDirect("Gold", 2);
    SystemSaveType::Create(eSystemOption::TestOptionDisable);
    EXPECT_EQ(Settings::GetInt("Gold"), 1);
    EXPECT_EQ(Settings::GetInt("3_Gold"), 2);
    EXPECT_EQ(Settings::GetInt("TestOptionDisable"), 1);
    GameSaveType::DeleteDirect("Gold");
    EXPECT_FALSE(GameSaveType::CheckExist("Gold"));
    EXPECT_TRUE(early.IsExist());
}

TEST(SaveTypes, ArraysAreCommaSeparatedAndReadSafely) {
    GameSaveCharArray(7).Set(u"AB");
    EXPECT_EQ(Settings::GetString("7"), "65,66");
    EXPECT_EQ(GameSaveCharArray::GetDirect(7), u"AB");

    const SystemSaveIntArray list("list");
    EXPECT_TRUE(list.Get().empty());
    Settings::SetString("list", "-1,x,3");
    // A piece that is no number keeps its place as 0, so later values do not shift.
    EXPECT_EQ(list.Get(), (std::vector{-1, 0, 3}));
    // The 9s show that both places are written; the third value is left out rather than written
    // past the end.
    std::array<int, 2> tooShort{9, 9};
    list.Get(tooShort);
    EXPECT_EQ(tooShort, (std::array{-1, 0}));
}

TEST(Encryptor, IsDesOverUtf16WithTheBuildsKey) {
    EXPECT_EQ(Encryptor::Encrypt("id"), "a2xv7Q0yJYk=");
    for (const char* text : {"", "four", "용사😀"}) EXPECT_EQ(Encryptor::Decrypt(Encryptor::Encrypt(text)), text);
    // By length, the third text decodes to three bytes, too few for an 8-byte DES block, and the
    // last to exactly one block; both still read as empty.
    for (const char* damaged : {"", "not base64", "AAAA", "AAAAAAAAAAA="}) EXPECT_EQ(Encryptor::Decrypt(damaged), "");
    const std::string hidden = Encryptor::Encrypt("wanderer");
    BuildSettings::Current().cipherKey = "OtherKey";
    EXPECT_NE(Encryptor::Encrypt("id"), "a2xv7Q0yJYk=");
    EXPECT_EQ(Encryptor::Decrypt(hidden), "");
}

TEST(GameSaveDataManager, RemembersTheLoginHiddenUntilItIsCleared) {
    test::GameHarness game;
    game.firstScene = "";
    game.beforeScene = [] { SceneObject::Create("Main").Add<GameSaveDataManager>(); };
    game.Start();
    // Bound by reference, so that it follows the instance the second Start creates.
    const auto& saved = GameSaveDataManager::Instance;
    saved->SaveMemberInfo("wanderer", 2);
    // An empty id keeps the stored name but still updates the login type to 3.
    saved->SaveMemberInfo("", 3);
    EXPECT_EQ(Files::Read(game.options.dataFolder / "settings").value().find("wanderer"), std::string::npos);

    game.Start();
    EXPECT_TRUE(saved->IsMember());
    EXPECT_EQ(saved->getUserId(), "wanderer");
    EXPECT_EQ(saved->getLoginType(), 3);

    Settings::SetInt("AcceptTerms", 1);
    saved->ClearData();
    EXPECT_FALSE(saved->IsMember());
    EXPECT_EQ(saved->getUserId(), "");
    EXPECT_EQ(Settings::GetInt("AcceptTerms"), 0);

    // A damaged entry reads as no id.
    Settings::SetString(Encryptor::Encrypt("id"), "bm90IGhpZGRlbg==");
    EXPECT_EQ(saved->getUserId(), "");
}

using SignedIn = test::SandboxGameTest;

TEST_F(SignedIn, TheAccessTokenIsNeitherStoredNorLogged) {
    // Every line, the SDK's traces included; errors still reach the test's own check.
    struct Listening {
        std::vector<std::string> lines;
        // The sink holds this object's address; the destructor puts the former sink back before
        // the lines are destroyed, even when an ASSERT leaves the test early.
        Debug::Sink previous = Debug::SetSink([this](LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level == LogLevel::kError && previous) previous(level, line);
        });
        ~Listening() {
            Debug::SetVerbose(std::getenv("VOSK_VERBOSE") != nullptr);
            Debug::SetSink(previous);
        }
    } listening;
    Debug::SetVerbose(true);
    game.Start();
    ASSERT_TRUE(game.RunUntil([] { return PlatformSdkManager::Instance; }));
    PlatformSdkLogger::SetDebugLog(true);
    EnterWorld();
    const std::string token = ServerSelectUI::Instance->Token();
    game.Stop();

    ASSERT_FALSE(token.empty());
    // Without this trace, finding no token in the lines below would prove nothing.
    EXPECT_TRUE(std::ranges::any_of(listening.lines, [](const std::string& line) {
        return line.find("LoginSuccess") != line.npos;
    })) << "the sign-in was traced";
    for (const std::string& line : listening.lines) EXPECT_EQ(line.find(token), line.npos) << line;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.options.dataFolder)) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(Files::Read(entry.path()).value_or("").find(token), std::string::npos) << entry.path();
        }
    }
}

// The settings file is real: the first run leaves it, a damaged line is put into it, and the second run reads it.
TEST_F(SignedIn, TheLoginIdStaysHiddenAndADamagedLineDoesNotLoseTheAccount) {
    EnterWorld();
    const std::string id = ServerSelectUI::Instance->TempID();
    game.Stop();
    ASSERT_FALSE(id.empty());
    const std::filesystem::path file = game.options.dataFolder / "settings";
    std::string text = Files::Read(file).value_or("");
    EXPECT_EQ(text.find(id), std::string::npos) << text;

    // The bad line goes in after the first one; with no line break in the text, npos + 1 wraps to
    // 0 and it goes to the front.
    text.insert(text.find('\n') + 1, "int Sound_Volume x\n");
    ASSERT_TRUE(Files::WriteAtomic(file, text));
    EnterWorld();
    EXPECT_EQ(test::TakeErrors("damaged"), 1);
    EXPECT_EQ(ServerSelectUI::Instance->TempID(), id);
}

}  // namespace
}  // namespace vosk
