/*
 * Shows the name of an item or skill above a slot for two seconds. Both PushName overloads end in
 * ShowAbove, which places the label and starts the timer; there is one label, so a new name
 * replaces the last.
 */
#include "items/slot/SelectSlotNameUI.h"

#include "combat/skills/ClientSkillInfo.h"
#include "items/data/ClientItemInfo.h"
#include "items/slot/ItemSlotUI.h"
#include "widgets/Canvas.h"
#include "widgets/Label.h"

namespace vosk {
namespace {

constexpr float kRise = 75;
constexpr double kShowSeconds = 2;

}  // namespace

void SelectSlotNameUI::Declare(ClassInfo& type) { VOSK_FIELDS(Obj_Name, Label_Name); }

void SelectSlotNameUI::OnUpdate() {
    // The name must not outlive its slot, for instance when the window around it closes.
    if (!_lickSlot || !_lickSlot->IsActiveInHierarchy()) Hide();
}

void SelectSlotNameUI::PushName(ItemSlotUI& slot, bool isEventSlot) {
    if (slot.IsEmpty()) return;
    Vec3 point = slot.Object().Position();
    if (!isEventSlot) point.x = slot.GetScrollViewCenter().x;
    ShowAbove(slot, point, slot._skill ? slot._skill->GetName() : slot._item->GetName());
}

void SelectSlotNameUI::PushName(Component& sleepSlot, const ItemTableData& data) {
    ShowAbove(sleepSlot, sleepSlot.Object().Position(), data.GetName());
}

void SelectSlotNameUI::ShowAbove(Component& slot, Vec3 worldPoint, std::string_view name) {
    SetActive(!name.empty());
    _lickSlot = &slot;
    Label_Name->SetText(name);
    // Keeps the label on the canvas: 1280 wide with a label of 200 allows x from -540 to 540. A
    // label wider than the canvas gets 0 and is centred.
    const Vec2 reach = glm::max((Canvas::Size() - Obj_Name->Size()) / 2.0f, Vec2(0));
    const Vec2 point = Vec2(worldPoint) * Canvas::kUnitsPerWorldUnit + Vec2(0, kRise);
    Obj_Name->Object().SetLocalPosition({glm::clamp(point, -reach, reach), 0});
    // Otherwise the timer of the previous name would hide this one too early.
    StopAllRoutines();
    RunAfter(kShowSeconds, [this] { Hide(); });
}

}  // namespace vosk
