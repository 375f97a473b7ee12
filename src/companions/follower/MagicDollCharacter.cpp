#include "companions/follower/MagicDollCharacter.h"

#include "companions/data/CompanionTables.h"
#include "engine/animation/Animation.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Format.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/Log.h"
#include "ui/settings/GameSettingUI.h"
#include "world/actor/Character.h"
#include "world/actor/Surroundings.h"
#include "world/effects/EffectInfoTable.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

constexpr float kGroundReach = 100;
constexpr float kStartSpeed = 2;
/// Beyond it another player's doll is not heard.
constexpr int32_t kEarshot = 10;

/// Asked about a cell's ground: its middle at the height of 0, as the world asks about its actors' cells.
Vec3 GroundQuestion(Vec3 cell) {
    const Vec3 middle = cell + Vec3(0.5f, 0, 0.5f);
    return {middle.x, 0, middle.z};
}

std::optional<Vec3> GroundBelow(Vec3 cell, NavMeshData::GroundHint& hint) {
    return NavMesh::SamplePosition(GroundQuestion(cell), kGroundReach, hint);
}

}  // namespace

void MagicDollCharacter::SetMagicDoll(int32_t magicDollTableID, Character& ownerCharacter, bool showAppearEffect) {
    _tableData = MagicDollTable::GetProperty(magicDollTableID);
    if (_tableData) {
        _navAgent = Object().Get<NavMeshAgent>();
        _animation = Object().GetInChildren<Animation>();
        _skinnedMeshRenderer = Object().GetInChildren<SkinnedMeshRenderer>();
        if (!_navAgent) {
            Debug::LogError("Magic doll dont have navMeshAgent TableID : {}", magicDollTableID);
        } else {
            _navAgent->SetSpeed(kStartSpeed);
        }
        _ownerCharacter = ownerCharacter;
        ownerCharacter.SetMagicDollCharacter(*this);
        if (_animation) _animation->Play("idle");
        LookOwner();
        if (_tableData->Grade > 1) {
            SceneObject* const gradeEffect = CharacterAddEffect(Format("fx_magicdoll_0{0}", _tableData->Grade), true);
            _particleSystems.clear();
            for (ParticleSystem* particles : Object().GetAllInChildren<ParticleSystem>()) {
                _particleSystems.emplace_back(*particles);
            }
            // The pet setting shows and hides the effect as a whole, whether its particles sit on its own object or
            // below it.
            if (gradeEffect && !_particleSystems.empty()) Obj_PetGradeEffect = gradeEffect;
            if (_tableData->BlessType == BlessTypeEnum::kBlessType_Bless)
                CharacterAddEffect("fx_magicdoll_stars", true);
        }
    } else {
        Debug::LogError("Not found magic doll table data TableID : {}", magicDollTableID);
    }
    DisableCapsuleCollider();
    FollowPetSetting();
    // The entrance belongs to a summons, not to a doll that comes into view with its owner or is made again after a
    // map change; and with the settings window it shows only while pet effects do.
    const GameSettingUI* settings = surroundings::GameSettings();
    if (showAppearEffect && (!settings || settings->_effect_Pet == 0)) CharacterAddEffect("summon_magicdoll", true);
}

void MagicDollCharacter::SetPosition(Vec3 pos) {
    SetCell(pos);
    // A model without an agent stays where it is.
    if (!_navAgent) _navAgent = Object().Get<NavMeshAgent>();
    if (!_navAgent) return;
    _navAgent->Warp(GroundBelow(pos, _cellGround).value_or(pos + Vec3(0.5f, 0, 0.5f)));
}

void MagicDollCharacter::Move(Vec3 pos) {
    if (pos == _curPos) return;
    SetCell(pos);
    if (!_navAgent) return;
    // It is sent to the cell its owner left, whose ground the owner found as it went there; that answer spares the
    // search, which off the ground is a wide one.
    if (_ownerCharacter) {
        const NavMeshData::GroundHint& owners = _ownerCharacter->CellGround();
        if (owners.point == GroundQuestion(pos) && owners.reach == kGroundReach) _cellGround = owners;
    }
    if (const auto ground = GroundBelow(pos, _cellGround)) _navAgent->SetDestination(*ground);
    if (!Object().IsActiveInHierarchy()) return;
    _walk.Stop();
    _walk = StartRoutine(Walk());
}

Routine MagicDollCharacter::Walk() {
    const auto run = [this] {
        if (_animation) _animation->Play("run");
    };
    run();
    co_await Seconds(0.1);
    run();
    if (const auto ground = GroundBelow(_curPos, _cellGround)) _navAgent->SetDestination(*ground);
    co_await Seconds(0.1);
    // At each fixed step of the walk it runs again if something else was played. The steps at which there is nothing
    // to do do not wake the routine, and as only the end of the path or a change of clip can give it something to do,
    // it is not even asked until the agent or the clip player tells of one: a crowd's dolls walk most of the time.
    const auto stepWants = [this] {
        return !_navAgent || !_navAgent->HasPath() || (_animation && !_animation->IsPlaying("run"));
    };
    while (_navAgent && _navAgent->HasPath()) {
        if (_animation && !_animation->IsPlaying("run")) _animation->Play("run");
        Animation* clips = _animation.Get();
        Wait step = UntilFixedStep(stepWants, {&_navAgent->PathChanges(), clips ? &clips->PlayChanges() : nullptr});
        co_await step;
    }
    if (_animation) _animation->Play("idle");
}

void MagicDollCharacter::SetCell(Vec3 pos) {
    _curPos = pos;
    if (_ownerCharacter) _ownerCharacter->NoteDollCell(*this, pos);
}

void MagicDollCharacter::SetMoveSpeed(float speed) {
    if (_navAgent) _navAgent->SetSpeed(speed);
}

void MagicDollCharacter::DestoryMagicDoll() {
    if (_ownerCharacter && _ownerCharacter->GetMagicDollCharacter().Get() == this) {
        _ownerCharacter->SetMagicDollCharacter(nullptr);
    }
    _ownerCharacter = nullptr;
    Object().Destroy();
}

void MagicDollCharacter::LookOwner() {
    if (!_ownerCharacter) return;
    Vec3 target = _ownerCharacter->Object().Position();
    target.y = Object().Position().y;
    if (target != Object().Position()) Object().LookAt(target);
}

SceneObject* MagicDollCharacter::CharacterAddEffect(std::string_view effectID, bool attach) {
    const EffectInfo* row = EffectInfoTable::GetPropertyFromEffectID(effectID);
    if (!_navAgent) _navAgent = Object().Get<NavMeshAgent>();
    if (!row || !_navAgent) return nullptr;
    if (!row->EffectSound.empty()) {
        SoundManager::Instance->PlaySound(row->EffectSound, GetSoundVolume());
    }
    const auto source = ResourceManager::Instance->RetrieveObject<ObjectTemplate>(row->PrefabPath);
    if (!source) return nullptr;
    SceneObject* bone = row->Bone.empty() ? nullptr : Object().Find(row->Bone);
    SceneObject* effect = nullptr;
    if (bone) {
        effect = attach ? &source->Instantiate(bone) : &source->Instantiate();
        if (!attach) effect->SetPosition(bone->Position());
    } else {
        effect = &source->Instantiate(attach ? Object().Parent() : nullptr);
        // Under the parent it stands where the doll stands.
        effect->SetPosition(Object().Position());
    }
    if (!attach) effect->SetRotation(_navAgent->Object().Rotation());
    return effect;
}

void MagicDollCharacter::DisableCapsuleCollider() {
    for (CapsuleCollider* collider : Object().GetAllInChildren<CapsuleCollider>()) collider->SetEnabled(false);
}

float MagicDollCharacter::GetSoundVolume() const {
    const WorldManager* world = WorldManager::Instance;
    const Character* own = world ? world->_playerCharacter.Get() : nullptr;
    if (!own || own == _ownerCharacter.Get()) return 1;
    const int32_t distance = WorldManager::GetDistance(own->_curPos, _curPos);
    if (distance > kEarshot) return 0;
    return std::clamp((9 - distance) * 0.125f, 0.0f, 1.0f);
}

void MagicDollCharacter::FollowPetSetting() {
    const GameSettingUI* settings = surroundings::GameSettings();
    if (!settings) return;
    settings->FollowShownPets(*this, [this] { ShowAsPetSettingSays(); });
    ShowAsPetSettingSays();
}

void MagicDollCharacter::ShowAsPetSettingSays() {
    const GameSettingUI* settings = surroundings::GameSettings();
    if (!settings || !_skinnedMeshRenderer || _skinnedMeshRenderer->IsEnabled() == settings->ShowsPets()) return;
    _skinnedMeshRenderer->SetEnabled(settings->ShowsPets());
    if (Obj_PetGradeEffect) Obj_PetGradeEffect->SetActive(settings->ShowsPets());
}

}  // namespace vosk
