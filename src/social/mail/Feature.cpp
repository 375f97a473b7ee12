/*
 * Registers the mailbox window with its row and adds its button to the extended HUD menu.
 */
#include "engine/scene/Registry.h"
#include "social/mail/MailBoxUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// The entry holds the address of the Instance reference, so it can be built before the window
// exists.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_MailBox",
     .place = HudMenuButton::kExtendedMenu,
     .order = 150,
     .icon = "Menu_Mail",
     .caption = "Btn_Main_MailBox",
     .label = "Label_MainBox",
     .window = &MailBoxUI::Instance,
     .sound = 16,
     .redDot = MenuRedDotType::kMailBox},
};

}  // namespace

VOSK_FEATURE(social_mail) {
    registry.Add<MailBoxSlotUI, MailBoxUI>();
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
