#include "combat/skills/SkillInven.h"

#include "combat/skills/ClientSkillInfo.h"

namespace vosk {

void SkillInven::Declare(ClassInfo&) {}

void SkillInven::OnStart() {}

void SkillInven::OnUpdate() {}

std::shared_ptr<ClientSkillInfo> SkillInven::GetSkill(int32_t skillTID) const {
    VOSK_UNBUILT();
    return nullptr;
}

std::shared_ptr<ClientSkillInfo> SkillInven::GetLearnSkill(int32_t skillTID) const {
    VOSK_UNBUILT();
    return nullptr;
}

void SkillInven::Send_C2S_Skill_List() { VOSK_UNBUILT(); }

float ClientSkillInfo::GetCoolTimeAmount() const {
    VOSK_UNBUILT();
    return 0;
}

}  // namespace vosk
