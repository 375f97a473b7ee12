#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class Label;

/// The reward of one main quest. The step player and the accept window wait while it is open.
class QuestRewardUI : public WindowUI {
    VOSK_COMPONENT(QuestRewardUI, WindowUI)

public:
    static inline Ref<QuestRewardUI> Instance;

    void OnCreate() override { SetActive(false); }
    void ShowQuestReward(int32_t questID);

private:
    void OnClick_Back() { Hide(); }

    Ref<Label> Label_RewardExp;
    std::vector<Ref<ItemSlotUI>> ItemSlots;
};

}  // namespace vosk
