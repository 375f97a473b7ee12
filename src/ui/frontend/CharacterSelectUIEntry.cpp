// The way from character selection into the game.

#include "combat/skills/SkillInven.h"
#include "companions/inventory/CharacterTransformInven.h"
#include "companions/inventory/MagicDollInven.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildUI.h"
#include "guild/siege/SiegeUI.h"
#include "items/inventory/ItemInven.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "upgrades/collection/ItemCollectionUI.h"
#include "wire/ConnectionMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

namespace {

using Step = Network::ServerStep;

// Naming the routine lets a new click stop the running entry without touching the screen's other
// routines.
constexpr std::string_view kEntryRoutine = "EnterGame";
// Follows each of the 16 requests, so sending alone takes at least 4.8 seconds.
constexpr double kRequestGapSeconds = 0.3;

// One request of the entry together with the place where its answer shows. The flag is a raw
// pointer into the owner, which must therefore outlive the entry.
struct EntryRequest {
    std::function<void()> send;
    /// Set by the handler of the reply; null when the entry does not wait for it.
    bool* isAnswered;
};

// Binds a send method and its flag to the owner's single instance, which must exist by now.
// Without a flag the request is sent but never waited for.
template <class Owner>
EntryRequest Ask(void (Owner::*send)(), bool Owner::*isAnswered = nullptr) {
    Owner& owner = *Owner::Instance;
    return {[&owner, send] { (owner.*send)(); }, isAnswered ? &(owner.*isAnswered) : nullptr};
}

/// In sending order.
std::vector<EntryRequest> EntryRequests() {
    using Me = MyCharacterInfo;
    // The guild and siege requests carry no flag, so a missing answer to either does not hold up
    // the entry. The skill list is absent because EnterGame asks for it after these are answered.
    return {Ask(&ItemInven::Send_C2S_ItemInven, &ItemInven::IsFirstReceiveItemInven),
            Ask(&Me::Send_C2S_CharacterInfo, &Me::IsFirstReceiveCharacterInfo),
            Ask(&Me::Send_C2S_CharacterStatsInfo, &Me::IsFirstReceiveCharacterStatsInfo),
            Ask(&Me::Send_C2S_Item_Collection_Info, &Me::IsFirstReceive_ItemCollectionInfo),
            Ask(&Me::Send_C2S_QuestInfo, &Me::IsFirstReceive_QuestInfo),
            Ask(&Me::Send_C2S_ScenarioQuestInfo, &Me::IsFirstReceive_ScenarioQuestInfo),
            Ask(&Me::Send_C2S_Mission_List, &Me::IsFirstReceive_MissionList),
            Ask(&Me::Send_C2S_Achievement_List, &Me::IsFirstReceive_AchievementList),
            Ask(&GuildUI::Send_C2S_Guild_Info),
            Ask(&MagicDollInven::Send_C2S_MagicDollItemInven, &MagicDollInven::IsFirstReceiveMagicDollInven),
            Ask(&MagicDollInven::Send_C2S_MagicDollTempInven, &MagicDollInven::IsFirstReceiveMagicDollTempInven),
            Ask(&CharacterTransformInven::Send_C2S_TransformItemInven,
                &CharacterTransformInven::IsFirstReceiveTransformInven),
            Ask(&CharacterTransformInven::Send_C2S_TransformTempInven,
                &CharacterTransformInven::IsFirstReceiveTransformTempInven),
            Ask(&Me::Send_C2S_MagicDoll_Collection_Info, &Me::IsFirstReceive_MagicDollCollectionInfo),
            Ask(&Me::Send_C2S_TransformCard_Collection_Info, &Me::IsFirstReceive_TransformCollectionInfo),
            Ask(&SiegeUI::Send_C2S_Siege_Info)};
}

// Has to run before the first request goes out. A flag still true from an earlier entry would end
// its wait at once, and clearing it after sending could wipe out an answer that has already come.
void ForgetEarlierEntry(const std::vector<EntryRequest>& requests) {
    for (const EntryRequest& request : requests) {
        if (request.isAnswered) *request.isAnswered = false;
    }
    MyCharacterInfo::Instance->IsOverGuildJoinLv = false;
    MyCharacterInfo::Instance->IsOverScenarioJoinLv = false;
    SkillInven::Instance->IsFirstReceiveSkillList = false;
    ItemCollectionUI::Instance->_bLateInit = false;
}

}  // namespace

void CharacterSelectUI::OnConnectGameServerClick() {
    const LightUserCharacterInfo* character = SelectedCharacter();
    if (!character) return;
    // Without the stop, a second click would run two entries side by side, each sending its own
    // requests.
    StopRoutine(kEntryRoutine);
    StartRoutine(EnterGame(character->_chrUID), kEntryRoutine);
}

// An entry whose connection has failed, ended or been refused would otherwise block the screen for good.
void CharacterSelectUI::OnUpdate() {
    Network& network = *Network::Instance;
    if (!IsBlocking() || network.IsConnecting() || network._bConnect) return;
    // A box already on screen, such as a refusal with its own reason, is not replaced by the
    // general message.
    if (!PopupMessageNormal::Instance->IsActive()) network.ShowNetworkDisconnectionMessageBox();
    TopInfoUI::Instance->ChangeState(TopInfoUI::kServerSelectUI, false);
}

// Goes through connecting, introducing the character, requesting its data and loading its map. The
// waits have no time limit of their own; OnUpdate leads away when the connection is lost.
Routine CharacterSelectUI::EnterGame(int64_t chrUID) {
    Network& network = *Network::Instance;
    // No wait lies between connecting and blocking, so OnUpdate cannot run in between and see only
    // half of the change.
    network.ConnectGameServer();
    Obj_Block->SetActive(true);
    while (network._step != Step::eGameServerConnect) co_await EndOfFrame();
    // The introduction needs a connected server, and the data requests below need its
    // confirmation, hence a wait on each side.
    Network::Request(PacketHelper::C2S_Connect_GameServer_Send, kProtocolVersion, ServerSelectUI::Instance->TempID(),
                     ServerSelectUI::Instance->Token(), chrUID);
    while (network._step != Step::eGameServerConfirm) co_await EndOfFrame();

    const std::vector<EntryRequest> requests = EntryRequests();
    ForgetEarlierEntry(requests);
    for (const EntryRequest& request : requests) {
        request.send();
        co_await Seconds(kRequestGapSeconds);
    }
    GuildMemberList::Instance->RedDotListClear();
    WorldManager::Instance->_AttackMePlayerList.clear();
    // A second pass lets the answers come in any order: flags already set cost no frame, and the
    // loop ends when the slowest has arrived.
    for (const EntryRequest& request : requests) {
        while (request.isAnswered && !*request.isAnswered) co_await EndOfFrame();
    }
    SkillInven::Instance->Send_C2S_Skill_List();
    while (!SkillInven::Instance->IsFirstReceiveSkillList) co_await EndOfFrame();
    LoadCharacterMap();
}

void CharacterSelectUI::LoadCharacterMap() {
    // Comes before the map check so that both ways out lift the block.
    Obj_Block->SetActive(false);
    const WorldMapTableData* map = WorldMapTable::GetProperty(MyCharacterInfo::Instance->_characterInfo._mapNum);
    // An unknown map number returns to server selection with a message, and `_loginCharacter`
    // stays unset since no entry was finished.
    if (!map) {
        TopInfoUI::Instance->ChangeState(TopInfoUI::kServerSelectUI, false);
        return PopupMessageNormal::Instance->Show({.text = GetText("Msg_MapUnavailable")});
    }
    WorldManager::Instance->LoadWorldMapScene(map);
    _loginCharacter = true;
    // Stays last, because hiding ends the routine this call is running in.
    Hide();
}

}  // namespace vosk
