#pragma once

#include "guild/divide/GuildDivideUI.h"
#include "ui/shared/RowList.h"

namespace vosk {

class GuildExchangeSlot;
class Label;
class ScrollView;
class TableLayout;

/// The buy tab of the guild exchange: every listing of the guild whose sale runs, each bought whole for ruby.
class GuildDivideTrade : public Component {
    VOSK_COMPONENT(GuildDivideTrade, Component)

public:
    static inline Ref<GuildDivideTrade> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void Show();
    void Hide();
    void UpdateItemList(const std::vector<GuildExchangeListing>& itemList);

    const RowList<GuildExchangeSlot>& Rows() const { return _slotList; }

private:
    void OnClickPurchase(GuildExchangeSlot& row);
    void UpdateCount();
    void Recv_S2C_GuildItem_Exchange_Buy(uint8_t result, int64_t exchangeUID);

    Ref<Label> Label_Count;
    Ref<TableLayout> _listTable;
    Ref<ScrollView> _itemListScrollView;
    Ref<GuildExchangeSlot> Res_SlotGuildDivideTrade;
    RowList<GuildExchangeSlot> _slotList;
    bool _isReposition = false;
};

}  // namespace vosk
