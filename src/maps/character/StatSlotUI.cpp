/*
 * Turns presses and clicks on a stat's plus and minus buttons into pending bonus points. A press
 * arms a timer that the frame update polls, while a click steps once; both end in the same step
 * function, which moves one point between this slot and the pool the whole panel shares. The slot
 * reads its base value from the player's record and its option value from the panel, so both
 * singletons must exist before it is drawn.
 */
#include "maps/character/StatSlotUI.h"

#include "engine/text/Format.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/ColorString.h"
#include "foundation/util/SystemUtil.h"
#include "maps/character/CharacterStatInfoUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr double PressStartTime = 0.3;
constexpr double PressUpdateTime = 0.2;

struct BaseStat {
    StatSlotTypeEnum kind;
    int32_t CharacterStatsInfo::*value;
    OptionTypeEnum option;
};

constexpr BaseStat kBaseStats[] = {
    {eStr, &CharacterStatsInfo::_str, eOption_Str_Up}, {eDex, &CharacterStatsInfo::_dex, eOption_Dex_Up},
    {eCon, &CharacterStatsInfo::_con, eOption_Con_Up}, {eInt, &CharacterStatsInfo::_int, eOption_Int_Up},
    {eWiz, &CharacterStatsInfo::_wiz, eOption_Wiz_Up},
};

int32_t StatCap() { return GlobalTable::Note("CharacterBonusStat_InvestMax"); }

void ShowButtonState(const Ref<Button>& button, Sprite* face, bool isEnabled) {
    SystemUtil::SetButtonEnable(button, isEnabled);
    if (face) face->SetColor(isEnabled ? ColorString::White : StatSlotUI::kFaded);
}

}  // namespace

void StatSlotUI::Declare(ClassInfo& type) {
    type.Enum("SlotType", &Self::SlotType, {"eNone", "eStr", "eDex", "eCon", "eWiz", "eInt"});
    VOSK_FIELDS(Btn_Plus, Btn_Minus, Label_StatPoint, Label_StatValue);
    VOSK_METHODS(OnPressPlusButton, OnPressMinusButton, OnReleasePlusButton, OnReleaseMinusButton, OnClick_Btn_Plus,
                 OnClick_Btn_Minus);
}

void StatSlotUI::OnCreate() {
    // A button without a sprite leaves the reference empty, and its face is then simply not
    // recoloured.
    if (Sprite* face = Btn_Plus->Object().Get<Sprite>()) plusSprite = *face;
    if (Sprite* face = Btn_Minus->Object().Get<Sprite>()) minusSprite = *face;
}

void StatSlotUI::Hold(int step) {
    _heldStep = step;
    _hasRepeated = false;
    _pressTime = Time::RealNow() + PressStartTime;
}

void StatSlotUI::OnUpdate() {
    if (_heldStep == 0 || Time::RealNow() <= _pressTime) return;
    _hasRepeated = true;
    _pressTime = Time::RealNow() + PressUpdateTime;
    Move(_heldStep);
}

// The click that ends a long hold must not add another step, so it counts only if no repeat has
// fired. A hold of 0.6 s repeats after about 0.3 s and 0.5 s, which makes two steps, not three.
void StatSlotUI::Tap(int step) {
    if (!_hasRepeated) Move(step);
}

void StatSlotUI::Move(int step) {
    CharacterStatInfoUI& panel = *CharacterStatInfoUI::Instance;
    // Options do not count towards the cap: with a cap of 30, a base of 28 and 2 pending points,
    // another plus is refused whatever the options add. Minus takes back pending points only,
    // never the base.
    const bool isPossible = step > 0 ? panel.BonusStat > 0 && StatPoint + PlusPoint < StatCap() : PlusPoint > 0;
    if (!isPossible) return;
    PlusPoint += step;
    UpdateLabel_StatPoint();
    panel.BonusStatAdd(-step);
    panel.UpdateAllStatButtonState();
    SoundManager::Instance->PlaySound("ClickSound");
}

void StatSlotUI::ResetLabel() {
    PlusPoint = 0;
    UpdateLabel();
}

void StatSlotUI::UpdateLabel() {
    // Matched by kind and not by position, because the enum and this table order their stats
    // differently. A slot of kind `eNone` matches no row and keeps its numbers.
    for (const BaseStat& stat : kBaseStats) {
        if (stat.kind != SlotType) continue;
        StatPoint = MyCharacterInfo::Instance->_characterStatsInfo.*stat.value;
        OptionPoint = CharacterStatInfoUI::GetOptionPoint(stat.option);
    }
    UpdateLabel_StatPoint();
    UpdateButtonState();
}

void StatSlotUI::UpdateLabel_StatPoint() {
    Label_StatPoint->SetText(Format(OptionPoint > 0 ? "{0}(+{1})" : "{0}", Total(), OptionPoint));
    Label_StatPoint->SetColor(PlusPoint > 0 ? CharacterStatInfoUI::ChangeColor : ColorString::White);
    Label_StatValue->SetText(Format("{0}/{1}", StatPoint, StatCap()));
    CharacterStatInfoUI::Instance->UpdateDetailInfoStat(SlotType);
}

void StatSlotUI::UpdateButtonState() {
    ShowButtonState(Btn_Plus, plusSprite.Get(), CharacterStatInfoUI::Instance->BonusStat > 0);
    ShowButtonState(Btn_Minus, minusSprite.Get(), PlusPoint > 0);
}

}  // namespace vosk
