#pragma once

#include "combat/skills/ClientSkillInfo.h"
#include "combat/skills/SkillInven.h"
#include "tests/world/actor/ActorFixture.h"
#include "wire/SkillMessages.h"

namespace vosk::test {

/// The player's knight beside a slime, facing a scripted game server, with the sample game's skills.
class SkillsFixture : public ActorFixture {
protected:
    // Knight skills: an attack of range 1 with its own cool-down, its next step, a buff on oneself, an attack around
    // oneself without a range, a buff of one step, and a heal that every class has.
    static constexpr int32_t kStrike = 100101, kStrike2 = 100102, kGuard = 100201, kWhirlwind = 100301,
                             kWarCry = 100401, kFirstAid = 400101;

    void SetUp() override;

    /// Sends the list of learned skills, each ready.
    void Learned(std::initializer_list<int32_t> skillTIDs);
    static ClientSkillInfo& Skill(int32_t skillTID) { return *SkillInven::Instance->GetSkill(skillTID); }
    static CharacterStatsInfo& Stats();
    /// The toasts since the last call.
    std::string TakeToasts();
};

}  // namespace vosk::test
