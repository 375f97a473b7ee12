#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The tax that a castle paid to its lords, round by round; a pop-up of the siege window.
class PopupSiegeTaxHistory : public Component {
    VOSK_COMPONENT(PopupSiegeTaxHistory, Component)

public:
    void Show() { VOSK_UNBUILT(); }
    void Hide() { SetActive(false); }
};

inline void PopupSiegeTaxHistory::Declare(ClassInfo&) {}

}  // namespace vosk
