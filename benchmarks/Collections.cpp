/*
 * Times page turns in the collection window and bounds how far the cost may depend on the size of
 * the book. A generated table is loaded over the offline interface, the window is shown, and the
 * list is checked before timing. Each timed pass clicks to the other page and runs the frames that
 * show it.
 */
#include "benchmarks/OfflineInterface.h"
#include "benchmarks/Ratio.h"
#include "foundation/tables/TableCatalog.h"
#include "foundation/tables/TableSet.h"
#include "tests/support/game/TableText.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/collection/ItemCollectionUI.h"

namespace vosk::bench {
namespace {

/// Page turns in a book of that many collections, all on the first tab, of three to five slots of sample gear.
void TurningPages(benchmark::State& state, int collections) {
    OfflineInterface ui;
    constexpr int32_t kGear[] = {20101, 20201, 20301, 21101, 21201, 21301, 21401, 21501, 22101, 22201};
    std::vector<std::string> rows;
    for (int id = 1; id <= collections; ++id) {
        std::string slots;
        for (int slot = 0; slot < 3 + id % 3; ++slot) {
            // Both picks walk the ten gear ids from the collection's id: collection 1 has four
            // slots, the first with entries 1 and 4, 20201 and 21201. Neighbouring collections
            // thus differ in gear and slot count.
            slots += fmt::format(" CollectionItemID_{}='{},{}'", slot + 1, kGear[(id + slot) % 10],
                                 kGear[(id + slot + 3) % 10]);
        }
        rows.push_back(
            fmt::format("ID='{}' Name='Collection {}' MainTapID='1' Application='true' "
                        "CollectionEndTime='0000-00-00 00:00' Option_1='eOption_MaxHp' Option_1_Value='{}'{}",
                        id, id, id % 50 + 1, slots));
    }
    if (!TableCatalog::Load(TableSet::Client(), "ItemCollectionTable", test::TableText("ItemCollectionTable", rows))) {
        state.SkipWithError("the collections were refused");
        return;
    }
    ItemCollectionUI::Instance->Show();
    ui.game.RunFrames(2);
    ItemCollection& book = *ItemCollection::Instance;
    if (book.FilterList().size() != static_cast<size_t>(collections)) {
        state.SkipWithError("the book does not list the collections");
        return;
    }
    for (auto _ : state) {
        // Going back and forth between the first two pages makes every pass a real turn, however
        // many passes run.
        book.Page() == 0 ? book.OnClickNext() : book.OnClickPrev();
        ui.game.RunFrames();
    }
}

const Ratio kPageTurn("Page turn in a book of 2,000 collections / of 100", With(TurningPages, 2'000),
                      With(TurningPages, 100), AtMost(1.5));

}  // namespace
}  // namespace vosk::bench
