#include "combat/skills/SkillRankUpUI.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(combat_skills) { registry.Add<SkillRankUpUI>(); }

}  // namespace vosk
