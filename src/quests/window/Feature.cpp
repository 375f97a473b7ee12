/*
 * Registers the quest window's components and adds, in a set-up callback, the HUD menu button for
 * the window. The button table holds the address of the window's instance reference, so it can be
 * a compile-time constant before a window exists.
 */
#include "engine/scene/Registry.h"
#include "quests/window/QuestMainUI.h"
#include "quests/window/QuestSlotUI.h"
#include "quests/window/QuestSubUI.h"
#include "quests/window/QuestUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Quest",
     .place = HudMenuButton::kMenuRow,
     .order = 20,
     .icon = "Menu_Quest",
     .caption = "Btn_Main_Quest",
     .label = "Label_Quest",
     .window = &QuestUI::Instance,
     .sound = 3,
     .redDot = MenuRedDotType::kQuest},
};

}  // namespace

VOSK_FEATURE(quests_window) {
    registry.Add<QuestEventUI, QuestLevelSideTabSlotUI, QuestMainUI, QuestSlotUI, QuestSubUI, QuestUI>();
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
