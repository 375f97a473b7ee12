// The guild's activity history: one category at a time, paged 25 rows a page.

#include "foundation/util/SystemUtil.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildUI.h"
#include "network/Network.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "wire/GuildMessages.h"

namespace vosk {
namespace {

// OnStart indexes this table with a button's eGuildType, so the order is fixed by those numbers: a
// caption moved to another position would appear on a different button. The three entries cover
// types 0 to 2.
constexpr std::string_view kCategoryNames[] = {"Guild_ActiveHistory_PackageFilter",
                                               "Guild_ActiveHistory_PercellDonationFilter",
                                               "Guild_ActiveHistory_DiaDonationFilter"};

}  // namespace

// ---- Rows and category buttons ----

void GuildHistorySlotUI::Declare(ClassInfo& type) { VOSK_FIELDS(Label_Name, Label_Action, Label_Time, Sprite_Grade); }

void GuildHistorySlotUI::SetSlot(const GuildHistoryInfo& info, ScrollView*) {
    Info = info;
    switch (info._actionType) {
        case kGuildHistoryType_Donation_Dia:
            Label_Action->SetText(GetText("Guild_ActiveHistory_DiaDonation"));
            break;
        case kGuildHistoryType_Donation_Purcell:
            Label_Action->SetText(GetText("Guild_ActiveHistory_PercellDonation"));
            break;
        case kGuildHistoryType_PackageBuy:
            Label_Action->SetText(GetText("Guild_ActiveHistory_PackageBuy"));
            break;
        // A type without a case leaves Label_Action with the text it already had; the grade icon,
        // name and time are still written.
        default:
            break;
    }
    Sprite_Grade->SetSpriteName(GuildUI::GetGuildMemberTypeIcon(info._memberType));
    Label_Name->SetText(info._chrNickname);
    Label_Time->SetText(SystemUtil::DateTimeString(info._actionTime, "yyyy-MM-dd HH:mm"));
}

void GuildHistoryCategorySlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Select, Label_Name, eGuildType);
    VOSK_METHODS(OnClick);
}

// Before any click, the button whose eGuildType is kGuildHistoryType_Donation_Dia is the lit one
// and the others are dark.
void GuildHistoryCategorySlotUI::OnStart() {
    Select_Fx_OnAndOff(eGuildType == kGuildHistoryType_Donation_Dia);
    // Guards the table lookup: a type of -1 or 3 keeps the label's present text. std::ssize is
    // signed, so the comparison also holds for negative numbers.
    if (eGuildType >= 0 && eGuildType < std::ssize(kCategoryNames))
        Label_Name->SetText(GetText(kCategoryNames[eGuildType]));
    Label_Name->SetActive(true);
}

void GuildHistoryCategorySlotUI::Select_Fx_OnAndOff(bool isOn) { Sprite_Select->SetActive(isOn); }

void GuildHistoryCategorySlotUI::OnClick() {
    // The button doesn't light itself. The member list darkens all the buttons and then lights the
    // chosen one, because a button doesn't know its siblings.
    if (GuildMemberList::Instance) GuildMemberList::Instance->OnClick_Guild_History_Object(eGuildType);
}

// ---- Paging ----

void GuildMemberList::Send_C2S_Guild_History_List(uint8_t type) {
    Network::Request(PacketHelper::C2S_Guild_History_List_Send, type);
}

// Drops the old category's rows and returns to page 1 before asking for the new list, since the
// answer is drawn at whatever by_pageCnt holds. The highlight changes at once, without waiting for
// the answer.
void GuildMemberList::OnClick_Guild_History_Object(int type) {
    _guildHistorySlots.Clear();
    Guild_History_Page_ReSet();
    Guild_History_Fx_Reset();
    Guild_History_Fx_On(type);
    Send_C2S_Guild_History_List(static_cast<uint8_t>(type));
    eNowSelectType = static_cast<uint8_t>(type);
}

// With by_MaxCnt at 1, OnClick_PageNext returns early until an answer brings the real page count,
// although the next button is already visible.
void GuildMemberList::Guild_History_Page_ReSet() {
    by_pageCnt = 1;
    by_MaxCnt = 1;
    Label_Page->SetText(GetText("Label_Page", 1));
    SB_NextButton->SetActive(true);
}

// Sets only the arrows, not the rows. With three pages, page 1 shows next, page 2 shows both, and
// page 3 shows previous along with the last-page notice. Page 1 is tested first, so a single page
// gives no notice.
void GuildMemberList::Guild_History_Pre_Progress_page(int page) {
    if (page == 1) {
        SB_PrevButton->SetActive(false);
        SB_NextButton->SetActive(true);
    } else if (page == by_MaxCnt) {
        Toast("NoticeMessage_Collection_LastPage");
        SB_PrevButton->SetActive(true);
        SB_NextButton->SetActive(false);
    } else {
        SB_PrevButton->SetActive(true);
        SB_NextButton->SetActive(true);
    }
}

// Every row of the category exists already, and paging only switches rows on and off. At 25 rows a
// page, page 2 gives first = 25 and last = 50, so rows 25 to 49 show. The page must be at least 1,
// which the callers ensure.
void GuildMemberList::Guild_History_Progress_Page(int page) {
    if (page > by_MaxCnt) return;
    const size_t first = static_cast<size_t>((page - 1) * by_SlotLimitCnt);
    const size_t last = first + static_cast<size_t>(by_SlotLimitCnt);
    for (size_t i = 0; i < _guildHistorySlots.size(); ++i) _guildHistorySlots[i].SetActive(i >= first && i < last);
}

void GuildMemberList::Guild_History_Fx_Reset() {
    for (const Ref<GuildHistoryCategorySlotUI>& category : Obj_HistoryType) category->Select_Fx_OnAndOff(false);
}

// Lights the first button of the type and leaves the rest alone, so Guild_History_Fx_Reset has to
// run before it.
void GuildMemberList::Guild_History_Fx_On(int type) {
    for (const Ref<GuildHistoryCategorySlotUI>& category : Obj_HistoryType) {
        if (category->eGuildType != type) continue;
        category->Select_Fx_OnAndOff(true);
        return;
    }
}

// Does no range check of its own; the two click handlers stop at the first and last page. The
// layout is redone last, when the visible rows are settled.
void GuildMemberList::MovePage(int page) {
    by_pageCnt = page;
    Label_Page->SetText(GetText("Label_Page", page));
    Guild_History_Pre_Progress_page(page);
    Guild_History_Progress_Page(page);
    Relayout(*Table_History, *ScrollView_History);
}

void GuildMemberList::OnClick_PagePrev() {
    if (by_pageCnt < 2) return;
    MovePage(by_pageCnt - 1);
}

void GuildMemberList::OnClick_PageNext() {
    if (by_pageCnt >= by_MaxCnt) return;
    MovePage(by_pageCnt + 1);
}

// The page count is the entries over 25, rounded down, plus one: 25 entries give a second page, which is empty.
void GuildMemberList::Recv_S2C_Guild_History_List(uint8_t, const std::vector<GuildHistoryInfo>& list) {
    Guild_History_Pre_Progress_page(by_pageCnt);
    // Has to be set before Guild_History_Progress_Page, which does nothing for a page beyond
    // by_MaxCnt.
    by_MaxCnt = static_cast<int>(list.size()) / by_SlotLimitCnt + 1;
    _guildHistorySlots.Clear();
    for (const GuildHistoryInfo& info : list) {
        GuildHistorySlotUI& row = _guildHistorySlots.Add();
        // Rows start hidden, and Guild_History_Progress_Page then shows those of the current page.
        row.SetActive(false);
        row.SetSlot(info, ScrollView_History.Get());
    }
    if (!list.empty()) {
        Guild_History_Progress_Page(by_pageCnt);
    } else {
        // With no entries both arrows go dark, overriding what Guild_History_Pre_Progress_page set
        // at the top.
        Toast("Guild_ActiveHistory_NoHistory");
        SB_PrevButton->SetActive(false);
        SB_NextButton->SetActive(false);
    }
    Relayout(*Table_History, *ScrollView_History);
}

}  // namespace vosk
