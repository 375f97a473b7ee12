/*
 * Runs one pop-up in two modes, set by EntityType: confirming a ruby distribution, or picking the
 * next guild master. Either StartAndShow fills the rows, clears the earlier pick and opens the
 * window. Distribution rows keep a link to the page's rows, and confirming reads the amounts
 * through it. Candidate rows carry a number that is also their index in _slotList; a tap sends it
 * by way of the members tab's picker to SelectedProgress, and confirming asks once more before the
 * members tab sends the change.
 */
#include "guild/divide/GuildDividePopup.h"

#include "engine/text/Format.h"
#include "guild/core/Guild.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDivideMain.h"
#include "network/Network.h"
#include "platform/Log.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "wire/GuildContentMessages.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void SlotDivideGuildMemberPopup::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Icon, Sprite_Selected, Sprite_IconDiaGoods, Label_Name, Label_Class, SL_DivideValue,
                Label_DivideValue);
    VOSK_METHODS(OnClick_Selected);
}

// Fills what both kinds of row share and takes the selection mark off; each Set then adds its own
// value, number and link.
void SlotDivideGuildMemberPopup::SetMember(const GuildMemberInfo& data) {
    Info = data;
    Label_Name->SetText(data.nickname);
    const CharacterTableData* row = CharacterTable::GetProperty(data.characterTypeID);
    // A character type with no table row shows an empty class name.
    Label_Class->SetText(row ? row->Name : "");
    Sprite_Icon->SetSpriteName(GuildUI::GetGuildMemberTypeIcon(data.memberType));
    Sprite_Selected->SetActive(false);
}

void SlotDivideGuildMemberPopup::Set(const GuildMemberInfo& data, ScrollView*, int numbering) {
    SetMember(data);
    // Without a link to a distribution row, Confirm_DivideProgress passes over this one.
    Source = nullptr;
    iNumbering = numbering;
    Label_DivideValue->SetText(FormatAmount(data.weeklyPoint));
    SL_DivideValue->SetText(GetText("Guild_Info_WeekPoint"));
    SL_DivideValue->SetFontSize(20);
    Label_DivideValue->SetFontSize(25);
    Sprite_IconDiaGoods->SetActive(false);
}

// A receiver cannot be picked.
void SlotDivideGuildMemberPopup::Set(SlotDivideGuildMember& source, ScrollView*) {
    SetMember(source.Info());
    Source = &source;
    // This number makes OnClick_Selected return at once.
    iNumbering = -1;
    SL_DivideValue->SetText(GetText("PopUp_Distribution_DistributionDia"));
    Label_DivideValue->SetText(FormatAmount(source.RestRuby()));
    Sprite_IconDiaGoods->SetActive(true);
}

// The tap marks nothing here: the number goes to the picker, whose SelectedProgress unmarks the
// old row and marks the new one.
void SlotDivideGuildMemberPopup::OnClick_Selected() {
    GuildMemberList* members = GuildMemberList::Instance;
    if (iNumbering == -1 || !GuildUI::Instance || !members || !members->MasterPicker()) return;
    members->MasterPicker()->SelectedProgress(iNumbering);
}

void SlotDivideGuildMemberPopup::SetSelected(bool isSelected) { Sprite_Selected->SetActive(isSelected); }

void GuildDividePopup::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Title, Label_DivideCount, SL_Confirm, SL_Cancel, SL_TotalValue, Label_TotalValue, SL_AfterValue,
                Label_AfterValue, Obj_Totals, ScrollView_List, Table_List, Res_SlotDivideGuildMemberPopup);
    VOSK_METHODS(OnClick_Confirm, OnClick_Cancel);
}

void GuildDividePopup::OnCreate() {
    WindowUI::OnCreate();
    _slotList.Bind(Res_SlotDivideGuildMemberPopup, Table_List->Object());
}

// Sets the texts that depend on the mode alone. For a distribution the count line is left to
// StartAndShow, which knows the number of receivers; for a master change it holds the prompt until
// a pick replaces it with a question.
void GuildDividePopup::ShowHead(OpenEntity eType) {
    const bool isDivide = eType == kGuild_Divide;
    Obj_Totals->SetActive(isDivide);
    if (isDivide) {
        SL_Title->SetText(GetText("PopUp_Title_Distribution"));
        SL_TotalValue->SetText(GetText("PopUp_Distribution_DistributionTotalDia"));
        SL_AfterValue->SetText(GetText("PopUp_Distribution_DistributionAfterDia"));
        SL_Cancel->SetText(GetText("Btn_Distribution_Cancle"));
        SL_Confirm->SetText(GetText("Btn_Distribution_Distribution"));
    } else {
        SL_Title->SetText(GetText("SL_Btn_ChangeGuildMaster"));
        Label_DivideCount->SetText(GetText("GuildChangeMasterChoiceMember"));
        SL_Cancel->SetText(GetText("CancelButton"));
        SL_Confirm->SetText(GetText("Btn_Guild_MasterChange"));
    }
}

// The player is left out of the candidates, and the numbering skips it.
void GuildDividePopup::StartAndShow(const std::vector<GuildMemberInfo>& list, OpenEntity eType) {
    // A list of the other mode's kind is turned away before the open rows are touched.
    if (eType != kGuild_ChangeGuildMaster) return;
    ShowHead(eType);
    _slotList.Clear();
    const int64_t own = MyCharacterInfo::Instance->GetCharacterUID();
    int number = 0;
    for (const GuildMemberInfo& member : list) {
        if (member.chrUID == own) continue;
        // The number rises only when a row is added, so it stays equal to the row's index. From
        // the list A, the player, B, row A gets 0 and row B gets 1, and _slotList[1] is B.
        _slotList.Add().Set(member, ScrollView_List.Get(), number++);
    }
    EntityType = eType;
    // Forgets the pick of an earlier opening, whose number would now point into the new rows.
    ResetInitState();
    WindowUI::Show();
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

void GuildDividePopup::StartAndShow(const std::vector<Ref<SlotDivideGuildMember>>& list, OpenEntity eType) {
    if (eType != kGuild_Divide || list.empty()) return;
    ShowHead(eType);
    _slotList.Clear();
    int64_t total = 0;
    for (const Ref<SlotDivideGuildMember>& source : list) {
        total += source->RestRuby();  // each amount was held within what the others left
        _slotList.Add().Set(*source, ScrollView_List.Get());
    }
    const int64_t guildRuby = Guild::Instance ? Guild::Instance->_guildInfo.guildRuby : 0;
    Label_DivideCount->SetText(GetText("PopUp_Distribution_TotalMember", std::ssize(list)));
    Label_TotalValue->SetText(FormatAmount(total));
    // With 1000 in the guild and rows of 200 and 300, the total reads 500 and what is left reads
    // 500. Both are fixed at opening, while the amounts sent are read at confirming.
    Label_AfterValue->SetText(FormatAmount(guildRuby - total));
    EntityType = eType;
    ResetInitState();
    WindowUI::Show();
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

void GuildDividePopup::SelectedProgress(int number) {
    // Picking the same row again changes nothing; it does not undo the pick.
    if (number == -1 || number == iNowSelectNumber) return;
    // With nothing picked yet the old number is -1, and there is no row to unmark.
    if (iNowSelectNumber >= 0 && iNowSelectNumber < std::ssize(_slotList))
        _slotList[iNowSelectNumber].SetSelected(false);
    if (number < std::ssize(_slotList)) {
        _slotList[number].SetSelected(true);
        // The question with the nickname is set smaller than the prompt; ResetInitState brings
        // back size 22.
        Label_DivideCount->SetFontSize(16);
        Label_DivideCount->SetText(GetText("GuildChangeMasterQuestion", _slotList[number].Info.nickname));
    }
    iNowSelectNumber = number;
}

// Touches the number and the font size alone. The selection mark stays on its row, which goes when
// the list is next filled.
void GuildDividePopup::ResetInitState() {
    iNowSelectNumber = -1;
    Label_DivideCount->SetFontSize(22);
}

// The pointer leads into a row of _slotList, so it holds good only until the list is filled again.
// A number outside the list counts as no pick.
const GuildMemberInfo* GuildDividePopup::Picked() const {
    if (iNowSelectNumber < 0 || iNowSelectNumber >= std::ssize(_slotList)) return nullptr;
    return &_slotList[iNowSelectNumber].Info;
}

// The amounts are read from the distribution page's rows as the allotment goes, and a row that left or was emptied
// meanwhile is not sent.
void GuildDividePopup::Confirm_DivideProgress() {
    std::vector<GuildRubyDistributionInfo> allotment;
    for (const Ref<SlotDivideGuildMemberPopup>& row : _slotList) {
        const SlotDivideGuildMember* source = row->Source;
        if (!source || source->RestRuby() <= 0) continue;
        allotment.push_back({._chrUID = source->Info().chrUID, ._distributionRubyCount = source->RestRuby()});
    }
    // If every amount was emptied meanwhile, no request goes out, though the pop-up still closes.
    if (allotment.empty()) return;
    Network::Request(PacketHelper::C2S_GuildRuby_Distribution_Send, allotment);
}

void GuildDividePopup::Confirm_GuildMasterChangeProgress(const GuildMemberInfo& picked) {
    // The members tab sends the change, so without it the question is not asked.
    if (!GuildUI::Instance || !GuildMemberList::Instance) {
        Debug::LogError("Error Occur : Member Change");
        return;
    }
    PopupMessageNormal& popup = *PopupMessageNormal::Instance;
    const std::string question = GetText("GuildChangeMasterQuestion2", picked.nickname);
    const std::string title = GetText("SL_Btn_ChangeGuildMaster");
    popup.Show({.kind = PopupRequest::kConfirm, .title = title, .text = question, .confirm = [] {
                    // The members tab is looked up when the question is answered, not when it is
                    // asked, as it may be gone by then.
                    if (GuildMemberList::Instance) GuildMemberList::Instance->Send_C2S_Guild_ChangeMaster();
                }});
    // The question stands lower for this one; the pop-up is already open, so the move follows the new text.
    popup.RepositionContentsLabel({0, -10, 0});
    // The members tab reads the pick as it sends; only then is the pick forgotten, also when the question is declined.
    const auto reset = [picker = Ref<GuildDividePopup>(this), popup = Ref<PopupMessageNormal>(&popup)] {
        if (picker) picker->ResetInitState();
        if (popup) popup->ResetContentsLabelPostion();
    };
    // The same cleanup hangs on both answers, so the moved text and the pick do not carry over to
    // the next use of either pop-up.
    popup.AddChainFunc(PopupMessageNormal::ActionChain_Confirm, reset);
    popup.AddChainFunc(PopupMessageNormal::ActionChain_Cancle, reset);
}

void GuildDividePopup::OnClick_Confirm() {
    if (EntityType == kGuild_Divide) Confirm_DivideProgress();
    // A distribution leaves here after its request, without waiting for the reply; GuildDivideMain
    // handles that. Other modes close without sending.
    if (EntityType != kGuild_ChangeGuildMaster) return Hide();
    const GuildMemberInfo* picked = Picked();
    // With no pick the pop-up stays open, so that one can still be made.
    if (!picked) return Toast("NoticeMessage_Guild_MasterChangeMemberChoice");
    Confirm_GuildMasterChangeProgress(*picked);
    // Hiding keeps iNowSelectNumber, which the members tab still needs once the question is
    // confirmed. Clearing the pick here would leave it nothing to send.
    Hide();
}

}  // namespace vosk
