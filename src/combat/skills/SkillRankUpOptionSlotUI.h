#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;

/// One line of the promotion's comparison: a value before and after.
class SkillRankUpOptionSlotUI : public Component {
    VOSK_COMPONENT(SkillRankUpOptionSlotUI, Component)

public:
    void SetSlot(std::string_view name, std::string_view current, std::string_view next);
    /// Empties the line.
    void SetClear() { SetSlot("", "", ""); }

    Ref<Label> Label_OptionName, Label_OptionCurrentValue, Label_OptionAdvancedValue;
};

}  // namespace vosk
