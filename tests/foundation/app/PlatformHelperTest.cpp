/*
 * Checks how versions are compared, how an unset platform language is resolved and stored, and
 * when the push key goes to the server. The first two tests run tables of cases; the third enters
 * a world against a scripted server and reads the messages that reach it. Settings, the device
 * override and the build settings are shared state, so a language row sets all three before it
 * asks.
 */
#include <gtest/gtest.h>

#include "foundation/app/PlatformHelper.h"
#include "foundation/tables/Language.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "tests/support/game/GameTest.h"
#include "wire/ConnectionMessages.h"

namespace vosk {
namespace {

TEST(Versions, TheFirstPartThatDiffersDecides) {
    // Parts compare as numbers: 1.10.0 beats 1.9.0 although it sorts lower as text. A missing part
    // counts as 0, so 1.0 equals 1.0.0, and 1.x.1 ranks as 1.0.1 would.
    const struct {
        const char* version;
        const char* published;
        bool isNewer;
    } cases[] = {
        {"1.0.9", "1.1.0", false}, {"1.1.0", "1.0.9", true}, {"1.2.0", "1.1.9", true}, {"1.0.0", "1.0.0", false},
        {"1.10.0", "1.9.0", true}, {"1.0", "1.0.0", false},  {"1.0.1", "1.0", true},   {"1.0.0", "1.x.1", false},
        {"1.x.1", "1.0.0", true},  {"", "0.0.1", false},     {"2", "10", false},
    };
    for (const auto& [version, published, isNewer] : cases) {
        EXPECT_EQ(IsNewerVersion(version, published), isNewer) << version << " against " << published;
    }
}

TEST(PlatformLanguage, AnUnsetLanguageIsChosenOnceFromTheDeviceAndTheStore) {
    using enum BuildSettings::Store;
    // With -1 stored, a Korean locale or the OneStore build gives 23 and the other rows give 10. A
    // stored choice beats both: 36 stays 36.
    const struct {
        int stored;
        const char* locale;
        BuildSettings::Store store;
        int language;
    } cases[] = {
        {-1, "en_US", kDefault, 10},  {-1, "fr_FR", kHuawei, 10},   {-1, "ko_KR", kDefault, 23},
        {-1, "en_US", kOneStore, 23}, {36, "ko_KR", kOneStore, 36}, {10, "ko_KR", kDefault, 10},
    };
    for (const auto& [stored, locale, store, language] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", stored, locale));
        Settings::SetInt("ZORV_Lang", stored);
        Device::Override().locale = locale;
        BuildSettings::Current().store = store;
        EXPECT_EQ(PlatformHelper::GetGameLanguage(), language);
        EXPECT_EQ(Settings::GetInt("ZORV_Lang"), language);
        EXPECT_EQ(Settings::GetInt(kLanguageSetting, -1), -1) << "the game's own language stays apart";
    }
}

class PushKey : public test::ScriptedGameTest {};

TEST_F(PushKey, AKeyIsSentWithTheStoredAgreementsAndAnEmptyOneIsNot) {
    EnterWorld();
    server.ClearPending();
    PlatformHelper::Instance->RegistPushKey("");
    PlatformHelper::Instance->RegistPushKey("device-key");
    const auto [os, key, agreement, nightAgreement] = server.Expect(VOSK_MESSAGE(C2S_RegisterPushKey));
    EXPECT_EQ(std::tie(os, key, agreement, nightAgreement), std::tuple(0, "device-key", 1, 1));

    // The update repeats the key registered above and reads the agreements afresh, so the changed
    // setting shows as 0.
    Settings::SetInt("Push_NightAgree", 0);
    PlatformHelper::Instance->Send_PushUpdate();
    const auto [os2, key2, agreement2, nightAgreement2] = server.Expect(VOSK_MESSAGE(C2S_RegisterPushKey));
    EXPECT_EQ(std::tie(key2, agreement2, nightAgreement2), std::tuple("device-key", 1, 0));
    // The extra frames give a repeated message time to turn up.
    game.RunFrames(3);
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_RegisterPushKey"), 0);
}

}  // namespace
}  // namespace vosk
