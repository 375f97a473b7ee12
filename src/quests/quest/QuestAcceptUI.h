#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class Label;
class ScrollView;

/// The offer of a quest. Refusing sends nothing, so the quest is offered again.
class QuestAcceptUI : public WindowUI {
    VOSK_COMPONENT(QuestAcceptUI, WindowUI)

public:
    static inline Ref<QuestAcceptUI> Instance;

    void OnCreate() override { SetActive(false); }
    void Show() override { Show(false); }
    void Show(bool isScenario);

private:
    Routine DelayShow();
    void OnClick_Btn_Accept();
    void OnClick_Btn_Refuse() { Hide(); }

    bool _isScenario = false;

    Ref<Label> Label_QuestTitle, Label_DetailInfo, Label_DetailInfo2, Label_Grade, Label_RewardExp;
    std::vector<Ref<ItemSlotUI>> ItemSlots;
    Ref<ScrollView> ScrollViw_Quest;
};

}  // namespace vosk
