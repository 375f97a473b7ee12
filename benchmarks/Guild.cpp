#include "benchmarks/Ratio.h"
#include "benchmarks/Town.h"
#include "guild/core/GuildUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/Ui.h"
#include "tests/support/game/GameHarness.h"
#include "widgets/Toggle.h"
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
        game.RunSeconds(2);
        if (GuildUI::Instance->CurrentTab() != tab) throw std::runtime_error("the tab did not open");
    }
    game.RunSeconds(1);
    for (auto _ : state) game.RunFrames();
}

const Ratio kOpenGuild("Town frame with the guild window open on an unchanged tab / closed",
                       With(TownFrame, int{GuildUI::kGuildTab_Info}), With(TownFrame, -1), AtMost(1.1));
const Ratio kOpenManagement("Town frame with the guild's management tab open and unchanged / closed",
                            With(TownFrame, int{GuildUI::kGuildTab_Management}), With(TownFrame, -1), AtMost(1.1));
const Ratio kOpenQuests("Town frame with the guild's quest tab open and unchanged / closed",
                        With(TownFrame, int{GuildUI::kGuildTab_Quest}), With(TownFrame, -1), AtMost(1.1));

}  // namespace
}  // namespace vosk::bench
