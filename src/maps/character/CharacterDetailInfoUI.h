#pragma once

#include "engine/scene/Component.h"
#include "items/data/OptionInfo.h"

namespace vosk {

class Label;

/// Every stat option of the player, beside the stat panel.
class CharacterDetailInfoUI : public Component {
    VOSK_COMPONENT(CharacterDetailInfoUI, Component)

public:
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
    void UpdateStatAll() { VOSK_UNBUILT(); }
    /// The value of that option's row, or null.
    Label* GetOptionLabel(OptionTypeEnum type) const {
        VOSK_UNBUILT();
        return nullptr;
    }
};

inline void CharacterDetailInfoUI::Declare(ClassInfo&) {}

}  // namespace vosk
