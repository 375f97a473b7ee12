/*
 * Compares a frame with the enchant window open over a full bag against one with it closed. Both
 * sides fill the same bag and let the same frames pass before timing, so only the window differs.
 */
#include "benchmarks/OfflineInterface.h"
#include "benchmarks/Ratio.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "upgrades/enchant/ItemEnchantUI.h"

namespace vosk::bench {
namespace {

/// A bag full of gear of every enchant level and of scrolls, as the enchant window lists them.
void FillBag() {
    std::vector<int32_t> gear;
    for (const ItemTableData& row : ItemTable::TableList()) {
        if (row.IsEquipment() && !row.IsGemStone()) gear.push_back(row.ID);
    }
    for (int uid = 1; uid <= ItemInven::kMaxInvenSize; ++uid) {
        // Every tenth uid is a 10701, the others cycle through the gear found: uid 12 takes entry
        // 12 modulo the gear count, which must not be zero.
        const int32_t tid = uid % 10 == 0 ? 10701 : gear[static_cast<size_t>(uid) % gear.size()];
        ItemInven::Instance->AddItemInfo({._uid = uid, ._tableID = tid, ._itemCount = 1, ._equipSlot = -1});
    }
}

void IdleFrame(benchmark::State& state, bool isOpen) {
    OfflineInterface interface;
    FillBag();
    if (isOpen) ItemEnchantUI::Instance->Show();
    interface.game.RunFrames(5);
    // An open window with a nearly empty list would pass the bound without measuring anything.
    if (isOpen && ItemEnchantUI::Instance->ShownListSlots().size() < 100) {
        state.SkipWithError("the enchant window did not list the bag");
        return;
    }
    for (auto _ : state) interface.game.RunFrames();
}

const Ratio kOpenEnchant("Frame with the enchant window open over an unchanged bag / with it closed",
                         With(IdleFrame, true), With(IdleFrame, false), AtMost(1.1));

}  // namespace
}  // namespace vosk::bench
