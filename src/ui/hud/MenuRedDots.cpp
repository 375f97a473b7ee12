/*
 * Links groups of red dots to the HUD's menu dots in both directions: a feed pushes a state to the
 * HUD, and a table of pointers, one per kind, leads back to the group.
 */
#include "ui/hud/MenuRedDots.h"

#include <array>

#include "platform/RunState.h"
#include "ui/hud/MainUI.h"

namespace vosk {
namespace {

// kRestore must stay the last enumerator, because it sets the size: its value is 16, which gives
// 17 slots.
RunState<std::array<const RedDotGroup*, static_cast<size_t>(MenuRedDotType::kRestore) + 1>> g_reporters;

}  // namespace

RedDotGroup::Feed MenuDotFeed(MenuRedDotType kind) {
    return [kind](bool isLit) {
        // The HUD is looked up on each call, so a feed may be made before the HUD exists; reports
        // without one are dropped.
        MainUI* hud = MainUI::Instance;
        if (hud) hud->SetRedDot(kind, isLit && hud->ExtendBtnEnableCheck(kind));
    };
}

void ReportMenuDots(MenuRedDotType kind, const RedDotGroup& group) {
    // Only the address is kept, and a second report for a kind replaces the first.
    g_reporters->at(static_cast<size_t>(kind)) = &group;
}

const RedDotGroup* ReportedMenuDots(MenuRedDotType kind) {
    const size_t index = static_cast<size_t>(kind);
    return index < g_reporters->size() ? (*g_reporters)[index] : nullptr;
}

}  // namespace vosk
