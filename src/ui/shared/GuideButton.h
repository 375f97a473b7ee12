#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ToolTip;

/// An info button that shows and hides its explanation: `<GuideButton info="Key"/>`. One shows at a time.
class GuideButton : public Component {
    VOSK_COMPONENT(GuideButton, Component)

public:
    void OnDisable() override { CloseToolTip(); }

private:
    void OnClick_Guide();
    void CloseToolTip();

    static inline Ref<GuideButton> _showing;

    std::string _infoKey;
    Ref<ToolTip> _toolTip;
};

}  // namespace vosk
