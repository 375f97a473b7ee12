#include "upgrades/collection/ItemCollectionUI.h"

#include "ui/hud/MainUI.h"
#include "upgrades/collection/ItemCollection.h"

namespace vosk {

void ItemCollectionUI::Declare(ClassInfo& type) { VOSK_FIELDS(_itemCollection); }

void ItemCollectionUI::SetRedDot(int tab, bool isLit) {
    if (tab < 0 || tab >= kTabCount) return;
    _redDots[tab] = isLit;
    CheckTopTab();
}

void ItemCollectionUI::CheckTopTab() const {
    constexpr MenuRedDotType kDot = MenuRedDotType::kItemCollection;
    MainUI::Instance->SetRedDot(kDot, _redDots.any() && MainUI::Instance->ExtendBtnEnableCheck(kDot));
}

}  // namespace vosk
