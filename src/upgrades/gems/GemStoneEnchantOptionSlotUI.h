#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;

/// One line of an enchant preview: an option's name, its value now and after the enchant. The gem and the item
/// enchant windows both fill their previews with it.
class GemStoneEnchantOptionSlotUI : public Component {
    VOSK_COMPONENT(GemStoneEnchantOptionSlotUI, Component)

public:
    static constexpr Color kChangedColor = Color::FromRgba(0xc8ff7bff);
    static constexpr Color kSameColor = Color::FromRgba(0xffffffff);

    /// The next value is white when it equals the current one and light green when it differs; the arrow shows only
    /// when there is a current value.
    void Set(std::string_view optionName, std::string_view currentValue, std::string_view nextValue);

    Ref<Label> Label_OptionName, Label_CurrentValue, Label_NextValue;
    Ref<SceneObject> Obj_Arrow;
};

}  // namespace vosk
