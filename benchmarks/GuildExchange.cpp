#include "benchmarks/Ratio.h"
#include "benchmarks/Town.h"
#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDivideRegist.h"
#include "guild/divide/GuildDivideTrade.h"
#include "guild/divide/GuildDivideUI.h"
#include "items/counter/ItemShelf.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/PacketManager.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/Ui.h"
#include "tests/support/game/GameHarness.h"
#include "widgets/Toggle.h"
#include "wire/GuildContentMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::bench {
namespace {

/// The real client in the town against the sandbox, as a sub-master of the sample guild whose window shows the divide
/// tab's sub-tab `subTab`, open and unchanged, or is closed again (-1).
void OpenDivideTab(test::GameHarness& game, int subTab) {
    EnterTown(game);
    sandbox::Director director(game.GetSandbox());
    director.SetLevel(20);
    director.JoinGuild(2);
    const auto isMember = [] { return MyCharacterInfo::Instance->_characterInfo._guildUID != -1; };
    if (!game.RunUntil(isMember, 10)) throw std::runtime_error("the character did not join the guild");
    director.SetGuildLevel(5);
    game.RunSeconds(5);
    GuildUI::Instance->Show();
    game.RunSeconds(3);
    // The town's quest dialogue may lie over the window; the tabs are switched on as a tap would.
    test::Ui::Find(fmt::format("GuildUI/Toggle_Tab[{}]", int{GuildUI::kGuildTab_Devide}))
        ->Get<Toggle>()
        ->SetValue(true);
    game.RunSeconds(2);
    if (subTab >= 0) {
        test::Ui::Find(fmt::format("GuildDivideUI/Toggle_Tab[{}]", subTab))->Get<Toggle>()->SetValue(true);
        game.RunSeconds(2);
        if (GuildDivideUI::Instance->CurrentTab() != subTab) throw std::runtime_error("the sub-tab did not open");
    } else {
        GuildUI::Instance->Hide();
    }
    game.RunSeconds(1);
}

/// Also closed, the bag holds 300 items: the client keeps what it is told beyond the bag's size.
void RegisterTabFrame(benchmark::State& state, bool isOpen) {
    test::GameHarness game;
    OpenDivideTab(game, -1);
    const auto& rows = ItemTable::TableList();
    for (int i = 0; std::ssize(ItemInven::Instance->_itemList) < 300; ++i) {
        ItemInven::Instance->AddItemInfo(
            {._uid = 900'000 + i, ._tableID = rows[i % rows.size()].ID, ._itemCount = 2, ._equipSlot = -1});
    }
    ItemInven::Instance->SetChangeTime();
    if (isOpen) {
        GuildUI::Instance->Show();
        game.RunSeconds(1);
        test::Ui::Find(fmt::format("GuildUI/Toggle_Tab[{}]", int{GuildUI::kGuildTab_Devide}))
            ->Get<Toggle>()
            ->SetValue(true);
        game.RunSeconds(1);
        test::Ui::Find(fmt::format("GuildDivideUI/Toggle_Tab[{}]", int{GuildDivideUI::kGuildDivide_Regist}))
            ->Get<Toggle>()
            ->SetValue(true);
        game.RunSeconds(2);
        if (!GuildDivideRegist::Instance->IsActiveInHierarchy() ||
            GuildDivideRegist::Instance->Bag().Slots().size() != 300) {
            state.SkipWithError("the register tab does not show the bag of 300");
            return;
        }
    }
    for (auto _ : state) game.RunFrames();
}

/// A second of the buy tab with that many listings, each row counting its time down.
void CountingListings(benchmark::State& state, int count) {
    test::GameHarness game;
    OpenDivideTab(game, GuildDivideUI::kGuildDivide_Trade);
    std::vector<GuildItemExchangeInfo> listings;
    for (int i = 0; i < count; ++i) {
        listings.push_back({._uid = i + 1,
                            ._registerNickname = "Member" + std::to_string(i),
                            ._tableID = i % 2 ? 10101 : 7001,
                            ._itemCount = 1 + i % 7,
                            ._price = 10 + i,
                            ._sellEndTime = 86'400 + i * 7});
    }
    PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_GuildItem_Exchange_ListInfo_Send, listings));
    game.RunFrames(2);
    if (GuildDivideTrade::Instance->Rows().size() != static_cast<size_t>(count)) {
        state.SkipWithError("the buy tab did not list the listings");
        return;
    }
    for (auto _ : state) game.RunSeconds(1);
}

const Ratio kOpenRegisterTab(
    "Town frame with the guild exchange's register tab open on an unchanged bag of 300 / closed",
    With(RegisterTabFrame, true), With(RegisterTabFrame, false), AtMost(1.1));
const Ratio kCountingListings("A second in town of the guild exchange's buy tab with 30 counting listings / with 3",
                              With(CountingListings, 30), With(CountingListings, 3), AtMost(2));

}  // namespace
}  // namespace vosk::bench
