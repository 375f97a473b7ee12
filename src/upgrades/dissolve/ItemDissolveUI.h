#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemDissolveBasicUI;
class Label;
class PopupAutoFilterSettingUI;
class Toggle;

/// A second dissolve tab, which has no content of its own.
class ItemDissolvePremiumUI : public Component {
    VOSK_COMPONENT(ItemDissolvePremiumUI, Component)

public:
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

/// Turns unwanted gear into what each item's template names.
class ItemDissolveUI : public WindowUI {
    VOSK_COMPONENT(ItemDissolveUI, WindowUI)

public:
    static inline Ref<ItemDissolveUI> Instance;

    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void OnClick_Btn_Close() { Hide(); }
    void OnClick_AutoSetting();

    Ref<ItemDissolveBasicUI> itemdissolvebasicui;
    Ref<PopupAutoFilterSettingUI> popupsettingui;
    std::vector<Ref<Toggle>> Toggle_MainTab;
    Ref<Label> Label_TitleDissolution, Label_TabActiveDissolution, Label_TabDeActiveDissolution;
};

}  // namespace vosk
