#pragma once

#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"
#include "wire/ItemMailInfo.h"

namespace vosk {

class Button;
class ItemSlotUI;
class Label;
class ScrollView;
class TableLayout;

/// The kind of a mail; each member's display name is a row of the enumeration names.
enum class MailTypeEnum : uint8_t {
    kMailType_EventPresent,
    kMailType_ServerCheckReward,
    kMailType_ShopBuyItem,
    kMailType_DailyAttandenceReward,
    kMailType_NewUserAttandenceReward,
    kMailType_GuildAttandenceReward,
    kMailType_ItemExchangeBuyItem,
    kMailType_ItemSellCancel,
    kMailType_Coupon,
    kMailType_ItemCreateFailReward,
    kMailType_MagicDollSynthesisFailReward,
    kMailType_BossRaidReward,
    kMailType_GuildItemExchangeBuyItem,
    kMailType_GuildItemSellCancel,
    kMailType_GuildDistributionRuby,
    kMailType_TransformCardSynthesisFailReward,
    kMailType_GuildWeeklyContributionReward,
    kMailType_Guild_Donation_Reward,
    kMailType_Guild_Package_BonusItem,
    kMailType_SkillEnchantFailReward,
    kMailType_SwapMoxToken2RedDia,
    kMailType_Max,
};

/// The spelling of a kind's member, which its display name is found by; a kind past the last shows the first.
std::string_view MailTypeName(uint8_t mailType);

enum MailBox_Get_Result : int16_t {
    eMailBox_Get_Result_Success,
    eMailBox_Get_Result_Expier,
    eMailBox_Get_Result_InvenFull,
    eMailBox_Get_Result_InvalidAccess,
};

/// One mail: its kind, its item and how long it is kept.
class MailBoxSlotUI : public Component {
    VOSK_COMPONENT(MailBoxSlotUI, Component)

public:
    void SetSlot(const ItemMailInfo& info, ScrollView* scrollView);
    void OnClick_BtnReceiveItem();

    const ItemMailInfo& _ItemMailInfo() const { return _mailInfo; }
    const ItemPtr& _Item() const { return _item; }

    /// One second of the countdown, when the mail has one; false once no time is left.
    bool TickExpireTime();
    /// Writes the time left, when it changed since it was last written.
    void ShowExpireTime();
    /// A row out of view keeps its item slot still and leaves its time unwritten until it comes into view.
    void SetInView(bool inView);

private:
    Ref<Label> Label_MailType, Label_ItemName, Label_ExpireTime, Label_BtnReceive;
    Ref<ItemSlotUI> _itemSlot;
    ItemMailInfo _mailInfo;
    ItemPtr _item;
    int64_t _shownSeconds = -1;
};

/// The mail that the server keeps for the player: listed in the server's order, taken one at a time or all together.
class MailBoxUI : public WindowUI {
    VOSK_COMPONENT(MailBoxUI, WindowUI)

public:
    static inline Ref<MailBoxUI> Instance;

    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void OnLateUpdate() override;

    void OnClick_Btn_Close() { Hide(); }
    void OnClick_Btn_AllReceive();
    void OnClick_Btn_Refresh();
    void DeleteSlot(int64_t mailUID);

    size_t MailCount() const { return _itemMailSlotList.size(); }

private:
    void ClearSlots();
    void StopSteps();
    Routine RefreshDelay();
    void AllReceiveGetSlotItem();
    bool CanStore(const MailBoxSlotUI& slot) const;

    /// Every row counts down from one clock of the window's: a box of many mails has one routine, not one a row.
    Routine CountDownExpireTimes();
    /// One second off the rows from `first` on; removes those whose time is up.
    void TickExpireTimes(size_t first);
    /// Brings the rows in view up to date, and stills those that left it; `isWhole` looks at every row.
    void FollowView(bool isWhole);
    void Recv_S2C_ItemMailBox_List(const std::vector<ItemMailInfo>& mailBoxList);
    void Recv_S2C_ItemMailBox_GetItem(int16_t result, int64_t mailUID);

    Ref<Label> SL_EmptyMessage;
    Ref<Button> Btn_Refresh;
    Ref<ScrollView> ScrollView_Mail;
    Ref<TableLayout> Table_Mail;
    Ref<MailBoxSlotUI> Res_MailSlot;
    RowList<MailBoxSlotUI> _itemMailSlotList;
    bool _isReposition = false;
    /// The rows in view write their time left when it changed or they came into view.
    bool _isExpireTextStale = false;
    Vec2 _followedOffset{0};
    /// The rows in view when the view was last followed: from the first, up to the second.
    std::pair<size_t, size_t> _rowsInView{0, 0};
    bool _allReceive = false;
    int _allReceiveCount = -1;
};

}  // namespace vosk
