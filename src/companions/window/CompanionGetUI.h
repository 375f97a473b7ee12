#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "companions/data/CompanionItems.h"
#include "items/data/ClientItemInfo.h"
#include "ui/shell/WindowUI.h"
#include "wire/MagicDollInfo.h"
#include "wire/MagicDollTempInfo.h"

namespace vosk {

class Animation;
class Button;
class CompanionGetUI;
class Label;
class Sprite;
class Widget;
struct CompanionFamily;
struct CompanionTableData;
struct ShopItemData;

/// One face-down card of a draw result. The window and the result pane each have their own widgets, and share the
/// card's record.
class CompanionGachaSlot : public Component {
    VOSK_COMPONENT(CompanionGachaSlot, Component)

public:
    /// `window` is the one whose family, pane and queue the card uses.
    void SetSlotData(CompanionGetUI& window, std::shared_ptr<CompanionDrawInfo> info);
    void OnClickOpen();
    /// Starts turning, unless it is face up or turning already.
    void OnOpen();
    /// Face up at once; with `addMessage`, with its toast.
    void SkipPlay(bool addMessage);
    /// Face up as the result pane's card, with its grade's sound.
    void SkipPlayResult();

    bool IsOpend() const { return _isOpend; }
    bool IsOpenStart() const { return _isOpenStart; }
    /// The draw scene will present it.
    bool IsFxShow() const { return _isFxShow; }
    int Grade() const;
    const CompanionTableData* Row() const { return _row; }
    const std::shared_ptr<CompanionDrawInfo>& Info() const { return _info; }

private:
    Routine PlayRotation();
    void OpenEvent();
    void ResetRotation();
    void ShowAt(const std::vector<Ref<Widget>>& effects, int index);

    Ref<Animation> AnimRotation;
    Ref<Widget> Panel;
    Ref<Sprite> Sprite_Cover, Sprite_BGs, Sprite_Cards;
    Ref<Widget> Obj_CardSetEffect, Obj_OpenEffect, Obj_BlessEffect, Obj_RedDot, Obj_Retry;
    std::vector<Ref<Widget>> Obj_ResultEffect, Obj_LightningEffect;
    Ref<Label> Label_Name;

    CompanionGetUI* _window = nullptr;
    const CompanionTableData* _row = nullptr;
    std::shared_ptr<CompanionDrawInfo> _info;
    bool _isFxShow = false, _isOpenStart = false, _isOpend = false;
};

/// The draw scene's result pane: the presented card face up, until the player closes it.
class ActCardResult : public WindowUI {
    VOSK_COMPONENT(ActCardResult, WindowUI)

public:
    using WindowUI::Show;

    void OnCreate() override;
    /// `actionHide` runs when the pane closes.
    void Show(CompanionGachaSlot& mSlot, std::function<void()> actionHide);
    void Hide() override;
    void OnClick_Close() { Hide(); }

    Ref<Sprite> Sprite_Bg;
    Ref<CompanionGachaSlot> slot;
    /// The draw result window whose cards it presents.
    CompanionGetUI* _owner = nullptr;

private:
    Ref<Label> SL_Title, SL_Tip, SL_BtnConfirm;
    std::function<void()> actionHide;
};

/// Shows what a draw, a synthesis or a re-roll of dolls or cards gave, as cards that the player turns over.
class CompanionGetUI : public WindowUI {
    VOSK_COMPONENT(CompanionGetUI, WindowUI)

public:
    using Stacks = std::span<const MagicDollInfo>;
    using Draws = std::span<const MagicDollTempInfo>;

    enum GetUIMode {
        kGetUIMode_Gacha_ItemUse,
        kGetUIMode_Gacha_ShopBuy,
        kGetUIMode_Gacha_Synthesis,
        kGetUIMode_Gacha_Change
    };
    static constexpr double kQueueGap = 0.1;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Show_Get_RandomBox_UseItem(int32_t itemTID, Stacks stacks, Draws draws);
    void Show_Get_RandomBox_ShopBuy(int32_t shopItemTID, Stacks stacks, Draws draws);
    void Show_Get_Synthesis(uint8_t synthesisGrade, Stacks stacks, Draws draws);
    void Show_Get_Temp_Change(const MagicDollTempInfo& draw);

    void Show() override;
    /// Turns the face-down cards over instead, while there are any.
    void Hide() override;

    void OnClick_Btn_AllOpen();
    void OnClick_Skip();
    void OnClick_Btn_OneMore();
    void OnClick_BtnClose() { Hide(); }
    /// A card calls it after each reveal.
    void Check_BtnState();
    bool IsAllOpend() const;
    /// Runs the open event now, or after those waiting, never while a draw scene or the pane is up.
    void RunOrQueue(std::function<void()> openEvent);

    const CompanionFamily& Family() const { return *_family; }
    ActCardResult& Pane() const { return *actCardResult; }
    GetUIMode Mode() const { return _mode; }
    bool IsSingleMode() const { return _isSignleMode; }
    /// The cards in use: the single one, or each shown card of the multi layout.
    std::vector<CompanionGachaSlot*> UsedSlots() const;
    size_t QueuedCount() const { return ActionOpenList.size(); }
    const std::vector<std::shared_ptr<CompanionDrawInfo>>& Cards() const { return _getMDList; }
    /// The lowest grade that the draw scene presents, and the lowest that waits as a pending draw.
    int NotiGrade() const;
    int RetryGradeMin() const;

protected:
    /// The subclass names its family before the window is set up.
    const CompanionFamily* _family = nullptr;

private:
    enum class Title { kGacha, kSynthesis, kRetry };
    void Build(GetUIMode mode, Title title, Stacks stacks, Draws draws, CompanionDrawInfo::Source source,
               uint8_t synthesisGrade);
    void ShowCosts();
    void UpdateOwnedAmount();
    Routine AllOpen();
    Routine ShowEndButtons();
    bool IsScenePlaying() const;

    Ref<ActCardResult> actCardResult;
    Ref<Widget> Obj_Slot_Single, Obj_Slot_Multi;
    Ref<CompanionGachaSlot> GachaSlot_Single;
    std::vector<Ref<CompanionGachaSlot>> GachaSlot_Multi;
    Ref<Button> Btn_AllOpen, Btn_OneMore, Btn_OK, Btn_Skip;
    Ref<Label> SL_BtnAllOpen, SL_BtnExit, SL_BtnSkip, Labe_Title;
    Ref<Widget> Obj_Property;
    Ref<Sprite> Sprite_MyCost, Sprite_BtnCost;
    Ref<Label> SL_MyCost, Label_MyCost, SL_BtnCost, Label_BtnCost;

    const ShopItemData* _shopItemData = nullptr;
    std::deque<std::function<void()>> ActionOpenList;
    GetUIMode _mode = kGetUIMode_Gacha_ItemUse;
    RoutineHandle corAllOpen;
    float delayTime = 0;
    std::vector<std::shared_ptr<CompanionDrawInfo>> _getMDList;
    bool _isSignleMode = false;
    ItemPtr _useItem;
    int32_t _useItemTID = 0;
    bool _watchesCharacter = false, _watchesMileage = false;
};

}  // namespace vosk
