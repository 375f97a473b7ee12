#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class PopupSiegeTeleportMap : public Component {
    VOSK_COMPONENT(PopupSiegeTeleportMap, Component)

public:
    static inline Ref<PopupSiegeTeleportMap> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { SetActive(false); }
    void SiegeMapSetting(bool entered) { VOSK_UNBUILT(); }
};

inline void PopupSiegeTeleportMap::Declare(ClassInfo&) {}

}  // namespace vosk
