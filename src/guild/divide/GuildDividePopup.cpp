#include "guild/divide/GuildDividePopup.h"

#include "engine/text/Format.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void SlotDivideGuildMemberPopup::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Icon, Sprite_Selected, Label_Name, Label_Class, SL_DivideValue, Label_DivideValue);
    VOSK_METHODS(OnClick_Selected);
}

void SlotDivideGuildMemberPopup::Set(const GuildMemberInfo& data, ScrollView*, int numbering) {
    Info = data;
    iNumbering = numbering;
    Label_DivideValue->SetText(FormatAmount(data.weeklyPoint));
    SL_DivideValue->SetText(GetText("Guild_Info_WeekPoint"));
    Label_Name->SetText(data.nickname);
    const CharacterTableData* row = CharacterTable::GetProperty(data.characterTypeID);
    Label_Class->SetText(row ? row->Name : "");
    Sprite_Icon->SetSpriteName(GuildUI::GetGuildMemberTypeIcon(data.memberType));
    Sprite_Selected->SetActive(false);
}

void SlotDivideGuildMemberPopup::OnClick_Selected() {
    GuildMemberList* members = GuildMemberList::Instance;
    if (iNumbering == -1 || !GuildUI::Instance || !members || !members->MasterPicker()) return;
    members->MasterPicker()->SelectedProgress(iNumbering);
}

void SlotDivideGuildMemberPopup::SetSelected(bool isSelected) { Sprite_Selected->SetActive(isSelected); }

void GuildDividePopup::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Title, Label_DivideCount, SL_Confirm, SL_Cancel, ScrollView_List, Table_List,
                Res_SlotDivideGuildMemberPopup);
    VOSK_METHODS(OnClick_Confirm, OnClick_Cancel);
}

void GuildDividePopup::OnCreate() {
    WindowUI::OnCreate();
    _slotList.Bind(Res_SlotDivideGuildMemberPopup, Table_List->Object());
}

// The player is left out of the candidates, and the numbering skips it.
void GuildDividePopup::StartAndShow(const std::vector<GuildMemberInfo>& list, OpenEntity eType) {
    _slotList.Clear();
    if (eType == kGuild_ChangeGuildMaster) {
        SL_Title->SetText(GetText("SL_Btn_ChangeGuildMaster"));
        Label_DivideCount->SetText(GetText("GuildChangeMasterChoiceMember"));
        SL_Cancel->SetText(GetText("CancelButton"));
        SL_Confirm->SetText(GetText("Btn_Guild_MasterChange"));
        const int64_t own = MyCharacterInfo::Instance->GetCharacterUID();
        int number = 0;
        for (const GuildMemberInfo& member : list) {
            if (member.chrUID == own) continue;
            _slotList.Add().Set(member, ScrollView_List.Get(), number++);
        }
    }
    EntityType = eType;
    iNowSelectNumber = -1;
    WindowUI::Show();
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

void GuildDividePopup::SelectedProgress(int number) {
    if (number == -1 || number == iNowSelectNumber) return;
    if (iNowSelectNumber >= 0 && iNowSelectNumber < std::ssize(_slotList))
        _slotList[iNowSelectNumber].SetSelected(false);
    if (number < std::ssize(_slotList)) {
        _slotList[number].SetSelected(true);
        Label_DivideCount->SetText(GetText("GuildChangeMasterQuestion", _slotList[number].Info.nickname));
    }
    iNowSelectNumber = number;
}

const GuildMemberInfo* GuildDividePopup::Picked() const {
    if (iNowSelectNumber < 0 || iNowSelectNumber >= std::ssize(_slotList)) return nullptr;
    return &_slotList[iNowSelectNumber].Info;
}

void GuildDividePopup::OnClick_Confirm() {
    if (EntityType != kGuild_ChangeGuildMaster) return;
    const GuildMemberInfo* picked = Picked();
    if (!picked) return Toast("NoticeMessage_Guild_MasterChangeMemberChoice");
    const std::string question = GetText("GuildChangeMasterQuestion2", picked->nickname);
    const std::string title = GetText("SL_Btn_ChangeGuildMaster");
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kConfirm, .title = title, .text = question, .confirm = [] {
             if (GuildMemberList::Instance) {
                 GuildMemberList::Instance->Send_C2S_Guild_ChangeMaster();
             }
         }});
    Hide();
}

}  // namespace vosk
