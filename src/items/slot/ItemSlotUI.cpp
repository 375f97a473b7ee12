/*
 * Draws a cell that shows an item, a skill or nothing, and keeps it current. `SetSlotInfo` stores
 * one of the two pointers, clears the other and goes through `Attach`, which wakes the slot and
 * draws it. `UpdateInfo` stamps each draw, and the frame step redraws when the bound object has a
 * later change stamp. An idle item slot pauses its frame step, so whatever needs frames again,
 * such as a press or a new binding, has to call `Wake`.
 */
#include "items/slot/ItemSlotUI.h"

#include "combat/skills/ClientSkillInfo.h"
#include "engine/text/Format.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/ItemAtlas.h"
#include "ui/shell/LinkObject.h"
#include "widgets/Button.h"
#include "widgets/HitBox.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "widgets/Tween.h"

namespace vosk {
namespace {

constexpr double kRingDelay = 0.2;
constexpr float kLongestShownCoolTime = 10;
constexpr float kClickEffectSeconds = 0.3f;

// Grades outside the range take the nearest frame, so grade 0 gives `Slot_Grade_1`.
std::string FrameName(int grade) {
    return Format("Slot_Grade_{0}", std::clamp<int>(grade, 1, kItemInfoEnum_CashItemGrade));
}

}  // namespace

void ItemSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(itemToggle, itemButton, Obj_Selected, Obj_BlessEffect);
    VOSK_FIELDS(Sprite_Slot, Sprite_Icon, Sprite_IsLock, Sprite_IsLearn, Sprite_CoolTime, Sprite_RedDot, Sprite_Replace,
                Sprite_MouseDown);
    VOSK_FIELDS(Label_Enchant, Label_Count, Label_Equipped, Label_SlotAction, Label_On, Label_CoolTime);
    VOSK_METHODS(OnChangeToggle, OnSlotClick);
}

void ItemSlotUI::OnUpdate() {
    // Comes first because it may end the press, which lets the slot pause in this same step.
    if (_isMouseDown) UpdatePress();
    if (_skill) {
        UpdateSkill();
    } else if (_item) {
        if (_itemSlotType == kQuickPotion && Label_On->IsActive()) DrawThreshold();
        UpdateInfoIfChanged();
    }
    // An item slot that is not pressed redraws only when an item changes; a skill's marks and a potion's threshold
    // follow time.
    if (!_isMouseDown && !_skill && _itemSlotType != kQuickPotion) ClientItemInfo::PauseUpdateUntilChange(*this);
}

void ItemSlotUI::Wake() { ResumeCallback(ClassInfo::kUpdate); }

bool ItemSlotUI::UpdateInfoIfChanged() {
    // Skills are left to `UpdateSkill`, which compares their own change time. Equal stamps count
    // as up to date.
    if (_skill || !_item || _lastUpdateTime >= _item->LastUpdateTime) return false;
    UpdateInfo();
    return true;
}

// Null still records the kind, so `GetSlotType` reports an item slot even when it is empty.
void ItemSlotUI::SetSlotInfo(std::shared_ptr<ClientItemInfo> info, ScrollView* scrollView, bool isEvent) {
    _slotType = SlotType::kItem;
    _isEventSlot = isEvent;
    if (!info) {
        SetEmptySlot();
        return;
    }
    _skill = nullptr;
    _item = std::move(info);
    Attach(scrollView);
}

void ItemSlotUI::SetSlotInfo(std::shared_ptr<ClientSkillInfo> info, ScrollView* scrollView) {
    _slotType = SlotType::kSkill;
    if (!info) {
        SetEmptySlot();
        return;
    }
    _item = nullptr;
    _skill = std::move(info);
    Attach(scrollView);
}

void ItemSlotUI::Attach(ScrollView* scrollView) {
    Wake();
    // Inside the view drags reach it anyway, which spares most slots a component.
    const bool liesApart = scrollView && !Object().IsWithin(scrollView->Object());
    // A slot that already has the component gets its target replaced even by null, so a reused
    // slot does not go on dragging its former view.
    if (liesApart || Object().Get<DragScrollView>()) dragScroll()->SetTarget(scrollView);
    // Clears the skill marks of an earlier binding; for a skill, `UpdateSkill` brings them back
    // where they apply.
    Sprite_IsLearn->SetActive(false);
    ShowCoolTime(false);
    UpdateInfo();
}

void ItemSlotUI::ShowTemplate(int32_t tableID, int64_t count, ScrollView* scrollView) {
    SetSlotInfo(ClientItemInfo::ForDisplay(tableID, count), scrollView);
}

// With `isUpdate` false the icon and the item's marks stay as drawn, since only `UpdateInfo` hides
// them here.
void ItemSlotUI::SetEmptySlot(bool isUpdate) {
    EmptySlot();
    Sprite_Slot->SetSpriteName(FrameName(1));
    ShowCoolTime(false);
    for (Sprite* mark : {Sprite_IsLearn, Sprite_RedDot, Sprite_Replace}) mark->SetActive(false);
    if (isUpdate) UpdateInfo();
}

void ItemSlotUI::EmptySlot() {
    _item = nullptr;
    _skill = nullptr;
}

// Adds the component when it is missing, so code that only wants to know whether there is one asks
// `Object().Get` instead.
DragScrollView* ItemSlotUI::dragScroll() const { return &Object().GetOrAdd<DragScrollView>(); }

// An explicitly set target wins over a view among the parents. The result is null when there is
// neither.
ScrollView* ItemSlotUI::OwnerScrollView() const {
    const DragScrollView* drag = Object().Get<DragScrollView>();
    return drag && drag->Target() ? drag->Target() : Object().GetInParents<ScrollView>();
}

Vec3 ItemSlotUI::GetScrollViewCenter() const {
    const ScrollView* view = OwnerScrollView();
    return (view ? view->Object() : Object()).Position();
}

const ItemTableData* ItemSlotUI::ItemData() const { return _item ? _item->TableData() : nullptr; }

void ItemSlotUI::SetMode(bool isButton, bool isToggle) {
    itemButton->SetEnabled(isButton);
    itemToggle->SetEnabled(isToggle);
    Obj_Selected->SetActive(isToggle);
    // With both modes off the hit box is disabled as well, so a slot that is only an icon takes no
    // pointer input.
    SetColliderEnabel(isButton || isToggle);
}

void ItemSlotUI::SetToggleGroup(int group) {
    itemToggle->SetGroup(group);
    // A long press switches the toggle off in `UpdatePress`, which needs a group that may have
    // nothing selected.
    itemToggle->SetAllowNone(true);
}

void ItemSlotUI::SetToggleChangeEvent(Handler handler) {
    SetToggleChangeEvent([this, handler] { handler(*this); });
}

void ItemSlotUI::SetToggleChangeEvent(std::function<void()> handler) {
    itemToggle->onChange.Set(this, std::move(handler));
}

void ItemSlotUI::SetButtonClickEvent(Handler handler) {
    SetButtonClickEvent([this, handler] { handler(*this); });
}

void ItemSlotUI::SetButtonClickEvent(std::function<void()> handler) {
    itemButton->onClick.Set(this, std::move(handler));
}

void ItemSlotUI::SetColliderEnabel(bool enabled) { Object().Get<HitBox>()->SetEnabled(enabled); }

void ItemSlotUI::SetToggleValue(bool on) { itemToggle->SetValue(on); }

bool ItemSlotUI::IsToggleSelected() const { return itemToggle->Value(); }

void ItemSlotUI::ShowSelected() { Obj_Selected->SetActive(true); }

void ItemSlotUI::HideSelected() { Obj_Selected->SetActive(false); }

void ItemSlotUI::UpdateInfo() {
    // Stamped before drawing, so that the stamp does not cover a change made during the draw. A
    // count of 0 goes to `DropItem` rather than being drawn.
    _lastUpdateTime = NextChangeStamp();
    if (_skill) {
        DrawSkill();
    } else if (!_item) {
        HideObject();
    } else if (_item->Count() != 0) {
        DrawItem();
    } else {
        DropItem();
    }
}

void ItemSlotUI::DrawIcon(const ItemTableData& data, Color color) {
    Sprite_Icon->SetSprite(GetItemSubTypeAtlas(data), data.IconID);
    Sprite_Icon->SetColor(color);
    Sprite_Icon->SetActive(true);
    Label_Enchant->SetActive(data.Enchant > 0);
    Label_Enchant->SetText(data.Enchant > 0 ? Format("+{0}", data.Enchant) : "");
    SetActive_BlessEffect(data.BlessType == kBlessType_Bless);
}

void ItemSlotUI::DrawItem() {
    const ItemTableData* data = _item->TableData();
    Sprite_Slot->SetSpriteName(FrameName(data ? data->Grade : 1));
    const bool showsNew = _itemSlotType != kItemEnchant && _itemSlotType != kQuickPotion && _itemSlotType != kSleepMode;
    Sprite_RedDot->SetActive(showsNew && _item->IsNew());
    // Without a template the slot keeps the lowest frame and possibly the red dot, which
    // `HideObject` does not touch.
    if (!data) {
        HideObject();
        return;
    }
    DrawIcon(*data, {});
    Label_Equipped->SetActive(_item->IsEquipped());
    Sprite_IsLock->SetActive(_item->IsLocked());
    // A single item normally shows no number; a rank-up material shows its 1 too.
    const int64_t leastShown = _itemSlotType == kSkillRankupMaterial ? 1 : 2;
    SetCount(_item->Count());
    Label_Count->SetActive(_itemSlotType != kSleepMode && _item->Count() >= leastShown);
    // Switched off before the threshold is drawn, because the owner's action may show this label
    // again.
    Label_On->SetActive(false);
    if (_itemSlotType == kQuickPotion && data->IsPotion()) DrawThreshold();
}

/// The owner is told once, and may bind or empty this slot in turn.
void ItemSlotUI::DropItem() {
    const bool hasRecord = _item->_itemInfo.has_value();
    // A used-up potion that still has its record stays bound with its icon in place, and only the
    // threshold is drawn again.
    if (hasRecord && _itemSlotType == kQuickPotion) {
        DrawThreshold();
        return;
    }
    HideObject();
    Sprite_RedDot->SetActive(false);
    // The quick slots and the inventory always decide; elsewhere an item that still has its record only leaves the
    // slot.
    if (_itemSlotType != kQuickSlot && _itemSlotType != kItemInven && hasRecord) return EmptySlot();
    // Has to stay the last step, here and in `UpdateInfo`, because afterwards `_item` may be
    // another item or null.
    if (_dropAction) _dropAction(*this);
}

void ItemSlotUI::DrawSkill() {
    // Removes the marks that an item may have left before the skill's icon is switched on.
    HideObject();
    Sprite_Icon->SetSprite(LinkObject::Instance->SkillIcon_Atlas, _skill->_tableData->Icon);
    Sprite_Icon->SetActive(true);
    Sprite_RedDot->SetActive(_skill->IsNew());
}

void ItemSlotUI::DrawThreshold() {
    if (_thresholdAction) _thresholdAction(*this);
}

void ItemSlotUI::UpdateSkill() {
    const bool isPromotion = _itemSlotType == kSkillRankupSkill;
    // A promotion slot follows the learn mark whatever `IsSkillUpdate` says, but goes no further.
    // In other slots, switching the flag off also stops redraws on a change of the skill.
    if (!isPromotion && !IsSkillUpdate) return;
    Sprite_IsLearn->SetActive(!_skill->IsUse());
    if (isPromotion) return;
    if (_lastUpdateTime < _skill->LastChangeTime) UpdateInfo();

    // A skill not in use counts as having no cool-down, which hides the marks. With 4 seconds left
    // both the fill and a number with one decimal show; with 12 seconds only the fill does.
    const float seconds = _skill->IsUse() ? _skill->CoolTime() : 0;
    const float amount = seconds > 0 ? _skill->GetCoolTimeAmount() : 0;
    ShowCoolTime(amount > 0);
    if (amount <= 0) return;
    Sprite_CoolTime->SetFillAmount(amount);
    Label_CoolTime->SetText(seconds <= kLongestShownCoolTime ? FormatNumber(seconds, "F1") : "");
}

void ItemSlotUI::ShowCoolTime(bool isShown) {
    Sprite_CoolTime->SetActive(isShown);
    Label_CoolTime->SetActive(isShown);
}

void ItemSlotUI::SetIcon(const ItemTableData& data, Color color) {
    DrawIcon(data, color);
    // The equipped mark and the count belong to a bound item, so they are hidden for a bare
    // template.
    Label_Equipped->SetActive(false);
    Label_Count->SetActive(false);
    if (_itemSlotType == kQuickPotion) DrawThreshold();
}

void ItemSlotUI::SetColor(Color color) { Sprite_Icon->SetColor(color); }

// Changes only the picture, not whether the icon is visible. With no atlas loaded it passes null.
void ItemSlotUI::SetEmptyIcon(std::string_view sprite) {
    const std::vector<AtlasPtr>& atlases = LinkObject::Instance->ItemIcon_Atlas;
    Sprite_Icon->SetSprite(atlases.empty() ? nullptr : atlases.front(), sprite);
}

void ItemSlotUI::SetCount(int64_t count) { Label_Count->SetText(FormatAmount(count)); }

void ItemSlotUI::SetCount(std::string_view text) { Label_Count->SetText(text); }

void ItemSlotUI::SetVisible_IsLockIcon(bool visible) { Sprite_IsLock->SetActive(visible); }

void ItemSlotUI::SetActive_Label_On(bool active) { Label_On->SetActive(active); }

void ItemSlotUI::SetActive_BlessEffect(bool active) { Obj_BlessEffect->SetActive(active); }

// Leaves the frame, the red dot and the cool-down marks alone; callers that want those reset do it
// themselves.
void ItemSlotUI::HideObject() {
    Sprite_Icon->SetActive(false);
    Sprite_IsLock->SetActive(false);
    SetActive_BlessEffect(false);
    Label_Enchant->SetText("");
    for (Label* mark : {Label_Enchant, Label_Equipped, Label_Count, Label_On}) mark->SetActive(false);
}

void ItemSlotUI::ClearRedDot() {
    Sprite_RedDot->SetActive(false);
    // The new mark is cleared on the bound object too, as the next draw would otherwise read it
    // and show the dot again.
    if (_item) _item->ClearNew(false);
    if (_skill) _skill->ClearNew();
}

void ItemSlotUI::CreateClickEffect() {
    if (!IsActiveInHierarchy()) return;
    SceneObject& effect = SceneObject::Create("ClickEffect", &Object());
    Sprite& glow = effect.Add<Sprite>();
    glow.SetSpriteName("Glow");
    glow.SetColor(Color::FromRgba(0xFFF0C0C0));
    glow.SetSize(Sprite_Slot->Size());
    TweenAlpha::Begin(effect, kClickEffectSeconds, 0);
    // The fade and the lifetime share one constant, so the object goes away just as it has become
    // transparent.
    effect.DestroyAfter(kClickEffectSeconds);
}

void ItemSlotUI::OnPress(const PointerEvent&) {
    if (_useDetailInfo) OnMousePress();
}

void ItemSlotUI::OnMousePress() {
    // A repeated call during a press keeps the first start time, so it cannot put off the details.
    // The slot must be woken because the press is timed in the frame step.
    if (!std::exchange(_isMouseDown, true)) _mouseDownStartTime = Time::RealNow();
    Wake();
}

void ItemSlotUI::OnMouseRelease() {
    _isMouseDown = false;
    Sprite_MouseDown->SetActive(false);
}

void ItemSlotUI::UpdatePress() {
    const ScrollView* view = OwnerScrollView();
    // Dragging the list, emptying the slot or turning the details off cancels the press without
    // opening anything.
    if (!_useDetailInfo || IsEmpty() || (view && view->IsDragging())) {
        OnMouseRelease();
        return;
    }
    const double held = Time::RealNow() - _mouseDownStartTime;
    Sprite_MouseDown->SetActive(held > kRingDelay);
    // The fill runs over the whole press, but the sprite appears only after `kRingDelay`. It
    // therefore starts at about 0.2 / 0.5, or 40%, and is full when the details open.
    Sprite_MouseDown->SetFillAmount(static_cast<float>(held / kShowDetailTime));
    if (held <= kShowDetailTime) return;
    SetToggleValue(false);
    ShowDetail();
    // Ends the press, so that the next frame does not open the details a second time.
    EndClick();
}

}  // namespace vosk
