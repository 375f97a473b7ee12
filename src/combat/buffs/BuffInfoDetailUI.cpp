/*
 * Fills the detail window from the row that is selected in the buff window. Opening it places a
 * copy of the row's icon and builds three texts from the buff's table row: the name, a column of
 * titles and a column of values. The two columns are appended to and the icon is instantiated, so
 * closing the window has to empty both before it is opened again, or the new content would be
 * added to the old.
 */
#include "combat/buffs/BuffInfoDetailUI.h"

#include "combat/buffs/BuffIconUI.h"
#include "combat/buffs/BuffInfoSlotUI.h"
#include "combat/buffs/BuffInfoUI.h"
#include "combat/buffs/BuffTable.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/OptionDiscriptionTable.h"
#include "items/data/StringManager.h"
#include "ui/shared/Messages.h"
#include "ui/shared/OptionColumns.h"
#include "widgets/Label.h"

namespace vosk {

void BuffInfoDetailUI::Declare(ClassInfo& type) { VOSK_FIELDS(buff_LabelGrp, InSlot, Obj_IconPrefab); }

void BuffInfoDetailUI::Show() {
    WindowUI::Show();
    Build();
}

void BuffInfoDetailUI::Build() {
    const BuffInfoSlotUI* selected = BuffInfoUI::Instance ? BuffInfoUI::Instance->SelectedSlot() : nullptr;
    if (!selected || !selected->Icon()) return;
    const BuffIconUI& source = *selected->Icon();
    _buffTable = source._tableData;
    BuffIconUI& icon = Instantiate(Obj_IconPrefab, InSlot);
    icon.SetActive(true);
    icon.SetBuffIcon(source, BuffIconType::Buff_None);
    // The icon has been placed by now, so a buff without a row still gets its icon but no texts.
    if (!_buffTable) return;

    Str_Name = _buffTable->Name;
    OptionColumns options;
    options.BeginGroup(GetText("SL_ItemOption"));
    for (const OptionInfo& option : _buffTable->OptionList) {
        const OptionDiscription* description = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
        // Options without a description are left out, and so are those whose description reads
        // "pass" in any mix of upper and lower case.
        if (!description || ToLower(description->Discription) == "pass") continue;
        options.AddToGroup(Format("* {0}", StringManager::GetOptionDiscription(description, option)));
    }
    Str_Title += options.Titles();
    Str_Info += options.Values();
    // Both columns get the same line breaks, so the title of the duration stays level with its
    // value. Without options there is nothing to set it apart from.
    if (!Str_Info.empty()) {
        Str_Title += "\n\n\n";
        Str_Info += "\n\n\n";
    }
    Str_Title += GetText("SkillDurationTime");
    // The full duration from the table, not the time that is left.
    const int32_t seconds = _buffTable->DurationTime;
    Str_Info += seconds == BuffIconUI::kEndless
                    ? GetText("Buff_DurationTime_Infinite")
                    : Format(GetText("Time_Seconds") + " ({1})", seconds, SystemUtil::TimeStringParse(seconds));
    for (size_t i = 0; i < buff_LabelGrp.size(); ++i) {
        // Label 0 takes the name, label 1 the titles and any label after that the values.
        buff_LabelGrp[i]->SetText(i == 0 ? Str_Name : i == 1 ? Str_Title : Str_Info);
    }
}

void BuffInfoDetailUI::Hide() {
    WindowUI::Hide();
    InSlot->DestroyChildrenNow();
    _buffTable = nullptr;
    Str_Name.clear();
    Str_Title.clear();
    Str_Info.clear();
    for (const Ref<Label>& label : buff_LabelGrp) label->SetText("");
}

}  // namespace vosk
