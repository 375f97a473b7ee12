#include "world/actor/NicknameUI.h"

#include "engine/render/Camera.h"
#include "engine/scene/FetchAhead.h"
#include "engine/scene/Guard.h"
#include "foundation/util/ColorString.h"
#include "guild/core/GuildUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "social/party/PartyUI.h"
#include "ui/settings/GameSettingUI.h"
#include "widgets/Canvas.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "world/actor/Character.h"
#include "world/actor/NPCTable.h"
#include "world/actor/Surroundings.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// The map on which every guild's emblem shows.
constexpr std::string_view kGuildWarScene = "Map_91000";
/// How far beyond the screen's edge a plate is still shown, in screens.
constexpr float kScreenMargin = 0.1f;

bool IsOnScreen(Vec3 point) {
    const auto within = [](float value) { return value > -kScreenMargin && value < 1 + kScreenMargin; };
    return within(point.x) && within(point.y) && point.z > 0;
}

bool IsOnGuildWarMap() {
    const WorldMapTableData* map = WorldManager::Instance ? WorldManager::Instance->_currentWorldmapData : nullptr;
    return map && map->BGScene == kGuildWarScene;
}

bool HasNpcMark(const Character& actor) {
    const NPCTableData* row = actor._npcTableData;
    return actor.IsNPC() && row && !actor._isPortal && row->NPCSubType != eNPCSubType_Passerby && !row->Icon.empty();
}

}  // namespace

void NicknameUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Nickname, Obj_NickName, Obj_HpBar, Obj_MpBar, Obj_GuildMark, Obj_NpcMark, Sprite_HpBar,
                Sprite_MpBar, Sprite_NpcMark, Sprite_GuildBG, Sprite_GuildMark, Sprite_Dot, Sprite_GuildMaster,
                EnemyColor, AllianceColor);
    VOSK_METHODS(OnClickNpcMark);
}

struct NicknameUI::Walk {
    std::vector<Plate> plates;
    bool isWalking = false;
    /// Records emptied since the list was last closed up.
    size_t emptied = 0;
};

RunState<NicknameUI::Walk> NicknameUI::sWalk;

void NicknameUI::OnEnable() {
    if (IsStarted()) OnStart();
}

void NicknameUI::OnStart() {
    if (std::exchange(_isListed, true)) return;
    sWalk->plates.push_back({.plate = this,
                             .actor = _ownerCharacter,
                             .topBone = _characterTopBone,
                             .object = &Object(),
                             .widgetSeen = Widget::Of(Object()),
                             .shown = _shown});
}

void NicknameUI::OnDisable() { Forget(); }

void NicknameUI::Forget() {
    if (!std::exchange(_isListed, false)) return;
    const auto found = std::ranges::find(sWalk->plates, this, &Plate::plate);
    if (found == sWalk->plates.end()) return;
    _shown = found->shown;
    found->plate = nullptr;
    ++sWalk->emptied;
    CloseUp();
}

void NicknameUI::CloseUp() {
    // The emptied records go at the end of the frame's walk, or once they are half of the list, so that actors that
    // leave one by one, or a world that is torn down, do not close up the list each time.
    if (2 * sWalk->emptied > sWalk->plates.size() && !sWalk->isWalking) EraseEmptied();
}

void NicknameUI::EraseEmptied() {
    if (std::exchange(sWalk->emptied, 0) > 0)
        std::erase_if(sWalk->plates, [](const Plate& record) { return !record.plate; });
}

NicknameUI::Plate* NicknameUI::Record() {
    if (!_isListed) return nullptr;
    const auto found = std::ranges::find(sWalk->plates, this, &Plate::plate);
    return found == sWalk->plates.end() ? nullptr : &*found;
}

void NicknameUI::FollowAll() {
    // A plate may stop running meanwhile, and others may start: records are only emptied during the walk, and those
    // that come wait for the next frame.
    {
        sWalk->isWalking = true;
        const struct Done {
            ~Done() { sWalk->isWalking = false; }
        } done;
        const size_t count = sWalk->plates.size();
        for (size_t i = 0; i < count && i < sWalk->plates.size(); ++i) {
            FetchPlate(i);
            Guarded(kClassName, [i] { FollowPlate(i); });
        }
    }
    EraseEmptied();
}

void NicknameUI::FetchPlate(size_t index) {
    // The actors, their bones and the plates lie far apart, and the walk reads a few lines of each: the plate's and
    // the handles of the actor and the bone are asked for some turns ahead, where the record saw them; half as many
    // turns ahead, once those have come, the actor and the bone that the handles lead to, and the components through
    // which a move finds the plate's widget.
    static_assert(sizeof(Plate) <= 64);
    const std::vector<Plate>& plates = sWalk->plates;
    if (index + 2 * kFetchAhead < plates.size()) {
        const Plate& far = plates[index + 2 * kFetchAhead];
        far.actor.FetchCell();
        far.topBone.FetchCell();
        // The plate's place in the tree and its transform, its children and components, its flags.
        const auto* plate = reinterpret_cast<const char*>(far.object);
        __builtin_prefetch(plate);
        FetchLines(plate + 2 * 64, 2 * 64);
        // The widget's class, and its state for the collection.
        if (Widget* widget = far.widgetSeen; widget && far.plate) {
            __builtin_prefetch(widget);
            __builtin_prefetch(&widget->Collection());
        }
    }
    if (index + kFetchAhead < plates.size()) {
        if (const Plate& near = plates[index + kFetchAhead]; near.plate) {
            __builtin_prefetch(near.object->Components().data());
            // The bone's place in the tree and its transform, its matrix, its scale and its flags.
            if (const SceneObject* bone = near.topBone.Get()) FetchLines(bone, 4 * 64);
            // The actor's move record with the guild in it, and its kind and uid, which follow it.
            if (const Character* actor = near.actor.Get()) {
                FetchLines(&actor->_characterMoveInfo, sizeof(Character::_characterMoveInfo) + sizeof(Character::_uid));
            }
        }
    }
    // The compiler takes a function that only asks for memory for one without effect, and would drop its calls.
    asm volatile("");
}

void NicknameUI::FollowPlate(size_t index) {
    NicknameUI* plate = sWalk->plates[index].plate;
    if (!plate || !Place(sWalk->plates[index])) return;
    // Showing or hiding a part may run others' code, which may add records, and so move them all, or take this plate
    // out: each step looks its record up again.
    const auto isStill = [&] { return index < sWalk->plates.size() && sWalk->plates[index].plate == plate; };
    if (!isStill()) return;
    UpdateBars(sWalk->plates[index]);
    if (isStill()) UpdateGuildMark(sWalk->plates[index]);
}

bool NicknameUI::Place(Plate& record) {
    const Character* actor = record.actor.Get();
    const SceneObject* topBone = record.topBone.Get();
    const bool isShown = actor && IsShownBySettings(*actor) && topBone && FollowTopBone(*topBone, *record.object);
    // The record may move once the name is shown or hidden.
    Show(record.plate->Obj_NickName, record.shown.name, isShown);
    return isShown;
}

void NicknameUI::SetCharacter(Character& owner) {
    _ownerCharacter = owner;
    Label_Nickname->SetText(owner.GetNickname());
    Obj_NpcMark->SetActive(HasNpcMark(owner));
    if (HasNpcMark(owner)) Sprite_NpcMark->SetSpriteName(owner._npcTableData->Icon);
    if (Plate* record = Record()) {
        record->actor = owner;
    }
    UpdateTopBone();
    Follow();
}

void NicknameUI::UpdateTopBone() {
    if (!_ownerCharacter) return;
    _characterTopBone = _ownerCharacter->Object().Find("ui_top");
    if (!_characterTopBone) _characterTopBone = _ownerCharacter->Object().Find("Top");
    if (Plate* record = Record()) {
        record->topBone = _characterTopBone;
    }
}

void NicknameUI::Follow() {
    if (_isListed) {
        const auto found = std::ranges::find(sWalk->plates, this, &Plate::plate);
        if (found != sWalk->plates.end()) return FollowPlate(static_cast<size_t>(found - sWalk->plates.begin()));
    }
    Plate own{
        .plate = this, .actor = _ownerCharacter, .topBone = _characterTopBone, .object = &Object(), .shown = _shown};
    // Nothing else holds the record, so it stays where it is.
    const bool isShown = Place(own);
    if (isShown && !IsDestroyed()) UpdateBars(own);
    if (isShown && !IsDestroyed()) UpdateGuildMark(own);
    _shown = own.shown;
}

std::optional<Box> NicknameUI::ShownBox() const {
    if (!Obj_NickName || !Obj_NickName->IsActiveInHierarchy()) return std::nullopt;
    Widget* shown = Widget::Of(*Obj_NickName);
    if (!shown) return std::nullopt;
    return shown->CanvasBox();
}

bool NicknameUI::FollowTopBone(const SceneObject& topBone, SceneObject& plate) {
    const Camera* camera = Camera::Main();
    if (!camera || !topBone.IsActiveInHierarchy()) return false;
    const Vec3 point = camera->WorldToViewportPoint(topBone.Position());
    if (!IsOnScreen(point)) return false;
    // As `SetPosition` would, but a plate that stays where it was reads no more of its object than the position.
    const Vec3 at = Canvas::ViewportToWorld(Vec2(point));
    const Vec3 local = plate.Parent() ? plate.Parent()->ToLocal(at) : at;
    if (local != plate.LocalPosition()) plate.SetLocalPosition(local);
    return true;
}

void NicknameUI::Show(const Ref<SceneObject>& part, std::optional<bool>& shown, bool isShown) {
    if (std::exchange(shown, isShown) != isShown) part->SetActive(isShown);
}

bool NicknameUI::IsShownBySettings(const Character& actor) {
    const GameSettingUI* settings = surroundings::GameSettings();
    if (!settings) return true;
    if (actor.IsNPC()) return settings->_npc != 1;
    return !actor.IsOwnActor() || settings->_nickname == 0;
}

void NicknameUI::UpdateBars(Plate& record) {
    NicknameUI& plate = *record.plate;
    const auto show = [&](const auto* points) {
        const bool isShown = points != nullptr;
        if (std::exchange(record.shown.bars, isShown) != isShown) {
            plate.Obj_HpBar->SetActive(isShown);
            plate.Obj_MpBar->SetActive(isShown);
        }
        if (!isShown) return;
        plate.Sprite_HpBar->SetFillAmount(static_cast<float>(points->_hp) /
                                          static_cast<float>(std::max(points->_maxHp, 1)));
        plate.Sprite_MpBar->SetFillAmount(static_cast<float>(points->_mp) /
                                          static_cast<float>(std::max(points->_maxMp, 1)));
    };
    if (record.actor->IsOwnActor()) return show(&MyCharacterInfo::Instance->_characterStatsInfo);
    const PartyUI* party = PartyUI::Instance;
    const int64_t uid = record.actor->GetUID();
    const bool isMember = record.actor->IsPlayer() && party && party->IsContainParty(uid);
    show(isMember ? party->GetPartyMemberInfoLite(uid) : nullptr);
}

Color NicknameUI::LawfulColor(int32_t lawful) {
    const float depth = std::min(std::abs(static_cast<float>(lawful)) / 8000, 0.8f);
    return lawful >= 0 ? Color{1 - depth, 1 - depth / 3, 0.9f} : Color{0.9f, 1 - depth, 1 - depth};
}

void NicknameUI::UpdateNicknameColor() {
    const Character* owner = _ownerCharacter;
    if (!owner || owner->IsNPC()) return;
    if (owner->IsBattleState() && owner->GetLawful() >= 0) {
        Label_Nickname->SetColor(ColorString::BattleNickColor);
    } else if (owner->_characterMoveInfo) {
        Label_Nickname->SetColor(LawfulColor(owner->GetLawful()));
    } else if (owner->IsOwnActor()) {
        Label_Nickname->SetColor(LawfulColor(MyCharacterInfo::Instance->_characterInfo._lawful));
    } else {
        Label_Nickname->SetColor(ColorString::White);
    }
}

void NicknameUI::UpdateGuildMark(Plate& record) {
    NicknameUI& plate = *record.plate;
    const Character* owner = record.actor;
    if (!owner || !owner->_characterMoveInfo || owner->_characterMoveInfo->guildUID == -1) {
        return Show(plate.Obj_GuildMark, record.shown.guildMark, false);
    }
    const CharacterMoveInfo& move = *owner->_characterMoveInfo;
    const MyCharacterInfo& me = *MyCharacterInfo::Instance;
    const bool isEnemy = me.ContainsEnemyGuildUID(move.guildUID);
    const bool isFriend =
        me.ContainsAllianceGuildUID(move.guildUID) || move.guildUID == me._characterGuildInfo._guildUID;
    const bool isWar = IsOnGuildWarMap();

    const bool isShown = isWar || isEnemy || isFriend || owner->IsOwnActor();
    Show(plate.Obj_GuildMark, record.shown.guildMark, isShown);
    if (!isShown) return;
    // The guild window learns of a new emblem before the next move record does, but only once it has asked.
    const Guild* guild = owner->IsOwnActor() ? Guild::Instance.Get() : nullptr;
    plate.DrawEmblem(guild && guild->_guildInfo.uid == move.guildUID ? guild->_guildInfo.guildmark : move.guildMark);
    plate.Sprite_GuildMaster->SetActive(isWar && move._guildMemberType == kGuildMaster);
    plate.Sprite_Dot->SetActive(isEnemy || (isWar && isFriend));
    plate.Sprite_Dot->SetColor(isEnemy ? plate.EnemyColor : plate.AllianceColor);
}

void NicknameUI::DrawEmblem(int32_t emblem) {
    if (std::exchange(_guildMark, emblem) != emblem)
        GuildUI::SetGuildEmblem(emblem, *Sprite_GuildBG, *Sprite_GuildMark);
}

void NicknameUI::OnClickNpcMark() {
    if (_ownerCharacter) WorldManager::Instance->NpcButtonClickEvent(_ownerCharacter);
}

}  // namespace vosk
