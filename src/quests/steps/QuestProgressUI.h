#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Button;
class ButtonMessage;
class HitBox;
class ItemSlotUI;
class Label;
class Sprite;
class Toggle;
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

    /// How long a pointer step looks for its element, in real seconds.
    static constexpr double WAIT_MAX_TIME = 1.0;
    static constexpr double kSearchInterval = 0.1;
    /// How far, in pixels, a finger must slide down a quick slot to switch its automatic use.
    static constexpr float kSlideDown = 30;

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
    /// What every pointer step does first. The enchant step keeps the overlay button as it is.
    void BeginPointer(bool hidesButton);
    /// Lays the copy of the element, hidden, over the overlay.
    void MakeCopy(SceneObject& element);
    /// Frames the element, writes the message beside it and chooses where the press goes. `byName` is for the
    /// elements found by name, whose press may go through a button message.
    void PointAt(SceneObject& element, HitBox* collider, bool byName);
    void SetLabelClickMsgPosition();
    /// A slot's copy looks selected, or not, as the slot does.
    void MatchCopyToggle(const SceneObject& element);
    void ShowCopy();
    void DestroyCopy();
    void ClearTargets();
    /// The press has been forwarded or the slide accepted: the chain goes on.
    void FinishPointer();
    void OnClick_Button();
    void OnPress_Button();
    void OnRelease_Button();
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

    // The pointer overlay. One canvas draws the whole interface, so its camera is both the element's and the overlay's.
    Ref<SceneObject> Obj_Click, Btn_ClickBlock, _buttonRoot;
    Ref<HitBox> _buttonCollider;
    Ref<Button> _buttonMsg;
    Ref<Sprite> Sprite_ButtonTargetEffect;
    Ref<Label> Label_ClickMsg;
    /// A picture of the element where it stands; it takes no touches.
    Ref<SceneObject> _copyObject;
    /// Where the element stands, in the overlay's units.
    Vec2 _copyPoint{0};
    // Where the press goes.
    Ref<Button> _targetBtn;
    Ref<ButtonMessage> _targetBtnMsg;
    Ref<Toggle> _targetToggle;
    /// Real time by which the element must have appeared.
    double _waitTime = 0;
    /// Where a slide began, in pixels; zero otherwise.
    Vec3 touchStartPos{0};
};

}  // namespace vosk
