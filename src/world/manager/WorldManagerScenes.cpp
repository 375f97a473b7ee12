/*
 * Moves the player between maps and plays scenes over the world. Teleports run as a routine that
 * hides the character, waits for its effect and then arrives, either in place or by way of
 * EnterAnew, which restarts share. Both ways update the player's own record, whose map number also
 * tells whether a siege is entered or left. Gacha and hammer presentations are fetched, loaded
 * additively and unloaded, and they share one saved fog setting. Routines are started under names,
 * so a newer request can stop an older one.
 */
#include "combat/auto/AutoManager.h"
#include "companions/follower/MagicDollCharacter.h"
#include "companions/window/MagicDollGetUI.h"
#include "companions/window/TransformGetUI.h"
#include "engine/assets/BundleDownload.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "foundation/resources/ResourceManager.h"
#include "guild/siege/PopupSiegeTeleportMap.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/quest/PopupMission.h"
#include "quests/quest/QuestAcceptUI.h"
#include "quests/quest/QuestLogUI.h"
#include "quests/restore/DeathPenaltyUI.h"
#include "quests/steps/QuestProgressUI.h"
#include "ui/hud/MainUI.h"
#include "ui/loading/LoadingUI.h"
#include "ui/notices/WaitUI.h"
#include "ui/pad/VignettingUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/shell/TopInfoUI.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"
#include "upgrades/enchant/ItemEnchantUI.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr int32_t kSiegeMapID = 9100001;
constexpr std::string_view kDepartureEffect = "Teleport_Start";

// Returns a reference, so writes land in the shared record itself.
UserCharacterInfo& OwnRecord() { return MyCharacterInfo::Instance->_characterInfo; }

void StoreOwnCell(Vec3 cell) {
    OwnRecord()._x = SaturatingCast(cell.x);
    OwnRecord()._y = SaturatingCast(cell.y);
    OwnRecord()._z = SaturatingCast(cell.z);
}

void SetSiegeMode(bool entered) {
    if (PopupSiegeTeleportMap::Instance) PopupSiegeTeleportMap::Instance->SiegeMapSetting(entered);
}

void LeaveRaidGraphics() {
    if (MainUI::Instance && MainUI::Instance->IsEnteredRaid) MainUI::Instance->WorldBossOptimization(false);
}

// A window that has not been created counts as hidden.
template <class Window>
bool IsShown() {
    return Window::Instance && Window::Instance->IsActiveInHierarchy();
}

bool IsQuestStepPlayerBlocked() {
    if (TopInfoUI::Instance->IsOpenWindow(
            {ItemEnchantUI::Instance, ItemEnchantResultUI::Instance, QuestLogUI::Instance})) {
        return true;
    }
    if (IsShown<QuestAcceptUI>() || IsShown<PopupMission>() || IsShown<QuestProgressUI>()) return true;
    // The quests that teach a draw go on over what the draw gave.
    const int32_t questID = MyCharacterInfo::Instance->_questInfo.questID;
    // A draw window does not block the quest that teaches that draw. During the transform quest
    // the check simply moves on to the doll window.
    if (IsShown<TransformGetUI>() && questID != WorldManager::TransformQuestID()) return true;
    return IsShown<MagicDollGetUI>() && questID != WorldManager::MagicDollQuestID();
}

}  // namespace

void WorldManager::HandleSceneMessages() {
    VOSK_HANDLE(S2C_Character_TeleportNoti);
    VOSK_HANDLE(S2C_Character_Teleport);
    VOSK_HANDLE(S2C_Restart);
    VOSK_HANDLE(S2C_ReturnTown);
}

void WorldManager::LoadWorldMapScene(const WorldMapTableData* map) {
    if (!map) return;
    // Already on this map, so no scene is loaded: the player character is created and the
    // completion step runs directly.
    if (map == _currentWorldmapData) {
        CreatePlayerCharacter();
        SceneLoadCompleate();
        return;
    }
    IsWorldLoaded = false;
    // Taken before SetCurrentMap runs, so that it names the map being left.
    BeforWorldmapData = _currentWorldmapData;
    SetCurrentMap(map);
    LoadingUI::Instance->LoadScene(map->BGScene, LoadingUI::kWorldMap);
    if (VignettingUI* vignette = VignettingUI::Instance) map->IsVignetting ? vignette->Show() : vignette->Hide();
    // This range test relies on the order of the enum: a type inserted between these two would
    // count as timed as well.
    const bool isTimed = map->WorldMapType >= kWorldMapType_GuildRaid && map->WorldMapType <= kWorldMapType_BossRaid;
    if (MainUI::Instance) MainUI::Instance->ActiveGuildRaidNumber(isTimed);
}

void WorldManager::Recv_S2C_Character_TeleportNoti(int64_t uid) {
    Character* actor = FindCharacterFromUID(uid);
    // The own actor is left out because Teleport_Start gives it the same effect.
    if (actor && !actor->IsOwnActor()) actor->CharacterAddEffect(kDepartureEffect);
}

void WorldManager::Recv_S2C_Character_Teleport(int32_t mapID, CharacterMoveInfo info) {
    // Read before the routine starts, because EnterAnew overwrites the map number.
    const bool wasInSiege = OwnRecord()._mapNum == kSiegeMapID;
    _isTeleport = true;
    // A newer teleport replaces one still under way, so only the latest destination is reached.
    StopRoutine("Teleport_Start");
    StartRoutine(Teleport_Start(mapID, Vec3(info.posX, info.posY, info.posZ)), "Teleport_Start");
    // Only crossing the border changes the mode. From the siege map to another, true differs from
    // false and the mode is switched off. A teleport within the siege map, or to an unknown map,
    // changes nothing.
    if (wasInSiege != (mapID == kSiegeMapID) && WorldMapTable::GetProperty(mapID)) SetSiegeMode(!wasInSiege);
}

Routine WorldManager::Teleport_Start(int32_t mapID, Vec3 cell) {
    if (AutoManager::Instance) AutoManager::Instance->SetAuto(false);
    ForgetMovement();
    WaitUI::Show();
    if (_playerCharacter) {
        _playerCharacter->ChangeState(CharacterStateType::eHide);
        // The reference turns false once the effect is gone, and the loop below waits for that.
        // Without an effect the arrival follows at once.
        const Ref<SceneObject> effect = _playerCharacter->CharacterAddEffect(kDepartureEffect);
        _playerCharacter->SetActive(false);
        while (effect) co_await EndOfFrame();
    }
    Arrive(mapID, cell);
    UpdateCharacterPos(true);
    // Lowered only after arrival, since Send_C2S_Npc_Talk refuses to talk while it is set.
    _isTeleport = false;
    if (VirtualPadUI::Instance) VirtualPadUI::Instance->OnChangeToggle_Auto();
}

void WorldManager::Arrive(int32_t mapID, Vec3 cell) {
    const WorldMapTableData* map = WorldMapTable::GetProperty(mapID);
    // A bad destination brings the character back where it was and hides the wait window, which
    // would otherwise stay open.
    if (!map || !AStar::Astar::IsInside(Cell::Of(cell))) return ShowOwnActorAgain();
    // Arriving in place needs a live character as well as a table row and a record that agree on
    // the map. Otherwise everything is built anew.
    if (_playerCharacter && map == _currentWorldmapData && OwnRecord()._mapNum == mapID) {
        ArriveOnSameMap(cell);
    } else {
        EnterAnew(*map, cell);
    }
}

void WorldManager::ArriveOnSameMap(Vec3 cell) {
    StoreOwnCell(cell);
    RemoveTarget();
    // The own actor survives here, unlike in EnterAnew, so it only has to be shown and moved.
    DestroyCharactersIf([](const Character& actor) { return !actor.IsOwnActor(); });
    RemoveAllDropItem();
    ShowOwnActorAgain();
    _playerCharacter->SetPosition(cell);
    // One unit to the side, so the doll does not stand inside its owner.
    if (_mgdCharacter) _mgdCharacter->SetPosition(cell + Vec3(1, 0, 0));
    SceneLoadCompleate();
}

void WorldManager::EnterAnew(const WorldMapTableData& map, Vec3 cell) {
    OwnRecord()._mapNum = map.ID;
    StoreOwnCell(cell);
    ForgetMovement();
    RemoveAllCharacter();
    RemoveAllDropItem();
    // On a restart within the current map this loads no scene and only creates the player
    // character again.
    LoadWorldMapScene(&map);
}

void WorldManager::ShowOwnActorAgain() {
    WaitUI::Hide();
    if (!_playerCharacter) return;
    _playerCharacter->SetActive(true);
    _playerCharacter->ChangeState(CharacterStateType::eIdle);
}

void WorldManager::Recv_S2C_Restart(int32_t mapID, int32_t x, int32_t y, int32_t z) {
    const WorldMapTableData* map = WorldMapTable::GetProperty(mapID);
    // Checked before anything changes, so a bad answer leaves the world as it is.
    if (!map || !AStar::Astar::IsInside({x, z})) return;
    // Has to come before EnterAnew, which replaces the map number tested here. A restart can only
    // switch siege mode off.
    if (OwnRecord()._mapNum == kSiegeMapID && mapID != kSiegeMapID) SetSiegeMode(false);
    EnterAnew(*map, Vec3(x, y, z));
    if (DeathPenaltyUI::Instance) DeathPenaltyUI::Instance->HideRestartTip();
    LeaveRaidGraphics();
}

void WorldManager::Send_C2S_ReturnTown() { Network::Send(PacketHelper::C2S_ReturnTown_Send); }

void WorldManager::Recv_S2C_ReturnTown() {
    LeaveRaidGraphics();
    if (VirtualPadUI::Instance) VirtualPadUI::Instance->SetReturnTownCoolTime();
}

void WorldManager::ShowQuestProgressUI() { StartRoutine(WaitQuestProgressUIShow()); }

// Looks again every frame and opens the window on the first one without a blocking window, however
// long that takes.
Routine WorldManager::WaitQuestProgressUIShow() {
    while (IsQuestStepPlayerBlocked()) co_await NextFrame();
    QuestProgressUI::Instance->Open();
}

// Scenes shown over the world.

void WorldManager::GachaSceneLoad(int32_t grade, std::function<void()> unloaded) {
    _gachaGrade = grade;
    // Kept until EndPresentation, which also calls it when the scene could not be loaded.
    _gacha.actionUnLoadComplete = std::move(unloaded);
    LoadPresentation(_gacha);
}

void WorldManager::LoadPresentation(Presentation& presentation) {
    // Saved only when nothing is playing. If fog was on and a hammer scene starts during a gacha
    // scene, fog is already off, and saving it again would lose the true setting.
    if (!_gacha.isPlaying && !_hammer.isPlaying) saveFog = Graphics::HasFog();
    Graphics::SetFog(false);
    presentation.isPlaying = true;
    // The scene is already loaded or on its way, so no second copy is added.
    if (presentation.isRequested) return;
    // A fetch that has not reached the load yet is started afresh.
    StopRoutine(presentation.sceneName);
    StartRoutine(FetchPresentation(&presentation), presentation.sceneName);
}

Routine WorldManager::FetchPresentation(Presentation* presentation) {
    // Even a failure is reported only after the caller has finished.
    co_await NextFrame();
    if (ResourceManager::Instance->UsesBundles()) {
        const std::unique_ptr<BundleDownload> download = ResourceManager::Instance->FetchScene(presentation->sceneName);
        while (download && !download->IsDone()) co_await NextFrame();
        if (download) presentation->sceneBundle = download->GetBundle();
        // Without a bundle there is nothing to load, so the presentation ends here, which restores
        // the fog and informs the caller.
        if (!presentation->sceneBundle) co_return EndPresentation(*presentation);
    }
    // From here on UnloadPresentation has to unload a scene rather than just stop the routine.
    presentation->isRequested = true;
    // The presentation belongs to the manager, so it is touched only if the manager still exists.
    Scenes::Load(presentation->sceneName, Scenes::Mode::kAdditive, [self = Ref(this), presentation](bool succeeded) {
        if (self && !succeeded) self->EndPresentation(*presentation);
    });
}

void WorldManager::UnloadPresentation(Presentation& presentation) {
    StopRoutine(presentation.sceneName);
    // If the load was never requested, stopping the routine was enough and the end can be reported
    // at once.
    if (!std::exchange(presentation.isRequested, false)) return EndPresentation(presentation);
    Scenes::Unload(presentation.sceneName, [self = Ref(this), &presentation](bool) {
        // It may have been asked for again meanwhile.
        if (!self || presentation.isRequested || self->HasRoutine(presentation.sceneName)) return;
        self->EndPresentation(presentation);
    });
}

void WorldManager::EndPresentation(Presentation& presentation) {
    // Makes a second end harmless, so the callback runs once per presentation.
    if (!presentation.isPlaying) return;
    // All but the scene name is reset before the callback runs, so the callback may start the same
    // presentation again without its new state being wiped.
    const Presentation ended = std::exchange(presentation, {presentation.sceneName});
    // Fog comes back only when the last of the two presentations has ended.
    if (!_gacha.isPlaying && !_hammer.isPlaying) Graphics::SetFog(saveFog);
    if (ended.actionUnLoadComplete) ended.actionUnLoadComplete();
}

}  // namespace vosk
