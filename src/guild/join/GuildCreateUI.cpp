/*
 * Runs the page that founds a guild, from the typed name to the server's answer. `OnStart` sets
 * texts, limits and first choices; the chosen mark is kept in `_selectGuildMark`, so it outlives
 * hiding the page while another mark is picked. A click on create only opens a payment pop-up, and
 * its confirmation checks the name and sends the request. The reply is shown as a toast, and a
 * success hands over to `GuildUI`.
 */
#include "guild/join/GuildCreateUI.h"

#include "foundation/tables/GlobalTable.h"
#include "guild/core/GuildUI.h"
#include "guild/join/GuildName.h"
#include "guild/join/GuildSelectMark.h"
#include "items/data/Currencies.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "wire/GuildMessages.h"

namespace vosk {
namespace {

// The reply's number is compared with these values directly, so their order is part of the
// protocol. They count up from 0, which makes `kGuildCreate_BadChar` 12, and only
// `kGuildCreate_DBError` has a number of its own.
enum GuildCreateResult : int16_t {
    kGuildCreate_Success,
    kGuildCreate_SameName,
    kGuildCreate_NotEnoughGold,
    kGuildCreate_NameEmpty,
    kGuildCreate_NameLengthOver,
    kGuildCreate_ProfileEmpty,
    kGuildCreate_ProfileLengthOver,
    kGuildCreate_AlreadyGuildMember,
    kGuildCreate_LowLevel,
    kGuildCreate_NoticeEmpty,
    kGuildCreate_NoticeLengthOver,
    kGuildCreate_Join_GuildJoinInterval,
    kGuildCreate_BadChar,
    kGuildCreate_DBError = 99,
};

// Pairs a reply with its text key. `kGuildCreate_LowLevel` is left out because its text needs the
// required level as an argument; `Recv_S2C_Guild_Create` shows it before it comes to this table.
constexpr ResultText kCreateResults[] = {
    {kGuildCreate_Success, "NoticeMessage_Guild_GuildCreateSucess"},
    {kGuildCreate_SameName, "kGuildCreate_SameName"},
    {kGuildCreate_NotEnoughGold, "NoticeMessage_Guild_CreatePercellShortage"},
    {kGuildCreate_NameEmpty, "kGuildCreate_NameEmpty"},
    {kGuildCreate_NameLengthOver, "kGuildCreate_NameLengthOver"},
    {kGuildCreate_ProfileEmpty, "kGuildCreate_ProfileEmpty"},
    {kGuildCreate_ProfileLengthOver, "kGuildCreate_ProfileLengthOver"},
    {kGuildCreate_AlreadyGuildMember, "kGuildCreate_AlreadyGuildMember"},
    {kGuildCreate_NoticeEmpty, "kGuildCreate_NoticeEmpty"},
    {kGuildCreate_NoticeLengthOver, "kGuildCreate_NoticeLengthOver"},
    {kGuildCreate_Join_GuildJoinInterval, "kGuildCreate_Join_GuildJoinInterval"},
    {kGuildCreate_BadChar, "Guild_Create_GuildNameCantUse"},
    {kGuildCreate_DBError, "kGuildCreate_DBError"},
};

// The order is that of `GuildJoinTypeEnum`: at once, after acceptance, not at all. The toggle's
// index is sent as the join type, so captions, toggles and enum must keep the same order.
constexpr std::string_view kJoinTypeCaptions[] = {"Btn_Guild_ImmediatelyJoin", "Btn_Guild_AcceptGuildJoin",
                                                  "Btn_Guild_CantJoinGuild"};
// Here too the position is the value sent, 0 for free play and 1 for strict play.
constexpr std::string_view kPolicyCaptions[] = {"Btn_Guild_FreePlay", "Btn_Guild_StrictPlay"};

/// The last toggle that is on, or 0.
uint8_t LastOn(const std::vector<Ref<Toggle>>& toggles) {
    // This 0 stays when the group is empty or has no toggle on, so the request then carries the
    // first rule.
    uint8_t index = 0;
    for (size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i]->Value()) index = static_cast<uint8_t>(i);
    }
    // With toggles off, on, off the loop ends with 1; were two on, the higher index would win.
    return index;
}

}  // namespace

void GuildCreateUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_GuildBg, Sprite_GuildMark, Input_GuildName, Input_GuildIntroduction, Toggle_GuildJoinType,
                Toggle_GuildPolicy, Label_GuildJoinType, Label_GuildPolicy, SL_EnterGuildName, SL_NameCantUse,
                SL_JoinRule, SL_PlayRule, SL_Introduction, SL_CreateRule, SL_Rule, SL_BtnChoiceMark, SL_BtnCreate,
                SL_Tip);
    VOSK_METHODS(OnClick_SelectGuildMark, OnClick_GuildCreate);
}

// The reply's handler comes with the page's first showing.
void GuildCreateUI::OnStart() {
    // Placed first, so the handler is there before the player can press the create button.
    VOSK_HANDLE(S2C_Guild_Create);
    Input_GuildName->SetLimit(8);
    Input_GuildName->SetText("");
    Input_GuildName->SetPlaceholder(GetText("Guild_Create_GuildNameMax"));
    Input_GuildIntroduction->SetLimit(60);
    Input_GuildIntroduction->SetText("");
    Input_GuildIntroduction->SetPlaceholder(GetText("Guild_Create_GuildIntroduceGuide"));
    SL_EnterGuildName->SetText(GetText("Guild_Create_EnterGuildName"));
    SL_NameCantUse->SetText(GetText("Guild_Create_GuildNameCantUseWard"));
    SL_JoinRule->SetText(GetText("Guild_Create_JoinRule"));
    SL_PlayRule->SetText(GetText("Guild_Create_PlayRule"));
    SL_Introduction->SetText(GetText("Guild_Create_GuildIntroduction"));
    SL_CreateRule->SetText(GetText("Guild_Create_GuildCreateRule"));
    SL_BtnChoiceMark->SetText(GetText("Btn_Guild_ChoiceGuildMark"));
    SL_BtnCreate->SetText(GetText("Btn_Guild_CreateGuild"));
    SL_Tip->SetText(GetText("Guild_Guide_ChangeGuildSettingLocation"));
    // The required level and the price come from the global table, the same notes that the
    // low-level toast and the payment pop-up read, so the three agree.
    SL_Rule->SetText(GetText("Guild_Create_Rule", GlobalTable::Note("Guild_Create_Level"),
                             GlobalTable::Note("Guild_Create_SpendPercell")));
    // Stops at the shorter of the two, so a layout with fewer or more labels than captions never
    // reads past either end.
    for (size_t i = 0; i < Label_GuildJoinType.size() && i < std::size(kJoinTypeCaptions); ++i)
        Label_GuildJoinType[i]->SetText(GetText(kJoinTypeCaptions[i]));
    for (size_t i = 0; i < Label_GuildPolicy.size() && i < std::size(kPolicyCaptions); ++i)
        Label_GuildPolicy[i]->SetText(GetText(kPolicyCaptions[i]));
    // Shows the rules that a founding without a choice takes.
    for (const auto* group : {&Toggle_GuildJoinType, &Toggle_GuildPolicy}) {
        // Turns on index 0 of each group, which matches the fallback of `LastOn`.
        if (!group->empty()) group->front()->SetValue(true);
    }
}

// The mark is drawn on each showing, from the stored number; until one is chosen that number is 0.
void GuildCreateUI::Show() {
    SetActive(true);
    GuildUI::SetGuildEmblem(_selectGuildMark, *Sprite_GuildBg, *Sprite_GuildMark);
}

void GuildCreateUI::Hide() { SetActive(false); }

// Stores the mark for the request and draws it at once, so the picture and the number sent cannot
// differ.
void GuildCreateUI::SetGuildMark(int32_t mark) {
    _selectGuildMark = mark;
    GuildUI::SetGuildEmblem(mark, *Sprite_GuildBg, *Sprite_GuildMark);
}

// Leaves this page hidden while the mark is chosen; the `CreatUI` argument tells the chooser which
// page opened it.
void GuildCreateUI::OnClick_SelectGuildMark() {
    Hide();
    GuildSelectMark::Instance->Show(GuildSelectMark::CreatUI);
}

// The server checks the player's gold and level; the pop-up only shows the price and what the player holds.
void GuildCreateUI::OnClick_GuildCreate() {
    // Read once, so the text and the payment line of the pop-up show the same price.
    const int32_t price = GlobalTable::Note("Guild_Create_SpendPercell");
    const Ref<GuildCreateUI> self = this;
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .title = GetText("PopUp_Title_CreateGuild"),
                                        .text = GetText("PopUp_Guild_CheckCreateGuildSetting", price),
                                        .payment = {kGoldTID, price},
                                        .confirm = [self] {
                                            // The answer may come much later than the click, so
                                            // the captured reference is tested before use.
                                            if (self) self->Send_C2S_Guild_Create();
                                        }});
}

void GuildCreateUI::Send_C2S_Guild_Create() {
    std::string name;
    // The name is checked untrimmed, so a blank before or after it is refused like any other
    // character outside the allowed set. An empty name passes and is left to the server, which has
    // `kGuildCreate_NameEmpty` for it.
    if (!IsUsableGuildName(Input_GuildName->Text(), false, name)) return Toast("Guild_Create_GuildNameCantUse");
    // Sends the checked `name`, with the two rules as toggle indexes.
    Network::Request(PacketHelper::C2S_Guild_Create_Send, _selectGuildMark, name, Input_GuildIntroduction->Text(),
                     LastOn(Toggle_GuildJoinType), LastOn(Toggle_GuildPolicy));
}

void GuildCreateUI::Recv_S2C_Guild_Create(int16_t result) {
    // Returns here, so a low level never reaches the table below.
    if (result == kGuildCreate_LowLevel)
        return Toast("NoticeMessage_Guild_NotOverLV", GlobalTable::Note("Guild_Create_Level"));
    // Runs before the switch to the guild window and for failures as well; only a success changes
    // the page.
    ToastResult(kCreateResults, result);
    if (result == kGuildCreate_Success && GuildUI::Instance) GuildUI::Instance->Show();
}

}  // namespace vosk
