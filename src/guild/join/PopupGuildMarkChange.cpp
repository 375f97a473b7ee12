/*
 * Shows a new guild mark with its price and the player's gold, and asks the server to make the
 * change. Show stores the mark and confirming sends it. The reply carries only a result code, so
 * on success the handler applies the stored mark to the guild. Nothing here compares the price
 * with the gold: a shortage comes back as one of the results.
 */
#include "guild/join/PopupGuildMarkChange.h"

#include "engine/text/Format.h"
#include "foundation/tables/GlobalTable.h"
#include "guild/core/Guild.h"
#include "guild/core/GuildUI.h"
#include "guild/join/GuildSelectMark.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// The values follow from the order, starting at 0, and the reply's byte is compared with them
// directly. Inserting or moving an entry would change what a reply means.
enum Guild_MarkModifyResult : uint8_t {
    kGuild_MarkModifyResult_Success,
    kGuild_MarkModifyResult_NotGuildManager,
    kGuild_MarkModifyResult_NotGuildMember,
    kGuild_MarkModifyResult_NotEnoughCost,
};

constexpr ResultText kMarkResults[] = {
    {kGuild_MarkModifyResult_Success, "NoticeMessage_Guild_MarkChangeComplete"},
    {kGuild_MarkModifyResult_NotGuildManager, "kGuild_InfoModify_NotGuildManager"},
    {kGuild_MarkModifyResult_NotGuildMember, "kGuild_InfoModify_NotGuildManager"},
    {kGuild_MarkModifyResult_NotEnoughCost, "NoticeMessage_Guild_NotEnoughPercellMarkChange"},
};

}  // namespace

void PopupGuildMarkChange::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_GuildBg, Sprite_GuildMark, SL_Title, SL_CostGuide, SL_ChangeCheck, SL_NowPrice, Label_Price,
                Label_Gold, SL_BtnCancel, SL_BtnConfirm);
    VOSK_METHODS(OnClickConfirm, OnClickCancel);
}

void PopupGuildMarkChange::OnCreate() {
    // Registered once at creation rather than at each Show, and this class does not remove it when
    // it hides.
    VOSK_HANDLE(S2C_Guild_MarkModify);
    SetActive(false);
}

void PopupGuildMarkChange::OnStart() {
    SL_Title->SetText(GetText("PopUp_Title_GuildMarkChange"));
    SL_CostGuide->SetText(GetText("PopUp_GuildMark_CostPercellGuide"));
    SL_ChangeCheck->SetText(GetText("PopUp_GuildMark_ChangeCheck"));
    SL_NowPrice->SetText(GetText("SL_NowPrice"));
    SL_BtnCancel->SetText(GetText("Btn_GuildMark_ChangeCancle"));
    SL_BtnConfirm->SetText(GetText("Guild_GuildMark_ChangeConfirmation"));
}

void PopupGuildMarkChange::Show(int32_t mark) {
    WindowUI::Show();
    _mark = mark;
    GuildUI::SetGuildEmblem(mark, *Sprite_GuildBg, *Sprite_GuildMark);
    Label_Price->SetText(FormatAmount(GlobalTable::Note("Guild_Create_MarkChangePercellCost")));
    // Both amounts are read as the pop-up opens and are not refreshed while it stays open.
    Label_Gold->SetText(FormatAmount(MyCharacterInfo::Instance->GetGoldCount()));
}

void PopupGuildMarkChange::Hide() { WindowUI::Hide(); }

void PopupGuildMarkChange::OnClickConfirm() { Send_C2S_Guild_MarkModify(); }

// Closes the pop-up alone; the selector keeps its toggles, so the player can pick another mark.
void PopupGuildMarkChange::OnClickCancel() { Hide(); }

void PopupGuildMarkChange::Send_C2S_Guild_MarkModify() {
    Network::Request(PacketHelper::C2S_Guild_MarkModify_Send, _mark);
}

// Whatever the answer, the pop-up and the selector close, and the management tab comes back.
void PopupGuildMarkChange::Recv_S2C_Guild_MarkModify(uint8_t result) {
    ToastResult(kMarkResults, result);
    // Must come before the selector's Hide, which calls ReturnUI: the guild then already has the
    // new mark when the management tab comes back.
    if (result == kGuild_MarkModifyResult_Success && Guild::Instance) Guild::Instance->ChangeMark(_mark);
    Hide();
    if (GuildSelectMark::Instance && GuildSelectMark::Instance->IsActive()) GuildSelectMark::Instance->Hide();
}

}  // namespace vosk
