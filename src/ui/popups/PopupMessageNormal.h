#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The general pop-up.
class PopupMessageNormal : public Component {
    VOSK_COMPONENT(PopupMessageNormal, Component)

public:
    static inline Ref<PopupMessageNormal> Instance;

    void ShowMessagePopup(std::string_view title, std::string_view contents, std::function<void()> confirm);
};

}  // namespace vosk
