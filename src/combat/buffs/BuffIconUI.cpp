/*
 * Draws one buff icon and counts its remaining time down. Setting a buff stores its data, its
 * table row and the remaining seconds together with the clock reading at which they held; the
 * current value is derived from that pair, so nothing is decremented. A routine repaints the fill
 * and the label until the time reaches zero, and enabling the icon again restarts it. Clicks are
 * routed by the icon's type, to the buff window or to the grid that holds the icon.
 */
#include "combat/buffs/BuffIconUI.h"

#include <cmath>

#include "combat/buffs/BuffIconGrid.h"
#include "combat/buffs/BuffInfoUI.h"
#include "combat/buffs/BuffTable.h"
#include "ui/hud/MainUI.h"
#include "widgets/Button.h"
#include "widgets/HitBox.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Widget.h"

namespace vosk {
namespace {

constexpr double kRefreshSeconds = 0.1;

/// The fill grows with the share of the duration that has passed; a row without a length shows none.
float ElapsedShare(float lifeTime, const BuffTableData& row) {
    if (row.DurationTime <= 0) return 0;
    // With a row of 60 seconds and 45 left, this gives 1 - 45 / 60 = 0.25. The clamp keeps the
    // fill at 0 when more time is left than the row's duration.
    return std::clamp(1 - lifeTime / static_cast<float>(row.DurationTime), 0.0f, 1.0f);
}

}  // namespace

void BuffIconUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_Skill, Obj_Extend, Sprite_Icon, Sprite_LifeTime, Label_LifeTime, Btn_Icon);
    VOSK_METHODS(OnClick_Slot);
}

void BuffIconUI::OnEnable() {
    // Hidden icons do not count down; the time has passed all the same.
    if (_tableData && _lifeTime > 0) StartCountdown();
}

float BuffIconUI::lifeTime() const {
    // Zero and negative values come back as stored, so the endless -1 does not age and stays
    // distinct from a timed buff that has run down to 0.
    if (_lifeTime <= 0) return _lifeTime;
    const auto passed = static_cast<float>(Time::RealNow() - _lastUpdateTime);
    return std::max(_lifeTime - passed, 0.0f);
}

void BuffIconUI::SetLifeTime(float seconds) {
    _lifeTime = seconds;
    _lastUpdateTime = Time::RealNow();
}

void BuffIconUI::SetBuffIcon(const BuffInfo& info, BuffIconType type) {
    eType = type;
    _buffinfo = info;
    _tableData = BuffTable::GetProperty(info.tableID);
    Sprite_Icon->SetSpriteName(_tableData ? _tableData->BuffIcon : "");
    Sprite_Icon->SetActive(true);
    if (_tableData) {
        SetLifeTime(static_cast<float>(info.lifeTime));
        // A reused icon may still be counting down for its former buff, and the endless branch
        // starts no routine that would replace that one.
        Co_CheckLifeTime.Stop();
        if (_lifeTime > 0) {
            Sprite_LifeTime->SetActive(true);
            StartCountdown();
        } else if (IsEndless()) {
            Sprite_LifeTime->SetActive(false);
            Label_LifeTime->SetActive(false);
        }
    }
    if (type == BuffIconType::Buff_PartyMain && _lifeTime > kShowLifeTimeSecond) Label_LifeTime->SetActive(false);
    if (type == BuffIconType::Buff_PartyMain || type == BuffIconType::Buff_List) Obj_Extend->SetActive(false);
}

void BuffIconUI::SetBuffIcon(const BuffIconUI& cpy, BuffIconType type) {
    eType = type;
    // A source with no row and table id 0 holds no buff to copy; by then only the type has
    // changed.
    if (!cpy._tableData && cpy._buffinfo.tableID == 0) return;
    _buffinfo = cpy._buffinfo;
    _tableData = BuffTable::GetProperty(_buffinfo.tableID);
    Sprite_Icon->SetSpriteName(_tableData ? _tableData->BuffIcon : "");
    Object().Get<Widget>()->SetSize({kCopySize, kCopySize});
    Sprite_Icon->SetActive(true);
    for (SceneObject* part : {Obj_Extend.Get(), &Sprite_LifeTime->Object(), &Label_LifeTime->Object()}) {
        part->SetActive(false);
    }
    Obj_Skill->SetActive(true);
    Btn_Icon->SetEnabled(false);
    if (HitBox* box = Btn_Icon->Object().Get<HitBox>()) box->SetEnabled(false);
    Co_CheckLifeTime.Stop();
    // Asks the source for its time as of now, because its stored value is as old as its own stamp:
    // 30 seconds set 12 seconds ago are copied as 18. The endless -1 passes through unchanged.
    _lifeTime = cpy.lifeTime();
    _lastUpdateTime = Time::RealNow();
    // An icon that is still hidden starts no routine here; `OnEnable` does it once the icon is
    // shown.
    if (_tableData && IsActiveInHierarchy() && _lifeTime > 0) StartCountdown();
}

void BuffIconUI::ShowExtendFace(bool extend) {
    Obj_Skill->SetActive(!extend);
    Obj_Extend->SetActive(extend);
}

void BuffIconUI::StartCountdown() {
    // Keeps it to one countdown per icon, since `OnEnable` and both `SetBuffIcon` overloads can
    // get here while an earlier one runs.
    Co_CheckLifeTime.Stop();
    Co_CheckLifeTime = StartRoutine(CheckLifeTIme());
}

Routine BuffIconUI::CheckLifeTIme() {
    if (lifeTime() > kShowLifeTimeSecond) Label_LifeTime->SetActive(false);
    // The time is read anew in each round, so a `SetLifeTime` during the countdown takes effect
    // without a restart.
    while (lifeTime() > 0) {
        ShowLifeTime();
        co_await Seconds(kRefreshSeconds);
    }
    // Paints the end state, a full fill and "0", which the loop leaves out because it stops at
    // zero.
    ShowLifeTime();
}

void BuffIconUI::ShowLifeTime() {
    if (!_tableData || eType == BuffIconType::Buff_None) return;
    const float remaining = lifeTime();
    if (remaining < 0) return;
    Sprite_LifeTime->SetFillAmount(ElapsedShare(remaining, *_tableData));
    if (remaining > kShowLifeTimeSecond) return;
    Label_LifeTime->SetActive(true);
    // Halves go to the even number.
    Label_LifeTime->SetText(std::to_string(static_cast<int>(std::nearbyint(remaining))));
}

void BuffIconUI::OnClick_Slot() {
    if (!MainUI::Instance || eType == BuffIconType::Buff_None) return;
    if (eType == BuffIconType::Buff_List) {
        if (BuffInfoUI::Instance) BuffInfoUI::Instance->ShowToggle();
    } else if (eType == BuffIconType::Buff_PartyReduce) {
        if (SceneObject* parent = Object().Parent(); parent && parent->Get<BuffIconGrid>()) {
            parent->Get<BuffIconGrid>()->OnClickIcon(*this);
        }
    }
}

}  // namespace vosk
