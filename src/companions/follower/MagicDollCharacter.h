#pragma once

#include <vector>

#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Component.h"

namespace vosk {

class Animation;
class Character;
class NavMeshAgent;
class ParticleSystem;
class SkinnedMeshRenderer;
struct MagicDollTableData;

/// The summoned doll that walks beside its owner. It is no actor of the world: it holds no cell and takes no taps.
class MagicDollCharacter : public Component {
    VOSK_COMPONENT(MagicDollCharacter, Component)

public:
    void SetMagicDoll(int32_t magicDollTableID, Character& ownerCharacter, bool showAppearEffect);
    /// Sets it down on a cell at once: on the ground in its middle when there is ground within reach.
    void SetPosition(Vec3 pos);
    /// Sends it walking towards a cell, in place of any walk under way; the cell it was already sent to starts nothing.
    void Move(Vec3 pos);
    void SetMoveSpeed(float speed);
    void DestoryMagicDoll();
    void LookOwner();
    /// Null when the effect, its template or the doll's agent is missing.
    SceneObject* CharacterAddEffect(std::string_view effectID, bool attach);
    void DisableCapsuleCollider();
    /// 1 beside the player's own actor, fading to nothing 9 cells from the player.
    float GetSoundVolume() const;

    /// The cell it was last set down on or sent to.
    Vec3 CurPos() const { return _curPos; }
    const MagicDollTableData* TableData() const { return _tableData; }
    Character* Owner() const { return _ownerCharacter; }
    /// The object of the grade effect, or null.
    SceneObject* GradeEffect() const { return Obj_PetGradeEffect; }

private:
    /// Keeps the cell and tells the owner of it.
    void SetCell(Vec3 pos);
    Routine Walk();
    /// Shows the body and the grade effect exactly when the settings show pets, and keeps them so as it changes.
    void FollowPetSetting();
    void ShowAsPetSettingSays();

    Ref<Character> _ownerCharacter;
    const MagicDollTableData* _tableData = nullptr;
    Ref<NavMeshAgent> _navAgent;
    Ref<Animation> _animation;
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;
    std::vector<Ref<ParticleSystem>> _particleSystems;
    Ref<SceneObject> Obj_PetGradeEffect;
    /// The one walk under way: a send ends the walk before it.
    RoutineHandle _walk;
    Vec3 _curPos{0};
    /// Where the ground below its cells was found last; it only spares searches.
    NavMeshData::GroundHint _cellGround;
};

inline void MagicDollCharacter::Declare(ClassInfo&) {}

}  // namespace vosk
