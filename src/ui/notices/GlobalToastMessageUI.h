#pragma once

#include "engine/scene/Component.h"
#include "foundation/util/Hook.h"

namespace vosk {

class Label;

/// The banner for the server's announcements.
class GlobalToastMessageUI : public Component {
    VOSK_COMPONENT(GlobalToastMessageUI, Component)

public:
    static inline Ref<GlobalToastMessageUI> Instance;

    void OnCreate() override;

    /// Where else an announcement goes, declared by the features that keep it.
    static inline Hooks<const std::string&> NoticeShown;

private:
    void Recv_S2C_InGameNotice(const std::string& msg);

    Ref<SceneObject> Obj_InGameNotice;
    Ref<Label> Label_InGameNotice;
    RoutineHandle _holdTimer;
};

}  // namespace vosk
