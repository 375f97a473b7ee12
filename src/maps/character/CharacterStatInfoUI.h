#pragma once

#include "engine/scene/Component.h"
#include "items/data/OptionInfo.h"

namespace vosk {

class CharacterStatInfoUI : public Component {
    VOSK_COMPONENT(CharacterStatInfoUI, Component)

public:
    static inline Ref<CharacterStatInfoUI> Instance;
    int32_t GetOptionPoint(OptionTypeEnum type) const {
        VOSK_UNBUILT();
        return {};
    }
    int32_t GetArmorClass(int32_t con) const {
        VOSK_UNBUILT();
        return {};
    }
    int32_t GetMagicRegist(int32_t wiz) const {
        VOSK_UNBUILT();
        return {};
    }
    void UpdateStatInfo() { VOSK_UNBUILT(); }
    int32_t GetWeightTotal() const {
        VOSK_UNBUILT();
        return {};
    }
};

inline void CharacterStatInfoUI::Declare(ClassInfo&) {}

}  // namespace vosk
