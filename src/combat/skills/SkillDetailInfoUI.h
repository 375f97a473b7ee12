#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ClientSkillInfo;
class ItemDetailInfoSlotUI;
class ItemSlotUI;
class Label;
class ScrollView;

/// What a held press on a skill opens: its costs, times, range and effects.
class SkillDetailInfoUI : public WindowUI {
    VOSK_COMPONENT(SkillDetailInfoUI, WindowUI)

public:
    using WindowUI::Show;

    static inline Ref<SkillDetailInfoUI> Instance;

    void OnCreate() override { SetActive(false); }
    void Show(std::shared_ptr<ClientSkillInfo> skill);
    void Hide() override;

    /// The titles and the values of the skill's lines, one a line.
    static std::pair<std::string, std::string> OptionLines(const ClientSkillInfo& skill);

private:
    void UpdateInfo();
    void UpdateOptionLabel();
    void OnCloseButtonClick() { Hide(); }
    void OnClick_Exchange(Component& button);
    void OnClick_SkillRankUp();
    void OnClick_SkillManufacture(Component& button);

    Ref<ItemSlotUI> ItemSlot;
    Ref<Label> Label_SkillName, Label_ActivePassive, Label_PossibleLevel;
    Ref<ScrollView> ScrollView_OptionPanel;
    Ref<ItemDetailInfoSlotUI> slot;
    std::shared_ptr<ClientSkillInfo> _skill;
};

}  // namespace vosk
