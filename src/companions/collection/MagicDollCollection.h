#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class MagicDollCollection : public Component {
    VOSK_COMPONENT(MagicDollCollection, Component)

public:
    static inline Ref<MagicDollCollection> Instance;
    void SetSerchID(int32_t id, const std::string& text) { VOSK_UNBUILT(); }
};

inline void MagicDollCollection::Declare(ClassInfo&) {}

}  // namespace vosk
