/*
 * Drives the sound and notification tab by taps and slider moves and follows each choice to where
 * it lands: the stored settings, the component's values, the music that plays, the server's
 * messages and the push SDK. SoundNotiTab works on the interface and restarts the client to see
 * what is read back. SoundNotiTabInTheWorld enters a scripted world first, so that messages can be
 * expected and pushed. Both pick a toggle by its place in the row. For the on/off switches 0 is on
 * and 1 is off, and the settings keep that index, except for the push agreements.
 */
#include "engine/audio/AudioSource.h"
#include "foundation/sound/SoundManager.h"
#include "platform/LocalPlatformSdk.h"
#include "platform/Settings.h"
#include "tests/support/game/GameTest.h"
#include "ui/settings/GameSoundNotiUI.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"
#include "wire/ConnectionMessages.h"
#include "wire/SocialMessages.h"

namespace vosk::test {
namespace {

/// The sound and notification tab of the settings window, on a fresh device.
class SoundNotiTab : public InterfaceTest {
protected:
    /// Starts the client again with the same data folder.
    void Restart() { SetUp(); }
    // Hides the window first, because a shortcut into an open window leaves it on the page it
    // shows; without that, Open(1) straight after Open(0) would stay on the first page.
    void Open(int sideTab) {
        SettingUI::Instance->Hide();
        SettingUI::Instance->OpenSettingUIShortCut(SettingUI::kSoundTab, sideTab);
        game.RunFrames();
    }
    void Choose(const std::string& key, int index) { ui.Tap(*ui.Find(key)->Children().at(index)); }
    static int Shown(const std::string& key) { return Ui::Find(key)->GetInChildren<ToggleGroup>()->SelectedIndex(); }
    /// Moves a slider to `value` and lets it go, as a finger would.
    void Slide(const std::string& key, float value) {
        Slider& slider = *Ui::Find(key + "/Slider")->Get<Slider>();
        slider.SetValue(value);
        // The value is set before both handlers run, and the change comes before the release, so
        // whichever of them stores or shows the value finds the new one.
        slider.onChange.Invoke(slider);
        slider.onRelease.Invoke(slider);
        game.RunFrames();
    }
    /// Whether the current track sounds.
    static bool MusicPlays() {
        for (const AudioSource* source : SoundManager::Instance->Object().GetAllInChildren<AudioSource>())
            if (source->Object().Name() == "BGM_Main" && source->IsEnabled() && source->IsPlaying()) return true;
        return false;
    }
};

TEST_F(SoundNotiTab, AFirstRunHasAllSoundOnTheWarningsOffAndBothPushAgreements) {
    const GameSoundNotiUI& tab = *GameSoundNotiUI::Instance;
    EXPECT_TRUE(tab.GetGeneralOn());
    EXPECT_FALSE(tab.HPWarning());
    EXPECT_FALSE(tab.WeightWarning());
    EXPECT_FALSE(tab.IsHpPotionCountNoti);
    EXPECT_FALSE(tab.IsAutoDamagedNoti);
    EXPECT_EQ(std::tuple(tab.HpPotionCount, tab.weightRate, tab.hpRate), std::tuple(100, 80, 15));

    Open(0);
    for (const char* channel : {"GameSettingUI_General", "GameSettingUI_BGM", "GameSettingUI_SFX", "GameSettingUI_Dial",
                                "GameSettingUI_Noti"}) {
        EXPECT_EQ(Shown(channel), 0) << channel;
    }
    for (const char* volume : {"GameSettingUI_BGMVolume", "GameSettingUI_SFXVolume", "GameSettingUI_DialVolume",
                               "GameSettingUI_NotiVolume"}) {
        EXPECT_EQ(ui.Text(std::string(volume) + "/Note"), "100%") << volume;
    }
    Open(1);
    // The general switch belongs to the first page, so its absence shows that the page really
    // changed.
    EXPECT_FALSE(ui.IsShown("GameSettingUI_General"));
    for (const char* warning : {"SettingUI_HPWarning", "IsHpPotionCountNoti", "SettingUI_WeightWarning",
                                "IsAutoDamagedNoti", "SettingUI_ItemAcquire_Annonymous"}) {
        EXPECT_EQ(Shown(warning), 1) << warning;
    }
    EXPECT_EQ(Shown("Push_Agree"), 0);
    EXPECT_EQ(Shown("Push_NightAgree"), 0);
    EXPECT_EQ(ui.Text("SettingUI_HPWarningRate/Note"),
              GetText("Setting_SoundNoti_Noti_WarningSound_Hp_SliderNote", 15));
    EXPECT_EQ(ui.Text("HpPotionNotiCount/Note"), GetText("NotMoreThan", 100));
}

TEST_F(SoundNotiTab, WithTheMasterOffAChannelIsOnlyStoredUntilTheMasterComesBack) {
    // Looks the instance up on each call, so that the checks after Restart() read the component of
    // the new start and not a reference taken before it.
    const auto tab = []() -> const GameSoundNotiUI& { return *GameSoundNotiUI::Instance; };
    SoundManager::Instance->PlayMusic("BGM_Main");
    game.RunSeconds(1);
    ASSERT_TRUE(MusicPlays());
    Open(0);
    Choose("GameSettingUI_General", 1);
    EXPECT_FALSE(MusicPlays());
    EXPECT_FALSE(tab().GetGeneralOn());
    // The fallback -1 is no index of the switch, so a key that was never written cannot pass for a
    // stored 0 or 1.
    EXPECT_EQ(Settings::GetInt("GameSettingUI_General", -1), 1);

    Choose("GameSettingUI_BGM", 1);
    EXPECT_EQ(Settings::GetInt("GameSettingUI_BGM", -1), 1);
    Choose("GameSettingUI_BGM", 0);
    EXPECT_EQ(Settings::GetInt("GameSettingUI_BGM", -1), 0);
    EXPECT_FALSE(MusicPlays()) << "the master switch silences a channel turned on under it";
    // The music is switched off again while the master is off, so turning the master on in the
    // next step must not bring it back; that takes the music switch itself.
    Choose("GameSettingUI_BGM", 1);
    Choose("GameSettingUI_General", 0);
    EXPECT_FALSE(MusicPlays()) << "the music switch stored under the silent master holds";
    Choose("GameSettingUI_BGM", 0);
    EXPECT_TRUE(MusicPlays());

    // The music switch is stored as on at this point, so silence after the restart can come from
    // the master alone.
    Choose("GameSettingUI_General", 1);
    Restart();
    EXPECT_FALSE(tab().GetGeneralOn());
    SoundManager::Instance->PlayMusic("BGM_Main");
    game.RunSeconds(1);
    EXPECT_FALSE(MusicPlays()) << "a stored master switch holds from the start";
}

TEST_F(SoundNotiTab, ThresholdsAreWholePercentagesThatTheNextStartReads) {
    Open(1);
    // The slider runs from 0 to 1 and the stored number is cut down to a whole one: 0.157 is 15.7
    // percent and gives 15, not 16, while 0.9 gives 90 and 0.05 a count of 5.
    Slide("SettingUI_HPWarningRate", 0.157f);
    Slide("SettingUI_WeightWarningRate", 0.9f);
    Slide("HpPotionNotiCount", 0.05f);
    EXPECT_EQ(Settings::GetInt("SettingUI_HPWarningRate", -1), 15);
    EXPECT_EQ(Settings::GetInt("SettingUI_WeightWarningRate", -1), 90);
    EXPECT_EQ(Settings::GetInt("HpPotionNotiCount", -1), 5);
    EXPECT_EQ(ui.Text("SettingUI_WeightWarningRate/Note"),
              GetText("Setting_SoundNoti_Noti_WarningSound_Weight_SliderNote", 90));
    Choose("SettingUI_WeightWarning", 0);
    Choose("IsAutoDamagedNoti", 0);
    EXPECT_EQ(Settings::GetInt("SettingUI_WeightWarning", -1), 0);
    Open(0);
    Slide("GameSettingUI_SFXVolume", 0.426f);
    // The volume's note is rounded instead, 42.6 to 43, and the setting itself keeps the fraction,
    // as the check after the restart shows.
    EXPECT_EQ(ui.Text("GameSettingUI_SFXVolume/Note"), "43%");

    Restart();
    const GameSoundNotiUI& tab = *GameSoundNotiUI::Instance;
    EXPECT_EQ(std::tuple(tab.HpPotionCount, tab.weightRate, tab.hpRate), std::tuple(5, 90, 15));
    EXPECT_TRUE(tab.WeightWarning());
    EXPECT_TRUE(tab.IsAutoDamagedNoti);
    // Moving the rate slider did not turn the health warning on: rate and switch are separate
    // settings.
    EXPECT_FALSE(tab.HPWarning());
    EXPECT_NEAR(Settings::GetFloat("GameSettingUI_SFXVolume", -1), 0.426f, 1e-6);
    Open(1);
    EXPECT_EQ(Shown("SettingUI_WeightWarning"), 0);
    // The stored 90 is turned back into a slider position, 90 / 100 = 0.9.
    EXPECT_NEAR(Ui::Find("SettingUI_WeightWarningRate/Slider")->Get<Slider>()->Value(), 0.9f, 1e-6);
}

/// The choices that the server keeps for the character, and the push agreements, once in the world.
class SoundNotiTabInTheWorld : public ScriptedGameTest {
protected:
    void SetUp() override {
        EnterWorld();
        SettingUI::Instance->OpenSettingUIShortCut(SettingUI::kSoundTab, SettingUI::kNotificationPage);
        game.RunFrames();
    }
    void Choose(const std::string& key, int index) { ui.Tap(*ui.Find(key)->Children().at(index)); }
    static LocalPlatformSdk& Sdk() { return LocalPlatformSdk::Instance(); }
    // Gives an empty text when no toast shows, so a search in it finds nothing instead of reading
    // what a hidden toast last said.
    static std::string ToastText() { return Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : ""; }
};

TEST_F(SoundNotiTabInTheWorld, TheCharactersChoicesGoToTheServerAtOnce) {
    Choose("SettingUI_PartyInvite", 1);
    auto [inviteType] = server.Expect(VOSK_MESSAGE(C2S_Character_Setting_PartyInvite));
    EXPECT_EQ(inviteType, 1);
    EXPECT_EQ(SettingUI::Instance->CharacterSettingInfo().partyInviteAgreeType, 1);
    EXPECT_EQ(Settings::GetInt("SettingUI_PartyInvite", -1), 1);

    Choose("SettingUI_ItemAcquire_Annonymous", 0);
    auto [isAnonymous] = server.Expect(VOSK_MESSAGE(C2S_Character_Setting_BroadcastAnonymous));
    // The place in the row and the message run opposite ways: index 0 is stored as 0 but sent as
    // true.
    EXPECT_TRUE(isAnonymous);
    EXPECT_TRUE(SettingUI::Instance->CharacterSettingInfo().isBroadcastAnonymous);
    EXPECT_EQ(Settings::GetInt("SettingUI_ItemAcquire_Annonymous", -1), 0);
}

TEST_F(SoundNotiTabInTheWorld, EachPushAgreementIsStoredAndRegisteredAndOnlyAnAgreementIsThanked) {
    // Index 1 refuses. The push keys store the agreement itself, 1 for agreed and 0 for refused,
    // so the stored value is the reverse of the index, unlike the sound and warning switches.
    Choose("Push_NightAgree", 1);
    game.RunFrames(3);
    EXPECT_EQ(Settings::GetInt("Push_NightAgree", -1), 0);
    EXPECT_EQ(Settings::GetInt("Push_Agree", -1), 1);
    EXPECT_TRUE(Sdk().pushAgreement.adAgreement);
    EXPECT_FALSE(Sdk().pushAgreement.adAgreementNight);
    EXPECT_EQ(ToastText().find(GetText("Msg_NightPushAgreed")), std::string::npos);

    Choose("Push_Agree", 1);
    game.RunFrames(3);
    EXPECT_EQ(Settings::GetInt("Push_Agree", -1), 0);
    EXPECT_FALSE(Sdk().pushAgreement.adAgreement);
    EXPECT_FALSE(Sdk().pushAgreement.pushEnabled);
    EXPECT_EQ(ui.Find("Push_Agree")->GetInChildren<ToggleGroup>()->SelectedIndex(), 1);

    Choose("Push_NightAgree", 0);
    game.RunFrames(3);
    EXPECT_EQ(Settings::GetInt("Push_NightAgree", -1), 1);
    EXPECT_TRUE(Sdk().pushAgreement.adAgreementNight);
    EXPECT_NE(ToastText().find(GetText("Msg_NightPushAgreed")), std::string::npos);
}

TEST_F(SoundNotiTabInTheWorld, EachCallerOpensItsOwnPageAndAnOpenWindowStaysOnItsPage) {
    using namespace PacketHelper;
    // Names the page by a control that stands on it. A window open on a page with none of the
    // three gives "another", so a wrong page is told apart from a closed window.
    const auto page = [] {
        for (const auto& [control, name] : {std::pair{"SettingUI_Minimap_NPC", "minimap"},
                                            {"SettingUI_HPRecovery_PVP", "recovery"},
                                            {"SettingUI_PartyInvite", "notifications"}}) {
            if (Ui::IsShown(control)) return std::string(name);
        }
        return std::string(Ui::IsShown("SettingUI") ? "another" : "closed");
    };
    // SetUp left the window open on the notifications, where a shortcut would change nothing.
    SettingUI::Instance->Hide();
    game.RunFrames();
    ui.Tap("Btn_MinimapSetting");
    EXPECT_EQ(page(), "minimap");
    SettingUI::Instance->Hide();
    ui.Tap("ItemSlot_HpPotion");
    EXPECT_EQ(page(), "recovery");
    // The minimap lies under the window: its button is pressed by hand.
    Ui::Find("Btn_MinimapSetting")->Get<Button>()->Click();
    game.RunFrames();
    EXPECT_EQ(page(), "recovery") << "a shortcut into the open window changes nothing";
    SettingUI::Instance->Hide();

    // The invitation's settings button closes the windows, refuses the invitation and opens the notifications.
    server.ClearPending();
    // 77 is the number that the answer must carry back, next to false for a refusal.
    server.Push(S2C_Party_RecvInvite_Send, 77, 0, "Mira");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal/Btn_Setting"));
    ui.Tap("PopupMessageNormal/Btn_Setting");
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_EQ(page(), "notifications");
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Party_AnswerInvite)), std::tuple(77, false));
    SettingUI::Instance->Hide();

    // Each answer of the server replaces the record: one refusing all invitations, then one that lets them come.
    server.Push(S2C_Character_Setting_Send, SettingInfo{2, true});
    // Type 2 makes the client refuse by itself: the invitation numbered 78 gets its answer without
    // a pop-up.
    EXPECT_EQ(SettingUI::Instance->CharacterSettingInfo().partyInviteAgreeType, 2);
    server.Push(S2C_Party_RecvInvite_Send, 78, 0, "Mira");
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal")) << "refused at once";
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Party_AnswerInvite)), std::tuple(78, false));
    server.Push(S2C_Character_Setting_Send, SettingInfo{0, false});
    EXPECT_EQ(SettingUI::Instance->CharacterSettingInfo().partyInviteAgreeType, 0);
    EXPECT_FALSE(SettingUI::Instance->CharacterSettingInfo().isBroadcastAnonymous);
    server.Push(S2C_Party_RecvInvite_Send, 79, 0, "Mira");
    EXPECT_TRUE(Ui::IsShown("PopupMessageNormal"));
}

}  // namespace
}  // namespace vosk::test
