/*
 * Takes the player's world from entering a map to leaving it, and runs its frames. The frame work
 * hangs on two things: the own actor, and `IsWorldLoaded`, which rises at the end of the camera
 * routine that `SceneLoadCompleate` starts and falls again in `ClearAll`. In a late update, input
 * and paths act first, then the minimap and the camera follow the actor; the fixed update runs the
 * timed checks. The remaining methods are short queries on the map, its grid and the own actor.
 */
#include "world/manager/WorldManager.h"

#include "combat/auto/AutoManager.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "companions/follower/MagicDollCharacter.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/config/LoadCDNConfigJSON.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/sound/SoundManager.h"
#include "maps/minimap/MinimapUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "platform/Application.h"
#include "platform/RunState.h"
#include "platform/Settings.h"
#include "quests/quest/QuestTable.h"
#include "quests/steps/QuestProgressUI.h"
#include "ui/hud/MainUI.h"
#include "ui/notices/WaitUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Canvas.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/actor/Surroundings.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

struct Display {
    bool isFullScreen = true;
};
RunState<Display> display;

void OpenStorePage() {
    const CDNConfig* config = LoadCDNConfigJSON::Instance ? LoadCDNConfigJSON::Instance->GetData() : nullptr;
    if (!config) return;
    // Without a platform helper the general store page is opened.
    const bool isOneStore = PlatformHelper::Instance && PlatformHelper::Instance->isTStore();
    Application::OpenUrl(isOneStore ? config->marketOneStoreUrl : config->marketUrl);
}

void OfferFirstQuest() {
    const QuestInfo& quest = MyCharacterInfo::Instance->_questInfo;
    // Goes on only while the very first quest still waits to be accepted; a later quest or another
    // state shows nothing.
    if (quest.questID != QuestTable::GetFirstLineID() || quest.questState != kQuestState_AcceptWait) return;
    if (QuestProgressUI::Instance) QuestProgressUI::Instance->Show(false);
}

}  // namespace

void WorldManager::Declare(ClassInfo& type) { VOSK_FIELDS(CameraTownPosition, CameraFov, CameraTownFov); }

void WorldManager::OnCreate() {
    _outLineMaskMaterial = std::make_shared<Material>("OutlineMask");
    _outLineFillMaterial = std::make_shared<Material>("OutlineFill");
    _outLineFillMaterial->SetColor(Color::FromRgba(0x9fdcffff));
}

void WorldManager::OnStart() {
    HandleActorMessages();
    HandleCombatMessages();
    HandleDropMessages();
    HandleNpcMessages();
    HandleSceneMessages();
    HandleNotices();
    SetFullScreen();
}

void WorldManager::OnFixedUpdate() {
    if (!_playerCharacter || !IsWorldLoaded || !MainCamera) return;
    AdjustPotionRecovery_PVP();
    PlayWarningSounds();
    UpdateViewRange();
}

void WorldManager::OnLateUpdate() {
    // The waits run down before any early return, so they also end while there is no actor or the
    // map is still loading.
    _recvWaitSkillUse.CountDown();
    _sendWaitSkillUse.CountDown();
    if (!_playerCharacter) return;
    // During a teleport input and paths rest, but the camera below still follows the actor.
    if (IsWorldLoaded && !_isTeleport) RunPlayer();
    if (_playerCharacter->IsMoveState()) UpdateCharacterPos(false);
    if (!IsWorldLoaded) return;
    const Vec3 position = _playerCharacter->GetRealPos();
    _rig.Follow(position, _cameraX, _cameraY, _cameraZoom);
    _rig.FadeWallsBefore(position);
}

// One frame of the player's intentions, in order of rank: a held touch may lay a new path, the
// path may ask for a step, and only then does a drop or a target get its turn. A drop wins over a
// target while walking is allowed; with the pad on hold the target branches run instead.
void WorldManager::RunPlayer() {
    FollowHeldTouch();
    const bool hasStepped = FollowPath();
    if (_targetDropItem && MayWalk()) {
        ProcessGetDropItem();
    } else if (!_targetCharacter) {
        _isAutoAttack = false;
    } else if (_isAutoAttack && !hasStepped && !_isTouchMove) {
        // Held back in a frame that has just asked for a step, and for as long as a tapped walk
        // lasts.
        AttackTargetCharacter();
    }
}

void WorldManager::CreatePlayerCharacter() {
    const UserCharacterInfo& record = MyCharacterInfo::Instance->_characterInfo;
    // Leaves before the old actor is removed, so an unknown table id keeps the actor that is
    // there.
    if (!CharacterTable::GetProperty(record._tableID)) return;
    RemoveCharacter(_playerCharacter);

    const Vec3 cell(record._x, record._y, record._z);
    SceneObject& object = SceneObject::Create("Player");
    object.SetPosition(GetPositionNavPos(cell));
    Character& actor = object.Add<Character>();
    _playerCharacter = actor;
    actor.SetPosition(cell);
    actor.SetCharacterType(CharacterTypeEnum::kPlayer, record._tableID, record._chrUID);
    actor.SetNickname(record._nickName);
    actor.DisableCapsuleCollider();
    actor.CreateNicknameUI();
    // Tracking needs the uid, which `SetCharacterType` has been given above.
    TrackActor(actor);
    WaitUI::Hide();
    UpdateCharacterPos(true);
    if (_mgdTableID != -1) _mgdCharacter = actor.CreateMagicDoll(_mgdTableID, false);
}

void WorldManager::SceneLoadCompleate() {
    Network::Send(PacketHelper::C2S_WorldMap_Loaded_Send);
    _astar.ClearCollisions();
    OfferFirstQuest();
    ClearPriorityLists();
    if (QuickSlotUI::Instance) QuickSlotUI::Instance->LoadQuickSlotData(false);
    if (MinimapUI::Instance) MinimapUI::Instance->UpdateMinimapImage();
    if (const WorldMapTableData* map = _currentWorldmapData) {
        SoundManager::Instance->PlayMusic(map->BGM);
        Graphics::SetShadowDistance(static_cast<float>(map->ShadowDistance));
        if (VirtualPadUI::Instance) VirtualPadUI::Instance->UpdateVirtualPadButtons(map->ZoneType == kZoneType_Safety);
    }
    // Stopped first, so that a second call does not leave two camera routines running.
    StopRoutine("cor_MainCameraSetting");
    StartRoutine(cor_MainCameraSetting(), "cor_MainCameraSetting");
    if (ShowRevieEventPopup) AskForReview();
}

// Waits a frame at a time until the rig finds its camera, for as long as that takes.
Routine WorldManager::cor_MainCameraSetting() {
    while (!_rig.Find()) co_await NextFrame();
    MainCamera = _rig.GetCamera();
    if (MainCamera) {
        const bool isTown = _currentWorldmapData && _currentWorldmapData->GetFieldType() == WorldMapFieldType::TOWN;
        _rig.SetLens(isTown, isTown ? CameraTownFov : CameraFov);
        if (MainUI* hud = MainUI::Instance) isTown ? hud->SetTownCam() : hud->ResetTownCam();
    }
    // Raised last, since the late update uses the rig as soon as it is set. It is raised even
    // without a camera, which is why the fixed update checks `MainCamera` as well.
    IsWorldLoaded = true;
}

void WorldManager::AskForReview() {
    const std::string user = PlatformSdkManager::Instance ? PlatformSdkManager::Instance->GetUserID() : "";
    // Stored for this user before the answer, so closing the popup counts as having been asked.
    // `ShowRevieEventPopup` itself falls only with an answer; a map finished before that asks
    // again.
    Settings::SetInt("ReviewEvent_" + user, 1);
    const auto close = [self = Ref(this)] { self->ShowRevieEventPopup = false; };
    const auto review = [close] {
        close();
        OpenStorePage();
    };
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kConfirm, .text = GetText("PopUp_Review_Guide01"), .confirm = review, .cancel = close});
}

// Brings the manager back to having no map. `IsWorldLoaded` falls first, and stopping the routines
// also ends a camera routine that would raise it again.
void WorldManager::ClearAll() {
    IsWorldLoaded = false;
    RemoveAllCharacter();
    RemoveAllDropItem();
    _mgdTableID = -1;
    _mgdCharacter = nullptr;
    SetCurrentMap(nullptr);
    ForgetMovement();
    _isTeleport = false;
    StopAllRoutines();
    // The handles in here belong to routines, so they are dropped once these have been stopped.
    DicEventCheck.clear();
    for (Presentation* presentation : {&_gacha, &_hammer}) {
        // Cleared before unloading, so that leaving the map does not run what was to follow the
        // scene.
        presentation->actionUnLoadComplete = nullptr;
        UnloadPresentation(*presentation);
    }
    if (MinimapUI::Instance) MinimapUI::Instance->ClearMinimapPoint();
}

// Sets the map and the walking grid together, so that paths are not searched on the grid of
// another map. Null gives an empty grid.
void WorldManager::SetCurrentMap(const WorldMapTableData* map) {
    _currentWorldmapData = map;
    _astar.SetGrid(map ? WalkGrid(map->MCData, map->MapSize_X) : WalkGrid());
}

void WorldManager::UpdateCharacterPos(bool updateZone) {
    if (!_playerCharacter || !MinimapUI::Instance) return;
    if (updateZone) MinimapUI::Instance->UpdateZoneType();
    const Vec3 position = _playerCharacter->GetRealPos();
    MinimapUI::Instance->UpdateMinimap(position.x, position.z);
}

bool WorldManager::IsFullScreen() { return display->isFullScreen; }

void WorldManager::SetFullScreen() {
    // Any stored value other than 1 turns full screen off.
    display->isFullScreen = Settings::GetInt("IsFullScreen") == 1;
    Canvas::FitToScreen();
}

int32_t WorldManager::TransformQuestID() { return surroundings::Parameter("QuestTID_TransformBuy").value_or(0); }

int32_t WorldManager::MagicDollQuestID() { return surroundings::Parameter("QuestTID_PetBuy").value_or(0); }

Vec3 WorldManager::GetPositionNavPos(Vec3 cell) {
    // Half a unit is taken off x and z: cell (10, 0, 20) is looked up at (9.5, 0, 19.5). That
    // point itself is the answer when no ground lies within `kGroundReach`.
    const Vec3 point = cell - Vec3(0.5f, 0, 0.5f);
    return NavMesh::SamplePosition(point, kGroundReach).value_or(point);
}

bool WorldManager::IsSafetyZone(int32_t x, int32_t z) const {
    const WorldMapTableData* map = _currentWorldmapData;
    // The zone data is laid out like the walking data, so the same grid class reads it; an allowed
    // cell is a safe one here. Without a map nowhere is safe.
    return map && WalkGrid(map->ZoneData, map->MapSize_X).Allows({x, z});
}

Vec2 WorldManager::GettTargetInsideMoveablePosition(Vec2 cell) const {
    return _astar.FirstFreeNeighbour(Cell::Of(cell)).value_or(Cell()).ToVec2();
}

// Tests whether a neighbour was found, not its position, so a free cell at (0, 0) counts here.
bool WorldManager::CheckInsideMoveable() const { return _playerCharacter && _astar.FirstFreeNeighbour(OwnCell()); }

Cell WorldManager::OwnCell() const { return Cell::Of(_playerCharacter->_curPos); }

int32_t WorldManager::CellsTo(Vec3 cell) const { return GridDistance(_playerCharacter->_curPos, cell); }

bool WorldManager::IsOwnActorIn(std::initializer_list<CharacterStateType> states) const {
    return std::any_of(states.begin(), states.end(),
                       [this](CharacterStateType state) { return _playerCharacter->IsCurrentState(state); });
}

bool WorldManager::IsInSiege() const {
    return _currentWorldmapData && _currentWorldmapData->WorldMapType == kWorldMapType_Siege;
}

// A refused call leaves `last` alone, so asking often does not push the next turn back. With an
// interval of 2 and a last turn at 10, a call at 12 is refused, and one at 12.5 passes and makes
// 12.5 the last turn. Starting from `kNever`, the first call passes.
bool WorldManager::TakeTurn(double& last, double interval) {
    if (Time::RealNow() - last <= interval) return false;
    last = Time::RealNow();
    return true;
}

void WorldManager::ForgetPendingSkill() {
    if (QuickSlotUI::Instance) QuickSlotUI::Instance->actionClickSkillSlot = nullptr;
}

bool WorldManager::IsHunting() { return AutoManager::Instance && AutoManager::Instance->IsAuto(); }

// Without a pad this is false, so a drop that is aimed at is not approached.
bool WorldManager::MayWalk() { return VirtualPadUI::Instance && !VirtualPadUI::Instance->IsHold(); }

bool WorldManager::IsPadPressed() { return VirtualPadUI::Instance && VirtualPadUI::Instance->IsPress(); }

}  // namespace vosk
