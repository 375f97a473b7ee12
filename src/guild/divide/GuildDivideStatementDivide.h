#pragma once

#include <map>

#include "ui/shared/RowList.h"
#include "wire/GuildRubyDistributionHistoryIdxInfo.h"
#include "wire/GuildRubyDistributionHistoryInfo.h"

namespace vosk {

class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Widget;

/// One past distribution in the date list.
class SlotGuildDivideTime : public Component {
    VOSK_COMPONENT(SlotGuildDivideTime, Component)

public:
    void SetSlot(const GuildRubyDistributionHistoryIdxInfo& info, ScrollView* scrollView);
    void OnClick_Slot();
    void SetSelected(bool isSelected);

    const GuildRubyDistributionHistoryIdxInfo& Info() const { return _info; }

private:
    GuildRubyDistributionHistoryIdxInfo _info;
    Ref<Label> Label_DivideTime;
    Ref<Widget> _selectObj;
};

/// One receiver of the distribution picked; a receiver who has left the guild is shown as a former member.
class SlotGuildDivideStatementDivide : public Component {
    VOSK_COMPONENT(SlotGuildDivideStatementDivide, Component)

public:
    void SetSlot(const GuildRubyDistributionHistoryInfo& info, const std::string& managerName, ScrollView* scrollView);

private:
    Ref<Sprite> Sprite_IconClass, Sprite_GuildMemeberType;
    Ref<Label> Label_GuildMemberName, SL_ItemPrice, Label_DividerName, Label_LeaveMember;
};

/// The distribution statement sub-tab: the guild's past ruby distributions by date, and who received how much of the
/// one picked. It keeps, for each character, the newest distribution seen, and lights the sub-tab's dot for a newer
/// one, also while the guild window has never been opened.
class GuildDivideStatementDivide : public Component {
    VOSK_COMPONENT(GuildDivideStatementDivide, Component)

public:
    static inline Ref<GuildDivideStatementDivide> Instance;

    void OnCreate() override;
    void OnStart() override;
    /// The notice of a distribution; registering twice changes nothing.
    void AwakeAddPackets();
    void Show();
    void Hide();

    void Send_GuildRuby_Distribution_HistoryIdxList();
    /// Shows the receivers of that date's distribution, from the cache or else by asking once.
    void Send_GuildRuby_Distribution_HistoryInfoList(SlotGuildDivideTime* slot);
    /// Stores the index as the newest seen and lights the dot, unless it is the one stored already.
    void CheckDividePref(int64_t HistoryIdx);
    /// The cache key of a distribution of the player's guild; empty without a guild.
    static std::string GetHistoryIdx(int64_t idx);

    const RowList<SlotGuildDivideTime>& DateRows() const { return _DivideTimeList; }
    const RowList<SlotGuildDivideStatementDivide>& ReceiverRows() const { return _GuildMemeberList; }
    int64_t SelectedIndex() const { return _selectIdx; }
    bool IsCached(int64_t idx) const { return _cachehistoryList.contains(GetHistoryIdx(idx)); }

private:
    void Recv_S2C_GuildRuby_Distribution_HistoryIdxList(
        std::vector<GuildRubyDistributionHistoryIdxInfo> distributionIdxInfoList);
    void Recv_S2C_GuildRuby_Distribution_HistoryInfoList(
        std::vector<GuildRubyDistributionHistoryInfo> guildRubyDistributionHistoryInfoList);
    void Recv_S2C_Guild_Distribution_Noti(int64_t guildDia);
    void UpdateInfoList(const std::vector<GuildRubyDistributionHistoryInfo>& list);

    Ref<Label> SL_Dividetime, SL_CrewName, SL_DividePrice, SL_DividerName, SL_DivideDia, SL_AvailableGuildRuby;
    Ref<SlotGuildDivideTime> Res_SlotDivideTime;
    Ref<TableLayout> Table_DivideTime, Table_GuildMemberList;
    Ref<ScrollView> ScrollVIew_DivideTime, ScrollVIew_GuildMemberList;
    Ref<SlotGuildDivideStatementDivide> Res_SlotStatementDivide;
    RowList<SlotGuildDivideTime> _DivideTimeList;
    RowList<SlotGuildDivideStatementDivide> _GuildMemeberList;
    std::vector<GuildRubyDistributionHistoryIdxInfo> _historyIdxInfo;
    /// By "guild_index"; kept as long as the page, so a change of guild shows only in the key.
    std::map<std::string, std::vector<GuildRubyDistributionHistoryInfo>> _cachehistoryList;
    int64_t _selectIdx = -1;
    /// The index whose receivers were asked for and have not come yet; they are filed under it.
    std::optional<int64_t> _askedIdx;
    bool _IsView = false;
    bool _isNoticeHandled = false;
};

}  // namespace vosk
