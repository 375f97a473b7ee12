/*
 * Builds and swaps an actor's body, and creates the doll that accompanies it.
 * `SetActiveTransformID` leads the swap: it destroys the old model with everything hung on it,
 * builds the new one, then finds the bones again and restores collider, outline, target ring and
 * grade effect. The order matters, because bones are found by name below the actor and an old
 * model still in place could answer first. The doll is tracked apart from the model, by a
 * reference and its last cell.
 */
#include "companions/data/CompanionTables.h"
#include "companions/follower/MagicDollCharacter.h"
#include "engine/animation/Animation.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/GlobalTable.h"
#include "world/actor/Character.h"
#include "world/actor/NicknameUI.h"
#include "world/actor/Surroundings.h"
#include "world/manager/WorldManager.h"
#include "world/player/CharacterTable.h"

namespace vosk {
namespace {

constexpr std::string_view kTargetRing = "TargetSelect_Effect";
constexpr int kFirstGradeWithEffect = 3;
/// A doll is dropped onto the ground from this height.
constexpr float kDollHeight = 10;

void AppendOnce(std::vector<MaterialPtr>& materials, const MaterialPtr& extra) {
    if (!extra) return;
    // Compared by shader, since what gets added is a copy and never the same pointer as `extra`. A
    // second pass over the same renderer therefore adds nothing.
    const auto isCopy = [&](const MaterialPtr& material) { return material->GetShader() == extra->GetShader(); };
    if (std::ranges::none_of(materials, isCopy)) materials.push_back(std::make_shared<Material>(*extra));
}

}  // namespace

// Tries two bone names and ends with the actor itself, so `HitBone` can be used on models without
// either. The kept top bone is dropped too, as it belonged to the previous model.
void Character::FindHitBone() {
    HitBone = Object().Find("fx_spawn_body");
    if (!HitBone) HitBone = Object().Find("Hit");
    if (!HitBone) HitBone = Object();
    _topBone = nullptr;
}

SceneObject* Character::TopBone() {
    // A kept bone counts only while it is still below this actor. A failed search leaves null
    // behind, so the next call searches again.
    if (SceneObject* kept = _topBone.Get(); kept && kept->IsWithin(Object())) {
        kept->AskAgain();
        return kept;
    }
    SceneObject* found = Object().Find("ui_top");
    _topBone = found;
    return found;
}

void Character::SetActiveTransformID(int32_t transformID) {
    // Without a record the ID is not stored, so a later call with the same ID still builds the
    // model.
    if (transformID == _transformTableID || !_characterMoveInfo) return;
    _transformTableID = transformID;
    _transformTableData = nullptr;

    // The ring hangs on a bone of the model that is about to go.
    const Ref<SceneObject> ring = Object().Find(kTargetRing);
    // Noted now, because the loop below destroys the ring and the reference can no longer tell.
    const bool wasTargeted = static_cast<bool>(ring);
    for (const Ref<SceneObject>& part : {ring, Obj_TransformEffect, Obj_Character}) {
        if (part) part->DestroyNow();
    }
    if (_collider) _collider->Remove();

    // The hit bone is searched even when building fails; otherwise it would still refer to the
    // model just destroyed.
    const bool isBuilt = BuildModel();
    FindHitBone();
    if (!isBuilt) return;
    TakeModelCollider();
    if (IsOwnActor()) AddOutline();
    if (_nicknameUI) _nicknameUI->UpdateTopBone();
    // The world still refers to the destroyed ring, so it is given the new one.
    if (wasTargeted) WorldManager::Instance->_targetEffect = CharacterAddEffect(kTargetRing, true);
    // For a positive ID a successful build guarantees the row. Grade 3 looks up
    // "TransformEffect_Grade3"; grades 1 and 2 get no effect.
    if (transformID > 0 && _transformTableData->Grade >= kFirstGradeWithEffect) {
        const auto* effect =
            GlobalTable::GetProperty("TransformEffect_Grade" + std::to_string(_transformTableData->Grade));
        if (effect) Obj_TransformEffect = CharacterAddEffect(effect->StringNote, true);
    }
}

bool Character::BuildModel() {
    const CharacterTableData* classRow = CharacterTable::GetProperty(_characterMoveInfo->characterTableID);
    if (!classRow) {
        // The next record tries again, as it may name a class that is known.
        _transformTableID = kNoModelYet;
        return false;
    }
    const bool isTransformed = _transformTableID > 0;
    // An actor in its normal look has a row as well, that of its class. Only a transformed one
    // needs it to build, so after a success in the normal look the pointer may still be null.
    _transformTableData =
        TransformTable::GetProperty(isTransformed ? _transformTableID : classRow->Default_TransformTID);
    if (isTransformed && !_transformTableData) return false;

    const std::string name = isTransformed ? _transformTableData->GetResPath(classRow->ID) : classRow->DataCode;
    Obj_Character = surroundings::CopyTemplate(ResourceManager::CharacterPath() + name, &Object());
    if (!Obj_Character) return false;
    Obj_Character->SetLayerRecursively(Object().Layer());
    SetAnimation(Obj_Character->Get<Animation>());
    // The actor's own agent moves the model.
    if (auto* agent = Obj_Character->Get<NavMeshAgent>()) agent->SetEnabled(false);
    // A dead player whose transformation ends stays down.
    if (IsDead() && _currentState) PlayAnimation(CharacterAnimationName::Dead);
    return true;
}

void Character::TakeModelCollider() {
    auto* shape = Obj_Character->GetInChildren<CapsuleCollider>();
    if (!shape) return;
    // The model's capsule serves only as a pattern. Its measures go to a trigger on the actor
    // itself, which is the one that `DisableCapsuleCollider` later switches off.
    shape->SetEnabled(false);
    _collider = Object().GetOrAdd<CapsuleCollider>();
    _collider->isTrigger = true;
    _collider->center = shape->center;
    _collider->radius = shape->radius;
    _collider->height = shape->height;
    // The own actor never gets an active collider here, and a body that changes its look while
    // dead does not get its collider back.
    _collider->SetEnabled(!IsOwnActor() && !IsDead());
}

CapsuleCollider* Character::collider() const { return _collider; }

void Character::DisableCapsuleCollider() {
    if (!_collider) _collider = Object().Get<CapsuleCollider>();
    if (_collider) _collider->SetEnabled(false);
}

void Character::AddOutline() {
    for (MeshRenderer* renderer : Obj_Character->GetAllInChildren<MeshRenderer>()) {
        const std::string& name = renderer->Object().Name();
        std::vector<MaterialPtr> materials = renderer->SharedMaterials();
        // Effects and arrows that are part of the model get no outline.
        if (materials.empty() || name.find("fx_") != name.npos || AssetKey(name).find("arrow") != name.npos) continue;
        AppendOnce(materials, WorldManager::Instance->_outLineMaskMaterial);
        AppendOnce(materials, WorldManager::Instance->_outLineFillMaterial);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void Character::CreateMagicDoll() {
    if (_characterMoveInfo) CreateMagicDoll(_characterMoveInfo->magicDoll, false);
}

// Null when the table has no such doll or its model cannot be copied; the doll the actor already
// has then stays.
MagicDollCharacter* Character::CreateMagicDoll(int32_t tableID, bool withEffect) {
    const MagicDollTableData* row = MagicDollTable::GetProperty(tableID);
    SceneObject* model = row ? surroundings::CopyTemplate(ResourceManager::MagicDollPath() + row->PrefabRes) : nullptr;
    if (!model) return nullptr;
    // The doll starts on a cell that can be walked on near the actor. `SetPosition` on the model
    // takes the world point, on the doll the cell.
    const Vec3 cell = Cell::Of(WorldManager::Instance->GettTargetInsideMoveablePosition(_curPos)).AtHeight(kDollHeight);
    model->SetPosition(surroundings::CellPoint(cell));
    auto& doll = model->Add<MagicDollCharacter>();
    // Registered before it gets its cell, as `NoteDollCell` ignores any doll but the registered
    // one. This also removes the previous doll.
    SetMagicDollCharacter(doll);
    doll.SetMagicDoll(row->ID, *this, withEffect);
    doll.SetPosition(cell);
    model->SetLocalScale(Vec3(row->Scale));
    return &doll;
}

void Character::SetMagicDollCharacter(Ref<MagicDollCharacter> doll) {
    // Setting the same doll again must not destroy it. Passing null only forgets the doll and
    // leaves `_dollCell` at its last value.
    if (doll && _dollCharacter && _dollCharacter.Get() != doll.Get()) _dollCharacter->DestoryMagicDoll();
    _dollCharacter = doll;
    if (_dollCharacter) _dollCell = _dollCharacter->CurPos();
}

void Character::NoteDollCell(const MagicDollCharacter& doll, Vec3 cell) {
    if (_dollCharacter.Get() == &doll) _dollCell = cell;
}

void Character::RemoveMagicDoll() {
    if (_dollCharacter) _dollCharacter->Object().Destroy();
    _dollCharacter = nullptr;
}

}  // namespace vosk
