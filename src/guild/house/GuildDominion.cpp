/*
 * Lists the guild houses with their rents, and lets a rent be taken or extended and a house
 * entered by a teleport scroll. GuildDominion fills the rows from the house table, asks the server
 * for the rents and passes each one to the row of its house; the row turns it into buttons and a
 * countdown. Show leaves the buttons off until the list reply calls UpdateSlot. Purchases run from
 * a row's popup through GuildDominion to the server, and the reply sets the remaining time.
 * Entering uses up the scroll as an item instead.
 */
#include "guild/house/GuildDominion.h"

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "guild/core/Guild.h"
#include "guild/core/GuildUI.h"
#include "guild/house/GuildHouseTable.h"
#include "items/data/ClientItemInfo.h"
#include "items/inventory/ItemInven.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Countdown.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Widget.h"
#include "wire/GuildContentMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// The name lets UpdateSlot and DisableButton stop this countdown alone.
constexpr std::string_view kRentTimer = "RentTimer";
constexpr int64_t kDay = 86'400;

// Result 0 has no entry, since the handler deals with success itself.
constexpr ResultText kBuyRefusals[] = {{1, "kGuild_House_Buy_Result_NotGuildManager"},
                                       {2, "kGuild_House_Buy_Result_NotEnoughCostItem"},
                                       {3, "kGuild_House_Buy_Result_LowGuildLevel"},
                                       {4, "kGuild_House_Buy_Result_RentalTimeMax"}};

// Level 0 stands for no guild data, which keeps a house with a limit of 1 or more shut.
int32_t GuildLevel() { return Guild::Instance ? Guild::Instance->_guildInfo.level : 0; }

int64_t GuildIdentity() { return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->_characterInfo._guildUID : -1; }

/// The teleport scroll, while one is held.
ItemPtr HeldScroll() {
    ItemPtr scroll =
        ItemInven::Instance ? ItemInven::Instance->GetItemInfoFromTableID(GuildUI::GuildScrollID()) : nullptr;
    // An item found with a count of 0 is treated as not held.
    return scroll && scroll->Count() > 0 ? scroll : nullptr;
}

}  // namespace

void GuildDominionSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Name, Label_LimitLevel, Label_Info, Label_LimitedTime, SL_BtnOpen, SL_BtnExtention, SL_BtnJoin,
                Button_Open, Button_Extention, Button_Join, Obj_OpenCost);
    VOSK_METHODS(OnClick_Open, OnClick_Extension, OnClick_Entrance);
}

void GuildDominionSlotUI::SetSlot(const GuildHouseTableData& data) {
    // The row keeps the address of the table's entry, so the entry must outlive it.
    Data = &data;
    Label_Name->SetText(data.Name);
    Label_LimitLevel->SetText(GetText("Guild_HouseA_OpenLv", data.GuildLimitLv));
    Label_Info->SetText(GetText(Format("Guild_House_Benefit_{0}", data.ID)));
    Obj_OpenCost->Show(data.OpenCostItemID, data.OpenCostCount);
    SL_BtnOpen->SetText(GetText("Btn_Guild_Rent"));
    SL_BtnExtention->SetText(GetText("Btn_Guild_RentPlus"));
    SL_BtnJoin->SetText(GetText("Btn_Guild_HouseEntrance"));
    UpdateSlot();
}

// The old countdown stops before anything else, so it cannot tick on over the new state. A guild
// below the house's level gets no buttons even when a rent is running; otherwise the time left
// decides between the rent button and the pair for extending and entering.
void GuildDominionSlotUI::UpdateSlot() {
    StopRoutine(kRentTimer);
    if (!Info) {
        if (!Data) return;
        // A house missing from the list reply gets a rent of 0 seconds here. Its ID is needed as
        // well: buying sends Info->_tid, and the reply is matched by it.
        Info = GuildHouseInfo{._tid = Data->ID, ._endTime = 0};
    }
    if (!Data || GuildLevel() < Data->GuildLimitLv) return DisableButton();
    if (Info->_endTime <= 0) return OpenButtonSet();
    Button_Open->SetActive(false);
    Button_Extention->SetActive(true);
    Button_Join->SetActive(true);
    Label_LimitedTime->SetActive(true);
    StartCountdown();
}

void GuildDominionSlotUI::OpenButtonSet() {
    Button_Open->SetActive(true);
    Button_Extention->SetActive(false);
    Button_Join->SetActive(false);
    Label_LimitedTime->SetActive(false);
}

// The countdown must stop too, as its end would bring the rent button back on a disabled row.
void GuildDominionSlotUI::DisableButton() {
    StopRoutine(kRentTimer);
    Button_Open->SetActive(false);
    Button_Extention->SetActive(false);
    Button_Join->SetActive(false);
    Label_LimitedTime->SetActive(false);
}

// The remaining time counts down in the rent itself; at 0 the house can be rented again.
void GuildDominionSlotUI::StartCountdown() {
    // Each tick dereferences Info, so code that clears it must go on to UpdateSlot or
    // DisableButton, as Show and the list reply do. _endTime is seconds left, not a moment in
    // time.
    StartRoutine(CountDownSeconds(Info->_endTime,
                                  [this](int64_t left) {
                                      Info->_endTime = left;
                                      if (left <= 0) return OpenButtonSet();
                                      Label_LimitedTime->SetText(
                                          GetText("Guild_House_RentTimeInfo", SystemUtil::TimeString(double(left))));
                                  }),
                 kRentTimer);
}

void GuildDominionSlotUI::OnClick_Open() {
    if (!Data) return;
    const std::string text = Format("{0}\n\n{1}", GetText("PopUp_GuildHouse_RentName", Data->Name),
                                    GetText("Guild_House_RentTime", SystemUtil::TimeString(Data->OpenTime)));
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = text,
                                        .payment = {Data->OpenCostItemID, Data->OpenCostCount},
                                        .confirm = [this] { Send_GuildHouse_Buy_Open(); }});
}

void GuildDominionSlotUI::OnClick_Extension() {
    if (!Data || !Info) return;
    // The table holds seconds and the text takes days: 604,800 / 86,400 gives 7.
    const std::string text =
        Format("{0}\n\n{1}\n{2}", GetText("PopUp_GuildHouse_RentPlusInfo", Data->Name, Data->ExtensionTime / kDay),
               GetText("PopUp_GuildHouse_RemainRentTime", SystemUtil::TimeString(double(Info->_endTime))),
               GetText("PopUp_GuildHouse_PlusTimeInfo", Data->RentTimeMax / kDay));
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = text,
                                        .payment = {Data->ExtensionCostItemID, Data->ExtensionCostCount},
                                        .confirm = [this] { Send_GuildHouse_Buy_Extend(); }});
}

void GuildDominionSlotUI::OnClick_Entrance() {
    const ItemPtr scroll = HeldScroll();
    if (!scroll) return Toast("NoticeMessage_Guild_HouseTeleportScrollZero");
    const std::string text = GetText("PopUp_GuildHouse_Teleport");
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kPayment, .text = text, .payment = {GuildUI::GuildScrollID(), 1}, .confirm = [] {
             Send_GuildHouseTeleprot();
         }});
}

void GuildDominionSlotUI::Send_GuildHouse_Buy_Open() {
    if (Info && GuildDominion::Instance) GuildDominion::Instance->Send_C2S_Guild_House_Buy(Info->_tid);
}

// Extending sends the same request as renting: only the house ID goes out, with nothing to tell
// the two apart.
void GuildDominionSlotUI::Send_GuildHouse_Buy_Extend() { Send_GuildHouse_Buy_Open(); }

// The scroll is looked for again: it may have been used or sold while the question stood.
void GuildDominionSlotUI::Send_GuildHouseTeleprot() {
    const ItemPtr scroll = HeldScroll();
    if (!scroll) return Toast("NoticeMessage_Guild_HouseTeleportScrollZero");
    if (GuildUI::Instance) GuildUI::Instance->OnClick_BtnClose();
    ItemInven::Instance->Send_C2S_ItemUse(*scroll);
}

void GuildDominion::Declare(ClassInfo& type) { VOSK_FIELDS(_houseSlotUI, Obj_LockMessage, SL_LockNotice); }

void GuildDominion::OnCreate() {
    VOSK_HANDLE(S2C_Guild_House_List);
    VOSK_HANDLE(S2C_Guild_House_Buy);
}

void GuildDominion::Show() {
    SetActive(true);
    const std::span<const GuildHouseTableData> houses = GuildHouseTable::TableList();
    // Another guild means other rents, so the rows are built anew.
    if (GuildIdentity() != _prevGuildUID) {
        _isFirstSet = false;
        _prevGuildUID = GuildIdentity();
    }
    if (_isFirstSet) {
        for (const Ref<GuildDominionSlotUI>& row : _houseSlotUI) row->DisableButton();
    } else {
        _isFirstSet = true;
        // The first house's limit opens the whole panel. If it is 5 and the next house needs 8, a
        // guild at level 6 gets the list, and UpdateSlot keeps the second row shut.
        _limitLevel = houses.empty() ? std::nullopt : std::optional(houses.front().GuildLimitLv);
        SL_LockNotice->SetText(_limitLevel ? GetText("Guild_HouseA_OpenLv", *_limitLevel) : std::string());
        for (size_t i = 0; i < _houseSlotUI.size(); ++i) {
            GuildDominionSlotUI& row = *_houseSlotUI[i];
            row.SetActive(i < houses.size());
            row.ClearInfo();
            if (i < houses.size()) row.SetSlot(houses[i]);
            // SetSlot may have turned on the rent button before the rents are known; it stays off
            // until the reply.
            row.DisableButton();
        }
    }
    // Without any house there is nothing to unlock and nothing to ask.
    Obj_LockMessage->SetActive(IsLocked());
    if (_limitLevel && !IsLocked()) Send_C2S_Guild_House_List();
}

void GuildDominion::Hide() { SetActive(false); }

// Without a house this is false, which is why Show tests _limitLevel as well before asking.
bool GuildDominion::IsLocked() const { return _limitLevel && GuildLevel() < *_limitLevel; }

void GuildDominion::Send_C2S_Guild_House_List() { Network::Request(PacketHelper::C2S_Guild_House_List_Send); }

void GuildDominion::Send_C2S_Guild_House_Buy(int32_t _tid) {
    Network::Request(PacketHelper::C2S_Guild_House_Buy_Send, _tid);
}

// Every row starts again from no rent, so a rent that has ended since the last list shows as one to take.
void GuildDominion::Recv_S2C_Guild_House_List(const std::vector<GuildHouseInfo>& guildHouseInfoList) {
    for (const Ref<GuildDominionSlotUI>& row : _houseSlotUI) row->ClearInfo();
    for (const GuildHouseInfo& info : guildHouseInfoList) {
        const auto row = std::ranges::find_if(_houseSlotUI, [&](const Ref<GuildDominionSlotUI>& slot) {
            return slot->Data && slot->Data->ID == info._tid;
        });
        if (row != _houseSlotUI.end()) (*row)->SetInfo(info);
    }
    for (const Ref<GuildDominionSlotUI>& row : _houseSlotUI) {
        if (row->Data) row->UpdateSlot();
    }
}

void GuildDominion::Recv_S2C_Guild_House_Buy(uint8_t result, int32_t guildHouseTID, int64_t endTime) {
    // A refusal leaves the row and its countdown as they were.
    if (result != 0) {
        ToastResult(kBuyRefusals, result);
        return;
    }
    const auto row = std::ranges::find_if(_houseSlotUI, [&](const Ref<GuildDominionSlotUI>& slot) {
        return slot->Data && slot->Info && slot->Info->_tid == guildHouseTID;
    });
    // Without a matching row even the success notice is left out. Otherwise the new time replaces
    // the old one and is not added to it, so the reply has to carry the whole time left.
    if (row == _houseSlotUI.end()) return;
    (*row)->Info->_endTime = endTime;
    (*row)->UpdateSlot();
    Toast("kGuild_House_Buy_Result_Success");
}

}  // namespace vosk
