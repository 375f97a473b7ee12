/*
 * Plays one trip through the sandbox world: use a potion, change a sword, then store potions with
 * the warehouse keeper and take one back. The steps build on each other, since the counts and the
 * gold read at one point are what later checks start from. Actions take effect some time after the
 * tap, so the test runs frames until the expected state appears instead of checking at once.
 */
#include "foundation/tables/GlobalTable.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "items/warehouse/WarehouseUI.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "ui/shared/Messages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using ItemJourney = SandboxGameTest;

constexpr int32_t kKeeper = 104, kNovicePotion = 10102, kWornSword = 20101;

int64_t Held(int32_t tableID) { return ItemInven::Instance->GetMyItemCount(tableID); }

TEST_F(ItemJourney, ThePlayerUsesWearsAndStoresItemsInTown) {
    EnterWorld();
    // The first quest greets a new character; it can wait.
    PutQuestsAside();
    // The slot is looked up anew for each step, so no pointer from before a redraw is used.
    const auto slotOf = [](int32_t tableID) { return InventoryUI::Instance->FindSlotFromTableID(tableID); };
    const auto choose = [&](const Ui::Target& slot) {
        ui.Tap(slot);
        ui.Tap(slot);
    };
    ui.Tap("MainUI/Btn_Inventory");

    const int64_t potions = Held(kNovicePotion);
    // One potion is used up and another has to be there to meet the cool-down.
    ASSERT_GT(potions, 1);
    choose(*slotOf(kNovicePotion));
    ASSERT_TRUE(game.RunUntil([&] { return Held(kNovicePotion) == potions - 1; }));
    choose(*slotOf(kNovicePotion));
    EXPECT_TRUE(game.RunUntil([] {
        return Ui::IsShown("ToastMessageUI") &&
               Ui::Text("ToastMessageUI").find(GetText("kSkill_Use_Result_WaitDelay")) != std::string::npos;
    }));
    EXPECT_EQ(Held(kNovicePotion), potions - 1) << "the cool-down holds the next one back";

    // The sword may start worn or not. The test turns whichever state it finds into the other, and
    // the weapon slot must then be filled exactly when the sword was not worn before.
    const bool wasWorn = slotOf(kWornSword)->_item->IsEquipped();
    choose(*slotOf(kWornSword));
    ASSERT_TRUE(game.RunUntil([&] { return slotOf(kWornSword)->_item->IsEquipped() != wasWorn; }));
    EXPECT_EQ(MyCharacterInfo::Instance->GetUIDByEquipSlot(kEquipSlot_Weapon) != -1, !wasWorn);
    EXPECT_EQ(ui.LayoutFaults("InventoryUI"), "");
    SavePicture("ItemJourneyBag");
    ui.Tap("InventoryUI/Btn_Close");

    // He stands out of sight of where the player starts.
    ASSERT_NE(TapNpc(kKeeper), nullptr);
    // The window alone is not enough: the wait sign must be gone too before anything is tapped.
    ASSERT_TRUE(game.RunUntil([] { return WarehouseUI::Instance->IsActive() && !Ui::IsShown("WaitUI"); }, 20));

    const int64_t left = Held(kNovicePotion), gold = MyCharacterInfo::Instance->_characterInfo._gold;
    // Searches the warehouse window's own bag list, not the inventory window, for the first
    // visible slot with the potion.
    const auto inBag = [] {
        const auto& slots = Ui::Find("_bag")->GetAllInChildren<ItemSlotUI>();
        return *std::ranges::find_if(slots, [](const ItemSlotUI* slot) {
            return slot->IsActive() && slot->_item && slot->_item->TableID() == kNovicePotion;
        });
    };
    choose(*inBag());
    // Choosing the stack has set the amount to 1 and the button adds 10, so 11 potions go in.
    ui.Tap("Btn_Plus10");
    ui.Tap("Btn_InOut");
    ASSERT_TRUE(game.RunUntil([&] { return Held(kNovicePotion) == left - 11 && !Ui::IsShown("WaitUI"); }));
    EXPECT_EQ(ui.Text("Obj_WarehouseInven/Res_ItemSlotUI#0"), "11");

    choose("Obj_WarehouseInven/Res_ItemSlotUI#0");
    ui.Tap("Btn_InOut");
    ui.Tap("Btn_TypeC_Confirm");
    // One of the 11 comes back: left - 11 + 1 = left - 10, and 10 stay in the warehouse.
    ASSERT_TRUE(game.RunUntil([&] { return Held(kNovicePotion) == left - 10 && !Ui::IsShown("WaitUI"); }));
    // The gold was read before the deposit and is short by one withdrawal fee, so storing cost
    // nothing.
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._gold, gold - GlobalTable::Note("WarehouseGetItem_Gold"));
    EXPECT_EQ(ui.Text("Obj_WarehouseInven/Res_ItemSlotUI#0"), "10");
    EXPECT_EQ(ui.LayoutFaults("WarehouseUI"), "");
    SavePicture("ItemJourneyWarehouse");
}

}  // namespace
}  // namespace vosk::test
