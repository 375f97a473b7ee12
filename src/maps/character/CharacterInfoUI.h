/*
 * Declares the window that holds the three panels and picks one by tab; its panels are public, so
 * other code can reach them through Instance.
 */
#pragma once

#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class CharacterStatInfoUI;
class ItemEquipInfoUI;
class Toggle;

/// The character window: equipment, accessories and stats.
class CharacterInfoUI : public WindowUI {
    VOSK_COMPONENT(CharacterInfoUI, WindowUI)

public:
    static inline Ref<CharacterInfoUI> Instance;

    void OnCreate() override;
    /// Opens on the equipment.
    void Show() override;
    void ShowStatInfo();
    void Hide() override;
    void OnCloseButtonClick() { Hide(); }
    void UpdateStatInfoUI();

    Ref<ItemEquipInfoUI> _itemEquipInfoUI, _accessoryInfoUI;
    Ref<CharacterStatInfoUI> _statInfoUI;

private:
    // ShowTab compares these with the number the tab bar reports, so their order has to match that
    // of Toggle_Tabs.
    enum Tab { kEquipment, kAccessories, kStats };

    void Open(Tab tab);
    void OnChangeTab() { _tabs.OnChange(); }
    void ShowTab(int tab);
    void OnClickEnchant();

    TabBar _tabs;

    std::vector<Ref<Toggle>> Toggle_Tabs;
    Ref<SceneObject> Obj_RedDot_Bonus;
};

}  // namespace vosk
