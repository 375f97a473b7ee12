/*
 * Puts a sandbox character into a guild and drives the guild window by taps. The director exists
 * only after SetUp has succeeded, and Join relies on it.
 */
#include "tests/guild/GuildFixture.h"

#include "sandbox/Sandbox.h"
#include "tests/support/game/InterfaceTest.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {

void GuildFixture::SetUp() {
    SandboxJourney::SetUp();
    // A fatal failure in the base SetUp merely returns, so without this check the director would
    // be built on a sandbox that may not have started.
    if (HasFatalFailure()) return;
    director.emplace(game.GetSandbox());
}

void GuildFixture::Join(uint8_t grade, bool attendedYesterday, int64_t prevWeeklyPoint) {
    director->SetLevel(20);
    director->JoinGuild(grade, attendedYesterday, prevWeeklyPoint);
    // The client holds -1 while it has no guild.
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->_characterInfo._guildUID != -1; }));
    game.RunSeconds(3);
    heard.clear();
}

void GuildFixture::OpenFromHud() {
    WaitForReplies();
    // The menu may already be open, so its button is tapped only while the guild button is hidden.
    if (!Ui::IsShown("Obj_ExtendMenu/Btn_Guild")) ui.Tap("Btn_ExtendMenu");
    ui.Tap("Obj_ExtendMenu/Btn_Guild");
    game.RunSeconds(1);
}

void GuildFixture::OpenTab(int tab) {
    WaitForReplies();
    ui.Tap(fmt::format("GuildUI/Toggle_Tab[{}]", tab));
    game.RunSeconds(1);
}

std::vector<int> GuildFixture::Strip() {
    std::vector<int> shown;
    for (const SceneObject* tab : Ui::Find("GuildUI/Table_Tab")->Children()) {
        if (!tab->IsActive()) continue;
        const std::string& name = tab->Name();
        // A name ending in "[3]" gives 3, as stoi stops at the closing bracket.
        shown.push_back(std::stoi(name.substr(name.find('[') + 1)));
    }
    return shown;
}

}  // namespace vosk::test
