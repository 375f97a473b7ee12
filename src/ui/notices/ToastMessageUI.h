#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class TextList;

/// Short yellow lines that pile up and vanish together. Features usually go through `ui/shared/Messages.h`.
class ToastMessageUI : public Component {
    VOSK_COMPONENT(ToastMessageUI, Component)

public:
    static inline Ref<ToastMessageUI> Instance;

    void OnCreate() override;
    void AddToastMessage(std::string_view msg);

private:
    Ref<SceneObject> _banner;
    Ref<TextList> ToastMessageList;
    RoutineHandle _toastTimerHandle;
};

/// The same lines for news of the world around the player, such as the zone just entered. They show over the HUD and
/// under the windows, so that a window's title stays readable while they are up; refusals keep to the toast line.
class WorldToastUI : public ToastMessageUI {
    VOSK_COMPONENT(WorldToastUI, ToastMessageUI)

public:
    static inline Ref<WorldToastUI> Instance;
};

}  // namespace vosk
