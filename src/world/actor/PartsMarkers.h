#pragma once

#include "engine/scene/Component.h"

namespace vosk {

// Model templates may carry these two. The game reads neither.

class PartsBoneInfo : public Component {
    VOSK_COMPONENT(PartsBoneInfo, Component)

    std::vector<std::string> BoneNames;
    std::string rootBoneName;
};

class PartsCharacter : public Component {
    VOSK_COMPONENT(PartsCharacter, Component)
};

inline void PartsBoneInfo::Declare(ClassInfo& type) { VOSK_FIELDS(BoneNames, rootBoneName); }
inline void PartsCharacter::Declare(ClassInfo&) {}

}  // namespace vosk
