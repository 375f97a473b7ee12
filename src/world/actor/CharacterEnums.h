#pragma once

#include <cstdint>
#include <string_view>

namespace vosk {

/// Every player is a `kPlayer`, the own one and the others; `kOtherPlayer` is never assigned.
enum class CharacterTypeEnum : int32_t { kPlayer, kOtherPlayer, kMonster, kNPC };

/// `eHide` and `eShow` leave the actor without a state.
enum class CharacterStateType : int32_t {
    eIdle,
    eMove,
    eAttack,
    eSkill,
    eDamaged,
    eDead,
    eHide,
    eShow,
    eStun,
    eSetDead,
    eAppear,
};

/// The names of the clips on actor models.
struct CharacterAnimationName {
    static constexpr std::string_view Run = "run", Walk = "walk", Dash = "dash", Idle = "idle", Appear = "appear";
    static constexpr std::string_view Die = "die", Dead = "dead", Damaged = "damage", Down = "down";
    static constexpr std::string_view BaseAttack1 = "attack", BaseAttack2 = "attack2", BaseAttack3 = "attack3",
                                      BaseAttack4 = "attack4";
    static constexpr std::string_view Stand = "stand", Stand1 = "stand1";
    static constexpr std::string_view Skill = "skill", Skill1 = "skill1", Skill2 = "skill2", Skill3 = "skill3",
                                      Skill4 = "skill4", Skill5 = "skill5", Skill6 = "skill6";
    static constexpr std::string_view Stun = "stun", Avoid = "avoid", Raise = "raise";
};

}  // namespace vosk
