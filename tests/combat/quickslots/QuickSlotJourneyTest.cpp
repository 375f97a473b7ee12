/*
 * Plays the quick slots through a whole sandbox session. One test raises the level and watches the
 * potion slot change; the other drinks a potion by tap, switches its slot to automatic use, starts
 * the game again and lets the buff's end bring on the remaining drinks. The helpers look up slot,
 * count and buff afresh on each call, because a drink or a new start can change them.
 */
#include "combat/buffs/BuffIconUI.h"
#include "combat/buffs/BuffListUI.h"
#include "combat/quickslots/QuickSlot.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "items/data/ClientItemInfo.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "sandbox/Director.h"
#include "tests/support/game/GameTest.h"
#include "ui/hud/MainUI.h"
#include "wire/SkillMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using QuickSlotJourney = SandboxGameTest;

constexpr int32_t kHastePotion = 10201, kHaste = 1, kHealingPotion = 10101, kNovicePotion = 10102;

QuickSlot& SlotHolding(int32_t itemTID) {
    for (const Ref<QuickSlot>& slot : QuickSlotUI::Instance->_quickSlots) {
        const ItemPtr& item = slot->ItemSlot_QuickSlot->_item;
        if (item && item->TableID() == itemTID) return *slot;
    }
    throw std::runtime_error("no quick slot holds the item");
}

// A missing stack counts as 0, so waiting for the last potion to go also works once the item has
// left the bag.
int64_t Potions() {
    const ItemPtr potions = ItemInven::Instance->GetItemInfoFromTableID(kHastePotion);
    return potions ? potions->Count() : 0;
}

const BuffIconUI* Haste() { return BuffListUI::Instance->GetActiveBuffFromTableID(kHaste); }

TEST_F(QuickSlotJourney, ALevelPastTheBeginnersPotionHandsThePotionSlotToTheNormalOne) {
    EnterWorld();
    PutQuestsAside();
    const auto shown = [] {
        const ItemPtr& item = QuickSlotUI::Instance->ItemSlot_HpPotion->_item;
        return item ? item->TableID() : -1;
    };
    ASSERT_EQ(shown(), kNovicePotion) << "the starter kit's beginner potions first";
    sandbox::Director(game.GetSandbox()).SetLevel(16);
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->_characterInfo._chrLevel == 16; }));
    EXPECT_EQ(shown(), kHealingPotion) << "the kit's healing potions, which can still be drunk";
}

TEST_F(QuickSlotJourney, APotionFromTheBarBuffsThePlayerAndItsSlotRemembersToDrinkAgain) {
    EnterWorld();
    // The first quest greets a new character; it can wait.
    PutQuestsAside();
    const int64_t potions = Potions();
    ASSERT_EQ(potions, 3);
    // The index is taken while the potion is still held: after the last drink SlotHolding would
    // throw, and only the index leads to the slot's record.
    const int index = SlotHolding(kHastePotion).SlotIndex();

    ui.Tap(SlotHolding(kHastePotion));
    ASSERT_TRUE(game.RunUntil([] { return Haste(); }));
    EXPECT_EQ(Potions(), 2);
    EXPECT_NEAR(Haste()->lifeTime(), 300, 1);

    ui.Drag(SlotHolding(kHastePotion), {0, -40});
    EXPECT_TRUE(SlotHolding(kHastePotion).IsAuto());
    game.Start();
    EnterWorld();
    ASSERT_TRUE(game.RunUntil([] { return !QuickSlotUI::Instance->AutoSlots().empty(); }));
    EXPECT_TRUE(SlotHolding(kHastePotion).IsAuto()) << "the switch is kept on the device";

    // The HUD asks for the buffs on entry, and lets automatic use begin once the player is logged in.
    ASSERT_TRUE(game.RunUntil([] { return MainUI::Instance->IsLogin && Haste(); }));
    game.RunSeconds(60);
    EXPECT_EQ(Potions(), 2) << "not while the buff lasts";
    // At least 60 of the buff's 300 s have run, so it ends within the limit of 300.
    ASSERT_TRUE(game.RunUntil([] { return Potions() == 1; }, 300)) << "the server ends the buff, and the slot drinks";
    // The old buff was down to 240 s or less, so more than 290 can only be a new one.
    ASSERT_TRUE(game.RunUntil([] { return Haste() && Haste()->lifeTime() > 290; }));

    // A whole buff of 300 s has to run out first, hence the longer limit.
    ASSERT_TRUE(game.RunUntil([] { return Potions() == 0; }, 310));
    const QuickSlotInfo& record = QuickSlotUI::Instance->QuickSlotInfoList().at(index);
    EXPECT_EQ(record._slotType, QuickSlot::kItemTemplate) << "the slot keeps the potion's place for the next one";
    EXPECT_EQ(record._slotValue, kHastePotion);
}

}  // namespace
}  // namespace vosk::test
