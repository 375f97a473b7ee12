/*
 * Runs one panel in two modes, experience and items, chosen by the tab. Red dots live in two
 * places that change together: the sprites on the tabs and the group that feeds the menu's dot.
 * OnCreate calls the panel's AddPacket, and OnStart its SendPacket afterwards.
 */
#include "quests/restore/RestoreUI.h"

#include "quests/restore/ExpRestoreUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuRedDots.h"
#include "widgets/Toggle.h"

namespace vosk {

void RestoreUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggles_Tab, _expRestoreUI, Sprite_RedDots);
    VOSK_METHODS(OnClick_Btn_Close, OnChangeTab);
}

// The enum starts at 0, so the last dot plus one is the number of dots, 2.
RestoreUI::RestoreUI() : _tabDots(kRestoreItem_RedDot + 1, MenuDotFeed(MenuRedDotType::kRestore)) {}

void RestoreUI::OnCreate() {
    Instance = this;
    ReportMenuDots(MenuRedDotType::kRestore, _tabDots);
    SetActive(false);
    for (const Ref<Widget>& dot : Sprite_RedDots) dot->SetActive(false);
    _tabs.Bind(Toggles_Tab, [this](int tab) { ShowTab(tab); });
    _expRestoreUI->AddPacket();
}

void RestoreUI::OnStart() { _expRestoreUI->SendPacket(); }

void RestoreUI::Show() {
    WindowUI::Show();
    // Dot values double as tab indexes: this opens tab 0, the experience tab.
    _tabs.Open(kRestoreExp_RedDot);
    if (MainUI::Instance) BeginFullScreen();
}

void RestoreUI::Hide() {
    WindowUI::Hide();
    if (MainUI::Instance) EndFullScreen();
}

void RestoreUI::ShowTab(int tab) {
    if (tab == 0) _expRestoreUI->Show(ExpRestoreUI::EXP_RESTORE);
    if (tab == 1) _expRestoreUI->Show(ExpRestoreUI::ITEM_RESTORE);
}

void RestoreUI::ShowRedDot(RestoreUI_RedDot dot) {
    if (dot < 0 || dot >= std::ssize(Sprite_RedDots)) return;
    Sprite_RedDots[dot]->SetActive(true);
    _tabDots.Show(dot);
}

void RestoreUI::HideRedDot(RestoreUI_RedDot dot) {
    if (dot < 0 || dot >= std::ssize(Sprite_RedDots)) return;
    Sprite_RedDots[dot]->SetActive(false);
    _tabDots.Hide(dot);
}

}  // namespace vosk
