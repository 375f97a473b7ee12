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

}  // namespace vosk
