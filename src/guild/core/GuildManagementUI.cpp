/*
 * Fills the guild settings tab from the shared guild record and turns the player's edits into
 * requests to the server. Show copies the record into the widgets and opens or locks them by the
 * player's rights; the click handlers then check what was entered, or ask through a popup, before
 * they send. Sending leaves the record alone: it is changed, or asked for again, when a reply
 * arrives. A new guild name waits in _guildName between the two, because the reply does not repeat
 * it. The mark is chosen in another window, so the tab hides itself and is brought back by
 * ReturnUI.
 */
#include "guild/core/GuildManagementUI.h"

#include "engine/text/Utf.h"
#include "foundation/tables/GlobalTable.h"
#include "guild/core/Guild.h"
#include "guild/core/GuildUI.h"
#include "guild/join/GuildName.h"
#include "guild/join/GuildSelectMark.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/HitBox.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// The values count up from 0 in the order written and are compared with the server's byte, so a
// name added in the middle would shift the ones after it.
enum Guild_InfoModifyResult : uint8_t {
    kGuild_InfoModify_Success,
    kGuild_InfoModify_NotGuildManager,
    kGuild_InfoModify_NotGuildMember,
};

// The order is part of the protocol here too: NotEnoughChangeTicket is 1 and
// ParticipateInaSiegeAssaultGuild is 7.
enum Change_GuildName_Result : uint8_t {
    kChange_GuildName_Result_Success,
    kChange_GuildName_Result_NotEnoughChangeTicket,
    kChange_GuildName_Result_NotGuildManager,
    kChange_GuildName_Result_AlreadSameGuildName,
    kChange_GuildName_Result_GuildNameLongger,
    kChange_GuildName_Result_GuildNameEmpty,
    kChange_GuildName_Result_BadChar,
    kChange_GuildName_Result_ParticipateInaSiegeAssaultGuild,
};

// Success has no row because Recv_S2C_Change_GuildName deals with it and returns before reading
// this table. BadChar shows the same text as the check made before sending.
constexpr ResultText kRenameFailures[] = {
    {kChange_GuildName_Result_NotEnoughChangeTicket, "kChange_GuildName_Result_NotEnoughChangeTicket"},
    {kChange_GuildName_Result_NotGuildManager, "kChange_GuildName_Result_NotGuildManager"},
    {kChange_GuildName_Result_AlreadSameGuildName, "kChange_GuildName_Result_AlreadSameGuildName"},
    {kChange_GuildName_Result_GuildNameLongger, "kChange_GuildName_Result_GuildNameLongger"},
    {kChange_GuildName_Result_GuildNameEmpty, "kChange_GuildName_Result_GuildNameEmpty"},
    {kChange_GuildName_Result_BadChar, "Guild_Create_GuildNameCantUse"},
    {kChange_GuildName_Result_ParticipateInaSiegeAssaultGuild, "Msg_SiegeRull_ActionDeny"},
};

// Code 0 is absent: success goes to ForgetGuild, which passes on its own toast. The same holds for
// kLeaveResults.
constexpr ResultText kDestroyResults[] = {
    {1, "kGuild_Destroy_NotGuildMaster"},   {2, "NotGuildMember"},
    {3, "kGuild_Destroy_GuildBossTime"},    {4, "kGuild_Destroy_GuildRaidOpen"},
    {5, "kGuild_Destroy_GuildRubyNotZero"}, {6, "kGuild_Destroy_GuildItemExchangeNotZero"},
    {7, "Msg_SiegeRull_ActionDeny"},
};

constexpr ResultText kLeaveResults[] = {{1, "kGuild_Leave_GuildMaster"}, {2, "kGuild_Leave_NotFoundGuild"}};

// The position is the value: the caption at index 2 belongs to the toggle that is saved as
// joinType 2. Captions, labels and toggles must therefore keep one order.
constexpr std::string_view kJoinTypeCaptions[] = {"Btn_Guild_Immediately", "Btn_Guild_Approval",
                                                  "Guild_Setting_CantJoin"};
constexpr std::string_view kPolicyCaptions[] = {"Btn_Guild_FreePlay", "Btn_Guild_StrictPlay"};

/// A guild name holds at most 8 UTF-16 units.
constexpr size_t kLongestName = 8;

// Reads a toggle group as the number that the record stores: with only the third toggle on, the
// result is 2. The lowest index wins if several are on. A group with none on gives 0, the same as
// its first toggle.
uint8_t FirstOn(const std::vector<Ref<Toggle>>& toggles) {
    for (size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i]->Value()) return static_cast<uint8_t>(i);
    }
    return 0;
}

// The inverse of FirstOn. A value that has no toggle is ignored, which leaves the present choice
// and keeps the index inside the vector.
void SwitchOn(const std::vector<Ref<Toggle>>& toggles, int index) {
    if (index >= 0 && index < std::ssize(toggles)) toggles[index]->SetValue(true);
}

// Works on the hit box and not on the control, so a locked control still shows its value. A
// control without a hit box is left alone.
void AcceptTouches(Component& control, bool accepts) {
    if (HitBox* box = control.Object().Get<HitBox>()) box->SetEnabled(accepts);
}

// Returns the live record by reference and does not test Guild::Instance, so the caller must do
// that first, as every caller here does.
GuildInfo& Record() { return Guild::Instance->_guildInfo; }

/// Forgets the guild that the player has left or dissolved, and shows the window of a player without one.
void ForgetGuild(std::string_view toast) {
    Guild::Instance->LeaveGuild(toast);
    if (GuildUI::Instance) GuildUI::Instance->Show();
}

}  // namespace

void GuildManagementUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_GuildName, SL_GuildNotice, SL_GuildProfile, SL_BtnMarkChange, SL_JoinType, SL_PlayRule,
                SL_BtnSave, SL_BtnDestroy, SL_BtnChangeName, Btn_ChangeName, Btn_MarkChange, Btn_Save, Btn_Destroy,
                Sprite_GuildBg, Sprite_GuildMark, Input_Notice, Input_Profile, Obj_NoticeEdit, Obj_ProfileEdit,
                Sprite_RedDot, Toggles_GuildJoinType, Toggle_GuildPolicy, Label_GuildJoinType, Label_GuildPolicy);
    VOSK_METHODS(OnClick_Btn_SaveGuildInfo, OnClick_ChangeGuildName, OnClick_ChangeGuildMark, OnClick_Btn_GuildDestroy);
}

void GuildManagementUI::OnCreate() {
    VOSK_HANDLE(S2C_Guild_InfoModify);
    VOSK_HANDLE(S2C_Guild_Destroy);
    VOSK_HANDLE(S2C_Guild_Leave);
    VOSK_HANDLE(S2C_Change_GuildName);
    for (const Ref<Widget>& dot : Sprite_RedDot) dot->SetActive(false);
}

// SL_BtnDestroy gets no caption here, because its wording depends on the player's grade and is
// chosen in Show.
void GuildManagementUI::OnStart() {
    SL_GuildNotice->SetText(GetText("SL_GuildNotice"));
    SL_GuildProfile->SetText(GetText("SL_GuildProfile"));
    SL_BtnMarkChange->SetText(GetText("Btn_Guild_MarkChange"));
    SL_JoinType->SetText(GetText("SL_GuildJoinType"));
    SL_PlayRule->SetText(GetText("Guild_Setting_PlayRule"));
    SL_BtnSave->SetText(GetText("SL_Btn_SaveGuildInfo"));
    SL_BtnChangeName->SetText(GetText("PopUp_Title_GuildNameChange"));
    // Bounded by the labels and the captions both, so a layout with more or fewer labels than
    // captions is filled as far as the shorter list reaches.
    for (size_t i = 0; i < Label_GuildJoinType.size() && i < std::size(kJoinTypeCaptions); ++i)
        Label_GuildJoinType[i]->SetText(GetText(kJoinTypeCaptions[i]));
    for (size_t i = 0; i < Label_GuildPolicy.size() && i < std::size(kPolicyCaptions); ++i)
        Label_GuildPolicy[i]->SetText(GetText(kPolicyCaptions[i]));
}

// Redraws everything from the record, which overwrites whatever was typed and not saved. Without a
// guild object the tab opens with its last contents.
void GuildManagementUI::Show() {
    SetActive(true);
    if (!Guild::Instance) return;
    const GuildInfo& guild = Record();
    _selectGuildMark = guild.guildmark;
    GuildUI::SetGuildEmblem(_selectGuildMark, *Sprite_GuildBg, *Sprite_GuildMark);
    Label_GuildName->SetText(guild.guildName);
    Input_Notice->SetLimit(100);
    Input_Notice->SetText(guild.guildNotice);
    // The text in force is also the placeholder, so a box that the player empties still shows it.
    Input_Notice->SetPlaceholder(guild.guildNotice);
    Input_Profile->SetLimit(60);
    Input_Profile->SetText(guild.guildProfile);
    Input_Profile->SetPlaceholder(guild.guildProfile);
    SwitchOn(Toggles_GuildJoinType, guild.joinType);
    SwitchOn(Toggle_GuildPolicy, guild.playRule);

    // Members without the right see the same values, but with touches off and the editing buttons
    // hidden.
    const bool isManager = Guild::Instance->IsGuildManager();
    Btn_MarkChange->SetActive(isManager);
    AcceptTouches(*Input_Notice, isManager);
    AcceptTouches(*Input_Profile, isManager);
    for (const auto* group : {&Toggles_GuildJoinType, &Toggle_GuildPolicy}) {
        for (const Ref<Toggle>& toggle : *group) AcceptTouches(*toggle, isManager);
    }
    Btn_Save->SetActive(isManager);
    Obj_NoticeEdit->SetActive(isManager);
    Obj_ProfileEdit->SetActive(isManager);
    // For a manager the rename button also depends on the ticket, so DrawChangeName decides. For
    // others it is simply hidden, and the red dot is not touched.
    if (isManager) {
        DrawChangeName();
    } else {
        Btn_ChangeName->SetActive(false);
    }
    // One button serves both purposes. This test must agree with the one in
    // OnClick_Btn_GuildDestroy, or the caption would promise the wrong action.
    SL_BtnDestroy->SetText(GetText(Guild::Instance->IsGuildMaster() ? "PopUp_Title_GuildDisperse" : "Btn_Guild_Exit"));
}

void GuildManagementUI::Hide() { SetActive(false); }

// Reads only the mark again, so a notice or profile being typed survives the visit to the
// selector, which Show would overwrite. Without a guild the mark is 0.
void GuildManagementUI::ReturnUI() {
    SetActive(true);
    _selectGuildMark = Guild::Instance ? Record().guildmark : 0;
    GuildUI::SetGuildEmblem(_selectGuildMark, *Sprite_GuildBg, *Sprite_GuildMark);
}

// Guild_None is -1 and fails the range test, so no sprite is lit for it, yet the window's dot for
// this tab still is.
void GuildManagementUI::ShowRedDot(GuildManagementRedDot dot) {
    if (dot >= 0 && dot < std::ssize(Sprite_RedDot)) Sprite_RedDot[dot]->SetActive(true);
    if (GuildUI::Instance) GuildUI::Instance->ShowRedDot(GuildUI::kGuildManagement);
}

// Guild_ChangeName is the only real entry between Guild_None and Guild_End, so putting it out can
// put out the tab's dot as well. A second entry would have to be looked at first.
void GuildManagementUI::HideRedDot(GuildManagementRedDot dot) {
    if (dot >= 0 && dot < std::ssize(Sprite_RedDot)) Sprite_RedDot[dot]->SetActive(false);
    if (GuildUI::Instance) GuildUI::Instance->HideRedDot(GuildUI::kGuildManagement);
}

// A ticket alone is not enough, the player must also be a manager. The button and the dot take the
// same condition, so they appear and vanish together.
void GuildManagementUI::ShowChangeName(bool hasTicket) {
    const bool isShown = hasTicket && Guild::Instance && Guild::Instance->IsGuildManager();
    Btn_ChangeName->SetActive(isShown);
    isShown ? ShowRedDot(Guild_ChangeName) : HideRedDot(Guild_ChangeName);
}

void GuildManagementUI::DrawChangeName() { ShowChangeName(Guild::Instance && Record().changeNameTicket != 0); }

// Blanks around the texts count as a change; only the inputs' limits bound them.
void GuildManagementUI::OnClick_Btn_SaveGuildInfo() {
    if (!Guild::Instance) return;
    const GuildInfo& guild = Record();
    const uint8_t joinType = FirstOn(Toggles_GuildJoinType), playRule = FirstOn(Toggle_GuildPolicy);
    // A form that equals the record ends in a popup, and no request is sent.
    if (Input_Notice->Text() == guild.guildNotice && Input_Profile->Text() == guild.guildProfile &&
        joinType == guild.joinType && _selectGuildMark == guild.guildmark && playRule == guild.playRule) {
        PopupMessageNormal::Instance->Show({.text = GetText("kGuild_InfoModify_SameInfo")});
        return;
    }
    Network::Request(PacketHelper::C2S_Guild_InfoModify_Send, Input_Notice->Text(), Input_Profile->Text(), joinType,
                     playRule);
}

// Every refusal, whatever its code, is the manager's right that the player lacks.
void GuildManagementUI::Recv_S2C_Guild_InfoModify(uint8_t result) {
    if (result != kGuild_InfoModify_Success) return Toast("kGuild_InfoModify_NotGuildManager");
    // The record is asked for again instead of being patched from the input boxes, so it ends up
    // holding what the server stored.
    if (GuildUI::Instance) GuildUI::Instance->Send_C2S_Guild_Info();
    Toast("kGuild_InfoModify_Success");
}

void GuildManagementUI::OnClick_ChangeGuildName() {
    if (!Guild::Instance || Record().changeNameTicket == 0) {
        return Toast("kChange_GuildName_Result_NotEnoughChangeTicket");
    }
    // The popup answers later, so the callback holds its own reference and tests it before calling
    // through it.
    const Ref<GuildManagementUI> self = this;
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kInput,
                                        .title = GetText("PopUp_Title_GuildNameChange"),
                                        .text = GetText("PopUp_Guide_GuildNameChange01"),
                                        .placeholder = GetText("Guild_InputName"),
                                        .confirmInput = [self](const std::string& text) {
                                            if (self) self->Send_C2S_Change_GuildName(text);
                                        }});
}

// An empty text gets its own message before the other checks. IsUsableGuildName hands back the
// accepted form in name, and the length check, _guildName and the request all use that form and
// not the raw text.
void GuildManagementUI::Send_C2S_Change_GuildName(const std::string& text) {
    if (text.empty()) return Toast("kChange_GuildName_Result_GuildNameEmpty");
    std::string name;
    if (!IsUsableGuildName(text, true, name)) return Toast("Guild_Create_GuildNameCantUse");
    // Counts UTF-16 units and not bytes: eight Hangul syllables make 8 and pass, though they take
    // 24 bytes in UTF-8, while nine Latin letters are refused.
    if (Utf16Length(name) > kLongestName) return Toast("kChange_GuildName_Result_GuildNameLongger");
    _guildName = name;
    Network::Request(PacketHelper::C2S_Change_GuildName_Send, name);
}

// Every answer brings the count of tickets left, the server's, whatever its result; one that the game does not know
// shows nothing.
void GuildManagementUI::Recv_S2C_Change_GuildName(uint8_t result, uint8_t changeTicketCount) {
    if (!Guild::Instance) return;
    // Stored before the result is looked at, so a refusal updates the count too, and
    // DrawChangeName further down decides by the new one.
    Guild::Instance->SetChangeNameTicket(changeTicketCount);
    if (result == kChange_GuildName_Result_Success) {
        Toast("kChange_GuildName_Result_Success");
        Guild::Instance->ChangeName(_guildName);
        Label_GuildName->SetText(_guildName);
        DrawChangeName();
        return;
    }
    ToastResult(kRenameFailures, result);
    if (result == kChange_GuildName_Result_NotEnoughChangeTicket) HideRedDot(Guild_ChangeName);
}

void GuildManagementUI::OnClick_ChangeGuildMark() {
    // Having exactly the cost is enough: at a cost of 500, 499 is refused and 500 goes on.
    if (MyCharacterInfo::Instance->GetGoldCount() < GlobalTable::Note("Guild_Create_MarkChangePercellCost")) {
        return Toast("NoticeMessage_Guild_NotEnoughPercellMarkChange");
    }
    // The tab gives way to the selector, which is told by ManagementUI where it was opened from.
    Hide();
    GuildSelectMark::Instance->Show(GuildSelectMark::ManagementUI);
}

void GuildManagementUI::OnClick_Btn_GuildDestroy() {
    const Ref<GuildManagementUI> self = this;
    // Only the master dissolves the guild; everyone else falls through to the question about
    // leaving.
    if (Guild::Instance && Guild::Instance->IsGuildMaster()) {
        PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                            .title = GetText("PopUp_Title_GuildDisperse"),
                                            .text = GetText("GuildDestroyQuestion"),
                                            .confirmText = GetText("SL_GuildDestroy"),
                                            .confirm = [self] {
                                                if (self) self->Send_C2S_Guild_Destroy();
                                            }});
        return;
    }
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .title = GetText("SL_GuildLeave"),
                                        .text = GetText("Guild_Leave_Question"),
                                        .confirm = [self] {
                                            if (self) self->Send_C2S_Guild_Leave();
                                        }});
}

void GuildManagementUI::Send_C2S_Guild_Destroy() { Network::Request(PacketHelper::C2S_Guild_Destroy_Send); }

void GuildManagementUI::Send_C2S_Guild_Leave() { Network::Request(PacketHelper::C2S_Guild_Leave_Send); }

// A dissolution forgets the guild as leaving does, so that the next membership asks again for what it asks once.
void GuildManagementUI::Recv_S2C_Guild_Destroy(int16_t result) {
    // Only 0 forgets the guild; a refusal leaves the membership and the tab as they are.
    if (result == 0) return ForgetGuild("kGuild_Destroy_Success");
    ToastResult(kDestroyResults, result);
}

void GuildManagementUI::Recv_S2C_Guild_Leave(int16_t result) {
    if (result == 0) return ForgetGuild("kGuild_Leave_Success");
    ToastResult(kLeaveResults, result);
}

}  // namespace vosk
