#pragma once

#include "engine/scene/Component.h"
#include "social/ranking/RankBuffTables.h"
#include "wire/HonorRankInfo.h"
#include "wire/RankChrInfo.h"

namespace vosk {

class Label;
class ScrollView;
class SceneObject;
class Sprite;

/// What a ranking row shows of one character: rank and its change, class, name, guild and the rank's buff. The level
/// rows, the honour rows of both windows and the pinned own rows all draw through it.
class RankRowUI : public Component {
    VOSK_COMPONENT(RankRowUI, Component)

protected:
    /// Ranks of 0 or less are unranked; the first three show their trophies.
    void ShowRank(int16_t rank);
    /// The places fallen (down) or risen (up) since the previous ranking; `unrankedText` when there was no previous
    /// rank.
    void ShowChange(int16_t rank, int16_t prevRank, std::string_view unrankedText);
    /// The class's icon; none without a class row, which leaves the icon as it was.
    const struct CharacterTableData* ShowClass(int16_t classID);
    /// Names that players wrote are shown without their markup.
    void ShowNames(std::string_view nickname, int64_t guildUID, int32_t guildMark, std::string_view guildName);
    /// The button shows the row's icon; without a row, or where the list has no buffs, it is hidden.
    void ShowBuffIcon(const RankBuffData* buff, bool isAllRanking);
    /// Drags on the row scroll that view; null for a row outside any list.
    void BindScrollView(ScrollView* scrollView);

    Ref<Label> Label_Rank, Label_Rank_Fluctuate, Label_Nickname, Label_GuildName;
    Ref<Sprite> Sprite_Rank, Sprite_Class, Sprite_GuildBg, Sprite_GuildMark, Btn_BuffIcon;
};

/// One row of a level ranking.
class RankSlotUI : public RankRowUI {
    VOSK_COMPONENT(RankSlotUI, RankRowUI)

public:
    void SetSlot(const RankChrInfo& info, ScrollView* scrollView, bool isAllRanking, bool isMyRank);
    void OnClick_BuffIcon();

    const RankChrInfo& Info() const { return _rankInfo; }

private:
    RankChrInfo _rankInfo;
    const RankBuffTableData* _rankBuffData = nullptr;
};

/// The player's own place, for a ranking that does not list the player: unranked, with no previous rank.
RankChrInfo MyRankRecord();
HonorRankInfo MyHonorRankRecord();
bool IsMine(int64_t chrUID);

/// Fills a buff tooltip with the buff's name and the texts of its shown options, and shows it. Nothing without the
/// buff's row.
void ShowRankBuffTooltip(int32_t buffID, Label& name, Label& description, SceneObject& tooltip);

}  // namespace vosk
