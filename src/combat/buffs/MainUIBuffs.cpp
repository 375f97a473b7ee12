// The HUD answers for the player's buffs from its row of buff icons.

#include "combat/buffs/BuffListUI.h"
#include "ui/hud/MainUI.h"

namespace vosk {

int32_t MainUI::GetBuffOptionValue(OptionTypeEnum type) const {
    // Without the list the answer is 0, the same as when no active buff has the option, so callers
    // need no special case.
    return BuffListUI::Instance ? BuffListUI::Instance->GetBuffOptionValue(type) : 0;
}

bool MainUI::IsMagicDollActive() const { return BuffListUI::Instance && BuffListUI::Instance->IsMagicDollActive(); }

bool MainUI::IsTransformlActive() const { return BuffListUI::Instance && BuffListUI::Instance->IsTransformlActive(); }

BuffIconUI* MainUI::GetActiveBuffFromTableID(int32_t tableID) const {
    // The icon belongs to `BuffListUI`, which destroys it when the buff is removed, so callers
    // should ask again rather than keep the pointer.
    return BuffListUI::Instance ? BuffListUI::Instance->GetActiveBuffFromTableID(tableID) : nullptr;
}

BuffIconUI* MainUI::GetActiveBuffFromBuffType(BuffTypeEnum type) const {
    return BuffListUI::Instance ? BuffListUI::Instance->GetActiveBuffFromBuffType(type) : nullptr;
}

}  // namespace vosk
