// The menu buttons, their captions and sounds, and the extended menu.

#include "foundation/app/PlatformHelper.h"
#include "foundation/sound/SoundManager.h"
#include "network/Network.h"
#include "ui/hud/HudMenuButtonUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuInfoTable.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/QuestMessages.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

// The row of the menu table whose sound the extended menu plays as it opens.
constexpr int kExtendMenuSound = 4;
// Applied in BuildMenus to buttons placed in the menu row only; buttons for the other two places
// are not resized there.
constexpr Vec2 kMenuRowButtonSize{58, 62};

}  // namespace

// Turns each declared menu into a button under the parent for its place, then picks out the
// buttons that other methods reach by name. The lookups at the end search _menuButtons, so they
// have to stay after the loop that fills it. A place missing from the map makes places.at throw,
// so a new place needs an entry there.
void MainUI::BuildMenus() {
    // One slot per red dot type, sized by kRestore, which therefore has to stay the highest value:
    // a larger one would make the at() below throw. The extended menu's own dot is filled in first
    // because no declared menu supplies it.
    MenuRedDots.assign(static_cast<int>(MenuRedDotType::kRestore) + 1, {});
    MenuRedDots[static_cast<int>(MenuRedDotType::kExtendMenu)] = Dot_ExtendMenu;
    const std::unordered_map<HudMenuButton::Place, SceneObject*> places = {
        {HudMenuButton::kMenuRow, Obj_MenuRow},
        {HudMenuButton::kExtendedMenu, Grid_ExtendMenu},
        {HudMenuButton::kLeftMenu, Obj_LeftMenu}};
    for (const HudMenuButton& menu : DeclaredHudMenus()) {
        HudMenuButtonUI& button = Instantiate(Res_MenuButton, places.at(menu.place));
        // A menu that Set refuses is destroyed before it is recorded, so MenuButton later returns
        // null for its name.
        if (!button.Set(menu)) {
            button.Object().DestroyNow();
            continue;
        }
        _menuButtons.emplace_back(button);
        if (menu.place == HudMenuButton::kMenuRow) {
            // The toggle's index is read afresh for every button, since each insertion can shift
            // the toggle among its siblings.
            button.Object().SetSiblingIndex(Toggle_ExtendeMenu->Object().SiblingIndex());
            Widget::Of(button.Object())->SetSize(kMenuRowButtonSize);
        }
        if (!menu.redDot) continue;
        Ref<SceneObject>& dot = MenuRedDots.at(static_cast<int>(*menu.redDot));
        // Each type has one slot, so a second menu with the same type would silently take the dot
        // away from the first; the throw exposes the bad declaration while the HUD is being built.
        if (dot) throw std::runtime_error(fmt::format("two menus carry the red dot of {}", menu.name));
        dot = button.RedDot();
    }
    Btn_Restore = MenuButton("Btn_Restore");
    Obj_BtnSpecialAttendance = MenuButton("Obj_BtnSpecialAttendance");
    Btn_MagicDollChange = MenuButton("Btn_MagicDollChange");
    Btn_TransformChange = MenuButton("Btn_TransformChange");
    for (const Ref<HudMenuButtonUI>& button : _menuButtons) {
        if (button->Menu().label == "Label_Inventory") Label_Inventory = button->Caption();
    }
}

// Returns null when no button has the name, which includes a menu that was refused in BuildMenus.
// Callers have to allow for that, as CheckSpecialAttendance does.
SceneObject* MainUI::MenuButton(std::string_view name) const {
    for (const Ref<HudMenuButtonUI>& button : _menuButtons) {
        if (button->Menu().name == name) return &button->Object();
    }
    return nullptr;
}

void MainUI::FillCaptions() {
    // The features' menu buttons caption themselves.
    constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
        {"Label_TabQuestTitle", "Main_AssistanceTab_Quest"},
        {"Label_TabNearByTargetSearchTitle", "Main_AssistanceTab_NearTargetSearch"},
        {"Label_TabPartyTitle", "Main_AssistanceTab_Party"},
        {"SL_CreateParty", "Btn_Party_TouchCreate"},
        {"SL_Camera", "SL_Camera"},
        {"SL_QuestType", "Quest_Main_MainQuestInfo"},
        {"SL_ScenarioType", "Quest_Main_ScenarioQuestInfo"},
        {"Label_WorldBossName", "Boss_MainUI_L"},
        {"Label_WorldBossEntrance", "Boss_MainUI_B"},
        {"Label_AlertSiegeButton", "SiegeUI_Title"},
    };
    for (const auto& [name, key] : kCaptions) {
        // There is no early exit, so every label that shares a name gets the caption, and a name
        // without a label is passed over.
        for (Label* label : Object().GetAllInChildren<Label>()) {
            if (label->Object().Name() == name) label->SetText(GetText(key));
        }
    }
}

// A button without a label below it stays silent.
void MainUI::PlaySoundBtnLabelComponent(const SceneObject& button) {
    if (const Label* caption = button.GetInChildren<Label>()) PlaySoundBtnLabelComponent(*caption);
}

void MainUI::PlaySoundBtnLabelComponent(const Label& label) {
    // The sound is looked up by the text on display, so a changed caption can change the sound.
    // The string_view picks the overload that takes text, while the extended menu passes a row
    // number.
    SoundManager::Instance->PlaySoundUI(MenuInfoTable::GetSoundRes(std::string_view(label.Text())));
}

void MainUI::PlayCaptionSound(Button& button) { PlaySoundBtnLabelComponent(button.Object()); }

void MainUI::CloseExtendMenu() {
    if (Toggle_ExtendeMenu) Toggle_ExtendeMenu->SetValue(false);
}

void MainUI::OnChangeExtendMenuToggle() {
    const bool isOpen = Toggle_ExtendeMenu->Value();
    Obj_ExtendMenu->SetActive(isOpen);
    // Closing ends here: the sound and the hiding of windows belong to opening alone.
    if (!isOpen) return;
    SoundManager::Instance->PlaySoundUI(MenuInfoTable::GetSoundRes(kExtendMenuSound));
    for (const Ref<HudMenuButtonUI>& button : _menuButtons) {
        // Only menus flagged hidesUnderMenu give up their window. The window is known just as a
        // Component, hence the call of Hide by name.
        Component* window = button->Menu().hidesUnderMenu ? button->Window() : nullptr;
        if (window && window->IsActive()) window->CallByName("Hide");
    }
}

void MainUI::OnClick_Btn_Restart(Button& button) {
    // Checked before the sound and before the menu closes, so a refused player gets the toast and
    // keeps the extended menu as it was.
    if (!WorldManager::Instance->LogOutCheck()) return Toast("LeaveDeny_CombatStatus");
    PlaySoundBtnLabelComponent(button.Object());
    CloseExtendMenu();
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .text = GetText("Msg_GotoCharacterSelect"),
                                        .confirm = [] { PlatformHelper::Instance->LogOut(); }});
}

void MainUI::OnClick_BtnSpecialAttendance() { Network::Request(PacketHelper::C2S_SpecialAttendance_Send); }

}  // namespace vosk
