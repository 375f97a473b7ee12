/*
 * Times whole interface frames in two pairs: idle with the windows closed against idle with the
 * closed windows destroyed, and an open bag with one changed item against one where all changed.
 * FullBag fills and opens the bag for both workloads, which then arrange their own state before
 * the timed loop. Both pairs register themselves as ratios during static initialization and are
 * measured later.
 */
#include "benchmarks/Ratio.h"
#include "engine/scene/Layouts.h"
#include "items/detail/ItemCompareUI.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"
#include "items/warehouse/WarehouseUI.h"
#include "network/Network.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/shell/TopInfoUI.h"

namespace vosk::bench {
namespace {

/// The interface with the inventory open on a full bag.
struct FullBag : test::InterfaceTest {
    FullBag() {
        SetUp();
        // The warehouse asks for its marks as it opens; with no server the request just waits.
        Layouts::LoadText("<Canvas><Network/></Canvas>");
        game.RunFrames();
        Network::Instance->StopAllRoutines();
        const auto& rows = ItemTable::TableList();
        // Table rows are reused in turn when the bag has more slots than the table has rows: with
        // 150 rows, uid 170 gets row 20.
        for (int uid = 0; uid < ItemInven::kMaxInvenSize; ++uid) {
            ItemInven::Instance->AddItemInfo(
                {._uid = uid, ._tableID = rows[uid % rows.size()].ID, ._itemCount = 2, ._equipSlot = -1});
        }
        InventoryUI::Instance->Show();
        game.RunFrames(2);
    }

    void TestBody() override {}
    using InterfaceTest::game;
};

void IdleFrame(benchmark::State& state, bool keepsWindows) {
    FullBag bag;
    const std::vector<ItemPtr>& items = ItemInven::Instance->_itemList;
    ItemDetailInfoUI::Instance->Show(items[30], false);
    ItemCompareUI::Instance->Show(items[30], items[31]);
    WarehouseUI::Instance->Show(WarehouseUI::kMaxWarehouseItem, {});
    bag.game.RunFrames(2);
    TopInfoUI::Instance->AllHideShowWindow();
    // The one difference between the two sides. It must follow the hiding above, since only
    // inactive windows are destroyed.
    if (!keepsWindows) {
        for (WindowUI* window : test::Ui::Find("Interface")->GetAllInChildren<WindowUI>()) {
            if (!window->IsActive()) window->Object().Destroy();
        }
    }
    // Keeps the work of hiding and destroying out of the timed frames.
    bag.game.RunFrames(2);
    for (auto _ : state) bag.game.RunFrames();
}

void ChangingBag(benchmark::State& state, int changedCount) {
    FullBag bag;
    ItemInven& inventory = *ItemInven::Instance;
    for (auto _ : state) {
        for (int i = 0; i < changedCount; ++i) inventory._itemList[i]->SetCount(inventory._itemList[i]->Count() + 1);
        // Called once a frame on both sides, so they differ only in how many counts were raised.
        inventory.SetChangeTime();
        bag.game.RunFrames();
    }
}

const Ratio kClosedWindows("Idle frame with every window closed / without the windows", With(IdleFrame, true),
                           With(IdleFrame, false), AtMost(1.1));
const Ratio kRedrawing("Frame of an open bag with 1 of 200 items changed / all of them", With(ChangingBag, 1),
                       With(ChangingBag, ItemInven::kMaxInvenSize), AtMost(0.5));

}  // namespace
}  // namespace vosk::bench
