#pragma once

#include "engine/scene/Component.h"

namespace vosk {

struct LightUserCharacterInfo;

/// The account's characters, and the way into the game.
class CharacterSelectUI : public Component {
    VOSK_COMPONENT(CharacterSelectUI, Component)

public:
    static inline Ref<CharacterSelectUI> Instance;

    void ClearCharacterInfoList();
    void AddCharacterInfo(const LightUserCharacterInfo& character);

    int chrSlot = 0;
};

}  // namespace vosk
