#pragma once

#include "engine/scene/Component.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

class Button;
class Label;
class Sprite;

/// A HUD menu button made from a feature's declaration. Every such button is served by this one handler.
class HudMenuButtonUI : public Component {
    VOSK_COMPONENT(HudMenuButtonUI, Component)

public:
    /// Takes the declaration's name, icon, caption and red dot; a button without a red dot loses its dot.
    /// False, with an error, when the window's class lacks the `open` method.
    bool Set(const HudMenuButton& menu);
    const HudMenuButton& Menu() const { return _menu; }
    const Ref<Label>& Caption() const { return _caption; }
    /// Null without a red dot.
    SceneObject* RedDot() const { return _redDot; }
    /// The window's component, when it exists.
    Component* Window() const;

private:
    void OnClick(Button& button);

    HudMenuButton _menu;
    Ref<Sprite> _icon;
    Ref<Label> _caption;
    Ref<SceneObject> _redDot;
};

}  // namespace vosk
