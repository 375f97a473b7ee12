#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/support/Ui.h"
#include "trade/goods/ShopUI.h"

namespace vosk::test {

/// Opens the purchase box of a row of the open goods shop on its tab and sub tab, counted from 0 (-1 for a tab without
/// sub tabs), and taps the buttons of the box.
inline void OpenPurchase(Ui& ui, int mainTab, int subTab, int32_t shopID, std::initializer_list<const char*> buttons) {
    ui.Tap(fmt::format("ShopUI/Toggle_MainTab[{}]", mainTab));
    if (subTab >= 0) ui.Tap(fmt::format("ShopUI/Toggle_SubTab[{}]", subTab));
    SceneObject* slot = ShopUI::Instance->FindSlotFromShopID(shopID);
    ASSERT_NE(slot, nullptr) << shopID;
    ui.Tap(*slot);
    for (const char* button : buttons) ui.Tap(fmt::format("ShopBuyMessageBoxUI/{}", button));
}

}  // namespace vosk::test
