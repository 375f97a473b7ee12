/*
 * Writes one preview row's three texts and derives the colour and the arrow from them.
 */
#include "upgrades/gems/GemStoneEnchantOptionSlotUI.h"

#include "widgets/Label.h"

namespace vosk {

void GemStoneEnchantOptionSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_OptionName, Label_CurrentValue, Label_NextValue, Obj_Arrow);
}

void GemStoneEnchantOptionSlotUI::Set(std::string_view optionName, std::string_view currentValue,
                                      std::string_view nextValue) {
    Label_OptionName->SetText(optionName);
    Label_CurrentValue->SetText(currentValue);
    Label_NextValue->SetText(nextValue);
    // The formatted texts are compared, not the numbers behind them, so values that print alike
    // count as unchanged.
    Label_NextValue->SetColor(currentValue == nextValue ? kSameColor : kChangedColor);
    Obj_Arrow->SetActive(!currentValue.empty());
}

}  // namespace vosk
