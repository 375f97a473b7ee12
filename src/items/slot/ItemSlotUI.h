#pragma once

#include "engine/scene/Component.h"
#include "foundation/util/Hook.h"
#include "widgets/Pointer.h"

namespace vosk {

class Button;
class ClientItemInfo;
class ClientSkillInfo;
class DragScrollView;
class Label;
class ScrollView;
class Sprite;
class Toggle;
struct ItemTableData;

/// The cell of every item and skill list: `<ItemSlotUI size="64"/>`. It follows the change stamp of what it shows.
/// As laid out it is a button that opens the item's details; its owner may pick another mode and other handlers.
class ItemSlotUI : public Component, public PointerListener {
    VOSK_COMPONENT(ItemSlotUI, Component)

public:
    enum class SlotType { kNone, kItem, kSkill };

    /// Whether another player is in the party, as the party panel counts its members; a skill for the party aims at
    /// such a player. The party declares it.
    static inline Hook<bool(int64_t chrUID)> IsPartyMember;

    /// The kind of list that it is in, which changes its marks and what a long press opens.
    enum ItemSlotUIType {
        kNone,
        kItemInven,
        kQuickSlot,
        kDefault,
        kItemEnchant,
        kMagicDollSynthesis,
        kGuildDivide,
        kQuickPotion,
        kWareHouse,
        kSellShop,
        kNpcShop,
        kItemCreate,
        kSleepMode,
        kDissolution,
        kSkillRankupSkill,
        kSkillRankupMaterial,
    };

    enum SkillUseResult { kSkillSent, kSkillRefused, kSkillOutOfRange };

    /// What the window that owns the slot does with it: `slot.SetButtonClickEvent(&InventoryUI::OnClick_InInventory)`.
    using Handler = void (*)(ItemSlotUI& slot);
    /// How a selection changed since the handlers last acted on it.
    enum class Selection { kSelected, kDeselected, kStillOn, kStillOff };

    static constexpr double kShowDetailTime = 0.5;

    void OnUpdate() override;
    void OnPress(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override { OnMouseRelease(); }

    // Binding. Null empties the slot.
    void SetSlotInfo(std::shared_ptr<ClientItemInfo> info, ScrollView* scrollView = nullptr, bool isEvent = false);
    void SetSlotInfo(std::shared_ptr<ClientSkillInfo> info, ScrollView* scrollView = nullptr);
    /// Binds a display item of that template.
    void ShowTemplate(int32_t tableID, int64_t count = 1, ScrollView* scrollView = nullptr);
    void SetEmptySlot(bool isUpdate = true);
    /// Only unbinds.
    void EmptySlot();
    bool IsEmpty() const { return !_item && !_skill; }
    bool IsSkill() const { return _skill != nullptr; }
    SlotType GetSlotType() const { return _slotType; }
    void SetSlotType(SlotType type) { _slotType = type; }
    DragScrollView* dragScroll() const;
    /// The bound item's template, or null.
    const ItemTableData* ItemData() const;

    // Modes.
    void SetButton() { SetMode(true, false); }
    void SetToggle() { SetMode(false, true); }
    void SetOnlyIcon() { SetMode(false, false); }
    void SetToggleGroup(int group);
    void SetToggleChangeEvent(Handler handler);
    void SetToggleChangeEvent(std::function<void()> handler);
    void SetButtonClickEvent(Handler handler);
    void SetButtonClickEvent(std::function<void()> handler);
    /// Whether a long press opens the details.
    void SetUseDetailInfo(bool use) { _useDetailInfo = use; }
    /// What a long press on an item opens instead of the item's details.
    void SetDetailAction(Handler action) { _detailAction = action; }
    /// What the owner does once the bound item is gone without its record, and in a quick slot always.
    void SetDropAction(Handler action) { _dropAction = action; }
    /// Draws the potion slot's threshold in `Label_On`.
    void SetThresholdAction(Handler action) { _thresholdAction = action; }
    // What a tap or long press opens when the owner names nothing, declared by the features that show details.
    static void SetDefaultItemDetail(void (*show)(ItemSlotUI& slot, bool isDisplayOnly));
    static void SetDefaultSkillDetail(Handler show);
    /// Keeps the use of a skill that waits for its target to come into range; declared by the quick-slot bar.
    using PendingSkillHolder = void (*)(std::function<void()> use);
    static void SetPendingSkillHolder(PendingSkillHolder hold);
    void SetColliderEnabel(bool enabled);
    void SetItemSlotUIType(ItemSlotUIType type) {
        _itemSlotType = type;
        Wake();
    }
    void SetToggleValue(bool on);
    bool IsToggleSelected() const;
    void ShowSelected();
    void HideSelected();

    // Display.
    void UpdateInfo();
    /// Redraws the slot when its item changed since it was last drawn, as an enabled slot does each frame; returns
    /// whether it did.
    bool UpdateInfoIfChanged();
    /// Shows a template without binding an item.
    void SetIcon(const ItemTableData& data, Color color = {});
    void SetColor(Color color);
    void SetEmptyIcon(std::string_view sprite);
    void SetCount(int64_t count);
    void SetCount(std::string_view text);
    void SetVisible_IsLockIcon(bool visible);
    void SetActive_Label_On(bool active);
    void SetActive_BlessEffect(bool active);
    /// Hides the icon and the item's marks.
    void HideObject();
    void ClearRedDot();
    void CreateClickEffect();
    /// In world units; without a scroll view, its own position.
    Vec3 GetScrollViewCenter() const;
    void OnMousePress();
    void OnMouseRelease();

    // Use.
    /// `isAuto` silences the cool-down message, and does not walk towards a target that is out of range.
    void UseSlotItem(bool isAuto);
    SkillUseResult Send_C2S_Skill_Use();
    /// Runs each frame while a skill waits for its target to come into range.
    void CheckTargetDistance();
    bool IsUseableSkill() const;

    // As laid out: a tap opens the item's details, a selection shows its name.
    void OnChangeToggle();
    void OnSlotClick();

    // For the owners' handlers.
    Selection TakeSelection();
    /// On selection, runs `select` and shows the name. While unselected, withdraws the action and runs `deselect`.
    void FollowSelection(const std::function<void()>& select, const std::function<void()>& deselect = {});
    void ShowCaption(std::string_view key);
    /// An empty key shows no caption, and leaves the button off.
    void OfferAction(std::string_view key);
    /// Equip, take off or use, as the item allows.
    void OfferUse();
    void WithdrawAction() { OfferAction(""); }
    void ShowName();
    /// Ends the press and hides the name.
    void EndClick();
    void CastSkill(bool isAuto);

    std::shared_ptr<ClientItemInfo> _item;
    std::shared_ptr<ClientSkillInfo> _skill;
    ItemSlotUIType _itemSlotType = kNone;
    /// The selection that the handlers last acted on.
    bool _isOnToggle = false;
    /// It is not in a scroll view, so its name shows right above it.
    bool _isEventSlot = false;
    /// Whether a skill's learn and cool-down marks follow it.
    bool IsSkillUpdate = true;

    Ref<Toggle> itemToggle;
    Ref<Button> itemButton;
    Ref<Sprite> Sprite_Slot, Sprite_Icon, Sprite_IsLock, Sprite_IsLearn, Sprite_CoolTime, Sprite_RedDot, Sprite_Replace;
    Ref<Label> Label_Enchant, Label_Count, Label_Equipped, Label_SlotAction, Label_On, Label_CoolTime;
    Ref<SceneObject> Obj_Selected;

private:
    /// Gives the slot its frame step back, after a change that it must follow.
    void Wake();
    void SetMode(bool isButton, bool isToggle);
    void Attach(ScrollView* scrollView);
    ScrollView* OwnerScrollView() const;
    void DrawIcon(const ItemTableData& data, Color color);
    void DrawItem();
    void DrawSkill();
    void DrawThreshold();
    void DropItem();
    void UpdatePress();
    void UpdateSkill();
    void ShowCoolTime(bool isShown);
    void ShowDetail();

    Ref<Sprite> Sprite_MouseDown;
    Ref<SceneObject> Obj_BlessEffect;
    SlotType _slotType = SlotType::kNone;
    ChangeStamp _lastUpdateTime = 0;
    Handler _detailAction = nullptr, _dropAction = nullptr, _thresholdAction = nullptr;
    bool _useDetailInfo = false, _isMouseDown = false;
    double _mouseDownStartTime = 0;
};

}  // namespace vosk
