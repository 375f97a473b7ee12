#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class CharacterTransformCollection : public Component {
    VOSK_COMPONENT(CharacterTransformCollection, Component)

public:
    static inline Ref<CharacterTransformCollection> Instance;
    void SetSerchID(int32_t id, const std::string& text) { VOSK_UNBUILT(); }
};

inline void CharacterTransformCollection::Declare(ClassInfo&) {}

}  // namespace vosk
