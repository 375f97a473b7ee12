#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class Sprite;
struct QuestInfo;
struct QuestProgressTableData;
struct QuestTableData;
struct ScenarioQuestTableData;

/// Plays the chain of steps that belongs to a quest's present state, and then asks the server to move the quest on.
class QuestProgressUI : public Component {
    VOSK_COMPONENT(QuestProgressUI, Component)

public:
    static inline Ref<QuestProgressUI> Instance;

    void OnCreate() override { Hide(); }

    /// Asks the world, which calls `Open` once no other window is in the way.
    void Show(bool isScenario);
    void Open();
    void Hide();
    /// Replays the dialogue of a scenario quest's offer. Nothing is sent.
    void DialogShow(const ScenarioQuestTableData& data);

    const QuestInfo& GetQuestInfo() const;
    const QuestTableData* GetQuestData() const;
    /// Offers the paid teleport to the quest's goal.
    void ShowTeleportPopup();

    /// The line that is played, or was played last.
    bool IsScenario = false;

private:
    void ShowBackground();
    void StartStep();
    Routine Process();
    void HideAllObj();
    void Process_Dialogue();
    Routine WaitDlgClick(float seconds);
    void Process_GuideImage();
    // The pointer steps.
    Routine Process_ClickUI();
    Routine Process_ClickItemSlotUI();
    Routine Process_ClickEnchantItemSlotUI();
    Routine Process_ClickShopItemSlotUI();
    Routine Process_ClickSkillSlotUI();
    void CheckNext();
    void ReplayNext();
    void ProgressEnd();
    void PlayStepSound() const;
    static void Send_Teleprot(bool isScenario);

    void OnClick_Dialogue();
    void OnClickSkip() { ProgressEnd(); }
    void OnClick_GuideImage() { CheckNext(); }

    /// The line of the next `Open`; a chain that is being played keeps its own.
    bool _isScenarioRequested = false;
    bool _onlyDialog = false;
    const QuestTableData* _questData = nullptr;
    const QuestProgressTableData* _progressData = nullptr;
    size_t _msgIdx = 0;
    /// The message may be tapped away.
    bool nextCheck = false;

    Ref<SceneObject> Obj_Dialogue, Obj_Dlg_NextArrow, Obj_GuideImage;
    Ref<Sprite> Sprite_ScenarioBG, Sprite_Npc_Left, Sprite_GuideImage;
    Ref<Label> Label_NpcName_Left, Label_Msg_Left, Label_DlgClickWaitTime, Label_GuideTitle, Label_GuideMsg;
};

}  // namespace vosk
