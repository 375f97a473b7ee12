#pragma once

#include "ui/shared/RedDotGroup.h"
#include "ui/shared/TabBar.h"
#include "wire/GuildItemExchangeInfo.h"

namespace vosk {

class GuildDivideMain;
class GuildDivideRegist;
class GuildDivideStatementDivide;
class GuildDivideStatementTrade;
class GuildDivideTrade;
class Label;
class Toggle;
class Widget;

/// A listing of the guild exchange as the last list reply gave it. The rows that show it count its seconds down in
/// place, so the buy and register tabs share one record.
using GuildExchangeListing = std::shared_ptr<GuildItemExchangeInfo>;

/// The exchange's fixed figures, as the server keeps them.
enum GuildItem_Exchange_Enum : int32_t {
    kGuildItemExchange_ItemCount = 9999,
    kGuildItemExchange_SellRegistCount = 30,
    kGuildItemExchange_MinPrice = 10,
    kGuildItemExchange_MaxPrice = 9999999,
    kGuildItemExchange_SellBaseFeePercent = 10,
    kGuildItemExchange_MaxItemExchangeHistorySize = 30,
};

/// The guild window's divide tab: the guild's item exchange among its members, and the managers' ruby distribution,
/// in five sub-tabs. It holds the listings of the last list reply for the buy and register tabs.
class GuildDivideUI : public Component {
    VOSK_COMPONENT(GuildDivideUI, Component)

public:
    enum GuildDivideTab {
        kGuildDivide_None = -1,
        kGuildDivide_Trade,
        kGuildDivide_Regist,
        kGuildDivide_StatementTrade,
        kGuildDivide_Main,
        kGuildDivide_StatementDivide,
        kGuildDivide_End
    };
    enum GuildDivideRedDotType : int {
        Guild_None = -1,
        Guild_Trade,
        Guild_Regist,
        Guild_StatementTrade,
        Guild_Main,
        Guild_StatementDivide,
        Guild_End
    };

    static inline Ref<GuildDivideUI> Instance;

    GuildDivideUI();
    void OnCreate() override;
    void OnStart() override;

    /// Registers the handlers that must work before the tab is first shown: those of the distribution and its
    /// statement, so that a new statement lights its dot with the window closed.
    void AwakeAddPackets();
    /// Shows the sub-tab it had, or the buy tab the first time, anew: its panel asks the server again.
    void Show();
    void Hide();
    void OnChangeTab();
    /// Asks for the guild's listings; nothing without a guild.
    void Send_C2S_GuildItem_Exchange_ListInfo_Send();
    void ShowRedDot(GuildDivideRedDotType eType);
    void HideRedDot(GuildDivideRedDotType eType);
    bool IsRedDotShown(GuildDivideRedDotType eType) const { return _redDots.IsLit(eType); }

    GuildDivideTab CurrentTab() const { return _curSelectTab; }
    const std::vector<GuildExchangeListing>& Listings() const { return _guildItemExchangeInfos; }

    Ref<GuildDivideTrade> _guildDivideTrade;
    Ref<GuildDivideRegist> _guildDivideRegist;
    Ref<GuildDivideMain> _guildDivideMain;
    Ref<GuildDivideStatementTrade> _guildDivideStatementTrade;
    Ref<GuildDivideStatementDivide> _guildDivideStatementDivide;

private:
    void ShowPanel(int tab);
    void Recv_S2C_GuildItem_Exchange_ListInfo(const std::vector<GuildItemExchangeInfo>& guildItemExchangeInfoList);

    std::vector<Ref<Toggle>> Toggle_Tab;
    std::vector<Ref<Label>> Label_Tab;
    std::vector<Ref<Widget>> Sprite_RedDot;

    TabBar _tabs;
    RedDotGroup _redDots;
    std::vector<GuildExchangeListing> _guildItemExchangeInfos;
    GuildDivideTab _curSelectTab = kGuildDivide_None;
};

}  // namespace vosk
