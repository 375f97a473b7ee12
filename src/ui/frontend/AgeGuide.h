#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Widget;

/// The age rating, which the title shows for a few seconds. Chinese has a lasting one of its own.
class AgeGuide : public Component {
    VOSK_COMPONENT(AgeGuide, Component)

public:
    /// Shows `holder`, fades `picture` in and out, and hides `holder`.
    static Routine Present(Ref<SceneObject> holder, Ref<Widget> picture);

    void OnStart() override;
    void OnDisable() override;

private:
    Ref<Widget> Widget_AgeGuide;
};

}  // namespace vosk
