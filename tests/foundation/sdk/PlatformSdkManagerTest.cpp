#include "foundation/sdk/PlatformSdkLogger.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/tables/Language.h"
#include "network/Network.h"
#include "platform/Analytics.h"
#include "platform/BuildSettings.h"
#include "platform/Clock.h"
#include "platform/LocalPlatformSdk.h"
#include "platform/Settings.h"
#include "tests/support/game/GameTest.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/shared/Messages.h"
#include "wire/WorldMessages.h"
#include "world/player/CharacterTable.h"

namespace vosk::test {
namespace {

using Texts = std::vector<std::string>;
using Error = PlatformSdk::Error;

LocalPlatformSdk& Sdk() { return LocalPlatformSdk::Instance(); }
PlatformSdkManager& Manager() { return *PlatformSdkManager::Instance; }
// The login type is read from the server selection screen, so that screen has to exist.
LoginTypeEnum HeldLoginType() { return ServerSelectUI::Instance->LoginType(); }
// A hidden toast counts as empty, so the text of an earlier one cannot satisfy a check.
std::string ToastText() { return Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : ""; }
std::string PopupText() { return Ui::IsShown("PopupMessageNormal") ? Ui::Text("PopupMessageNormal") : ""; }
// Counts how often the login token was tracked since the client started.
int LoginEvents() { return static_cast<int>(std::ranges::count(LocalAnalytics::Instance().trackedTokens, "login1")); }

// Prints the whole text on failure, which a bare comparison of positions would not show.
#define EXPECT_CONTAINS(text, part) EXPECT_NE(std::string(text).find(part), std::string::npos) << (text)

TEST(PlatformSdkManager, OnlyTheExactTaiwanHongKongAndMacaoCodesAreTold) {
    // The match is exact, including case: tw falls back to KR just like an unlisted or empty code.
    const std::pair<const char*, CountryCodeEnum> cases[] = {
        {"TW", CountryCodeEnum::TW}, {"HK", CountryCodeEnum::HK}, {"MO", CountryCodeEnum::MO},
        {"tw", CountryCodeEnum::KR}, {"KR", CountryCodeEnum::KR}, {"US", CountryCodeEnum::KR},
        {"", CountryCodeEnum::KR},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(PlatformSdkManager::ConversionCountryCode(code), expected) << code;
}

TEST(PlatformServiceTerms, TheViewCoversTheGameAndAFailedAnswerSaysWhyAndShowsItAgain) {
    GameHarness game;
    Ui& ui = game.ui;
    game.StartSandbox();
    game.Start();
    ui.Wait("LocalTermsView");
    EXPECT_EQ(Ui::LayoutFaults("LocalTermsView"), "");

    // The failure is spent on one request, so the second tap below succeeds without anything being
    // reset. After the first, the view stays up with the reason, and neither the acceptance nor a
    // push setting may be stored.
    Sdk().nextFailure = Error{1, "The answer was lost."};
    ui.Tap("LocalTermsView/Btn_AgreeAll");
    game.RunFrames(3);
    EXPECT_TRUE(Ui::IsShown("LocalTermsView"));
    EXPECT_EQ(Ui::Text("LocalTermsView/_remark"), "The answer was lost.");
    EXPECT_FALSE(Manager().IsAceeptTerm);
    EXPECT_FALSE(Settings::HasKey("Push_Agree"));

    ui.Tap("LocalTermsView/Btn_AgreeAll");
    game.RunFrames(3);
    EXPECT_FALSE(Ui::IsShown("LocalTermsView"));
    EXPECT_TRUE(Manager().IsAceeptTerm);
    EXPECT_EQ(Settings::GetInt("Push_Agree", -1), 1);
    EXPECT_EQ(Settings::GetInt("Push_NightAgree", -1), 1);
    // Agreeing brings up a message box, which is waited for and confirmed.
    ui.Tap(ui.Wait("MessageBoxUI/_okButton"));
}

TEST(PlatformServiceTerms, PushMessagesDeclinedInTheTermsStayOffAtTheRegistrationThatFollows) {
    GameHarness game;
    Ui& ui = game.ui;
    game.StartSandbox();
    game.Start();
    ui.Wait("LocalTermsView");
    // The two toggles are switched before the plain agree button is used; the button that agrees
    // to all stored 1 for both settings in the test above.
    ui.Tap("LocalTermsView/_toggle[0]");
    ui.Tap("LocalTermsView/_toggle[1]");
    ui.Tap("LocalTermsView/Btn_Agree");
    game.RunFrames(3);
    ASSERT_FALSE(Ui::IsShown("LocalTermsView"));
    EXPECT_EQ(Settings::GetInt("Push_Agree", -1), 0);
    EXPECT_EQ(Settings::GetInt("Push_NightAgree", -1), 0);

    // The service starts with everything allowed, so the false values below can only come from the
    // registration at sign-in sending the stored choices.
    Sdk().pushAgreement = {true, true, true};
    ReachTitle(game);
    // Without a signed-in user the flags below would say nothing about the registration.
    ASSERT_FALSE(Manager().GetUserID().empty());
    EXPECT_FALSE(Sdk().pushAgreement.pushEnabled);
    EXPECT_FALSE(Sdk().pushAgreement.adAgreement);
    EXPECT_FALSE(Sdk().pushAgreement.adAgreementNight);
}

/// The client on a device that has accepted the terms and holds the sample content.
class PlatformService : public SandboxGameTest {
protected:
    /// Starts again on this device and waits until the title has settled.
    void Restart() {
        // The device keeps its settings and accounts, while the client's own objects are made
        // anew. The title counts as ready once its screen is active, and the half second after
        // that leaves time for the automatic sign-in and its popups.
        game.Start();
        ASSERT_TRUE(
            game.RunUntil([] { return ServerSelectUI::Instance && ServerSelectUI::Instance->IsActiveInHierarchy(); }));
        game.RunSeconds(0.5);
    }
    /// Chooses a provider as the player does, from the title's account button.
    void Choose(const char* provider) {
        // After a sign-out or a failed sign-in the list of providers is already open, so the
        // account button is tapped just when the list is hidden.
        if (!Ui::IsShown("Obj_SelectLoginType")) ui.Tap("Btn_AccountChange");
        ui.Tap(provider);
        game.RunSeconds(0.5);
    }
    /// Runs until the toasts of the last request have gone.
    void ClearToasts() { game.RunSeconds(3); }
};

TEST_F(PlatformService, TheServiceIsToldTheDisplayLanguageAndTheStoreOfTheBuild) {
    using enum LanguageCode;
    using Store = BuildSettings::Store;
    // The service is told one of two languages: the three Chinese settings give zh-TW and the
    // others give ko, English included. With -1 the locale decides, so zh_CN gives zh-TW and en_US
    // gives ko. A stored English wins over a zh_TW locale.
    const struct {
        int stored;
        const char* locale;
        Store store;
        const char* language;
        const char* storeCode;
    } cases[] = {
        {static_cast<int>(English), "zh_TW", Store::kDefault, "ko", "GG"},
        {static_cast<int>(Korean), "en_US", Store::kOneStore, "ko", "ONESTORE"},
        {static_cast<int>(Chinese), "en_US", Store::kHuawei, "zh-TW", "HUAWEI"},
        {static_cast<int>(ChineseSimplified), "en_US", Store::kDefault, "zh-TW", "GG"},
        {static_cast<int>(ChineseTraditional), "ko_KR", Store::kDefault, "zh-TW", "GG"},
        {-1, "zh_CN", Store::kDefault, "zh-TW", "GG"},
        {-1, "en_US", Store::kDefault, "ko", "GG"},
    };
    // The fixture's own hook is kept aside because each row replaces it. Calling this copy, and
    // not the current hook, keeps the rows from nesting inside one another.
    const std::function<void()> firstStart = game.beforeScene;
    for (const auto& [stored, locale, store, language, storeCode] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", stored, locale));
        game.options.build.store = store;
        game.beforeScene = [&, stored = stored, locale = locale] {
            // The fixture's preparation runs first, so that the row's locale and language have the
            // last word.
            firstStart();
            Device::Override().locale = locale;
            if (stored < 0)
                Settings::Delete(kLanguageSetting);
            else
                Settings::SetInt(kLanguageSetting, stored);
        };
        game.Start();
        ASSERT_TRUE(game.RunUntil([] { return PlatformSdkManager::Instance && Manager().isInitialized; }, 2));
        EXPECT_EQ(Sdk().configuration.displayLanguageCode, language);
        EXPECT_EQ(Sdk().configuration.storeCode, storeCode);
    }
}

TEST_F(PlatformService, StartUpWaitsWhileTheServiceFailsOrReportsTheGameUnplayable) {
    // Codes from 200 to 299 count as playable, which is why 199 and 300 stand on either side. The
    // row with 200 and a failure shows that a good code does not help when the request itself
    // fails.
    const struct {
        int status;
        bool fails;
        bool playable;
    } cases[] = {{199, false, false}, {200, true, false}, {300, false, false}, {299, false, true}};
    const std::function<void()> firstStart = game.beforeScene;
    for (const auto& [status, fails, playable] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", status, fails ? "failed" : "answered"));
        game.beforeScene = [&, status = status, fails = fails] {
            firstStart();
            Sdk().launchingStatus.code = status;
            if (fails) Sdk().nextFailure = Error{1, "The service is down."};
        };
        game.Start();
        game.RunSeconds(5);
        EXPECT_EQ(Manager().isInitialized, playable);
        // An unplayable start must not get past the step that checks the configuration, even after
        // five seconds; a playable one must have left it.
        EXPECT_EQ(Network::Instance->_step != Network::ServerStep::eCDNCheck, playable);
    }
}

TEST_F(PlatformService, AnotherProviderSignsOutFirstAndEachFailureSaysWhy) {
    ReachTitle();
    const std::string guest = Manager().GetUserID();
    EXPECT_EQ(guest.size(), 16u);
    EXPECT_EQ(LoginEvents(), 1);

    // The sign-out fails: the guest stays signed in.
    Sdk().nextFailure = Error{1, "No answer."};
    Choose("Obj_Facebook");
    EXPECT_EQ(ToastText(), GetText("kCreateCharacter_InvalidAccess"));
    EXPECT_EQ(HeldLoginType(), kLoginType_Guest);
    EXPECT_EQ(Manager().GetUserID(), guest);
    ClearToasts();

    Choose("Obj_Facebook");
    EXPECT_EQ(HeldLoginType(), kLoginType_Facebook);
    const std::string member = Manager().GetUserID();
    EXPECT_NE(member, guest);
    EXPECT_EQ(Manager().GetAuthMappingList(), Texts{"facebook"});
    EXPECT_FALSE(Ui::IsShown("Obj_SelectLoginType"));
    // The failed attempt was not counted: one login for the guest, one for Facebook.
    EXPECT_EQ(LoginEvents(), 2);

    // No provider at all still signs out.
    Manager().LoginCheck(kLoginType_None);
    game.RunFrames(2);
    EXPECT_EQ(HeldLoginType(), kLoginType_None);
    EXPECT_EQ(Manager().GetUserID(), "");

    // Nobody is signed in now, so no sign-out comes first and the failure hits the sign-in itself.
    // The toast then carries the service's own reason, and the list stays open for another try.
    Sdk().nextFailure = Error{1, "No answer."};
    Choose("Btn_Google");
    EXPECT_EQ(ToastText(), "LOGIN_ERROR. No answer.");
    EXPECT_TRUE(Ui::IsShown("Obj_SelectLoginType"));
    EXPECT_EQ(HeldLoginType(), kLoginType_None);
    EXPECT_EQ(LoginEvents(), 2);

    // Each provider comes back to its own identity on this device.
    Choose("Btn_Guest");
    EXPECT_EQ(Manager().GetUserID(), guest);
    Choose("Obj_Facebook");
    EXPECT_EQ(Manager().GetUserID(), member);
    // Returning to a known identity counts as a login as well, so the two choices above raise the
    // count from 2 to 4.
    EXPECT_EQ(LoginEvents(), 4);
}

TEST_F(PlatformService, TheNextStartSignsInWithTheLastProviderUnlessItSignedOut) {
    ReachTitle();
    const std::string guest = Manager().GetUserID();
    // The restart signs in again without a choice by the player, so the list of providers stays
    // closed.
    Restart();
    EXPECT_EQ(HeldLoginType(), kLoginType_Guest);
    EXPECT_EQ(Manager().GetUserID(), guest);
    EXPECT_FALSE(Ui::IsShown("Obj_SelectLoginType"));
    EXPECT_EQ(LoginEvents(), 0) << "only a chosen provider counts as a login";

    // A sign-out also clears the remembered provider, and the next start therefore opens the list
    // instead of signing in.
    Manager().LoginCheck(kLoginType_None);
    game.RunFrames(2);
    Restart();
    EXPECT_EQ(HeldLoginType(), kLoginType_None);
    EXPECT_TRUE(Ui::IsShown("Obj_SelectLoginType"));
}

TEST_F(PlatformService, AProviderLinksOnceAndNotWhenAnotherMemberHasIt) {
    ReachTitle();
    const std::string guest = Manager().GetUserID();
    int linked = 0;
    // The same provider is tried three times: the first request fails, the second links it, and
    // the third is refused because the link already exists. The refusal shows the same text as the
    // failure.
    const struct {
        const char* provider;
        std::optional<Error> failure;
        const char* toast;
    } attempts[] = {
        {"google", Error{1, "No answer."}, "Msg_Register_Failed_None"},
        {"google", {}, "Msg_Register_Succeed"},
        {"google", {}, "Msg_Register_Failed_None"},
    };
    for (const auto& [provider, failure, toast] : attempts) {
        SCOPED_TRACE(toast);
        // An empty optional clears the failure, so the later rows get a normal answer.
        Sdk().nextFailure = failure;
        Manager().AddMapping(provider, [&] { ++linked; });
        game.RunFrames(2);
        EXPECT_EQ(ToastText(), GetText(toast));
        // The old toast has to be gone, or the next row could read it as its own; the first and
        // third rows expect the same words.
        ClearToasts();
    }
    // The callback runs for the one attempt that succeeded.
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(Manager().GetAuthMappingList(), (Texts{"guest", "google"}));

    // Choosing Facebook switches to another member. Google already belongs to the guest's account,
    // so this member gets the overlap message and its list does not change.
    Choose("Obj_Facebook");
    Manager().AddMapping("google");
    game.RunFrames(2);
    EXPECT_EQ(ToastText(), GetText("Msg_Register_Failed_Overlap"));
    EXPECT_EQ(Manager().GetAuthMappingList(), Texts{"facebook"});

    // The guest's account answers to its new provider, and keeps its first one as its login type.
    Choose("Btn_Google");
    EXPECT_EQ(Manager().GetUserID(), guest);
    EXPECT_EQ(HeldLoginType(), kLoginType_Guest);
}

TEST_F(PlatformService, AWithdrawalIsAnnouncedAtEachSignInUntilItIsCancelledOrTakesEffect) {
    ReachTitle();
    const std::string guest = Manager().GetUserID();
    // The request fails, so no withdrawal is pending and the date stays 0, the value that means
    // none.
    Sdk().nextFailure = Error{1, "No answer."};
    Manager().RequestWithdrawal();
    game.RunFrames(2);
    EXPECT_EQ(ToastText(), GetText("kCreateCharacter_InvalidAccess"));
    EXPECT_EQ(Manager().gracePeriodDate, 0);

    Manager().RequestWithdrawal();
    game.RunFrames(2);
    const int64_t end = Manager().gracePeriodDate;
    // The end is given in Unix milliseconds, and one second of slack covers the time the request
    // took.
    EXPECT_NEAR(end - Clock::UnixMilliseconds(), LocalPlatformSdk::kGracePeriodMilliseconds, 1000);

    // The date comes back from the service at the next sign-in, which is also when the popup with
    // the deadline appears.
    Restart();
    EXPECT_EQ(Manager().gracePeriodDate, end);
    EXPECT_CONTAINS(PopupText(), GetText("Account_Withdrawal_Delay"));
    EXPECT_CONTAINS(PopupText(), GetText("Account_Withdrawal_Delay_Info", Manager().GetWithdrawalGracePeriodDate()));
    ui.Tap("Btn_TypeA_Confirm");
    Manager().CancelWithdrawal();
    game.RunFrames(2);
    EXPECT_EQ(Manager().gracePeriodDate, 0);
    // The start after the cancellation must be silent and lead to the same account.
    Restart();
    EXPECT_EQ(PopupText(), "");
    EXPECT_EQ(Manager().GetUserID(), guest);

    // Once the grace period has run out, the provider signs in to a new account.
    Manager().RequestWithdrawal();
    game.RunFrames(2);
    // The hook is captured by value because the assignment replaces the very hook it has to call.
    game.beforeScene = [earlier = game.beforeScene] {
        earlier();
        // The constant is in milliseconds and the clock advances in seconds, hence the division;
        // the extra second puts the start just past the end of the grace period.
        Clock::Advance(static_cast<double>(LocalPlatformSdk::kGracePeriodMilliseconds) / 1000 + 1);
    };
    Restart();
    EXPECT_EQ(PopupText(), "");
    EXPECT_EQ(Manager().gracePeriodDate, 0);
    EXPECT_NE(Manager().GetUserID(), guest);
    // The new account holds just the provider it was made with; the old account's list is not
    // carried over.
    EXPECT_EQ(Manager().GetAuthMappingList(), Texts{"guest"});
}

TEST_F(PlatformService, TheServicesEventsQuitOnlyForTheirCodes) {
    // Launching events quit at 500 but not at 503, and heartbeat events at 6 and 7 but not at 5.
    // The two kickouts quit after a message even with code 0. The unknown category shows that 500
    // means nothing by itself.
    const struct {
        const char* category;
        int code;
        const char* popup;  ///< null for none
        bool quits;
    } events[] = {
        {"observerLaunching", 503, nullptr, false},
        {"observerLaunching", 500, "Msg_DisconnectServerGotoSelectServer", true},
        {"observerHeartbeat", 5, nullptr, false},
        {"observerHeartbeat", 6, nullptr, true},
        {"observerHeartbeat", 7, nullptr, true},
        {"serverPushAppKickout", 0, "ServerNetworkFailExitGame", true},
        {"serverPushTransferKickout", 0, "ServerNetworkFailExitGame", true},
        {"observerNetwork", -1, nullptr, false},
        {"somethingElse", 500, nullptr, false},
    };
    ReachTitle();
    for (const auto& [category, code, popup, quits] : events) {
        SCOPED_TRACE(fmt::format("{} {}", category, code));
        // A row that quits ends the client, so the next row needs a new one before its event can
        // be raised.
        if (!game.IsRunning()) Restart();
        Sdk().Raise(category, code);
        game.RunFrames(2);
        if (popup) {
            // Where a message is due, the client has to keep running until the player confirms it;
            // the quit follows from the tap.
            ASSERT_TRUE(game.IsRunning()) << "the player is told first";
            EXPECT_CONTAINS(PopupText(), GetText(popup));
            ui.Tap("Btn_TypeA_Confirm");
        } else if (game.IsRunning()) {
            // Still running and without a message due, the event must have left no popup. A row
            // that quits silently skips this check, as the client is gone.
            EXPECT_EQ(PopupText(), "");
        }
        EXPECT_EQ(!game.IsRunning(), quits);
    }
}

TEST_F(PlatformService, TheNetworkEventIsOnlyADebugLine) {
    ReachTitle();
    Texts lines;
    const Debug::Sink previous = Debug::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    PlatformSdkLogger::SetDebugLog(true);
    // Four codes are raised and three lines are expected, so one of the codes writes none.
    for (int code : {-1, 0, 1, 2}) Sdk().Raise("observerNetwork", code);
    game.RunFrames(2);
    // The switch and the sink are shared by the whole process, so both are put back before the
    // lines are checked.
    PlatformSdkLogger::SetDebugLog(false);
    Debug::SetSink(previous);
    // Other SDK messages may be written in the same frames, so just the lines of CheckNetwork are
    // kept.
    std::erase_if(lines, [](const std::string& line) { return line.find("CheckNetwork") == std::string::npos; });
    EXPECT_EQ(lines, (Texts{"[Vosk_Platform][PlatformSdkManager::CheckNetwork] NetWork Not Connect",
                            "[Vosk_Platform][PlatformSdkManager::CheckNetwork] NetWork Mobile Connect",
                            "[Vosk_Platform][PlatformSdkManager::CheckNetwork] NetWork WIFI Connect"}));
}

TEST_F(PlatformService, AnUnplayableStatusAtTheTitleRefusesAndQuits) {
    ReachTitle();
    // The status changes after a normal start. Showing the title again asks for it once more, and
    // 403 lies outside the playable range.
    Sdk().launchingStatus = {403, "closed"};
    ServerSelectUI::Instance->Show();
    game.RunFrames(2);
    EXPECT_CONTAINS(PopupText(), GetText("kCreateCharacter_InvalidAccess"));
    // As with the service's events, the refusal is shown first and the client quits on
    // confirmation.
    ui.Tap("Btn_TypeA_Confirm");
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(PlatformService, PagesOpenInTheBrowserAndASupportPageThatCannotOpenSaysSo) {
    ReachTitle();
    Manager().ShowWebView("https://guide.example/probability", "Guide");
    Manager().OpenContact();
    game.RunFrames(2);
    // The support page opens the configured host address, after the page that was asked for by its
    // full address.
    EXPECT_EQ(game.OpenedUrls(), (Texts{"https://guide.example/probability", game.options.build.configHost}));
    EXPECT_EQ(ToastText(), "");

    // The failed page gives a toast and adds no address, so the count stays at two.
    Sdk().nextFailure = Error{1, "No browser."};
    Manager().OpenContact();
    game.RunFrames(2);
    EXPECT_EQ(ToastText(), GetText("kCreateCharacter_InvalidAccess"));
    EXPECT_EQ(game.OpenedUrls().size(), 2u);
}

/// The world against a scripted game server.
class PlatformServiceInTheWorld : public ScriptedGameTest {};

TEST_F(PlatformServiceInTheWorld, TheWorldTellsTheCharacterAndEachLevelUp) {
    EnterWorld();
    // The entry tells the service a few seconds after the world has loaded.
    for (int frame = 0; frame < 150; ++frame) {
        // The scripted server is served in every frame, so requests the client makes during the
        // wait get their answers.
        Serve();
        game.RunFrames();
    }
    EXPECT_EQ(Sdk().gameUserData.level, me._chrLevel);
    // The channel is the number of the connected server, written as text.
    EXPECT_EQ(Sdk().gameUserData.channelId,
              std::to_string(ServerSelectUI::Instance->GetConnectServerInfo()->serverNumber));
    EXPECT_EQ(Sdk().gameUserData.characterId, "Aldric");
    EXPECT_EQ(Sdk().gameUserData.classId, CharacterTable::GetProperty(me._tableID)->Name);
    // The image notice is asked for once, however many frames pass in the world.
    EXPECT_EQ(Sdk().imageNoticeRequests, 1);

    // Clears what sign-in and entry tracked, so that the list below holds nothing but the
    // level-ups.
    LocalAnalytics::Instance().trackedTokens.clear();
    for (int16_t level : {14, 15}) server.Push(PacketHelper::S2C_LevelExpInfo_Send, level, 0, 210, 210, 55, 55, 0);
    game.RunFrames(3);
    // Both levels reach the service, filed under the level with the time in milliseconds.
    // Analytics tracks a token for 15 alone, since 14 is not one of its milestones.
    EXPECT_EQ(Sdk().levelUps.size(), 2u);
    EXPECT_NEAR(static_cast<double>(Sdk().levelUps[15]), static_cast<double>(Clock::UnixMilliseconds()), 1000);
    EXPECT_EQ(LocalAnalytics::Instance().trackedTokens, Texts{"lvl015"});
}

}  // namespace
}  // namespace vosk::test
