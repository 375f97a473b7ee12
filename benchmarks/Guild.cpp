#include "benchmarks/Ratio.h"
#include "benchmarks/Town.h"
#include "engine/scene/Layouts.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/Ui.h"
#include "tests/support/game/GameHarness.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/notices/WaitUI.h"
#include "widgets/ScrollView.h"
#include "widgets/Toggle.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::bench {
namespace {

/// The real client in the town against the sandbox, as a manager of the sample guild whose window has shown its
/// summary and diplomacy; open and unchanged on that tab or another, or closed again (-1).
void TownFrame(benchmark::State& state, int tab) {
    test::GameHarness game;
    EnterTown(game);
    sandbox::Director director(game.GetSandbox());
    director.SetLevel(20);
    director.JoinGuild(2);
    const auto isMember = [] { return MyCharacterInfo::Instance->_characterInfo._guildUID != -1; };
    if (!game.RunUntil(isMember, 10)) throw std::runtime_error("the character did not join the guild");
    game.RunSeconds(5);
    GuildUI::Instance->Show();
    game.RunSeconds(3);
    if (GuildUI::Instance->CurrentTab() != GuildUI::kGuildTab_Info) throw std::runtime_error("no summary shows");
    if (tab < 0) {
        GuildUI::Instance->Hide();
    } else if (tab != GuildUI::kGuildTab_Info) {
        // The town's quest dialogue may lie over the window; the tab is switched on as a tap would.
        test::Ui::Find(fmt::format("GuildUI/Toggle_Tab[{}]", tab))->Get<Toggle>()->SetValue(true);
    }
    // Every side lets the same game time pass, so that each times the same moment of the town and only the window
    // differs between them.
    game.RunSeconds(2);
    if (tab >= 0 && GuildUI::Instance->CurrentTab() != tab) throw std::runtime_error("the tab did not open");
    game.RunSeconds(1);
    for (auto _ : state) game.RunFrames();
}

const Ratio kOpenGuild("Town frame with the guild window open on an unchanged tab / closed",
                       With(TownFrame, int{GuildUI::kGuildTab_Info}), With(TownFrame, -1), AtMost(1.1));
const Ratio kOpenManagement("Town frame with the guild's management tab open and unchanged / closed",
                            With(TownFrame, int{GuildUI::kGuildTab_Management}), With(TownFrame, -1), AtMost(1.1));
const Ratio kOpenQuests("Town frame with the guild's quest tab open and unchanged / closed",
                        With(TownFrame, int{GuildUI::kGuildTab_Quest}), With(TownFrame, -1), AtMost(1.1));

/// The interface with the guild window open on the members tab's history, holding that many entries.
struct GuildHistory : test::InterfaceTest {
    explicit GuildHistory(int count) {
        SetUp();
        // The window asks as it opens; with no server the requests just wait, and the history is handed over.
        Layouts::LoadText("<Canvas><Network/></Canvas>");
        game.RunFrames();
        Network::Instance->StopAllRoutines();
        MyCharacterInfo::Instance->_characterInfo._guildUID = 5001;
        GuildUI::Instance->Show();
        game.RunFrames(2);
        // The requests wait behind the busy overlay, so the tabs are switched on without a touch.
        test::Ui::Find("GuildUI/Table_Tab/Toggle_Tab[5]")->Get<Toggle>()->SetValue(true);
        game.RunFrames();
        test::Ui::Find("GuildMemberList/Table_Tab/Toggle_Tab[1]")->Get<Toggle>()->SetValue(true);
        game.RunFrames();
        if (WaitUI::Instance) WaitUI::Instance->SetActive(false);
        std::vector<GuildHistoryInfo> entries;
        for (int i = 0; i < count; ++i) {
            entries.push_back({._memberType = static_cast<uint8_t>(i % 4),
                               ._actionType = 2,
                               ._actionTime = 1'700'000'000 + i * 600,
                               ._chrNickname = "Member" + std::to_string(i)});
        }
        PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_Guild_History_List_Send, uint8_t{2}, entries));
        game.RunFrames(2);
        view = test::Ui::Find("GuildMemberList/ScrollView_History")->Get<ScrollView>();
    }

    void TestBody() override {}
    using InterfaceTest::game;
    ScrollView* view = nullptr;
};

void ScrollingHistory(benchmark::State& state, int count) {
    GuildHistory history(count);
    if (!history.view || GuildMemberList::Instance->HistoryRows().size() != static_cast<size_t>(count)) {
        state.SkipWithError("the history did not list the entries");
        return;
    }
    // Within the reach of the shorter list, so that both move every frame.
    int frame = 0;
    for (auto _ : state) {
        history.view->SetOffset({0, ++frame % 10 * 10});
        history.game.RunFrames();
    }
}

const Ratio kScrollingHistory("Frame of a scrolling guild history of 100 entries / of 10", With(ScrollingHistory, 100),
                              With(ScrollingHistory, 10), AtMost(2));

}  // namespace
}  // namespace vosk::bench
