#include "benchmarks/OfflineInterface.h"
#include "benchmarks/Ratio.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "upgrades/gems/GemStoneContentsUI.h"
#include "upgrades/gems/GemStoneEquipUI.h"
#include "widgets/ScrollView.h"

namespace vosk::bench {
namespace {

/// A bag of gems of every kind, grade and level, as the Equip tab lists them.
void FillBag(int count) {
    std::vector<int32_t> gems;
    for (const ItemTableData& row : ItemTable::TableList()) {
        if (row.IsGemStone()) gems.push_back(row.ID);
    }
    for (int uid = 1; uid <= count; ++uid) {
        ItemInven::Instance->AddItemInfo({._uid = uid,
                                          ._tableID = gems[static_cast<size_t>(uid) % gems.size()],
                                          ._itemCount = 1,
                                          ._equipSlot = -1,
                                          ._option = {1, 2, 0, 0, 0},
                                          ._option_Value = {3, 4, 0, 0, 0}});
    }
}

/// The interface over a bag of gems, with the gem window open on its Equip tab or closed.
struct GemBag : OfflineInterface {
    GemBag(int count, bool isOpen) {
        FillBag(count);
        if (isOpen) GemStoneContentsUI::Instance->ShowType(GemStoneContentsUI::Equip);
        game.RunFrames(5);
        if (isOpen) {
            listed = GemStoneEquipUI::Instance->ListedUIDs().size();
            view = test::Ui::Find("GemStoneContentsUI/_gemStoneEquipUI/ScrollView")->Get<ScrollView>();
        }
    }
    size_t listed = 0;
    ScrollView* view = nullptr;
};

void IdleFrame(benchmark::State& state, bool isOpen) {
    GemBag bag(300, isOpen);
    if (isOpen && bag.listed != 300) {
        state.SkipWithError("the gem window did not list the bag");
        return;
    }
    for (auto _ : state) bag.game.RunFrames();
}

/// How far down a scrolling list moves in a frame of the bench: 0 to 468 units, 12 at a time.
float ScrolledTo(int frame) { return static_cast<float>(frame % 40 * 12); }
constexpr float kFarthest = 39 * 12;

void ScrollingList(benchmark::State& state, int count) {
    GemBag bag(count, true);
    if (!bag.view || bag.listed != static_cast<size_t>(count)) {
        state.SkipWithError("the gem window did not list the bag");
        return;
    }
    // Both lists must travel the whole way: one held at its start by its ends would time frames that move nothing.
    bag.view->SetOffset({0, kFarthest});
    if (bag.view->Offset().y != kFarthest) {
        state.SkipWithError("the gem list is too short to scroll the bench's distance");
        return;
    }
    bag.view->ResetPosition();
    bag.game.RunFrames();
    int frame = 0;
    for (auto _ : state) {
        bag.view->SetOffset({0, ScrolledTo(++frame)});
        bag.game.RunFrames();
    }
}

const Ratio kOpenGems("Frame with the gem window open over 300 unchanged gems / with it closed", With(IdleFrame, true),
                      With(IdleFrame, false), AtMost(1.1));
// Seventy gems, fourteen lines of five, scroll beyond the farthest offset; thirty, six lines, fit in the view and stay.
const Ratio kScrollingGems("Frame of a scrolling gem list of 300 / of 70", With(ScrollingList, 300),
                           With(ScrollingList, 70), AtMost(2));

}  // namespace
}  // namespace vosk::bench
