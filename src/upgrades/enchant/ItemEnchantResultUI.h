#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class Animation;
class ClientItemInfo;
class ClientSkillInfo;
class ItemSlotUI;
class Label;

/// The veiled outcome of a risky item enchant or of a skill promotion: the first tap reveals it, the next closes it.
class ItemEnchantResultUI : public WindowUI {
    VOSK_COMPONENT(ItemEnchantResultUI, WindowUI)

public:
    static inline Ref<ItemEnchantResultUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show() override;
    /// Closes it in any state, as closing every window does; the player's own ways out wait for the reveal.
    void Hide() override;
    BackAnswer AnswerBackKey() override { return _isShowResult ? BackAnswer::kClose : BackAnswer::kKeep; }

    /// Takes the option text of the slot's item before it changes; a skill leaves it empty.
    void SetBeforeOption(const ItemSlotUI& slot);
    void SetResultItem(const std::shared_ptr<ClientItemInfo>& item, bool isEnchantSuccess, bool isProtectEnchant);
    void SetResultItem(const std::shared_ptr<ClientSkillInfo>& skill, bool isEnchantSuccess, bool isProtectEnchant);
    /// The tap on the panel: reveals the outcome, or closes the panel once it is revealed.
    void OnBackClick();
    /// The back key's rule: kept open while veiled.
    static BackAnswer AnswerBack();

    bool IsRevealed() const { return _isShowResult; }

private:
    void SetLines(bool isItem, bool isEnchantSuccess, bool isProtectEnchant);
    void SetOption();

    Ref<ItemSlotUI> ItemSlot_SuccessItem, ItemSlot_EnchantItem;
    Ref<Label> Label_SuccessResult, Label_FailResult, Label_FailResultSub, Label_BeforeOption, Label_AfterOption;
    Ref<Label> SL_Check_Result, SL_TabTheScreen;
    Ref<SceneObject> Obj_Veil, Obj_Success, Obj_Fail;
    Ref<Animation> _animation;
    bool _isShowResult = false;
    bool _isEnchantSuccess = false, _isProtectEnchat = false, _isItem = false;
};

}  // namespace vosk
