/*
 * Shows things on an actor: world effects with their sounds, and the marks, nickname and chat
 * bubble on the plate layer. An effect ID leads to its table row, the row gives sound, template
 * and bone, and the copy is spawned unless the player's settings filter out its subtype. Spawning
 * methods return null when there was nothing to show, so callers must test the pointer before
 * using it. Plate widgets skip the effect table: a `LinkObject` template is copied to the plate
 * layer and then given this actor.
 */
#include "combat/buffs/BuffTable.h"
#include "combat/skills/SkillTable.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sound/SoundManager.h"
#include "social/chat/ChatBubbleUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/shell/LinkObject.h"
#include "world/actor/Character.h"
#include "world/actor/CharacterUIFx.h"
#include "world/actor/NicknameUI.h"
#include "world/actor/Surroundings.h"
#include "world/effects/EffectInfoTable.h"

namespace vosk {
namespace {

constexpr double kItemSkillDelay = 0.1;
/// In radii of the body.
constexpr float kTowardsCamera = 1.5f;

/// In the order of `Character::Status`.
constexpr BuffTypeEnum kStatusBuffs[] = {kBuffType_WordLock,    kBuffType_UltiamteProtection, kBuffType_KillingAura,
                                         kBuffType_BanPosition, kBuffType_HeartTracker,       kBuffType_Poison};

// An empty ID is the normal way for a table to say "no effect", so it skips the lookup and gives
// null like an ID without a row.
const EffectInfo* FindEffect(std::string_view effectID) {
    return effectID.empty() ? nullptr : EffectInfoTable::GetPropertyFromEffectID(effectID);
}

std::shared_ptr<ObjectTemplate> TemplateOf(const EffectInfo& row) {
    return ResourceManager::Instance->RetrieveObject<ObjectTemplate>(row.PrefabPath);
}

void PlaySoundOf(const EffectInfo& row, const Character& actor) {
    if (!row.EffectSound.empty()) SoundManager::Instance->PlaySound(row.EffectSound, actor.GetSoundVolume());
}

/// On or at the row's bone, or the actor itself when it has no such bone.
SceneObject& Spawn(const ObjectTemplate& source, const EffectInfo& row, SceneObject& actor, bool attach) {
    // Null both when the row names no bone and when the actor's current model lacks it; the
    // branches below treat the two alike.
    SceneObject* bone = row.Bone.empty() ? nullptr : actor.Find(row.Bone);
    SceneObject& effect = source.Instantiate(attach ? (bone ? bone : &actor) : nullptr);
    if (!attach) {
        // A free effect takes only the position here and has no parent, so it stays behind when
        // the actor moves on. Its rotation is left to the caller.
        effect.SetPosition((bone ? *bone : actor).Position());
    } else if (!bone) {
        // On a bone the template's own local offset is kept. On the actor itself it is cleared, so
        // that the effect starts at the actor's origin.
        effect.SetLocalPosition(Vec3(0));
    }
    return effect;
}

}  // namespace

// True means "show it". Four of the settings are switches where 0 stands for shown, while
// `IsShow_DamageEffect` reads the other way round. Before the settings exist, and for subtypes
// without a setting, effects are shown.
bool Character::FilterEffect(EffectSubType subType) {
    const GameSettingUI* settings = surroundings::GameSettings();
    if (!settings) return true;
    switch (subType) {
        case EffectSubType::kEffect_Skill:
            return settings->_effect_Skill == 0;
        case EffectSubType::kEffect_TransformUse:
            return settings->_effect_Transform == 0;
        case EffectSubType::kEffect_PetUse:
            return settings->_effect_Pet == 0;
        case EffectSubType::kEffect_DropItemGrade:
            return settings->_effect_DropItem == 0;
        case EffectSubType::kEffect_Hit:
            return settings->IsShow_DamageEffect;
        default:
            return true;
    }
}

SceneObject* Character::CharacterAddEffect(std::string_view effectID, bool attach, bool ignoreRotation) {
    const EffectInfo* row = FindEffect(effectID);
    if (!row) return nullptr;
    // Played before the template and the filter are looked at, so an effect that the settings hide
    // can still be heard.
    PlaySoundOf(*row, *this);
    const auto source = TemplateOf(*row);
    if (!source || !FilterEffect(row->SubType)) return nullptr;
    SceneObject& effect = Spawn(*source, *row, Object(), attach);
    // An attached effect turns with its parent, so `ignoreRotation` matters only for a free one.
    if (!attach && !ignoreRotation) effect.SetRotation(Object().Rotation());
    return &effect;
}

SceneObject* Character::CharacterAddEffectOnTop(std::string_view effectID, bool attach) {
    const EffectInfo* row = FindEffect(effectID);
    const auto source = row ? TemplateOf(*row) : nullptr;
    if (!source) return nullptr;
    const bool hasBone = !row->Bone.empty() && Object().Find(row->Bone);
    // An effect that hangs on a real bone returns here and is not moved towards the camera by the
    // steps below.
    if (attach && hasBone) return CharacterAddEffect(effectID, true);
    SceneObject* effect = nullptr;
    if (attach) {
        // Without its bone, an attached effect stays in the middle of the body, where it started.
        PlaySoundOf(*row, *this);
        if (!FilterEffect(row->SubType)) return nullptr;
        // Placed beside the actor under the same parent, not below it, so it does not follow. Half
        // the agent's height lifts it to mid-body: 1 unit for a height of 2.
        effect = &source->Instantiate(Object().Parent());
        effect->SetPosition(Object().Position() + Vec3(0, _navAgent->Height() * 0.5f, 0));
        effect->SetRotation(Object().Rotation());
    } else if (!(effect = CharacterAddEffect(effectID))) {
        return nullptr;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return effect;
    const Vec3 toCamera = camera->Object().Position() - Object().Position();
    // The direction is taken from the actor, not from the effect, and the shift keeps the actor
    // out of the effect's way: a radius of 0.4 moves it 0.6 units. The test avoids dividing by
    // zero when camera and actor share a point.
    if (const float distance = glm::length(toCamera); distance > 0) {
        effect->SetPosition(effect->Position() + toCamera / distance * (_navAgent->Radius() * kTowardsCamera));
    }
    return effect;
}

void Character::DelayStartAddEffect(const SkillTableData& skill, bool attach, bool critical) {
    const bool hurts = skill.SkillType == kSkillType_Attack || skill.SkillType == kSkillType_ProjectileAttack;
    // The lambda keeps the values it needs, not the reference to `skill`, as it runs after this
    // call has returned.
    RunAfter(kItemSkillDelay, [this, effectID = skill.DamagedEffect, attach, critical, hurts] {
        CharacterAddEffect(effectID, attach);
        if (critical) AddCriticalEffect();
        // Asked when the delay is over, since the actor may have died in the meantime.
        if (hurts && !IsDead()) ChangeState(CharacterStateType::eDamaged);
    });
}

void Character::SetStatusEffect(Status status, bool shown) {
    const auto index = static_cast<size_t>(status);
    // The same index picks the slot and the buff type, so a new status needs an entry in both
    // arrays at the same place.
    Ref<SceneObject>& effect = _statusEffects.at(index);
    if (!shown) {
        // The slot is not cleared by hand. Showing the status again depends on the reference
        // testing false once its object is destroyed.
        if (effect) effect->DestroyNow();
    } else if (!effect) {
        const BuffTableData* buff = BuffTable::GetDataFromBuffType(kStatusBuffs[index]);
        if (buff) effect = CharacterAddEffect(buff->LoopEffect, true);
    }
}

void Character::AddMissEffect() {
    const GameSettingUI* settings = surroundings::GameSettings();
    if (settings && settings->_miss == 0 && LinkObject::Instance) AddMark(LinkObject::Instance->Res_CharacterUIFx_Miss);
}

void Character::AddCriticalEffect() {
    const GameSettingUI* settings = surroundings::GameSettings();
    if (settings && settings->_critical == 0 && LinkObject::Instance) {
        AddMark(LinkObject::Instance->Res_CharacterUIFx_Critical);
    }
}

void Character::AddMark(const Ref<SceneObject>& mark) {
    if (SceneObject* copy = surroundings::AddToPlateLayer(mark)) copy->GetOrAdd<CharacterUIFx>().SetCharacter(*this);
}

void Character::CreateNicknameUI() {
    if (_nicknameUI || !LinkObject::Instance) return;
    SceneObject* plate = surroundings::AddToPlateLayer(LinkObject::Instance->Res_NicknameUI);
    if (!plate) return;
    _nicknameUI = plate->Get<NicknameUI>();
    _nicknameUI->SetCharacter(*this);
}

void Character::RemoveNicknameUI() {
    if (_nicknameUI) _nicknameUI->Object().Destroy();
    // Cleared at once, because `CreateNicknameUI` does nothing while the reference is set.
    _nicknameUI = nullptr;
}

void Character::UpdateLawful() {
    if (_nicknameUI) _nicknameUI->UpdateNicknameColor();
}

void Character::ShowChatBubble(const std::string& text, bool emoticon) {
    // An actor has one bubble: the first message creates it, and a later one reuses it with new
    // text while it still exists.
    if (!_chattingBubbleUI && LinkObject::Instance) {
        SceneObject* bubble = surroundings::AddToPlateLayer(LinkObject::Instance->Res_ChatBubbleUI);
        if (bubble) _chattingBubbleUI = bubble->Get<ChatBubbleUI>();
    }
    if (_chattingBubbleUI) _chattingBubbleUI->SetCharacter(*this, text, emoticon);
}

}  // namespace vosk
