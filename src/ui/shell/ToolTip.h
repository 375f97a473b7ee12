#pragma once

#include "ui/shell/FunctionManager.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

/// A bubble of text beside the object that it is created under: `<Template name="Res_ToolTip" file="ToolTip.xml"/>`.
class ToolTip : public WindowUI {
    VOSK_COMPONENT(ToolTip, WindowUI)

public:
    using WindowUI::Show;
    /// Shows the bubble without putting it on the window stack.
    void Show(SceneObject* Parents, std::string_view TextContents, Vec2 addSize, RepositionPvtType eReposType);
    /// With `activateCollider`, a tap on the bubble closes it.
    void Show(SceneObject* Parents, bool activateCollider, std::string_view TextContents, Vec2 addSize,
              RepositionPvtType eReposType);

    Ref<SceneObject> Obj_Parent;

private:
    Ref<Label> _label;
    Ref<Widget> _sprite;
    Ref<SceneObject> _collider;
};

}  // namespace vosk
