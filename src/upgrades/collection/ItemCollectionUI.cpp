#include "upgrades/collection/ItemCollectionUI.h"

#include "ui/hud/MenuRedDots.h"
#include "upgrades/collection/ItemCollection.h"

namespace vosk {

void ItemCollectionUI::Declare(ClassInfo& type) { VOSK_FIELDS(_itemCollection); }

ItemCollectionUI::ItemCollectionUI() : _redDots(kTabCount, MenuDotFeed(MenuRedDotType::kItemCollection)) {}

}  // namespace vosk
