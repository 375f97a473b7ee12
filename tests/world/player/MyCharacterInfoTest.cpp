/*
 * Drives the player's own record, MyCharacterInfo, through scripted server traffic and checks the
 * state it keeps and the messages it sends. Each test starts in the game, loads the table rows it
 * needs, then pushes game-server messages or calls the singleton directly. Results are read from
 * its getters and fields, the toast text or the chat connection's pending messages. Much of the
 * checking is about repeats: a second record, reply or call must not double an effect.
 */
#include "items/data/ItemEnums.h"
#include "items/data/OptionInfo.h"
#include "network/ChatClient.h"
#include "tests/network/NetworkFixture.h"
#include "tests/support/game/TableText.h"
#include "ui/hud/MainUI.h"
#include "wire/CompanionMessages.h"
#include "wire/GuildMessages.h"
#include "wire/ItemMessages.h"
#include "wire/SocialMessages.h"
#include "wire/UpgradeMessages.h"
#include "wire/WorldMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

class OwnData : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        EnterGame();
    }

    static MyCharacterInfo& Me() { return *MyCharacterInfo::Instance; }
};

TEST_F(OwnData, TheRecordAnswersForBalancesExperienceAndEquipment) {
    LoadRows("LevelTable", {"ID='3' LevelUpExp='2000'", "ID='4' LevelUpExp='0'"});
    // Before a record arrives, an equip slot answers -1 and the weight rate is 0.
    EXPECT_EQ(Me().GetUIDByEquipSlot(0), -1);
    EXPECT_EQ(Me().GetTotalWeightRate(), 0);
    UserCharacterInfo record{._chrUID = 7, ._tableID = 1, ._gold = 50, ._chrLevel = 3, ._ruby = 100, ._redDia = 9};
    record._equipItem.fill(-1);
    Me().Send_C2S_CharacterInfo();
    gameServer.Expect(VOSK_MESSAGE(C2S_CharacterInfo));
    gameServer.Reply(S2C_CharacterInfo_Send, record);

    EXPECT_TRUE(Me().IsFirstReceiveCharacterInfo);
    // The amounts sit at the edge: a cost of 100 equals the ruby held and passes, while 51 is one
    // more than the gold.
    EXPECT_TRUE(Me().CheckPayment(1101, 100));
    EXPECT_FALSE(Me().CheckPayment(1001, 51));
    EXPECT_FALSE(Me().CheckPayment(1102, 1)) << "looked for among the items";
    // Level 3 needs 2000, so 500 gives 500 / 2000 * 100 = 25. Level 4 has a requirement of 0,
    // which must yield 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Me().ExpRateFromCurrentLevel(500), 25);
    Me()._characterInfo._chrLevel = 4;
    EXPECT_EQ(Me().ExpRateFromCurrentLevel(500), 0);

    // Just one of the three writes may land: -1 and 31 fall outside the slots and are ignored. The
    // ruby check that follows would catch a stray write into that balance.
    for (const int slot : {-1, 30, 31}) Me().UpdateEquipInfo(slot, 77);
    EXPECT_EQ(std::ranges::count(Me().GetEquipItemsUID(), 77), 1);
    EXPECT_EQ(Me().GetRubyCount(), 100);
    // The order matters: 2 after 3 leaves the reach at 3, since a smaller value does not lower it,
    // and -1 brings it back to 1.
    for (const auto& [set, range] : {std::pair{3, 3}, {2, 3}, {-1, 1}}) {
        Me().SetAttackDistance(set);
        EXPECT_EQ(Me().GetWeaponDistance(), range);
    }
}

TEST_F(OwnData, TheLoadIsFlooredAgainstTheCapacityAndTheReachIsTheWornWeapons) {
    ASSERT_TRUE(LoadRows("StatConTable", {"ID='10' WeightPoint='1000'"}));
    ASSERT_TRUE(LoadRows("ItemTable", {"ID='50' ItemType='kEquipItem' ItemSubType='kWeapon_Bow' Weight='333'"}));
    Me()._characterStatsInfo._con = 10;
    // The weapon is worn before its item reaches the bag, so the reach must still come out right
    // once the inventory arrives.
    Me().UpdateEquipInfo(kEquipSlot_Weapon, 1);
    gameServer.Push(S2C_ItemInven_Send,
                    std::vector<ItemInfo>{{._uid = 1, ._tableID = 50, ._itemCount = 3, ._equipSlot = 0, ._slot = 1}});
    EXPECT_EQ(Me().GetMaxWeight(), 1000);
    // Three items of 333 weigh 999, and 999 * 100 / 1000 = 99.9 is cut to 99, so a load just under
    // capacity does not show as full.
    EXPECT_EQ(Me().GetTotalWeightRate(), 99);
    EXPECT_EQ(Me().GetWeaponDistance(), 7) << "a bow's";
    Me().UpdateEquipInfo(kEquipSlot_Weapon, 2);
    EXPECT_EQ(Me().GetWeaponDistance(), 1) << "a weapon that is not in the bag";
}

TEST_F(OwnData, TheBlessingCountsDownOnceHoweverManyRecordsCome) {
    for (int i = 0; i < 2; ++i)
        gameServer.Push(S2C_CharacterInfo_Send, UserCharacterInfo{._expBlessEndTimeSeconds = 5});
    // Three whole seconds pass, taking 5 to 2. A countdown per record would take off six and
    // already be at the end.
    game.RunSeconds(3.5);
    EXPECT_EQ(Me()._characterInfo._expBlessEndTimeSeconds, 2);
    // The total of 7.5 seconds outlasts the blessing, so the value must stop at 0 and not go
    // negative.
    game.RunSeconds(4);
    EXPECT_EQ(Me()._characterInfo._expBlessEndTimeSeconds, 0);
}

TEST_F(OwnData, StatsAndHonourFollowTheServer) {
    gameServer.Push(S2C_CharacterStatsInfo_Send, CharacterStatsInfo{._hp = 1, ._str = 14});
    gameServer.Push(S2C_Character_Hp_Send, 40, 90);
    gameServer.Push(S2C_Character_Mp_Send, 5, 30);
    // Being a reference, this also shows the later stat update without being fetched again.
    const CharacterStatsInfo& stats = Me()._characterStatsInfo;
    EXPECT_EQ(std::tuple(stats._hp, stats._maxHp, stats._mp, stats._maxMp, stats._str), std::tuple(40, 90, 5, 30, 14));

    // The first number is the change and the second the new total: honor becomes 120 as sent, and
    // the toast shows the loss without its sign.
    gameServer.Push(S2C_Honor_Modify_Send, -30, 120);
    EXPECT_EQ(Me().HonorPoint, 120);
    EXPECT_EQ(ui.Text("ToastMessageUI"), "You lost 30 honor.");
    gameServer.Push(S2C_StatPlus_Send, 2, CharacterStatsInfo{._str = 15});
    EXPECT_EQ(stats._str, 15) << "whatever the result";
}

TEST_F(OwnData, GuildListsHoldEachGuildOnceAndStampEveryNotice) {
    gameServer.Push(S2C_Guild_Enemy_LightList_Send, {1, 2});
    // Guild 2 is already listed, so adding it again must leave a single entry; deleting 1 then
    // leaves just {2}.
    gameServer.Push(S2C_Guild_Enemy_Add_Notify_Send, 2);
    gameServer.Push(S2C_Guild_Enemy_Delete_Notify_Send, 1);
    gameServer.Push(S2C_Guild_Alliance_Add_Notify_Send, 3);
    EXPECT_EQ(Me()._enemyGuildList, std::vector<int64_t>{2});
    // Taken after the earlier notices, so only the next one can push the list's stamp past it.
    // Guild 9 is not in the list, yet its delete notice must still renew the stamp.
    const ChangeStamp seen = NextChangeStamp();
    gameServer.Push(S2C_Guild_Alliance_Delete_Notify_Send, 9);
    EXPECT_GT(Me()._allianceGuildListLastUpdateTime, seen);
    EXPECT_TRUE(Me().ContainsAllianceGuildUID(3));
    Me().ClearCharacterInfo();
    EXPECT_FALSE(Me().ContainsEnemyGuildUID(2));
}

TEST_F(OwnData, TheGuildChannelIsJoinedOnceAndAPlaceReportedOnce) {
    MainUI::Instance->IsLogin = true;
    Me()._characterInfo._chrUID = 7;
    ChatClient::Instance->ConnectChattingServer();
    game.RunSeconds(0.5);
    // Drops whatever connecting sent, so the checks below see only this test's messages.
    chat.ClearPending();
    int replies = 0;
    // The callback serves one reply: the second guild info pushed below must not run it again.
    Me().Send_C2S_Character_GuildInfo([&] { ++replies; });
    for (int i = 0; i < 2; ++i) {
        gameServer.Push(S2C_Character_GuildInfo_Send, CharacterGuildInfo{._guildUID = 44});
        // Coordinates are cut toward zero, so 10.7 becomes 10 and -3.9 becomes -3, not -4; the
        // height is not sent.
        Me().Send_C2S_ChatWorld_Move(2, {10.7f, 0, -3.9f});
    }
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(chat.Expect(VOSK_MESSAGE(C2S_Join_GuildChannel)), std::tuple(44));
    EXPECT_EQ(chat.Expect(VOSK_MESSAGE(C2S_ChatWorldMove)), std::tuple(2, 10, -3));
    Me().Send_C2S_Out_GuildChannel();
    Me().Send_C2S_Out_GuildChannel();
    game.RunFrames(2);
    // Also proves that the repeats sent nothing, as a second join, move or leave would still be
    // listed here.
    EXPECT_EQ(chat.Pending(), Names{"C2S_Out_GuildChannel"});
}

TEST_F(OwnData, ANewChatConnectionJoinsTheGuildChannelAgain) {
    MainUI::Instance->IsLogin = true;
    Me()._characterInfo._chrUID = 7;
    ChatClient::Instance->ConnectChattingServer();
    game.RunSeconds(0.5);
    chat.ClearPending();
    // With a guild id of -1 the join call sends nothing, and it must not block the real join that
    // follows.
    Me()._characterGuildInfo._guildUID = -1;
    Me().Send_C2S_Join_GuildChannel();
    Me()._characterGuildInfo._guildUID = 44;
    for (int i = 0; i < 2; ++i) Me().Send_C2S_Join_GuildChannel();
    Me().ResetJoinGuildChannel();
    Me().Send_C2S_Join_GuildChannel();
    game.RunFrames(2);
    // Four calls give two joins: one for the first call with guild 44 and one after the reset.
    EXPECT_EQ(chat.Pending(), (Names{"C2S_Join_GuildChannel", "C2S_Join_GuildChannel"}));
}

TEST_F(OwnData, OnlyCompleteActiveCollectionsGrantOptionsAndOnlyOnce) {
    const std::string grants = " Option_1='eOption_Str_Up' Option_1_Value='2'";
    const std::string slots = " CollectionItemID_1='10' CollectionItemID_2='11'";
    LoadRows("ItemCollectionTable",
             {"ID='1' Application='true'" + slots + grants, "ID='2' Application='true'" + slots + grants,
              "ID='3' Application='false'" + slots + grants});
    // Each bit marks a filled slot, counted from 0. Collection 1 is full and active, 2 has only
    // slot 1, 3 is full but inactive, and 99 has no table row.
    gameServer.Push(S2C_Item_Collection_Info_Send, {{1, 0b11}, {2, 0b10}, {3, 0b11}, {99, 0xff}});
    // Completeness ignores the Application flag; only the granting of options depends on it.
    EXPECT_TRUE(Me().CheckCollectionComplete(3));
    EXPECT_FALSE(Me().CheckCollectionComplete(99));
    EXPECT_TRUE(Me().CheckItemCollectionSlot(2, 1));
    EXPECT_FALSE(Me().CheckItemCollectionSlot(99, 40));
    EXPECT_EQ(Me().GetItemCollectionOption(eOption_Str_Up), 2);
    // Completing collection 2 adds its 2 to the 2 from collection 1. Counting the repeated update
    // as well would give 6.
    for (int i = 0; i < 2; ++i) Me().UpdateItemCollectionData(2, 0b11);
    EXPECT_EQ(Me().GetItemCollectionOption(eOption_Str_Up), 4);

    LoadRows("MagicDollCollectionTable", {"ID='1' MagicDollID_1='1' MagicDollID_2='2'" + grants});
    gameServer.Push(S2C_MagicDoll_Collection_Info_Send, {});
    // One doll of two grants nothing; the option appears only when 0b11 fills both slots.
    Me().UpdateMagicDollCollectionData(1, 0b01);
    EXPECT_EQ(Me().GetMagicDollCollectionOption(eOption_Str_Up), 0);
    Me().UpdateMagicDollCollectionData(1, 0b11);
    EXPECT_EQ(Me().GetMagicDollCollectionOption(eOption_Str_Up), 2);
    // Each kind of collection keeps its own total, so item and doll bonuses do not show up here.
    EXPECT_EQ(Me().GetTransformCollectionOption(eOption_Str_Up), 0);
}

}  // namespace
}  // namespace vosk::test
