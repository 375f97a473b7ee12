#pragma once

#include "ui/hud/MenuRedDotType.h"
#include "ui/shared/RedDotGroup.h"

namespace vosk {

/// Feeds the HUD's menu dot of `kind`, which lights only while its menu button is enabled.
RedDotGroup::Feed MenuDotFeed(MenuRedDotType kind);

/// The group that feeds the menu dot of `kind`, which the HUD asks again when the server clears that dot.
/// It must last as long as the interface scene.
void ReportMenuDots(MenuRedDotType kind, const RedDotGroup& group);
/// Null when no group reports that kind.
const RedDotGroup* ReportedMenuDots(MenuRedDotType kind);

}  // namespace vosk
