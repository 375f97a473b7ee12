#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// Makes its label or sprite show what another one shows: `<Label class="Mirror" mirrors="TopInfoUI/Label_HP"/>`.
/// The source is looked for by path while it is missing, so it may belong to a panel that comes later; until then the
/// mirror shows nothing.
class Mirror : public Component {
    VOSK_COMPONENT(Mirror, Component)

public:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;

private:
    SceneObject* Source();

    /// The first name is that of an active object, the rest a path below it.
    std::string _sourcePath;
    Ref<SceneObject> _source;
    double _lastSearchTime = -1e9;
    /// If there is one, it is shown exactly while the source's own flag is on.
    Ref<SceneObject> _follower;
};

}  // namespace vosk
