/*
 * Turns the state of a button or toggle into the look of its sprite and caption. Styles are read
 * from Theme.xml at the first lookup and kept in a shared map that the skins point into. OnBuild
 * settles style, size and caption before its first Show; afterwards a press, a release, enabling,
 * a new style or Refresh leads back to Show, which works out the whole look anew from the current
 * state. OnClick stands apart and plays the sound.
 */
#include "widgets/Skin.h"

#include "engine/scene/Layouts.h"
#include "engine/text/Xml.h"
#include "platform/RunState.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace vosk {

struct SkinStyle {
    std::string normal, pressed, disabled, on, label, sound;
    Vec2 minSize{0};
    Edges padding;
    /// The caption's colours in a toggle.
    std::optional<Color> offColor, onColor;
};

namespace {

constexpr float kPressedFade = 0.7f, kDisabledFade = 0.55f;

RunState<std::map<std::string, SkinStyle, std::less<>>> styles;
RunState<std::function<void(const std::string&)>> soundPlayer;

SkinStyle ReadStyle(const XmlNode& node, const XmlNode& theme) {
    const auto color = [&](std::string_view name) {
        return node.Find(name) ? std::optional(Parsed<Color>(node.Get(name))) : std::nullopt;
    };
    return {.normal = std::string(node.Get("normal")),
            .pressed = std::string(node.Get("pressed")),
            .disabled = std::string(node.Get("disabled")),
            .on = std::string(node.Get("on")),
            .label = std::string(node.Get("label")),
            .sound = std::string(node.Get("sound", theme.Get("sound"))),
            .minSize = Parsed<Vec2>(node.Get("minSize", "0")),
            .padding = Parsed<Edges>(node.Get("padding", "0")),
            .offColor = color("offColor"),
            .onColor = color("onColor")};
}

// Fills the map at the first lookup that has a layout source; while the map is empty, the next
// lookup tries again. A skin keeps the address of the result, which holds because a std::map does
// not move its entries when others are added.
const SkinStyle& StyleNamed(std::string_view name) {
    if (styles->empty() && Layouts::CurrentSource()) {
        const XmlNode theme = ParseXml(Layouts::CurrentSource()("Theme.xml").value_or("<Theme/>"), "Theme.xml");
        // Of two styles with the same name the first stays, as emplace does not overwrite.
        for (const XmlNode& node : theme.children) styles->emplace(node.Get("name"), ReadStyle(node, theme));
    }
    const auto found = styles->find(name);
    if (found == styles->end()) throw std::invalid_argument(fmt::format("the theme has no style '{}'", name));
    return found->second;
}

}  // namespace

void Skin::Declare(ClassInfo& type) {
    type.Requires<Sprite>();
    type.Attribute("style", &Skin::SetStyle);
    type.Attribute("sound", &Skin::SetSound);
    type.State(&Skin::_style);
    type.State(&Skin::_sound);
    type.State(&Skin::_shown);
    type.State(&Skin::_label);
}

void Skin::Refresh(const SceneObject& object) {
    if (Skin* skin = object.Get<Skin>()) skin->Show();
}

void Skin::SetSoundPlayer(std::function<void(const std::string&)> play) { *soundPlayer = std::move(play); }

void Skin::SetStyle(std::string_view name) {
    _style = &StyleNamed(name);
    // OnBuild ends with its own Show, so a style set before creation need not be shown here.
    if (IsCreated()) Show();
}

void Skin::OnBuild() {
    if (!_style) SetStyle("normal");
    Widget& widget = *Widget::Of(Object());
    Placement& placement = widget.EditPlacement();
    for (int axis = 0; axis < 2; ++axis) {
        // Zero counts as not set, axis by axis: a layout size of 0 by 40 with a style of 120 by 60
        // gives 120 by 40.
        if (placement.minSize[axis] == 0) placement.minSize[axis] = _style->minSize[axis];
    }
    if (widget.GetArrangement().padding == Edges{}) widget.EditArrangement().padding = _style->padding;
    for (const SceneObject* child : Object().Children()) {
        if (child->Tag() == "Caption") _label = child->Get<Label>();
    }
    if (_label && !_style->label.empty()) _label->ReadStyle(_style->label);
    Show();
}

void Skin::Show() {
    Sprite* sprite = Object().Get<Sprite>();
    if (!_style || !sprite) return;
    const Button* button = Object().Get<Button>();
    const Toggle* toggle = Object().Get<Toggle>();
    const bool isEnabled = (!button && !toggle) || (button && button->IsEnabled()) || (toggle && toggle->IsEnabled());
    const bool isOn = toggle && toggle->Value();
    const std::string& resting = isOn && !_style->on.empty() ? _style->on : _style->normal;
    // Disabled goes before pressed, so a control switched off while it is held shows the disabled
    // look.
    const std::string& special = isEnabled ? _style->pressed : _style->disabled;
    const bool isSpecial = !isEnabled || _isPressed;
    // _shown starts out empty, so a sprite without a name is taken over, while one named by the
    // layout or the game differs from it and keeps its name.
    const bool ownsSprite = sprite->SpriteName() == _shown;
    const bool hasSpecialSprite = ownsSprite && !special.empty();
    if (ownsSprite) sprite->SetSpriteName(_shown = isSpecial && hasSpecialSprite ? special : resting);

    // Fading stands in for a missing special sprite: 1 at rest or with a special sprite, else 0.7
    // when pressed and 0.55 when disabled.
    sprite->SetFade(!isSpecial || hasSpecialSprite ? 1 : isEnabled ? kPressedFade : kDisabledFade);
    if (!_label) return;
    // A disabled sprite from the style is drawn unfaded, so the caption gets the fade instead.
    _label->SetFade(!isEnabled && hasSpecialSprite ? kDisabledFade : 1);
    if (const auto& color = isOn ? _style->onColor : _style->offColor; color && toggle) _label->SetColor(*color);
}

void Skin::OnPress(const PointerEvent&) {
    _isPressed = true;
    Show();
}

void Skin::OnRelease(const PointerEvent&) {
    _isPressed = false;
    Show();
}

void Skin::OnClick(const PointerEvent&) {
    const auto works = [](const Component* control) { return control && control->IsEnabled(); };
    // An empty sound attribute still overrides the style's sound and so silences the click.
    const std::string& sound = _sound ? *_sound : _style->sound;
    if (*soundPlayer && !sound.empty() && (works(Object().Get<Button>()) || works(Object().Get<Toggle>()))) {
        (*soundPlayer)(sound);
    }
}

}  // namespace vosk
