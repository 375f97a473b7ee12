#include "combat/buffs/BuffTable.h"
#include "foundation/util/SystemUtil.h"
#include "guild/buffs/GuildBuffLines.h"
#include "guild/buffs/GuildBuffShopTable.h"
#include "guild/buffs/GuildBuffUI.h"
#include "guild/buffs/GuildShopAndBuffUI.h"
#include "guild/core/Guild.h"
#include "guild/core/GuildUI.h"
#include "guild/house/GuildDominion.h"
#include "guild/house/GuildHouseTable.h"
#include "items/data/Currencies.h"
#include "platform/Clock.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Guild.h"
#include "tests/guild/GuildFixture.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/shared/Messages.h"
#include "wire/GuildContentMessages.h"
#include "wire/ItemMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

constexpr int32_t kScrollTID = 10303;

/// A member of the townsperson's guild, on the guild window's benefit tabs.
class GuildBenefitsJourney : public GuildFixture {
protected:
    /// Joins with that grade, with the replies and toasts of joining over.
    void JoinAs(uint8_t grade) {
        Join(grade);
        WaitForReplies();
        TakeToasts();
    }

    /// Shows the guild window on that tab anew, with the requests of the opening taken.
    void ShowTab(int tab) {
        if (!GuildUI::Instance->IsActive()) {
            GuildUI::Instance->Show();
            game.RunSeconds(1);
        }
        WaitForReplies();
        TakeToasts();
        // The tab that shows opens again only after another.
        if (GuildUI::Instance->CurrentTab() == tab) {
            ui.Tap(fmt::format("GuildUI/Toggle_Tab[{}]", tab == GuildUI::kGuildTab_Buff ? GuildUI::kGuildTab_ShopAndBuff
                                                                                        : GuildUI::kGuildTab_Buff));
            WaitForReplies();
        }
        heard.clear();
        ui.Tap(fmt::format("GuildUI/Toggle_Tab[{}]", tab));
        game.RunFrames(3);
    }

    /// Taps once the answers that hold the busy overlay have come.
    void Tap(const Ui::Target& target) {
        WaitForReplies();
        ui.Tap(target);
    }

    /// The one request of that type, by its single field.
    int32_t HeardOnce(PacketType type, auto reader) {
        WaitForReplies();
        std::vector<CPacket> found = Heard(type, 4);
        EXPECT_EQ(found.size(), 1u) << static_cast<int>(type);
        return found.empty() ? -1 : std::get<0>(Decode(reader, found[0]));
    }

    std::string TakeToasts() {
        const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        if (!text.empty()) game.RunSeconds(2.2);
        return text;
    }

    static SceneObject& Part(const Component& row, std::string_view name) { return *row.Object().Find(name); }
    static bool Shows(const Component& row, std::string_view name) { return Part(row, name).IsActiveInHierarchy(); }
    static std::string TextOf(const Component& row, std::string_view name) { return Ui::Text(Part(row, name)); }

    sandbox::StoredGuild& Oakheart() { return *sandbox::FindGuild(director->world, sandbox::kOakheart); }

    /// The pictures, with the window's layout checked at 4:3 too.
    void CheckedPictures(std::string_view name) {
        TakePictures(game, name, [this] { EXPECT_EQ(ui.LayoutFaults("GuildUI"), "") << "at 4:3"; });
    }
};

TEST_F(GuildBenefitsJourney, TheBenefitsTabListsEveryLevelWithTheGuildsOwnMarked) {
    JoinAs(1);
    ShowTab(GuildUI::kGuildTab_Buff);
    ASSERT_TRUE(GuildBuffUI::Instance->IsActive());
    const auto& rows = GuildBuffUI::Instance->Rows();
    ASSERT_EQ(rows.size(), 20u);
    std::vector<int32_t> marked;
    for (const auto& row : rows) {
        if (row->IsSelected()) marked.push_back(row->Data()->ID);
    }
    EXPECT_EQ(marked, std::vector<int32_t>{3});

    const GuildBuffListSlotUI& third = rows[2];
    EXPECT_EQ(TextOf(third, "Label_GuildMember"), GetText("Guild_Info_MaxMemberCount", 25, 3));
    EXPECT_EQ(TextOf(third, "Label_GuildBuff"), "Max HP +150\nDefense +2\nExperience gain +2%");
    // The siege's steps lead each line with a mark.
    EXPECT_EQ(GuildBuffLines(*BuffTable::GetDataFromID(700002), "* "), "* Max HP +100\n* Defense +1");
    EXPECT_TRUE(Shows(third, "Sprite_GuildLevel"));
    // The unlisted buff of level 1 is still named under its level.
    EXPECT_EQ(TextOf(rows[0], "Label_GuildShop"), "Hunters' Fortune\nFounders' Blessing");
    EXPECT_EQ(TextOf(rows[0], "Label_GuildOpenContents"), "Guild missions\nGuild raid: Mossback Den");
    // A level without a buff, a shop row or contents shows nothing for them.
    EXPECT_FALSE(Shows(rows[3], "Sprite_GuildLevel"));
    EXPECT_EQ(Ui::Text(Part(rows[5], "Label_GuildShop")), "");
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    CheckedPictures("guild-benefits");

    // A level without a row marks nothing; the mark follows the guild's level.
    vosk::Guild::Instance->_guildInfo.level = 40;
    GuildBuffUI::Instance->Show();
    EXPECT_TRUE(std::ranges::none_of(rows, [](const auto& row) { return row->IsSelected(); }));
    vosk::Guild::Instance->_guildInfo.level = 3;
}

TEST_F(GuildBenefitsJourney, AManagerBuysAndExtendsBuffsUpToTheirLimitForTheGuildsPoints) {
    JoinAs(2);
    ShowTab(GuildUI::kGuildTab_ShopAndBuff);
    ASSERT_TRUE(GuildShopAndBuffUI::Instance->IsActive());
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_BuffShop_List_Recv, 0).size(), 1u);
    game.RunSeconds(1);
    const auto& rows = GuildShopAndBuffUI::Instance->Rows();
    // The unlisted buff has no line.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Ui::Text("GuildShopAndBuffUI/Label_GuildPoint"), "650");
    const GuildBuffShopListSlotUI& daily = rows[0];
    EXPECT_EQ(TextOf(daily, "Label_BuffName"), "Hunters' Fortune");
    EXPECT_EQ(TextOf(daily, "Label_Time"), SystemUtil::TimeString(3600));
    EXPECT_EQ(TextOf(daily, "Label_Price"), "120");
    EXPECT_EQ(TextOf(daily, "Label_LimitCount"), GetText("Guild_Buff_DayLimit", 0, 2));
    EXPECT_EQ(TextOf(rows[1], "Label_LimitCount"), GetText("Guild_Buff_WeekLimit", 0, 3));
    EXPECT_EQ(TextOf(rows[2], "Label_LimitCount"), GetText("Guild_Buff_MonthLimit", 0, 1));
    EXPECT_TRUE(Shows(daily, "Button_Purchase"));
    EXPECT_FALSE(Shows(daily, "Button_Extend"));
    EXPECT_FALSE(Shows(daily, "Label_ApplyTime"));
    // Above the guild's level: the requirement and no button; without a limit, no limit text.
    const GuildBuffShopListSlotUI& drums = rows[3];
    EXPECT_EQ(TextOf(drums, "Label_LimitLevel"), GetText("Guild_Buff_GLvLimit", 5));
    EXPECT_FALSE(Shows(drums, "Label_LimitCount"));
    EXPECT_FALSE(Shows(drums, "Button_Purchase"));
    EXPECT_FALSE(Shows(drums, "Button_Extend"));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");

    Tap(Part(daily, "Button_Purchase"));
    EXPECT_EQ(HeardOnce(PacketType::protocol_C2S_Guild_BuffShop_Buy_Recv, C2S_Guild_BuffShop_Buy_Recv), 1);
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_BuffAdaptive"));
    EXPECT_EQ(Oakheart().info.guildPoint, 530);
    EXPECT_EQ(Ui::Text("GuildShopAndBuffUI/Label_GuildPoint"), "530");
    EXPECT_EQ(TextOf(daily, "Label_LimitCount"), GetText("Guild_Buff_DayLimit", 1, 2));
    EXPECT_TRUE(Shows(daily, "Label_ApplyTime"));
    EXPECT_FALSE(Shows(daily, "Button_Purchase"));
    CheckedPictures("guild-buff-shop");

    Tap(Part(daily, "Button_Extend"));
    EXPECT_EQ(HeardOnce(PacketType::protocol_C2S_Guild_BuffShop_Buy_Recv, C2S_Guild_BuffShop_Buy_Recv), 1);
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_Buffextension"));
    EXPECT_EQ(Oakheart().info.guildPoint, 410);
    // Bought as often as the day allows: both numbers equal and no button; the time runs on from the first end.
    EXPECT_EQ(TextOf(daily, "Label_LimitCount"), GetText("Guild_Buff_DayLimit", 2, 2));
    EXPECT_FALSE(Shows(daily, "Button_Purchase"));
    EXPECT_FALSE(Shows(daily, "Button_Extend"));
    ASSERT_TRUE(daily.Info());
    EXPECT_GT(daily.Info()->_endTime, 7'190);
    EXPECT_LE(daily.Info()->_endTime, 7'200);
    EXPECT_EQ(Oakheart().shopBuffs[1].buyCount, 2);

    // Too few points: the refusal, and the points that the guild has.
    Tap(Part(rows[2], "Button_Purchase"));
    EXPECT_EQ(HeardOnce(PacketType::protocol_C2S_Guild_BuffShop_Buy_Recv, C2S_Guild_BuffShop_Buy_Recv), 3);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_BuffShop_Buy_Result_NotEnoughGuildPoint"));
    EXPECT_EQ(Oakheart().info.guildPoint, 410);
    EXPECT_FALSE(Oakheart().shopBuffs.contains(3) && Oakheart().shopBuffs[3].buyCount > 0);

    // A buff that runs out while it shows hides its time and can be bought again.
    const GuildBuffShopListSlotUI& weekly = rows[1];
    Tap(Part(weekly, "Button_Purchase"));
    game.RunSeconds(1);
    TakeToasts();
    EXPECT_EQ(Oakheart().info.guildPoint, 210);
    // Time enough for the tab to open again, whose replies take some seconds of their own.
    Oakheart().shopBuffs[2].endsAt = Clock::UnixSeconds() + 10;
    ShowTab(GuildUI::kGuildTab_ShopAndBuff);
    WaitForReplies();
    EXPECT_TRUE(Shows(weekly, "Button_Extend"));
    EXPECT_TRUE(Shows(weekly, "Label_ApplyTime"));
    game.RunSeconds(10);
    EXPECT_FALSE(Shows(weekly, "Label_ApplyTime"));
    EXPECT_TRUE(Shows(weekly, "Button_Purchase"));
    EXPECT_FALSE(Shows(weekly, "Button_Extend"));

    // A success about a buff that no row shows changes no row and says nothing, but the points shown are the ones
    // that the server gave last.
    heard.clear();
    me->Send(S2C_Guild_BuffShop_Buy_Send, 0, 99, 1, 600, 5);
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), "");
    EXPECT_EQ(vosk::Guild::Instance->_guildInfo.guildPoint, 5);
    EXPECT_EQ(Ui::Text("GuildShopAndBuffUI/Label_GuildPoint"), "5");
    EXPECT_TRUE(Shows(weekly, "Button_Purchase"));
    EXPECT_EQ(TextOf(daily, "Label_LimitCount"), GetText("Guild_Buff_DayLimit", 2, 2));
    // The sandbox sells no buff that its shop does not list, and the client shows nothing for the refusal.
    GuildShopAndBuffUI::Instance->Send_C2S_Guild_BuffShop_Buy(99);
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), "");
    EXPECT_EQ(Oakheart().info.guildPoint, 210);
}

TEST_F(GuildBenefitsJourney, AMemberWhoIsNoManagerSeesTheShopWithoutButtons) {
    JoinAs(1);
    Oakheart().shopBuffs[1] = {
        .buyCount = 1, .period = Clock::UnixSeconds() / 86'400, .endsAt = Clock::UnixSeconds() + 600};
    ShowTab(GuildUI::kGuildTab_ShopAndBuff);
    game.RunSeconds(1);
    const auto& rows = GuildShopAndBuffUI::Instance->Rows();
    for (const auto& row : rows) {
        EXPECT_FALSE(Shows(*row, "Button_Purchase")) << row->Data()->ID;
        EXPECT_FALSE(Shows(*row, "Button_Extend")) << row->Data()->ID;
    }
    EXPECT_TRUE(Shows(rows[0], "Label_ApplyTime"));
    EXPECT_EQ(TextOf(rows[0], "Label_LimitCount"), GetText("Guild_Buff_DayLimit", 1, 2));
    // The server refuses a member all the same.
    GuildShopAndBuffUI::Instance->Send_C2S_Guild_BuffShop_Buy(1);
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_BuffShop_Buy_Result_NotGuildManager"));
    EXPECT_EQ(Oakheart().info.guildPoint, 650);
}

TEST_F(GuildBenefitsJourney, AnotherGuildsShopShowsNoneOfTheFormerGuildsBuffs) {
    JoinAs(2);
    Oakheart().shopBuffs[1] = {
        .buyCount = 1, .period = Clock::UnixSeconds() / 86'400, .endsAt = Clock::UnixSeconds() + 600};
    ShowTab(GuildUI::kGuildTab_ShopAndBuff);
    WaitForReplies();
    const GuildBuffShopListSlotUI& daily = GuildShopAndBuffUI::Instance->Rows()[0];
    ASSERT_TRUE(Shows(daily, "Button_Extend"));

    // Expelled, the character joins a guild that has bought nothing: its list names no buff.
    director->GuildExpels();
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->_characterInfo._guildUID == -1; }));
    sandbox::JoinGuild(director->world, *me, sandbox::kIronwood, 2);
    ASSERT_TRUE(
        game.RunUntil([] { return MyCharacterInfo::Instance->_characterInfo._guildUID == sandbox::kIronwood; }));
    game.RunSeconds(3);
    ShowTab(GuildUI::kGuildTab_ShopAndBuff);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_BuffShop_List_Recv, 0).size(), 1u);
    WaitForReplies();
    EXPECT_TRUE(Shows(daily, "Button_Purchase"));
    EXPECT_FALSE(Shows(daily, "Button_Extend"));
    EXPECT_FALSE(Shows(daily, "Label_ApplyTime"));
    EXPECT_EQ(TextOf(daily, "Label_LimitCount"), GetText("Guild_Buff_DayLimit", 0, 2));
}

TEST_F(GuildBenefitsJourney, AManagerRentsExtendsAndEntersAHouseUntilItsRentEnds) {
    JoinAs(2);
    director->Give(kGoldTID, 200'000);
    const int64_t gold = me->info._gold;
    ShowTab(GuildUI::kGuildTab_Dominion);
    ASSERT_TRUE(GuildDominion::Instance->IsActive());
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_House_List_Recv, 0).size(), 1u);
    game.RunSeconds(1);
    const auto& rows = GuildDominion::Instance->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[2]->IsActive()) << "a place without a house";
    EXPECT_FALSE(Ui::IsShown("GuildDominion/Obj_LockMessage"));
    const GuildDominionSlotUI& hall = *rows[0];
    const GuildDominionSlotUI& manor = *rows[1];
    EXPECT_EQ(TextOf(hall, "Label_Name"), "River Hall");
    EXPECT_EQ(TextOf(hall, "Label_Info"), GetText("Guild_House_Benefit_1"));
    EXPECT_EQ(TextOf(hall, "Label_LimitLevel"), GetText("Guild_HouseA_OpenLv", 2));
    EXPECT_TRUE(Shows(hall, "Button_Open"));
    EXPECT_NE(TextOf(hall, "Button_Open").find("50,000"), std::string::npos);
    // Above the guild's level: no button.
    for (std::string_view button : {"Button_Open", "Button_Extention", "Button_Join", "Label_LimitedTime"}) {
        EXPECT_FALSE(Shows(manor, button)) << button;
    }
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    CheckedPictures("guild-house");

    Tap(Part(hall, "Button_Open"));
    EXPECT_EQ(Ui::Text("PopupMessageNormal/Lab_TypeC_Contents"),
              GetText("PopUp_GuildHouse_RentName", "River Hall") + "\n\n" +
                  GetText("Guild_House_RentTime", SystemUtil::TimeString(259'200)));
    ui.Tap("Btn_TypeC_Confirm");
    EXPECT_EQ(HeardOnce(PacketType::protocol_C2S_Guild_House_Buy_Recv, C2S_Guild_House_Buy_Recv), 1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_House_Buy_Result_Success"));
    EXPECT_EQ(me->info._gold, gold - 50'000);
    EXPECT_FALSE(Shows(hall, "Button_Open"));
    EXPECT_TRUE(Shows(hall, "Button_Extention"));
    EXPECT_TRUE(Shows(hall, "Button_Join"));
    EXPECT_TRUE(Shows(hall, "Label_LimitedTime"));
    ASSERT_TRUE(hall.Info);
    EXPECT_GT(hall.Info->_endTime, 259'190);
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    CheckedPictures("guild-house-rented");

    // The extension shows its days and the longest rent in whole days, and adds to what is left.
    Tap(Part(hall, "Button_Extention"));
    const std::string question = Ui::Text("PopupMessageNormal/Lab_TypeC_Contents");
    EXPECT_EQ(question.substr(0, question.find('\n')), GetText("PopUp_GuildHouse_RentPlusInfo", "River Hall", 2));
    EXPECT_NE(question.find(GetText("PopUp_GuildHouse_PlusTimeInfo", 7)), std::string::npos);
    ui.Tap("Btn_TypeC_Confirm");
    EXPECT_EQ(HeardOnce(PacketType::protocol_C2S_Guild_House_Buy_Recv, C2S_Guild_House_Buy_Recv), 1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_House_Buy_Result_Success"));
    EXPECT_EQ(me->info._gold, gold - 80'000);
    EXPECT_GT(hall.Info->_endTime, 431'990);
    // Once more would pass the longest rent: refused, and nothing is paid.
    Tap(Part(hall, "Button_Extention"));
    ui.Tap("Btn_TypeC_Confirm");
    game.RunSeconds(1);
    Tap(Part(hall, "Button_Extention"));
    ui.Tap("Btn_TypeC_Confirm");
    game.RunSeconds(1);
    EXPECT_NE(TakeToasts().find(GetText("kGuild_House_Buy_Result_RentalTimeMax")), std::string::npos);
    EXPECT_EQ(me->info._gold, gold - 110'000);

    // The entrance wants the scroll, and takes the player to the house's map.
    heard.clear();
    Tap(Part(hall, "Button_Join"));
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_HouseTeleportScrollZero"));
    director->Give(kScrollTID, 2);
    game.RunSeconds(1);
    Tap(Part(hall, "Button_Join"));
    EXPECT_EQ(Ui::Text("PopupMessageNormal/Lab_TypeC_Contents"), GetText("PopUp_GuildHouse_Teleport"));
    ui.Tap("Btn_TypeC_Confirm");
    EXPECT_FALSE(GuildUI::Instance->IsActive());
    game.RunSeconds(1);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Item_Use_Recv, 8).size(), 1u);
    ASSERT_TRUE(game.RunUntil([&] { return me->map && me->map->row.ID == 31; }));
    game.RunSeconds(2);
    PutQuestsAside();

    // The rent ends: the members hear of it, the scroll is refused and the house can be rented again.
    Oakheart().houses[1].endsAt = Clock::UnixSeconds() + 1;
    game.RunSeconds(2);
    EXPECT_NE(TakeToasts().find(GetText("NoticeMessage_Guild_HouseRentEnd")), std::string::npos);
    ShowTab(GuildUI::kGuildTab_Dominion);
    game.RunSeconds(1);
    EXPECT_TRUE(Shows(hall, "Button_Open"));
    EXPECT_FALSE(Shows(hall, "Button_Join"));
    EXPECT_FALSE(Shows(hall, "Label_LimitedTime"));
}

TEST_F(GuildBenefitsJourney, TheHousePageIsLockedBelowItsLevelAndShowsEachRentAfresh) {
    JoinAs(2);
    // Below the first house's level: the lock, and nothing asked.
    ShowTab(GuildUI::kGuildTab_Buff);
    vosk::Guild::Instance->_guildInfo.level = 1;
    ShowTab(GuildUI::kGuildTab_Dominion);
    EXPECT_TRUE(Ui::IsShown("GuildDominion/Obj_LockMessage"));
    EXPECT_EQ(Ui::Text("GuildDominion/SL_LockNotice"), GetText("Guild_HouseA_OpenLv", 2));
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_House_List_Recv, 0).empty());
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    CheckedPictures("guild-house-locked");
    vosk::Guild::Instance->_guildInfo.level = 3;

    // A rent of one second shows its time once and then the rent button.
    ShowTab(GuildUI::kGuildTab_Dominion);
    EXPECT_FALSE(Ui::IsShown("GuildDominion/Obj_LockMessage"));
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_House_List_Recv, 0).size(), 1u);
    WaitForReplies();
    me->Send(S2C_Guild_House_List_Send, std::vector<GuildHouseInfo>{{._tid = 1, ._endTime = 1}});
    game.RunFrames(3);
    const GuildDominionSlotUI& hall = *GuildDominion::Instance->Rows()[0];
    EXPECT_TRUE(Shows(hall, "Label_LimitedTime"));
    EXPECT_EQ(TextOf(hall, "Label_LimitedTime"), GetText("Guild_House_RentTimeInfo", SystemUtil::TimeString(1)));
    EXPECT_TRUE(Shows(hall, "Button_Join"));
    game.RunSeconds(1.5);
    EXPECT_TRUE(Shows(hall, "Button_Open"));
    EXPECT_FALSE(Shows(hall, "Label_LimitedTime"));

    // A list that no longer holds a rent shows the house as not rented; a record of an unknown house is dropped.
    Oakheart().houses[1] = {.endsAt = Clock::UnixSeconds() + 3'600};
    ShowTab(GuildUI::kGuildTab_Dominion);
    game.RunSeconds(1);
    EXPECT_TRUE(Shows(hall, "Button_Join"));
    me->Send(S2C_Guild_House_List_Send, std::vector<GuildHouseInfo>{{._tid = 9, ._endTime = 500}});
    game.RunSeconds(1);
    EXPECT_TRUE(Shows(hall, "Button_Open"));
    EXPECT_FALSE(Shows(hall, "Button_Join"));
    // A success about a house that no row shows changes nothing and says nothing.
    me->Send(S2C_Guild_House_Buy_Send, 0, 9, 500);
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), "");
    EXPECT_TRUE(Shows(hall, "Button_Open"));
}

TEST_F(GuildBenefitsJourney, TheHousesAreFilledAgainForAnotherGuildAndAnEmptyTableAsksNothing) {
    JoinAs(2);
    ShowTab(GuildUI::kGuildTab_Dominion);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_House_List_Recv, 0).size(), 1u);
    const auto& rows = GuildDominion::Instance->Rows();
    ASSERT_TRUE(rows[0]->Data);
    EXPECT_EQ(rows[0]->Data->ID, 1);

    // The rows are filled for each guild: another guild's page, with no house in the table, shows none and asks
    // nothing.
    const std::vector<GuildHouseTableData> houses(GuildHouseTable::TableList().begin(),
                                                  GuildHouseTable::TableList().end());
    int64_t& membership = MyCharacterInfo::Instance->_characterInfo._guildUID;
    const int64_t oakheart = membership;
    GuildHouseTable::RemoveAll();
    membership = sandbox::kIronwood;
    ShowTab(GuildUI::kGuildTab_Dominion);
    EXPECT_TRUE(std::ranges::none_of(rows, [](const auto& row) { return row->IsActive(); }));
    EXPECT_FALSE(Ui::IsShown("GuildDominion/Obj_LockMessage"));
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_House_List_Recv, 0).empty());

    GuildHouseTable::SetDataList(houses);
    membership = oakheart;
    ShowTab(GuildUI::kGuildTab_Dominion);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_House_List_Recv, 0).size(), 1u);
    WaitForReplies();
    EXPECT_TRUE(rows[0]->IsActive());
    EXPECT_TRUE(rows[1]->IsActive());
    EXPECT_TRUE(Shows(*rows[0], "Button_Open"));
}

}  // namespace
}  // namespace vosk::test
