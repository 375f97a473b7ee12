/*
 * Declares the ranking page and its row. The page owns a fixed number of rows and refills them
 * with each reply, while a row keeps its place for good and changes only its guild.
 */
#pragma once

#include "engine/scene/Component.h"
#include "ui/shared/RowList.h"
#include "wire/GuildSearchInfo.h"

namespace vosk {

class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Widget;

/// One place of the guild ranking.
class GuildRankSlotUI : public Component {
    VOSK_COMPONENT(GuildRankSlotUI, Component)

public:
    // Gives the row its place, counted from 1; call it before `SetSlot`.
    void SetSlotIndex(int place, ScrollView* scrollView);
    void SetSlot(const GuildSearchInfo& info);
    /// The change since the previous ranking, as shown.
    std::string GetPrevRank(int prevRank) const;
    // Opens the introduction of the guild held in `Info`.
    void OnClickProfile();

    int Place() const { return _rank; }
    // The guild last set; a hidden row keeps its old one.
    GuildSearchInfo Info;

private:
    // 0 until `SetSlotIndex` has run.
    int _rank = 0;
    Ref<Sprite> Sprite_Trophy, Sprite_GuildBg, Sprite_GuildMark;
    Ref<Label> Label_Rank, Label_RankChange, Label_GuildName, Label_Level, Label_Master, Label_Member, Label_Point;
};

/// The guild window's ranking of the best guilds, as the server orders them.
class GuildRankingUI : public Component {
    VOSK_COMPONENT(GuildRankingUI, Component)

public:
    // The number of rows made, and so the longest ranking shown.
    static constexpr int kMaxGuildRankList = 50;
    static inline Ref<GuildRankingUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;

    void Show();
    void Hide();
    void Send_C2S_Guild_RankList();
    void UpdateList(const std::vector<GuildSearchInfo>& searchList);

    const RowList<GuildRankSlotUI>& Rows() const { return _guildRankList; }

private:
    void Recv_S2C_Guild_RankList(const std::vector<GuildSearchInfo>& searchList);

    std::vector<Ref<Label>> SL_Header;
    Ref<Label> SL_Guide01, SL_Guide02;
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<GuildRankSlotUI> Res_GuildRankSlotUI;

    RowList<GuildRankSlotUI> _guildRankList;
    // Set by `UpdateList` and cleared by the next `OnFixedUpdate`.
    bool _isRelayout = false;
};

}  // namespace vosk
