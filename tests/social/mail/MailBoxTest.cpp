/*
 * Plays the mail window against a scripted game server and checks its rows, toasts and requests. A
 * test fills the bag with Receive, then Open shows the window and answers the list request that
 * showing it sends. After that, taps, server answers and passing time change the list. Mails are
 * known by uid but rows by position, so a row's number shifts when a mail above it goes. Requests
 * have to be taken with Expect or Asked as they come, so that NothingAsked can then prove that the
 * window sent no more.
 */
#include "engine/text/Markup.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/EnumTypeNameTable.h"
#include "social/mail/MailBoxUI.h"
#include "tests/items/ItemsFixture.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/ScrollView.h"
#include "widgets/Widget.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Mails = std::vector<ItemMailInfo>;

// Rows of the sample game.
constexpr int32_t kGold = 1001, kRuby = 1101, kHealingPotion = 10101, kIronSword = 20102, kWornSword = 20101,
                  kPowder = 7001;

/// The mail box open in front of a scripted game server.
class MailBoxTest : public ItemsFixture {
protected:
    // Leaving out the seconds gives a mail without a time limit, while 0 gives a limited mail with
    // nothing left. So Mail(10, kGold, 1, 0, 0) has run out, and Mail(12, kIronSword) has no
    // countdown.
    static ItemMailInfo Mail(int64_t uid, int32_t tid, int64_t count = 1, uint8_t kind = 0,
                             std::optional<int64_t> seconds = {}) {
        return {._mailUID = uid,
                ._mailType = kind,
                ._itemTableID = tid,
                ._itemCount = count,
                ._isExpire = seconds.has_value(),
                ._expireSeconds = seconds.value_or(0)};
    }

    // Show comes first because it sends the list request that the reply answers. The two frames
    // let the window take in the list before a test reads its rows. Calling this again replaces
    // the list that was there.
    void Open(const Mails& mails) {
        MailBoxUI::Instance->Show();
        gameServer.Expect(PacketType::protocol_C2S_ItemMailBox_List_Recv);
        gameServer.Reply(S2C_ItemMailBox_List_Send, mails);
        game.RunFrames(2);
    }

    // The index is the row's place in the list, counted from 0, not the mail's uid.
    static std::string Row(int index, std::string_view part) {
        return fmt::format("MailBoxUI/Table_Mail/Res_MailSlot#{}/{}", index, part);
    }
    static bool CanRefresh() { return Ui::Find("MailBoxUI/Btn_Refresh")->Get<Button>()->IsEnabled(); }
    static size_t Count() { return MailBoxUI::Instance->MailCount(); }
    /// Expects a request to receive that mail.
    int64_t Asked() { return std::get<0>(gameServer.Expect(VOSK_MESSAGE(C2S_ItemMailBox_GetItem))); }
    /// No mail request waits; pings may.
    bool NothingAsked() {
        // The prefix covers list requests as well as receive requests, so an unexpected refresh
        // fails the check too.
        const std::vector<std::string> pending = gameServer.Pending();
        return std::ranges::none_of(pending, [](const std::string& name) { return name.starts_with("C2S_ItemMail"); });
    }
    // Table names may carry markup, which is taken out so that they compare with the plain text of
    // labels and toasts.
    static std::string ItemName(int32_t tid) { return StripMarkup(ItemTable::GetProperty(tid)->GetName()); }
    static std::string KindName(std::string_view member) {
        return EnumTypeNameTable::GetPropertyFromEnumType(member)->Name;
    }
};

TEST_F(MailBoxTest, RowsShowKindItemAndCountdownAndAreTakenOneByOne) {
    Receive({});
    // The three kinds are 25, 9 and 20: one past the last known kind, one inside the range and the
    // last one itself. Only the gold has a time limit.
    Open({Mail(7, kHealingPotion, 20, 25), Mail(8, kGold, 5'000, 9, 61), Mail(9, kIronSword, 1, 20)});
    ASSERT_EQ(Count(), 3u);
    EXPECT_FALSE(ui.IsShown("MailBoxUI/SL_EmptyMessage"));
    EXPECT_EQ(ui.Text(Row(0, "Label_MailType")), KindName("kMailType_EventPresent")) << "a kind past 20 is the first";
    EXPECT_EQ(ui.Text(Row(1, "Label_MailType")), KindName("kMailType_ItemCreateFailReward"));
    EXPECT_EQ(ui.Text(Row(2, "Label_MailType")), KindName("kMailType_SwapMoxToken2RedDia"));
    EXPECT_EQ(ui.Text(Row(0, "Label_ItemName")), ItemName(kHealingPotion));
    EXPECT_FALSE(ui.IsShown(Row(0, "Label_ExpireTime")));
    EXPECT_EQ(ui.Text(Row(1, "Label_ExpireTime")), GetText("MailBoxSlotExpireTime", SystemUtil::TimeString(60)))
        << "the first second goes at once";
    EXPECT_EQ(ui.Text(Row(1, "Label_BtnReceive")), GetText("SL_BtnReceive"));
    EXPECT_EQ(ui.LayoutFaults("MailBoxUI"), "");
    SavePicture("mail");

    // The gold's row leaves when its count reaches 0.
    game.RunSeconds(58);
    EXPECT_EQ(ui.Text(Row(1, "Label_ExpireTime")), GetText("MailBoxSlotExpireTime", SystemUtil::TimeString(2)));
    game.RunSeconds(2.5);
    EXPECT_EQ(Count(), 3u);
    game.RunSeconds(1);
    EXPECT_EQ(Count(), 2u);
    // The sword was in row 2 and moves up to row 1, the gold's old place.
    EXPECT_EQ(ui.Text(Row(1, "Label_ItemName")), ItemName(kIronSword));

    ui.Tap(Row(0, "Btn_Receive"));
    EXPECT_EQ(Asked(), 7);
    // The answer holds a result and the uid alone, so the toast's item name and its count of 20
    // have to come from the listed mail.
    gameServer.Reply(S2C_ItemMailBox_GetItem_Send, 0, 7);
    EXPECT_EQ(TakeToasts(), GetText("Msg_ReceiveMailItem_Stack", ItemName(kHealingPotion), 20));
    EXPECT_EQ(Count(), 1u);

    // Refusals keep the mail; an answer about a mail that is not listed changes nothing.
    const std::pair<int16_t, const char*> refusals[] = {{1, "eMailBox_Get_Result_Expier"},
                                                        {2, "eMailBox_Get_Result_InvenFull"},
                                                        {3, "eMailBox_Get_Result_InvalidAccess"},
                                                        {0, ""}};
    for (const auto& [result, key] : refusals) {
        // These answers are pushed with no request behind them. Mail 9 is the sword, the one mail
        // left, and 99 belongs to no listed mail, so even its success result must not remove a row
        // or raise a toast.
        gameServer.Push(S2C_ItemMailBox_GetItem_Send, result, result == 0 ? 99 : 9);
        EXPECT_EQ(TakeToasts(), *key ? GetText(key) : "") << result;
        EXPECT_EQ(Count(), 1u) << result;
    }
    EXPECT_TRUE(NothingAsked());

    // A mail with no time left goes at once.
    Open({Mail(10, kGold, 1, 0, 0), Mail(11, kRuby, 1, 0, 2)});
    // Mail 10 is gone and mail 11 still has time. A count of 1 also shows that the new list
    // replaced the old one, since the sword would otherwise make it 2.
    EXPECT_EQ(Count(), 1u);
}

TEST_F(MailBoxTest, ReceiveAllGoesFromTheLastAndSkipsWhatAFullBagCannotTake) {
    // Two slots and two records make the bag full. Whatever needs a slot of its own cannot enter,
    // but potions can still join the stack of 3.
    MyCharacterInfo::Instance->_characterInfo._itemInvenSize = 2;
    Receive({Record(1, kHealingPotion, 3), Record(2, kWornSword)});
    ASSERT_TRUE(ItemInven::Instance->IsInventoryFull());
    // Receive-all works upwards from the last row: ruby 15, powder 14, potion 13, sword 12, gold
    // 11. With this bag it should ask for 15, 13 and 11 and pass over 14 and 12.
    Open({Mail(11, kGold, 100), Mail(12, kIronSword), Mail(13, kHealingPotion, 5), Mail(14, kPowder, 2),
          Mail(15, kRuby, 10)});

    ui.Tap("MailBoxUI/Btn_AllReceive");
    EXPECT_EQ(Asked(), 15) << "ruby always fits";
    // Each answer sets off the next request, so there is one receive request at a time and the
    // test has to answer it before it can see the next.
    gameServer.Reply(S2C_ItemMailBox_GetItem_Send, 0, 15);
    EXPECT_EQ(Asked(), 13) << "the powder is new and is skipped; the potion joins its stack";
    EXPECT_EQ(TakeToasts(), fmt::format("{}\n{}", GetText("Msg_ReceiveMailItem_Stack", ItemName(kRuby), 10),
                                        GetText("eMailBox_Get_Result_InvenFull")));
    gameServer.Reply(S2C_ItemMailBox_GetItem_Send, 2, 13);
    EXPECT_EQ(Asked(), 11) << "a refusal moves on too; the sword is skipped";
    gameServer.Reply(S2C_ItemMailBox_GetItem_Send, 0, 11);
    game.RunFrames(2);
    EXPECT_TRUE(NothingAsked());
    // The refused potion 13 and the skipped 12 and 14 stay listed.
    EXPECT_EQ(Count(), 3u);
    const std::string full = GetText("eMailBox_Get_Result_InvenFull");
    // The refusal and the skipped sword say the same; a repeated toast keeps one line.
    EXPECT_EQ(TakeToasts(), fmt::format("{}\n{}", full, GetText("Msg_ReceiveMailItem_Stack", ItemName(kGold), 100)));

    // Receive-all is over: a single mail's answer takes no other.
    ui.Tap(Row(0, "Btn_Receive"));
    // The gold has left row 0, so the tap hits sword 12. A single tap sends the request even
    // though the bag is full, and the toast then comes from the server's refusal.
    EXPECT_EQ(Asked(), 12);
    gameServer.Reply(S2C_ItemMailBox_GetItem_Send, 2, 12);
    game.RunFrames(5);
    EXPECT_TRUE(NothingAsked());
    EXPECT_EQ(TakeToasts(), full);

    // Opening the window again stops receive-all.
    ui.Tap("MailBoxUI/Btn_AllReceive");
    // Of the remaining 12, 13 and 14 the powder is passed over again, so the potion is asked for
    // first.
    EXPECT_EQ(Asked(), 13);
    MailBoxUI::Instance->Show();
    // The answer to the potion arrives when the window has already asked for a new list. That list
    // holds gold, which was requested earlier in spite of the full bag, so a run that was still
    // going would ask for it here.
    gameServer.Reply(S2C_ItemMailBox_GetItem_Send, 0, 13);
    gameServer.Expect(PacketType::protocol_C2S_ItemMailBox_List_Recv);
    gameServer.Reply(S2C_ItemMailBox_List_Send, Mails{Mail(11, kGold, 100), Mail(12, kIronSword)});
    game.RunFrames(5);
    EXPECT_TRUE(NothingAsked());
    EXPECT_EQ(Count(), 2u);
}

TEST_F(MailBoxTest, AnEmptyBoxSaysSoAndRefreshWaitsThreeSeconds) {
    Receive({});
    Open({});
    EXPECT_TRUE(ui.IsShown("MailBoxUI/SL_EmptyMessage"));
    ui.Tap("MailBoxUI/Btn_AllReceive");
    EXPECT_EQ(TakeToasts(), GetText("MsgNoItemsToReceive"));
    EXPECT_TRUE(NothingAsked());
    EXPECT_EQ(ui.LayoutFaults("MailBoxUI"), "");

    ui.Tap("MailBoxUI/Btn_Refresh");
    gameServer.Expect(PacketType::protocol_C2S_ItemMailBox_List_Recv);
    gameServer.Reply(S2C_ItemMailBox_List_Send, Mails{Mail(1, kGold, 5)});
    game.RunFrames(2);
    EXPECT_FALSE(ui.IsShown("MailBoxUI/SL_EmptyMessage"));
    EXPECT_EQ(Count(), 1u);
    EXPECT_FALSE(CanRefresh());
    // The button is still off 2.5 seconds after the refresh and on again after 3.5. The last tap
    // and its request show that it works again and does not merely look enabled.
    game.RunSeconds(2.5);
    EXPECT_FALSE(CanRefresh());
    game.RunSeconds(1);
    EXPECT_TRUE(CanRefresh());
    ui.Tap("MailBoxUI/Btn_Refresh");
    gameServer.Expect(PacketType::protocol_C2S_ItemMailBox_List_Recv);
}

TEST_F(MailBoxTest, ARowScrolledIntoViewShowsTheTimeLeftThenAndAnExpiredMailGoesAtOnce) {
    Receive({});
    Mails mails;
    // Forty rows are more than the view holds, so the last one has to be scrolled to. All share
    // the same 100 seconds, which lets one text serve for both ends of the list.
    for (int64_t uid = 1; uid <= 40; ++uid) mails.push_back(Mail(uid, kGold, uid, 0, 100));
    mails.push_back(Mail(41, kGold, 1, 0, 0));
    Open(mails);
    EXPECT_EQ(Count(), 40u) << "a mail without a second left";
    game.RunSeconds(5);
    // From 100 the first second goes at once and five more pass, which leaves 94.
    const std::string shown = GetText("MailBoxSlotExpireTime", SystemUtil::TimeString(94));
    EXPECT_EQ(ui.Text(Row(0, "Label_ExpireTime")), shown);
    ScrollView& view = *Ui::Find("MailBoxUI")->GetInChildren<ScrollView>();
    view.ScrollIntoView(*Widget::Of(*Ui::Find("MailBoxUI/Table_Mail/Res_MailSlot#39")));
    game.RunFrames(1);
    // The last row must agree with the first. A row that started counting when it came into view
    // would show a longer time.
    EXPECT_EQ(ui.Text(Row(39, "Label_ExpireTime")), shown);
    EXPECT_EQ(ui.LayoutFaults("MailBoxUI"), "");
}

}  // namespace
}  // namespace vosk::test
