#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// Makes its label or sprite show what another one shows: `<Label class="Mirror" mirrors="TopInfoUI/Label_HP"/>`.
class Mirror : public Component {
    VOSK_COMPONENT(Mirror, Component)

public:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;

private:
    Ref<SceneObject> _source;
    /// If there is one, it is shown exactly while the source's own flag is on.
    Ref<SceneObject> _follower;
};

}  // namespace vosk
