/*
 * Writes one comparison line's three strings into their labels exactly as given, so the caller
 * does the formatting and empty strings blank the line.
 */
#include "combat/skills/SkillRankUpOptionSlotUI.h"

#include "widgets/Label.h"

namespace vosk {

void SkillRankUpOptionSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_OptionName, Label_OptionCurrentValue, Label_OptionAdvancedValue);
}

void SkillRankUpOptionSlotUI::SetSlot(std::string_view name, std::string_view current, std::string_view next) {
    Label_OptionName->SetText(name);
    Label_OptionCurrentValue->SetText(current);
    Label_OptionAdvancedValue->SetText(next);
}

}  // namespace vosk
