/*
 * Registers this feature's windows, panels, slots, gacha scene scripts and follower UI, and gives
 * the HUD a table of four menu buttons. Two buttons name just a window, while the other two also
 * carry a call that opens the same windows on their last tab.
 */
#include "companions/follower/UICharacter.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/CompanionExchange.h"
#include "companions/window/GachaSceneManager.h"
#include "companions/window/MagicDollGetUI.h"
#include "companions/window/MagicDollUI.h"
#include "companions/window/TransformGetUI.h"
#include "engine/scene/Registry.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// Each window entry is the address of an Instance pointer, not its value, so the table can be
// built at compile time before a window exists. In "ShowType(4)" the number is a
// CompanionUI::TabType counted from Info = 0, which makes 4 both Exchange and Decide. The compiler
// does not check that text, so reordering the tabs means changing it here too.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_MagicDoll",
     .place = HudMenuButton::kExtendedMenu,
     .order = 10,
     .icon = "Menu_Doll",
     .caption = "Btn_Main_Pet",
     .label = "Label_Magicdoll",
     .window = &MagicDollUI::Instance,
     .redDot = MenuRedDotType::kMagicDoll},
    {.name = "Btn_Transform",
     .place = HudMenuButton::kExtendedMenu,
     .order = 20,
     .icon = "Menu_Transform",
     .caption = "Btn_Main_Transform",
     .label = "Label_Transform",
     .window = &CharacterTransformUI::Instance,
     .redDot = MenuRedDotType::kCharacterTransform},
    // The `Exchange` tab.
    {.name = "Btn_MagicDollChange",
     .place = HudMenuButton::kLeftMenu,
     .order = 50,
     .icon = "Menu_Doll",
     .caption = "Btn_Card_ReGacha",
     .label = "SL_BtnMDChange",
     .window = &MagicDollUI::Instance,
     .open = "ShowType(4)",
     .sound = 8,
     .closesMenu = false},
    // The `Decide` tab.
    {.name = "Btn_TransformChange",
     .place = HudMenuButton::kLeftMenu,
     .order = 60,
     .icon = "Menu_Transform",
     .caption = "Btn_Card_ReGacha",
     .label = "SL_BtnTFChange",
     .window = &CharacterTransformUI::Instance,
     .open = "ShowType(4)",
     .sound = 7,
     .closesMenu = false},
};

}  // namespace

VOSK_FEATURE(companions_window) {
    registry.Add<MagicDollUI, CharacterTransformUI, MagicDollGetUI, TransformGetUI>();
    registry
        .Add<CompanionCardSlot, CompanionList, CompanionInfo, CompanionSynthesis, CompanionBless, CompanionExchange>();
    registry.Add<CompanionSynthesisPlace, CompanionSynthesisSet>();
    registry.Add<CompanionGachaSlot, ActCardResult, CompanionChangeSlot, CompanionStatPreview, MagicDollChangeUI>();
    registry.Add<GachaSceneManager, gacha_scene_script>();
    registry.Add<UICharacter>();
    // The lambda needs no capture: kMenus has static storage and is still there whenever the
    // set-up runs.
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
