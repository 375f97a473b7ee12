/*
 * Builds the text that describes a skill and shows it in a window with links to related windows.
 * Show keeps the skill and fills the fixed labels, then UpdateInfo adds the name and the option
 * lines. OptionLines is static and works from its argument alone, so it needs no open window. Hide
 * lets go of the skill, so the update methods may run only between Show and Hide.
 */
#include "combat/skills/SkillDetailInfoUI.h"

#include "combat/buffs/BuffTable.h"
#include "combat/skills/ClientSkillInfo.h"
#include "combat/skills/SkillRankUpUI.h"
#include "combat/skills/SkillTimes.h"
#include "engine/text/Utf.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/EnumTypeNameTable.h"
#include "items/data/ItemTable.h"
#include "items/data/OptionDiscriptionTable.h"
#include "items/data/StringManager.h"
#include "items/detail/ItemDetailInfoSlotUI.h"
#include "items/slot/ItemSlotUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "ui/shared/OptionColumns.h"
#include "upgrades/crafting/ItemCreateUI.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

// Follows each buff option of the skill to the buff's own table row, where OptionValue is the
// buff's id, and lists that buff's effects as a group. Options of other types, ids without a row
// and effects that are not to be shown are passed over.
void AddBuffOptions(OptionColumns& lines, const SkillTableData& skill) {
    for (const OptionInfo& option : skill.OptionList) {
        if (option.OptionType != eOption_Buff) continue;
        const BuffTableData* buff = BuffTable::GetDataFromID(option.OptionValue);
        if (!buff) continue;
        lines.BeginGroup(GetText("SL_ItemOption"));
        for (const OptionInfo& effect : buff->OptionList) {
            const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(effect.OptionType);
            if (!StringManager::IsShown(row)) continue;
            lines.AddToGroup(Format("* {0}", StringManager::GetOptionDiscription(row, effect)));
        }
    }
}

// Joins only the costs that apply: 10 HP and 20 MP without items give "HP:10, MP:20". An item
// needs an id above 0 and a row in the item table, or it is left out. With no costs the result is
// empty.
std::string CostText(const SkillTableData& skill) {
    std::vector<std::string> parts;
    if (skill.CostHp > 0) parts.push_back(Format("HP:{0}", skill.CostHp));
    if (skill.CostMp > 0) parts.push_back(Format("MP:{0}", skill.CostMp));
    for (const auto& [id, count] :
         {std::pair{skill.CostItemID_1, skill.CostItemCount_1}, std::pair{skill.CostItemID_2, skill.CostItemCount_2}}) {
        const ItemTableData* item = id > 0 ? ItemTable::GetProperty(id) : nullptr;
        if (item) parts.push_back(GetText("SL_NeedItem", item->GetName(), count));
    }
    return Join(parts, ", ");
}

}  // namespace

void SkillDetailInfoUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ItemSlot, Label_SkillName, Label_ActivePassive, Label_PossibleLevel, ScrollView_OptionPanel, slot);
    VOSK_METHODS(OnCloseButtonClick, OnClick_Exchange, OnClick_SkillRankUp, OnClick_SkillManufacture);
}

void SkillDetailInfoUI::Show(std::shared_ptr<ClientSkillInfo> skill) {
    // A null skill leaves the window as it was, open or closed, with its earlier content.
    if (!skill) return;
    WindowUI::Show();
    _skill = std::move(skill);
    // Has to go through the member, because the parameter is empty after the move.
    const SkillTableData& data = *_skill->_tableData;
    ItemSlot->SetSlotInfo(_skill);
    ItemSlot->SetOnlyIcon();
    ItemSlot->IsSkillUpdate = false;
    ItemSlot->Sprite_IsLearn->SetActive(false);
    Label_PossibleLevel->SetText(Format("{0}:LV{1}", GetText("SL_Passive_Level"), data.Level));
    const EnumTypeName* kind = EnumTypeNameTable::GetPropertyFromEnumType(EnumName(data.SkillType));
    // A type without a row in the name table clears the label, so the previous skill's text does
    // not remain.
    Label_ActivePassive->SetText(kind ? kind->Name : "");
    UpdateInfo();
}

void SkillDetailInfoUI::Hide() {
    WindowUI::Hide();
    // Drops this window's share of the skill. The next Show sets it again before anything reads
    // it.
    _skill = nullptr;
}

void SkillDetailInfoUI::UpdateInfo() {
    Label_SkillName->SetText(_skill->GetName());
    UpdateOptionLabel();
    // Comes after the new text is set, so that a skill opened after a long one does not start
    // scrolled down.
    ScrollView_OptionPanel->ResetPosition();
}

void SkillDetailInfoUI::UpdateOptionLabel() {
    const auto [titles, values] = OptionLines(*_skill);
    slot->Set(titles, values);
}

// Adds lines in the order in which they are read: duration, buff effects, delays, costs, ranges,
// target and description. A line whose data is absent is left out, title included.
std::pair<std::string, std::string> SkillDetailInfoUI::OptionLines(const ClientSkillInfo& skill) {
    const SkillTableData& data = *skill._tableData;
    OptionColumns lines;
    if (data.SkillType == kSkillType_Buff) {
        // Equal limits, or no upper limit, are shown as one time. A minimum of 30 with a maximum
        // of 30 or 0 gives a single value, while 30 and 60 give both, joined by "~".
        const bool isFixed = data.DurationTimeMin == data.DurationTimeMax || data.DurationTimeMax <= 0;
        const std::string shortest = SystemUtil::TimeStringParse(data.DurationTimeMin);
        lines.Add(
            GetText("SkillDurationTime"),
            isFixed ? shortest : Format("{0} ~ {1}", shortest, SystemUtil::TimeStringParse(data.DurationTimeMax)));
    }
    // Not tied to the buff type above: a skill of another type can carry a buff option too, and
    // its effects are listed the same way.
    AddBuffOptions(lines, data);

    // DelayText may return no text for a delay, and then neither title nor value is added.
    const auto addDelay = [&](std::string_view key, int32_t milliseconds) {
        if (const auto text = DelayText(milliseconds)) lines.Add(GetText(key), *text);
    };
    addDelay("Skill_Info_CoolTimePublic", data.UseDelay);
    // The skill's own delay is listed only where it differs from the shared one. Delays of 1000
    // and 5000 milliseconds give two lines, 1000 and 1000 just one.
    if (!skill.IsGlobalCoolTime()) addDelay("Skill_Info_CoolTimeIndi", data.UseDelay_Indi);

    if (data.CostHp > 0 || data.CostMp > 0 || data.IsNeedCostItem()) lines.Add(GetText("SL_NeedValue"), CostText(data));
    // The lookup gives null for a skill without this option, so the pointer is tested before its
    // value is read. The damage range below works the same way.
    if (const OptionInfo* range = data.GetOptionInfo(eOption_AttackRange)) {
        lines.Add(GetText("SL_SkillRange"), GetText("SL_SkillRangeCount", range->OptionValue));
    }
    if (const OptionInfo* area = data.GetOptionInfo(eOption_AttackDamageRange)) {
        lines.Add(GetText("SL_SkillDamageRange"), GetText("SL_SkillRangeCount", area->OptionValue));
    }
    if (data.SkillTarget != kSkillTarget_None) {
        lines.Add(GetText("SL_SkillTarget"), GetText(EnumName(data.SkillTarget)));
    }
    if (!data.Tip.empty()) lines.Add(GetText("SL_Descript"), data.Tip);
    return {lines.Titles(), lines.Values()};
}

// Without an exchange window the click does nothing and this window stays open. Otherwise the
// other window opens first and this one then closes, which also releases the skill. The other two
// links follow the same order.
void SkillDetailInfoUI::OnClick_Exchange(Component& button) {
    if (!ItemExchangeUI::Instance) return;
    ItemExchangeUI::Instance->Show();
    MainUI::PlaySoundBtnLabelComponent(button.Object());
    Hide();
}

// Takes no button, unlike its neighbours, because it plays no button sound itself.
void SkillDetailInfoUI::OnClick_SkillRankUp() {
    if (!SkillRankUpUI::Instance) return;
    SkillRankUpUI::Instance->Show();
    Hide();
}

void SkillDetailInfoUI::OnClick_SkillManufacture(Component& button) {
    if (!ItemCreateUI::Instance) return;
    ItemCreateUI::Instance->Show();
    MainUI::PlaySoundBtnLabelComponent(button.Object());
    Hide();
}

}  // namespace vosk
