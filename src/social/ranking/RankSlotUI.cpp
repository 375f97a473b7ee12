/*
 * Draws the parts that ranking rows share and fills the level rows from them. Each SetSlot hands
 * the fields of a server record to the Show helpers, which write straight to the labels and
 * sprites. The free functions below supply the player's own record when a ranking lacks it,
 * recognise the player's entry, and fill the buff tooltip for whichever window passes its widgets.
 */
#include "social/ranking/RankSlotUI.h"

#include "combat/buffs/BuffTable.h"
#include "engine/text/Format.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf.h"
#include "guild/core/GuildUI.h"
#include "items/data/OptionDiscriptionTable.h"
#include "items/data/StringManager.h"
#include "social/ranking/RankingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void RankRowUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Rank, Label_Rank_Fluctuate, Label_Nickname, Label_GuildName, Sprite_Rank, Sprite_Class,
                Sprite_GuildBg, Sprite_GuildMark, Btn_BuffIcon);
}

// The label and the trophy exclude each other, and both are switched at each call because a row
// can be refilled with another rank. Rank 2 hides the label and shows "Img_Trophy_2st"; the "st"
// ending is the same for all three sprites.
void RankRowUI::ShowRank(int16_t rank) {
    const bool isTrophy = rank >= 1 && rank <= 3;
    Label_Rank->SetText(rank <= 0 ? GetText("UnRank") : std::to_string(rank));
    Label_Rank->SetActive(!isTrophy);
    Sprite_Rank->SetActive(isTrophy);
    if (isTrophy) Sprite_Rank->SetSpriteName(Format("Img_Trophy_{0}st", rank));
}

void RankRowUI::ShowChange(int16_t rank, int16_t prevRank, std::string_view unrankedText) {
    if (prevRank <= 0) return Label_Rank_Fluctuate->SetText(unrankedText);
    // A greater number is a lower place.
    const int change = rank - prevRank;
    // Going from place 5 to 8 gives 3 and "▼3"; going from 8 to 5 gives -3 and "▲3".
    if (change > 0) return Label_Rank_Fluctuate->SetText(Format("▼{0}", change));
    if (change < 0) return Label_Rank_Fluctuate->SetText(Format("▲{0}", -change));
    Label_Rank_Fluctuate->SetText("-");
}

// The class row is returned so that a caller can go on to compare its ID, as RankSlotUI::SetSlot
// does. It is null for an unknown class.
const CharacterTableData* RankRowUI::ShowClass(int16_t classID) {
    const CharacterTableData* row = CharacterTable::GetProperty(classID);
    if (row) Sprite_Class->SetSpriteName(row->IconID);
    return row;
}

void RankRowUI::ShowNames(std::string_view nickname, int64_t guildUID, int32_t guildMark, std::string_view guildName) {
    Label_Nickname->SetText(StripAllMarkup(nickname));
    // A guild UID of -1 means no guild. The emblem sprites are then hidden and the name label
    // carries a fixed text, so the guild's mark and name are not read.
    const bool hasGuild = guildUID != -1;
    Sprite_GuildBg->SetActive(hasGuild);
    Sprite_GuildMark->SetActive(hasGuild);
    if (!hasGuild) return Label_GuildName->SetText(GetText("Rank_Guild_NoGuild"));
    GuildUI::SetGuildEmblem(guildMark, *Sprite_GuildBg, *Sprite_GuildMark);
    Label_GuildName->SetText(StripAllMarkup(guildName));
}

void RankRowUI::ShowBuffIcon(const RankBuffData* buff, bool isAllRanking) {
    const bool isShown = isAllRanking && buff;
    Btn_BuffIcon->SetActive(isShown);
    if (isShown) Btn_BuffIcon->SetSpriteName(buff->BuffIcon);
}

void RankRowUI::BindScrollView(ScrollView* scrollView) {
    for (DragScrollView* drag : Object().GetAllInChildren<DragScrollView>()) drag->SetTarget(scrollView);
}

void RankSlotUI::Declare(ClassInfo& type) { VOSK_METHODS(OnClick_BuffIcon); }

void RankSlotUI::SetSlot(const RankChrInfo& info, ScrollView* scrollView, bool isAllRanking, bool isMyRank) {
    _rankInfo = info;
    ShowRank(info._rank);
    // The player's placeholder has rank -1 and gets a plain dash. A listed character without a
    // previous rank gets the text for new entries instead.
    ShowChange(info._rank, info._prevRank, info._rank == -1 ? std::string("-") : GetText("SL_NewFluctuate"));
    const CharacterTableData* classRow = ShowClass(info._chrTID);
    // The player's own row under another class's list.
    if (classRow && isMyRank && !isAllRanking && RankingUI::Instance &&
        classRow->ID != RankingUI::Instance->SelectedList()) {
        Label_Rank->SetText(GetText("Guide_OtherClassRank"));
        Label_Rank->SetActive(true);
        Sprite_Rank->SetActive(false);
    }
    ShowNames(info._nickname, info._guildUID, info._guildMark, info._guildName);
    // Class lists offer no buffs, so the pointer stays null there and OnClick_BuffIcon does
    // nothing.
    _rankBuffData = isAllRanking ? RankBuffTable::GetData(info._rank) : nullptr;
    ShowBuffIcon(_rankBuffData, isAllRanking);
    BindScrollView(scrollView);
}

void RankSlotUI::OnClick_BuffIcon() {
    if (_rankBuffData && RankingUI::Instance) RankingUI::Instance->ShowBuffTooltip(_rankBuffData->BuffID);
}

// False for any UID while there is no character info yet.
bool IsMine(int64_t chrUID) {
    return MyCharacterInfo::Instance && chrUID == MyCharacterInfo::Instance->GetCharacterUID();
}

// Needs an existing MyCharacterInfo::Instance, which it dereferences at once. The rank is -1
// rather than 0 because RankSlotUI::SetSlot tests for exactly that value to show the dash.
RankChrInfo MyRankRecord() {
    const MyCharacterInfo& me = *MyCharacterInfo::Instance;
    const CharacterGuildInfo& guild = me._characterGuildInfo;
    return {._rank = -1,
            ._prevRank = 0,
            ._chrUID = me.GetCharacterUID(),
            ._chrTID = static_cast<int16_t>(me._characterInfo._tableID),
            ._nickname = me.GetNickname(),
            ._guildUID = guild._guildUID,
            ._guildMark = guild._guildMark,
            ._guildName = guild._guildName};
}

// Built on MyRankRecord so that both placeholders agree on identity, class and guild; only the
// honour points are added.
HonorRankInfo MyHonorRankRecord() {
    const RankChrInfo mine = MyRankRecord();
    return {._rank = mine._rank,
            ._prevRank = mine._prevRank,
            ._honorPoint = MyCharacterInfo::Instance->HonorPoint,
            ._chrUID = mine._chrUID,
            ._chrTID = mine._chrTID,
            ._nickname = mine._nickname,
            ._guildUID = mine._guildUID,
            ._guildMark = mine._guildMark,
            ._guildName = mine._guildName};
}

void ShowRankBuffTooltip(int32_t buffID, Label& name, Label& description, SceneObject& tooltip) {
    const BuffTableData* buff = BuffTable::GetDataFromID(buffID);
    // Returns before touching a widget, so a tooltip that is already open keeps its content.
    if (!buff) return;
    name.SetText(buff->Name);
    std::string text;
    for (const OptionInfo& option : buff->OptionList) {
        const OptionDiscription* wording = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
        // Options without wording are left out, as are those worded "pass" in any letter case. If
        // none remains, the tooltip still opens, with the buff's name and an empty description.
        if (!wording || ToLower(wording->Discription) == "pass") continue;
        text += StringManager::GetOptionDiscription(wording, option) + "\n";
    }
    description.SetText(text);
    tooltip.SetActive(true);
}

}  // namespace vosk
