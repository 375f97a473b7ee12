/*
 * Lets a knight hunt for up to an hour of game time and judges the result by the totals that the
 * sandbox's director keeps. The fixture enters the world, builds the director on the game's
 * sandbox and moves the knight to the meadow; Hunt then advances the clock window by window. What
 * the client displays is compared with these totals, so both sides have to agree.
 */
#include "combat/auto/AutoManager.h"
#include "combat/settings/HunttingSettingUI.h"
#include "combat/sleep/SleepModeInventoryUI.h"
#include "engine/text/Format.h"
#include "platform/Settings.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"

namespace vosk::test {
namespace {

constexpr int32_t kField = 2;
constexpr sandbox::Cell kMeadow{48, 16};

/// A new knight in the meadow, hunting automatically against the sandbox on the manual clock.
class HuntingPlay : public SandboxGameTest {
protected:
    void SetUp() override {
        EnterWorld();
        director.emplace(game.GetSandbox());
        director->MoveTo(kField, kMeadow);
        game.RunSeconds(3);
        // The first quest greets a new character; it can wait.
        PutQuestsAside();
    }

    /// Hunts for that long, and expects a kill in every two minutes of it: a longer pause is a stall.
    void Hunt(double seconds) {
        // Tapped only when off, since a tap on a running hunt would stop it; the sleep test
        // arrives here with it running.
        if (!AutoManager::Instance->IsAuto()) ui.Tap("VirtualPadUI/Toggle_Auto");
        // Runs whole windows only: 3600 s make 30 of them, while 900 s make 8 and so last 960 s.
        for (double hunted = 0; hunted < seconds; hunted += kWindow) {
            const int kills = Totals().kills;
            game.RunSeconds(kWindow);
            ASSERT_GT(Totals().kills, kills) << "no kill between " << hunted << " s and " << hunted + kWindow << " s";
            ASSERT_TRUE(AutoManager::Instance->IsAuto());
        }
    }

    const sandbox::Totals& Totals() const { return director->GetTotals(); }
    sandbox::Player& Player() const { return director->player; }

    static constexpr double kWindow = 120;
    // Filled in SetUp; Totals and Player read through it unchecked, so neither may be called
    // before.
    std::optional<sandbox::Director> director;
};

TEST_F(HuntingPlay, AnHourOfHuntingKillsAndLootsWithoutStalling) {
    Hunt(3600);
    // One kill in 12 s on average, far above the 30 that Hunt alone would accept.
    EXPECT_GT(Totals().kills, 300);
    EXPECT_GT(Totals().pickUps, Totals().kills / 5);
    EXPECT_EQ(Totals().deaths, 0);
    EXPECT_GT(Totals().itemsUsed, 0) << "potions";
    EXPECT_GT(Player().info._chrLevel, 5);
}

TEST_F(HuntingPlay, DropsThatTheSettingsRefuseAreLeftWhereTheyLie) {
    for (const char* grade : {"SettingUI_ItemPickupAutolGrade", "SettingUI_ItemPickupOthersGrade"}) {
        Settings::SetInt(grade, 5);
    }
    HunttingSettingUI::Instance->Initialized();
    Hunt(900);
    // Shows that there was a hunt at all, without which zero pick-ups would prove nothing.
    EXPECT_GT(Totals().kills, 50);
    EXPECT_EQ(Totals().pickUps, 0);
}

TEST_F(HuntingPlay, AnHourAsleepSumsUpWhatTheServerGave) {
    // Taken before the hunt starts, because the sleep screen shows gains and not balances.
    const int64_t gold = Player().info._gold, exp = Totals().exp;
    const int pickUps = Totals().pickUps;
    ui.Tap("VirtualPadUI/Toggle_Auto");
    ui.Tap("Btn_ExtendMenu");
    ui.Tap("Btn_Sleep");
    ASSERT_TRUE(SettingUI::Instance->IsSleepModeStarted());
    const SleepModeInventoryUI& loot = *SleepModeInventoryUI::Instance;
    game.RunSeconds(120);
    // The pick-ups are compared early, while the list still has free slots; after the hour only
    // its upper limit is checked.
    ASSERT_LT(loot.ItemCount(), SleepModeInventoryUI::kMaxSlot);
    EXPECT_GT(loot.PickUpCount(), 0);
    EXPECT_EQ(loot.PickUpCount(), Totals().pickUps - pickUps);

    Hunt(3600);
    ASSERT_TRUE(SettingUI::Instance->IsSleepModeStarted());
    game.RunFrames(2);
    EXPECT_EQ(ui.Text("SleepModeUI/Label_Info_Gold"), FormatAmount(Player().info._gold - gold));
    const std::string gained = ui.Text("SleepModeUI/Label_Info_Exp");
    // The label goes on after the first space, so only the amount before it is compared.
    EXPECT_EQ(gained.substr(0, gained.find(' ')), FormatAmount(Totals().exp - exp));
    EXPECT_LE(loot.ItemCount(), SleepModeInventoryUI::kMaxSlot);
}

}  // namespace
}  // namespace vosk::test
