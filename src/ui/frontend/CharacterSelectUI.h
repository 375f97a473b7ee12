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
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
    bool IsBlocking() const {
        VOSK_UNBUILT();
        return {};
    }
    bool HasCharacters() const {
        VOSK_UNBUILT();
        return {};
    }
};

}  // namespace vosk
