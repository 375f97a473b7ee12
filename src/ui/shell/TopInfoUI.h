#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/WindowStack.h"

namespace vosk {

class Label;
class Panel;
class Sprite;
class WindowUI;

/// The top bar's entry points. It holds the window stack and the screen state, and decides what the back key does;
/// what the bar shows of the player, the party's currencies and the guild is drawn by `TopBarUI` in `ui/topbar`,
/// which the layout makes, and which answers the virtual methods below.
class TopInfoUI : public Component {
    VOSK_COMPONENT(TopInfoUI, Component)

public:
    enum State { kStateNone, kServerSelectUI, kCharacterSelectUI, kCreateCharacterUI, kMainUI };

    /// Depths of the currency strip: above a full-screen window, or below the HUD's small windows.
    static constexpr int kSubInfoAboveWindows = 200;
    static constexpr int kSubInfoBelowWindows = 80;

    static inline Ref<TopInfoUI> Instance;

    void OnCreate() override;
    void OnStart() override;

    // The window stack.
    void ShowWindow(WindowUI& winUI);
    void HideWindow(WindowUI& winUI);
    /// Closes the top window.
    void HideShowWindow();
    /// Closes every window from the top down, and forgets the earlier screens.
    void AllHideShowWindow();
    /// Whether any of them is open.
    bool IsOpenWindow(const std::vector<WindowUI*>& windows) const;

    // The screen state.
    /// What changing to `state` shows or hides, declared by each window it touches; lower orders run first.
    static void DeclareScreenStep(State state, int order, void (*run)());
    /// Where the back key leads from a screen of the front end.
    static void DeclareBackFrom(State state, State (*to)());
    State CurrentStaet() const { return _state; }
    void ChangeState(State state, bool stateSave);
    void OnBackButtonClick();
    /// The back key.
    void PressEscKey();

    // What full-screen windows change; most go through `WindowUI::BeginFullScreen`.
    virtual void HideExpInfo() { Obj_Exp->SetActive(false); }
    virtual void ShowExpInfo() { Obj_Exp->SetActive(true); }
    /// False while a full-screen window is open.
    bool IsShowExpInfo() const { return Obj_Exp->IsActiveInHierarchy(); }
    void DepthCtrl_SubInfo(int Depth);
    void ShowSubInfo();
    void HideSubInfo();

    // The bar.
    virtual void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void ShowCharacterInfo() { Obj_CharacterInfo->SetActive(true); }
    void HideCaracterInfo() { Obj_CharacterInfo->SetActive(false); }
    void ShowItemEnchantUI();
    virtual void ShowItemEnchantResultUI() { ShowItemEnchantUI(); }
    void ShowRedDia(bool isActive) { Obj_RedDia->SetActive(isActive); }
    virtual void ShowGuildPoint(bool IsActive) { Obj_GuildPoint->SetActive(IsActive); }
    void ShowAndHideCharacterInfo(bool bShow);
    void ShowAndHideTopInfo(bool bShow);

    // The bar does not refresh itself: whoever changes a value calls one of these.
    virtual void UpdateLabel() {}
    virtual void UpdateGoldRubyLabel() {}
    virtual void UpdateLawful() {}
    virtual void UpdateStatLabel() {}
    virtual void UpdateCharacterInfoLabel() {}
    virtual void UpdateCharacterBlessInfo() {}
    void SetClassIcon(std::string_view iconName);
    void ShowBonusRedDot(bool isShown) { Sprite_RedDot->SetActive(isShown); }

    /// Written by the guild.
    Ref<Label> Label_GuildPoint;

protected:
    virtual void ToggleCharacterInfoUI() {}
    void OnClick_CharacterBless();
    void OnClick_CharacterBlessInfoClose() { Obj_CharacterBlessInfo->SetActive(false); }
    virtual void OnClick_Btn_RubyPlus() {}
    virtual void OnClick_Btn_Gold() {}

private:
    void RunScreenSteps(State state);

    State _state = kStateNone;
    /// Oldest first.
    std::vector<State> _prevState;
    WindowStack _showWindowList;

protected:
    Ref<Panel> Obj_SubInfo;
    Ref<SceneObject> Obj_Exp, Obj_CharacterInfo, Obj_CharacterBlessInfo;
    Ref<SceneObject> Obj_Gold, Obj_Ruby, Obj_RedDia, Obj_GuildPoint;
    std::vector<Ref<SceneObject>> Objs_CharacterInfo, Objs_TopInfo;
    Ref<Label> Label_Gold, Label_Ruby, Label_RedDia;
    Ref<Label> Label_Level, Label_HP, Label_MP, Label_Exp, Label_Lawful, Label_AC, Label_MR;
    Ref<Label> Label_BlessExpRate, Label_BlessGoldRate, Label_BlessEndTime;
    Ref<Sprite> Sprite_Hp, Sprite_Mp, Sprite_Exp, Sprite_ClassIcon, Sprite_Lawful;
    Ref<SceneObject> Sprite_RedDot, Sprite_CharacterBlessOn;
};

}  // namespace vosk
