/*
 * Edits a local draft of the party's settings and sends only what differs. `Show` copies the loot
 * rule and lists the members who can be appointed; clicks change just the draft and its
 * highlights; `OnClickSave` compares the draft with the party and sends a request for each
 * difference. Nothing here writes to `Party`. An index means the same member in `Obj_PartyMember`,
 * `_memberSlotInfo` and `_selecPartyLeader`, so the three must be filled in step.
 */
#include "social/party/PartySettingUI.h"

#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/tables/GlobalTable.h"
#include "network/Network.h"
#include "platform/Application.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/settings/GuideAddressTable.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "wire/SocialMessages.h"

namespace vosk {
namespace {

// Writes one text into every label below the object, so buttons need no reference to their labels.
void SetLabelsUnder(SceneObject& object, std::string_view text) {
    for (Label* label : object.GetAllInChildren<Label>()) label->SetText(text);
}

}  // namespace

void PartySettingUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Title, SL_Title_PartyLeader, SL_Tip_PartyLeader, SL_Title_ItemGet, SL_Tip_ItemGet, Obj_PartyMember,
                Obj_PartyMemberSelect, Obj_ItemGet, Obj_ItemGetSelect, SL_PartyBuff, Label_PartyBuff, SL_Tip,
                SL_Btn_Save);
    VOSK_METHODS(OnClickClose, OnClickPartyMemeber, OnClickItemContribution, OnClickItemRandom, OnClickITemOrder,
                 OnClickSave, OnClickGuide, OnClickSettingGuide);
}

void PartySettingUI::OnCreate() {
    SL_Title->SetText(GetText("PopUp_Title_PartySetting"));
    SL_Title_PartyLeader->SetText(GetText("PopUp_Party_AppointPartyBoss"));
    SL_Title_ItemGet->SetText(GetText("PopUp_Party_GetItemRule"));
    SL_PartyBuff->SetText(GetText("PopUp_Party_ApplyPartyExpBuff"));
    SL_Tip_PartyLeader->SetText(GetText("PopUp_Party_PartySetting01"));
    SL_Tip_ItemGet->SetText(GetText("PopUp_Party_PartySetting01"));
    SL_Tip->SetText(GetText("PopUp_Party_PartySetting02") + "\n" + GetText("PopUp_Party_PartySetting03"));
    // In the order of `Party::ItemGetType` from `Contribution`, 0, on: the same index picks the
    // name, the button and the highlight.
    constexpr std::string_view kRuleNames[] = {"Btn_Party_DropNormalSetting", "Btn_Party_RandomDrop",
                                               "Btn_Party_TurnDrop"};
    for (size_t i = 0; i < Obj_ItemGet.size() && i < std::size(kRuleNames); ++i) {
        SetLabelsUnder(*Obj_ItemGet[i], GetText(kRuleNames[i]));
    }
    SetActive(false);
}

void PartySettingUI::Show() {
    WindowUI::Show();
    // Drops a choice left from the last time the window was open.
    _selecPartyLeader = -1;
    const Party& party = *Party::Instance;
    // For anyone but the master the button only closes the window, so it carries another text.
    SL_Btn_Save->SetText(GetText(party.IsMaster() ? "Btn_Party_Save" : "Btn_Party_Confirmation"));

    // Everyone but the master may be appointed; a member who is not the master sees themselves among them.
    _memberSlotInfo.clear();
    size_t shown = 0;
    // Skipping the master leaves no gap: a list of A, the master and B puts A on button 0 and B on
    // button 1, and the remaining buttons are hidden. `shown` therefore counts filled buttons, not
    // list positions.
    for (const auto& member : party.memberInfoList) {
        if (shown >= Obj_PartyMember.size()) break;
        if (member->_chrUID == party._masterUID) continue;
        Obj_PartyMember[shown]->SetActive(true);
        SetLabelsUnder(*Obj_PartyMember[shown], member->_nickname);
        _memberSlotInfo.push_back({static_cast<int>(shown), member->_chrUID});
        ++shown;
    }
    for (size_t i = shown; i < Obj_PartyMember.size(); ++i) Obj_PartyMember[i]->SetActive(false);

    // The draft starts from the rule in force, so saving without a click sends no rule.
    _itemGettype = party._itemGetType;
    ShowItemGetSelect(_itemGettype);
    ShowMemberSelect(-1);
    Label_PartyBuff->SetText(ExpBonusText());
}

void PartySettingUI::Hide() {
    WindowUI::Hide();
    SetActive(false);
}

// A count without its row gives no bonus.
std::string PartySettingUI::ExpBonusText() const {
    // The count includes the player. Alone there is no bonus; three members read the row
    // `Party_ExpBonus_Number03`.
    const size_t count = Party::Instance->memberInfoList.size();
    if (count < 2) return "0%";
    const GlobalTableData* row = GlobalTable::GetProperty(fmt::format("Party_ExpBonus_Number0{}", count));
    return row ? fmt::format("{}%", row->Note) : "0%";
}

// Lights the one mark at `index`; -1 matches none and clears them all.
void PartySettingUI::ShowMemberSelect(int index) {
    for (size_t i = 0; i < Obj_PartyMemberSelect.size(); ++i) {
        Obj_PartyMemberSelect[i]->SetActive(static_cast<int>(i) == index);
    }
}

// The rule's value is the index of its mark, so `None`, -1, lights nothing.
void PartySettingUI::ShowItemGetSelect(Party::ItemGetType type) {
    for (size_t i = 0; i < Obj_ItemGetSelect.size(); ++i) {
        Obj_ItemGetSelect[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));
    }
}

void PartySettingUI::OnClickPartyMemeber(Button& member) {
    if (!Party::Instance->IsMaster()) return;
    const std::string& name = member.Object().Name();
    const char last = name.empty() ? '\0' : name.back();
    // The digit is a place from 1, the choice an index from 0: a name ending in 2 selects index 1.
    // A name without a digit gives 0, which ends with no choice either way.
    const int n = last >= '0' && last <= '9' ? last - '0' : 0;
    // With index 1 chosen, a second click on the button ending in 2 compares 2 with 1 + 1 and
    // clears the choice.
    if (n == _selecPartyLeader + 1) {
        ShowMemberSelect(-1);
        _selecPartyLeader = -1;
        return;
    }
    ShowMemberSelect(n - 1);
    _selecPartyLeader = n - 1;
}

void PartySettingUI::SettingItemGetType(Party::ItemGetType type) {
    // Other members see the rule in force but cannot move the mark.
    if (!Party::Instance->IsMaster()) return;
    ShowItemGetSelect(type);
    _itemGettype = type;
}

// The toast goes with the request; the party changes only with the server's answer.
void PartySettingUI::OnClickSave() {
    const Party& party = *Party::Instance;
    if (!party.IsMaster()) return Hide();
    bool isSent = false;
    if (_itemGettype != party._itemGetType) {
        Network::Send(PacketHelper::C2S_Party_Change_ItemGetType_Send, static_cast<uint8_t>(_itemGettype));
        isSent = true;
    }
    // The index comes from a button's name, so it is held against the list before use. The lead
    // may also have passed to the chosen member while the window was open; then there is nothing
    // to ask for.
    if (_selecPartyLeader >= 0 && _selecPartyLeader < std::ssize(_memberSlotInfo) &&
        _memberSlotInfo[_selecPartyLeader].UID != party._masterUID) {
        Network::Send(PacketHelper::C2S_Party_Change_PartyMaster_Send, _memberSlotInfo[_selecPartyLeader].UID);
        isSent = true;
    }
    if (isSent) Toast("Setting_Party_Complete");
    Hide();
}

// The address comes with the tables, which are downloaded: only a web page is opened.
void PartySettingUI::OnClickGuide() {
    const GuideAddressTableData* guide = GuideAddressTable::GetData("PartyGuide");
    if (!guide || !IsWebAddress(guide->Address)) return;
    PlatformSdkManager::Instance->ShowWebView(guide->Address, "");
}

void PartySettingUI::OnClickSettingGuide() {
    PopupMessageLarge::Instance->ShowMessagePopup(GetText("PopUp_Party_ItemGetRuleTitle"),
                                                  GetText("PopUp_Party_ItemGetRuleGuide01"),
                                                  PopupMessageLarge::Constent1);
}

}  // namespace vosk
