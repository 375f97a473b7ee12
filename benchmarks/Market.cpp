/*
 * Compares a frame of a scrolling market listing of 1,000 rows with one of 100, to show how the
 * cost grows with rows. MarketListings opens the search tab without a server and hands it made-up
 * listings directly; ScrollingListings checks that they arrived and then scrolls while timing
 * frames.
 */
#include "benchmarks/Ratio.h"
#include "engine/scene/Layouts.h"
#include "network/Network.h"
#include "tests/support/game/InterfaceTest.h"
#include "trade/exchange/ItemExchangeSearchUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "widgets/ScrollView.h"

namespace vosk::bench {
namespace {

/// The market's search tab on a listing level of `count` rows, each counting its time down.
struct MarketListings : test::InterfaceTest {
    explicit MarketListings(int count) {
        SetUp();
        Layouts::LoadText("<Canvas><Network/></Canvas>");
        game.RunFrames();
        // Keeps the network's own routines out of the frames that follow.
        Network::Instance->StopAllRoutines();
        // As an accepted opening shows it, without the HUD around.
        ItemExchangeUI::Instance->WindowUI::Show();
        ItemExchangeSearchUI& search = ItemExchangeUI::Instance->SearchPanel();
        search.Show();
        std::vector<ExchangeItemInfo> listings;
        for (int i = 0; i < count; ++i) {
            // Two items alternate, and end times lie 7 apart: the row at i = 3 ends at 86,421.
            listings.push_back({._uid = i + 1,
                                ._tableID = i % 2 ? 10101 : 7001,
                                ._itemCount = 1 + i % 7,
                                ._price = 10 + i,
                                ._sellEndTime = 86'400 + i * 7});
        }
        search.UpdateSlotList(listings);
        game.RunFrames(2);
        view = test::Ui::Find("ScrollView_ItemExchangeSlot")->Get<ScrollView>();
        rows = search.Rows().size();
    }

    void TestBody() override {}
    using InterfaceTest::game;
    ScrollView* view = nullptr;
    size_t rows = 0;
};

void ScrollingListings(benchmark::State& state, int count) {
    MarketListings market(count);
    // A short or missing list would make the frame look cheap, so it is reported as an error
    // instead of being timed.
    if (!market.view || market.rows != static_cast<size_t>(count)) {
        state.SkipWithError("the market did not list the listings");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // The offset climbs by 12 a frame and wraps every 40: frame 39 is at 468, frame 40 back at
        // 0. Both list lengths scroll over the same distance.
        market.view->SetOffset({0, ++frame % 40 * 12});
        market.game.RunFrames();
    }
}

const Ratio kScrollingListings("Frame of a scrolling market listing of 1,000 rows / of 100",
                               With(ScrollingListings, 1'000), With(ScrollingListings, 100), AtMost(2));

}  // namespace
}  // namespace vosk::bench
