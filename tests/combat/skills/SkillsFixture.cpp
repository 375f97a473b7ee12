/*
 * Brings the player into the game with a known class and known stats, and offers the tests a way
 * to send learned skills and to read toasts. Both work on the client's shared singletons, so SetUp
 * has to run first.
 */
#include "tests/combat/skills/SkillsFixture.h"

#include "ui/frontend/CharacterSelectUI.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {

void SkillsFixture::SetUp() {
    ActorFixture::SetUp();
    EnterGame();
    // Character selection hides itself when it loads the world, which these tests leave out.
    CharacterSelectUI::Instance->Hide();
    MyCharacterInfo::Instance->_characterInfo._tableID = 1;
    Stats() = {._hp = 200, ._maxHp = 200, ._mp = 100, ._maxMp = 100};
}

void SkillsFixture::Learned(std::initializer_list<int32_t> skillTIDs) {
    std::vector<SkillInfo> list;
    // The 0 is the remaining cool-down, so the skills can be cast at once.
    for (int32_t id : skillTIDs) list.push_back({id, 0});
    gameServer.Push(PacketHelper::S2C_Skill_List_Send, list);
    game.RunFrames();
}

CharacterStatsInfo& SkillsFixture::Stats() { return MyCharacterInfo::Instance->_characterStatsInfo; }

std::string SkillsFixture::TakeToasts() {
    const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
    // Runs on until the toast has gone, so the next call does not return the same text again.
    // Without a toast no time passes.
    if (!text.empty()) game.RunFrames(65);
    return text;
}

}  // namespace vosk::test
