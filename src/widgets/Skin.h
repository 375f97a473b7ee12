#pragma once

#include "widgets/Pointer.h"
#include "widgets/Widget.h"

namespace vosk {

class Label;
struct SkinStyle;

/// Gives the sprite of a button or a toggle the look of its state, from a style of Theme.xml.
/// It leaves a sprite alone that the layout or the game has chosen, and dims it when pressed.
class Skin : public Component, public PointerListener {
    VOSK_COMPONENT(Skin, Component)

public:
    /// Shows the present state, if the object has a skin.
    static void Refresh(const SceneObject& object);
    /// How the game plays the sound of a click, which a style or the `sound` attribute names.
    static void SetSoundPlayer(std::function<void(const std::string& sound)> play);

    /// Changes the sprites; size and label stay. Throws for a style that the theme lacks.
    void SetStyle(std::string_view name);

    void OnBuild() override;
    void OnEnable() override { Show(); }
    void OnPress(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
    void OnClick(const PointerEvent&) override;

private:
    void Show();
    void SetSound(std::string_view sound) { _sound = sound; }

    const SkinStyle* _style = nullptr;
    std::optional<std::string> _sound;
    /// The sprite that it set last.
    std::string _shown;
    Ref<Label> _label;
    bool _isPressed = false;
};

}  // namespace vosk
