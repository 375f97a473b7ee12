#pragma once

#include <span>

#include "ui/shell/WindowUI.h"
#include "wire/MagicDollInfo.h"
#include "wire/MagicDollTempInfo.h"

namespace vosk {

/// Shows what a draw, a synthesis or a re-roll of dolls or cards gave.
class CompanionGetUI : public WindowUI {
    VOSK_COMPONENT(CompanionGetUI, WindowUI)

public:
    using Stacks = std::span<const MagicDollInfo>;
    using Draws = std::span<const MagicDollTempInfo>;

    void Show_Get_RandomBox_UseItem(int32_t itemTID, Stacks stacks, Draws draws) { VOSK_UNBUILT(); }
    void Show_Get_RandomBox_ShopBuy(int32_t shopItemTID, Stacks stacks, Draws draws) { VOSK_UNBUILT(); }
    void Show_Get_Synthesis(uint8_t synthesisGrade, Stacks stacks, Draws draws) { VOSK_UNBUILT(); }
    void Show_Get_Temp_Change(const MagicDollTempInfo& draw) { VOSK_UNBUILT(); }
};

inline void CompanionGetUI::Declare(ClassInfo&) {}

}  // namespace vosk
