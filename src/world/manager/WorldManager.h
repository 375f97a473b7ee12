#pragma once

#include <map>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "wire/DropItemInfo.h"
#include "world/actor/CharacterEnums.h"
#include "world/camera/CameraRig.h"
#include "world/grid/Astar.h"
#include "world/manager/ActorIndex.h"

namespace vosk {

class Bundle;
class Camera;
class Character;
class CPacket;
class DropItem;
class MagicDollCharacter;
class Material;
struct AttackInfo;
struct CharacterMoveInfo;
struct EventProgressInfo;
struct MonsterMoveInfo;
struct RaycastHit;
struct WorldMapTableData;

/// The world around the player: its actors and drops, the target, the map and the camera. It turns the player's input
/// into requests and shows what the server answers. It outlives every map.
///
/// A cell is a vector of whole numbers; a `Vec2` holds its x and z. Any handle in a list may have become empty.
class WorldManager : public Component {
    VOSK_COMPONENT(WorldManager, Component)

public:
    using CharacterList = std::vector<Ref<Character>>;

    static inline Ref<WorldManager> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    // Entering and leaving a map: WorldManager.cpp.
    /// Replaces the own actor, if there is one.
    void CreatePlayerCharacter();
    /// Tells the server that the map is shown, and makes it playable.
    void SceneLoadCompleate();
    void ClearAll();
    const WorldMapTableData* CurrentWorldmapData() const { return _currentWorldmapData; }
    /// Moves the minimap to the own actor.
    void UpdateCharacterPos(bool updateZone);
    void PlayCameraAnimation(std::string_view clip) { _rig.PlayAnimation(clip); }
    /// True until the stored setting has been read.
    static bool IsFullScreen();
    static void SetFullScreen();
    static int32_t TransformQuestID();
    static int32_t MagicDollQuestID();

    // Actors: WorldManagerActors.cpp.
    /// Through the index of uids, whatever the number of actors.
    Character* FindCharacterFromUID(int64_t uid) const;
    /// Puts an actor, whose uid is set, at the end of `_characterList`; this is how every actor comes into it.
    void TrackActor(Character& actor);
    Character* GetCharacterByUID(int64_t uid) const { return FindCharacterFromUID(uid); }
    void RemoveCharacter(Character* actor);
    void RemoveAllCharacter();
    /// Forgets the actors, and leaves them standing.
    void ClearCharacterList();
    /// A cloaked player is invisible; the own actor stays as a ghost.
    void IsCloakingShaderSetting(Character* actor, bool hidden) const;
    void NormalChat(const std::string& nickname, const std::string& text, bool emoticon);

    // The grid.
    static int32_t GetDistance(Vec3 a, Vec3 b) { return GridDistance(a, b); }
    static Vec2 GetDirectionPos(DirectionEnum direction) { return OffsetOf(direction).ToVec2(); }
    /// Where something is put before it places itself on the cell.
    static Vec3 GetPositionNavPos(Vec3 cell);
    bool IsMoveAbleInData(int32_t x, int32_t z) const { return _astar.Grid().Allows({x, z}); }
    bool IsSafetyZone(int32_t x, int32_t z) const;
    bool IsArrowPathFree(Vec3 from, Vec3 to) const { return _astar.Grid().IsLineFree(from, to); }
    /// The first free neighbour, or (0, 0).
    Vec2 GettTargetInsideMoveablePosition(Vec2 cell) const;
    Vec2 GettTargetInsideMoveablePosition(Vec3 cell) const {
        return GettTargetInsideMoveablePosition(Vec2(cell.x, cell.z));
    }
    /// Whether the own actor has a free neighbour.
    bool CheckInsideMoveable() const;

    // Taps and steps: WorldManagerMovement.cpp.
    void On3DMouseDown();
    void On3DMouseUp();
    /// One step of the pad; it slides along an obstacle.
    void MoveDirection(DirectionEnum direction);
    void ClearMovePath();
    const std::optional<AStar::Path>& MovePath() const { return _path; }
    bool IsTouchMove() const { return _isTouchMove; }
    void SetIsTouchMove(bool isTouchMove) { _isTouchMove = isTouchMove; }
    /// Asks for one cell, and shows the step at once except in a siege.
    void Send_CharacterMove(Vec3 cell);
    /// Shows no step, and waits for no echo.
    void Send_CharacterMoveNoCheck(Vec3 cell);

    // The target: WorldManagerTarget.cpp.
    Character* TargetCharacter() const;
    Character* TargetCharacterByPartyLeader() const;
    void SetTargetCharacterByPartyLeader(Character* actor);
    void SetTargetChracter(Character* actor);
    void RemoveTarget();
    /// `RemoveTarget`, but the swings that wait for their turn are still played.
    void RemoveTargetForPartyLeaderTarget();
    /// In cells. Without a target it is -1, and the pending skill is forgotten.
    int32_t GetTargetDistance();
    void SetAutoAttack(bool on) { _isAutoAttack = on; }
    /// Attacks the target, or walks towards it.
    void AttackTargetCharacter();
    /// Lays a path to the side of the target.
    void FindPath();
    /// Ends the automatic attack, and tells the server when it reports one.
    void Send_C2S_Clear_AttackTarget();
    void Send_ClearAttackTarget();
    static bool IsEquipRangeWeapon();
    static bool IsEquipMeleeWeapon();
    static bool IsDontHaveArrow();

    // Choosing a target: WorldManagerSearch.cpp.
    Character* FindTargetCharacter(const Character* current);
    Character* FindTargetCharacterNext(const Character* previous) { return FindTargetCharacter(previous); }
    /// Every actor, the own one included, by walking distance.
    const CharacterList& GetNearByCharacterList();
    /// The walking distance from the own actor, or -1.
    float CalculatePathLength(Vec3 point) const;

    // Skills and fights: WorldManagerCombat.cpp.
    /// Sends as soon as the own actor can cast, within a second. A `targetUID` of -1 is no target.
    void Send_C2S_Skill_Use(int32_t skillID, int64_t targetUID);
    /// Plays a cast that the server has announced.
    void UseSkill(int64_t userUID, int32_t skillID, int64_t targetUID, bool isMiss, bool isCritical);
    bool IsUseSkillState() const;
    bool IsCantUseSkill() const;
    /// Either wait ends by itself after two seconds.
    bool IsSendWaitSkillUse() const { return _sendWaitSkillUse.isSet; }
    bool IsRecvWaitSkillUse() const { return _recvWaitSkillUse.isSet; }
    void SetIsSendWaitSkillUse(bool waits) { _sendWaitSkillUse.Set(waits); }
    void SetIsRecvWaitSkillUse(bool waits) { _recvWaitSkillUse.Set(waits); }
    bool IsPVPState() const;
    /// Whether the player may leave the game now.
    bool LogOutCheck() const;

    // Drops: WorldManagerDrops.cpp.
    DropItem* TargetDropItem() const;
    void SetTargetDropItem(DropItem* drop);
    /// Aims at the best drop, unless one is aimed at already.
    void GetDropItem(int32_t equipGrade, bool isAuto, int32_t otherGrade);
    DropItem* GetFindDropItem(int32_t equipGrade, int32_t otherGrade, bool isAuto);
    void RemoveDropItem(int64_t uid);
    void RemoveAllDropItem();

    // NPCs: WorldManagerNpcs.cpp.
    void Send_C2S_Npc_Talk(int64_t npcUID);
    void NpcButtonClickEvent(Character* npc);
    void SetTalkNpcUI(int64_t npcUID) { _talkNpcUID = npcUID; }
    void Send_C2S_NPC_Talk_Teleport();

    // Changing place, and the scenes shown over the world: WorldManagerScenes.cpp.
    /// Null is ignored.
    void LoadWorldMapScene(const WorldMapTableData* map);
    void Send_C2S_ReturnTown();
    /// Opens the quest step player as soon as no window is in its way.
    void ShowQuestProgressUI();
    /// `unloaded` runs when the scene has gone again, or could not be loaded.
    void GachaSceneLoad(int32_t grade, std::function<void()> unloaded);
    void GachaSceneUnLoad() { UnloadPresentation(_gacha); }
    void HammerSceneLoad() { LoadPresentation(_hammer); }
    void HammerSceneUnLoad() { UnloadPresentation(_hammer); }
    bool IsGachaScenePlay() const { return _gacha.isPlaying; }
    bool IsHammerScenePlay() const { return _hammer.isPlaying; }
    int32_t GachaGrade() const { return _gachaGrade; }

    // Timed checks: WorldManagerChecks.cpp.
    /// Reports to the server when the event's next reward is due, by play time or else by level.
    void CheckPlayTimeEvent(const EventProgressInfo& progress, bool isPlayTime);

    /// The map is playable.
    bool IsWorldLoaded = false;
    bool _isTeleport = false;
    const WorldMapTableData* _currentWorldmapData = nullptr;
    const WorldMapTableData* BeforWorldmapData = nullptr;
    /// Asks for a store review on the next map.
    bool ShowRevieEventPopup = false;
    AStar::Astar _astar;

    /// Every actor in view, the own one included. `TrackActor` adds to it.
    CharacterList _characterList;
    Ref<Character> _playerCharacter;
    Ref<MagicDollCharacter> _mgdCharacter;
    int32_t _mgdTableID = -1;
    std::shared_ptr<Material> _outLineMaskMaterial, _outLineFillMaterial;

    Ref<Character> _targetCharacter;
    Ref<SceneObject> _targetEffect;
    Ref<Character> _targetByPartyLeader;
    /// The monsters and the players that have hit the own actor.
    CharacterList _firstAttackMonsterList, _AttackMePlayerList;
    /// The target is attacked again every frame.
    bool _isAutoAttack = false;
    /// Whom the server reports the player attacking, or -1.
    int64_t _currentAttackUID = -1;

    std::vector<Ref<DropItem>> _dropItemList;
    Ref<DropItem> _targetDropItem;

    /// A destination whose first step has not been asked for; (0, 0) is none.
    Vec2 _playerMoveDestPos{0};
    /// The path came from a tap on the ground.
    bool _isTouchMove = false;

    Ref<Camera> MainCamera;
    /// A preset is yaw, pitch and distance.
    std::vector<Vec3> CameraPosition{{0, 45, -17}, {0, 38, -12}, {0, 54, -22}};
    Vec3 CameraTownPosition{0, 64, -14};
    /// The preset in force, which the HUD writes.
    float _cameraX = 0, _cameraY = 45, _cameraZoom = -17;

private:
    static constexpr double kNever = -1e9;
    /// How far from a point the ground is looked for.
    static constexpr float kGroundReach = 100;
    /// The height that every move request carries.
    static constexpr float kStepHeight = 10;

    struct SkillWait {
        static constexpr float WAIT_TIME = 2;

        void Set(bool waits) { *this = {waits, waits ? WAIT_TIME : 0}; }
        void CountDown() { *this = remaining > 0 ? SkillWait{isSet, remaining - Time::Delta()} : SkillWait{}; }

        bool isSet = false;
        float remaining = 0;
    };

    struct Presentation {
        std::string sceneName;
        bool isPlaying = false;
        /// The engine has been asked for the scene.
        bool isRequested = false;
        std::function<void()> actionUnLoadComplete{};
        std::shared_ptr<Bundle> sceneBundle{};
    };

    /// Whether more than `interval` real seconds have passed since `last`, which then becomes now.
    static bool TakeTurn(double& last, double interval);
    static void ForgetPendingSkill();
    static bool IsHunting();
    /// The pad is there, and its hold toggle is off.
    static bool MayWalk();
    static bool IsPadPressed();

    // These three need the own actor.
    Cell OwnCell() const;
    int32_t CellsTo(Vec3 cell) const;
    bool IsOwnActorIn(std::initializer_list<CharacterStateType> states) const;

    void SetCurrentMap(const WorldMapTableData* map);
    bool IsInSiege() const;
    void RunPlayer();
    void AskForReview();
    Routine cor_MainCameraSetting();

    void HandleActorMessages();
    void Recv_S2C_Monster_Move(MonsterMoveInfo info);
    void Recv_S2C_Monster_MoveInfoList(std::vector<MonsterMoveInfo> list);
    void Recv_S2C_Monster_Remove(int64_t uid);
    void Recv_S2C_ChunkAllOutList(std::vector<int32_t> chunks);
    void Recv_S2C_Character_Move(CharacterMoveInfo info);
    void Recv_S2C_Character_MoveInfoList(std::vector<CharacterMoveInfo> list);
    void Recv_S2C_Character_Remove(int64_t uid);
    void Recv_S2C_OtherCharacterEquipWeapon(int64_t uid, int32_t weaponTID);
    void Recv_S2C_MagicDoll_Info(int64_t uid, int32_t dollTableID, bool visible);
    void AddOther(Character& actor);
    void MoveOther(Character& actor, Vec3 cell, int32_t warpDistance);
    void FreeHeldCell(const Character& actor);
    void ClearPriorityLists();
    void Forget(Character& actor);
    void DestroyCharactersIf(const std::function<bool(const Character&)>& matches);
    /// Once actors have left the list: drops the index's entries for those gone.
    void PruneActorIndex();
    Character* SearchCharacterList(int64_t uid) const;
    void ShowMonster(const MonsterMoveInfo& info, int32_t warpDistance);
    Character* CreateMonster(const MonsterMoveInfo& info);
    Character* CreateOtherPlayer(const CharacterMoveInfo& info);
    void MoveKnownPlayer(Character& actor, const CharacterMoveInfo& info);
    void ApplyCloak(Character& actor, bool hidden) const;

    void TouchPosUpdate();
    std::optional<RaycastHit> CastTouchRay() const;
    void FollowHeldTouch();
    bool IsTapOnPressedActor() const;
    void WalkTo(Vec3 point);
    void TapActor(Character& actor);
    void ForgetMovement();
    bool IsWaitingForEcho() const;
    bool CanTakeStep() const;
    /// True when it asked for a step.
    bool FollowPath();
    void SendMove(Vec3 cell);
    void ReceiveEcho(const CharacterMoveInfo& info);

    bool IsInReach(const Character& actor) const;
    void RequestAttack();

    void SortByWalkingDistance(CharacterList& list) const;
    /// The actors of `_characterList` by uid. The rare uid that several of them share is searched for in the list,
    /// whose first one answers, as does the uid of an actor that has gone.
    ActorIndex _actorIndex;
    Character* Nearest(CharacterList list) const;
    bool IsFightingBack() const;
    void UpdateQuestMonsterList();
    void UpdateThirdAttackMonsterList();
    Character* FindPriorityTarget(const Character* current);
    bool IsWorthHunting(const Character& actor, const Character* current) const;

    void HandleCombatMessages();
    void Recv_S2C_Attack(AttackInfo info);
    void Recv_S2C_CantAttack() { _currentAttackUID = -1; }
    void Recv_S2C_CharacterDead(int64_t uid);
    void Recv_S2C_Monster_Skill_Use(int64_t monsterUID, int64_t targetUID, int32_t skillID);
    void Recv_S2C_ItemSkill_Notify(int64_t uid, int32_t skillID, bool isCritical);
    void Recv_S2C_Item_Use_Notify(int64_t uid, int32_t itemTID);
    void PlayAttack(Character& attacker, Character& target, const AttackInfo& info);
    void NoteHitBy(Character& attacker);
    void MarkPartyTarget(const AttackInfo& info);
    Routine Send_C2S_Skill_Use_Real(int32_t skillID, int64_t targetUID);

    void HandleDropMessages();
    void Recv_S2C_WorldMap_DropItemList(std::vector<DropItemInfo> list);
    void Recv_S2C_WorldMap_DropItem_RemoveList(std::vector<int64_t> uids);
    void Recv_S2C_WorldMap_DropItem_Remove(int64_t uid) { RemoveDropItem(uid); }
    void Recv_S2C_WorldMap_DropItem_Get(uint8_t result);
    void Recv_S2C_Party_Member_ItemGet(uint8_t rule, int64_t uid, int32_t itemTID, int64_t count);
    DropItem* FindDropItem(int64_t uid) const;
    void DestroyDropsIf(const std::function<bool(const DropItem&)>& matches);
    void ProcessGetDropItem();
    /// Both are false when the drop cannot be had.
    bool ApproachDrop();
    bool PickUpDrop();

    void HandleNpcMessages();
    void TapNpc(Character& npc);
    void Recv_S2C_NPC_Talk(int32_t talkType, int32_t tableID, int64_t npcUID);
    void Recv_S2C_NPC_Talk_Teleport(int16_t result);
    void Recv_S2C_NPC_Talk_Dont(uint8_t result);
    void Recv_S2C_Open_NPCShop(int64_t npcUID, int32_t npcTableID, int32_t castleTax);
    void Recv_S2C_Warehouse_ItemList(CPacket& packet);

    void HandleNotices();
    void Recv_S2C_Guild_House_Expire();
    void Recv_HonorRank_List(CPacket& packet);
    void Recv_First_Charge();

    void HandleSceneMessages();
    void Recv_S2C_Character_TeleportNoti(int64_t uid);
    void Recv_S2C_Character_Teleport(int32_t mapID, CharacterMoveInfo info);
    void Recv_S2C_Restart(int32_t mapID, int32_t x, int32_t y, int32_t z);
    void Recv_S2C_ReturnTown();
    Routine Teleport_Start(int32_t mapID, Vec3 cell);
    void Arrive(int32_t mapID, Vec3 cell);
    void ArriveOnSameMap(Vec3 cell);
    void EnterAnew(const WorldMapTableData& map, Vec3 cell);
    void ShowOwnActorAgain();
    Routine WaitQuestProgressUIShow();
    void LoadPresentation(Presentation& presentation);
    Routine FetchPresentation(Presentation* presentation);
    void UnloadPresentation(Presentation& presentation);
    void EndPresentation(Presentation& presentation);

    void AdjustPotionRecovery_PVP();
    void OverridePotionRules();
    void PlayWarningSounds();
    void PlayAutoDamagedNotiSound();
    void UpdateViewRange();

    CameraRig _rig;
    float CameraFov = 40, CameraTownFov = 52;

    /// Rebuilt by every search for a target.
    CharacterList _questMonsterList, _thirdAttackMonsterList;

    bool _isMouseDown = false;
    /// The finger that is on the world, and where it was last seen.
    int _touchFinger = 0;
    Vec2 touchPos{0};
    /// The actor under the finger when the press began, and where that was: a tap on a walking monster still
    /// chooses it when the monster has moved on from under the finger.
    Ref<Character> _pressedActor;
    Vec2 _pressPos{0};
    std::optional<AStar::Path> _path;
    bool _isWaitMovePacket = false;

    SkillWait _sendWaitSkillUse, _recvWaitSkillUse;
    /// The last blow that involved the player was between players.
    bool _isPVPState = false;
    int64_t _talkNpcUID = -1;
    /// The answer to a pick-up does not name it, and may come after its removal.
    std::optional<DropItemInfo> _requestedDrop;
    std::map<int32_t, RoutineHandle> DicEventCheck;

    Presentation _gacha{"gacha_scene"}, _hammer{"item_create_hammer"};
    int32_t _gachaGrade = 0;
    bool saveFog = false;

    // Real times.
    double _mouseRayUpdateTime = kNever, _lastTargetEffectTime = kNever, _lastMoveSendTime = kNever;
    double _lastDropItemGetSendTime = kNever, _lastAdjustTime = kNever, _lastUpdateNearCharList = kNever;
    double _lastHPWarningTime = kNever, _lastWeightWarningTime = kNever, _lastPotionCountWarningTime = kNever;
    double _lastAutoDamagedNotiTIme = kNever;
};

}  // namespace vosk
