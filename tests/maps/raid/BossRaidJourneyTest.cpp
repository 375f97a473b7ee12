/*
 * Plays the boss raid from the player's side with taps and keys, and checks what the windows show,
 * what requests leave the client and what the sandbox server then holds. A tap in BossRaidUI or
 * BossRaidRewardUI sends a request, which is kept in `heard`, and the sandbox's reply comes back
 * as a toast, a label or a changed row. Tests also reach past the client through `me`, the
 * server's record of the player, to set counts or to send replies the sandbox would not give at
 * that moment. Reading requests takes them out of `heard`, so every count covers just the time
 * since the last look.
 */
#include "combat/sleep/SleepModeUI.h"
#include "engine/scene/Layouts.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/raid/BossRaidRewardUI.h"
#include "maps/raid/BossRaidTable.h"
#include "maps/raid/BossRaidUI.h"
#include "platform/Clock.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Combat.h"
#include "sandbox/rules/Raid.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TableText.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "wire/WorldMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// `kHollowKing` is the raid's id on the wire and the key of the server's raid records, `kHall` is
// a world map's id, and the rest are item ids.
constexpr int32_t kHollowKing = 10002, kHall = 7, kSupplyChest = 10402, kCrystal = 7002, kSoulGem = 7003;

/// A new knight in the town, every request it sends to the game server heard.
class BossRaidJourney : public DirectedJourney {
protected:
    void SetUp() override {
        DirectedJourney::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so the failure
        // has to be looked for here before the game is used.
        if (HasFatalFailure()) return;
        // Whatever the arrival toasted leaves the toast line first.
        ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("ToastMessageUI") || Ui::Text("ToastMessageUI").empty(); }));
        // Requests sent during the arrival would otherwise be counted by the first test step that
        // asks for their type.
        heard.clear();
    }

    // Goes the player's way to the window and returns once the start time asked for on opening has
    // been answered, so labels can be read at once. A failed ASSERT in here ends the helper, not
    // the test that called it.
    void OpenFromHud() {
        PutQuestsAside();
        // The raid leaves the extended menu open.
        if (!Ui::IsShown("Btn_Raid")) ui.Tap("MainUI/Btn_ExtendMenu");
        ui.Tap("Btn_Raid");
        ASSERT_TRUE(BossRaidUI::Instance->IsActiveInHierarchy());
        Settle();
    }

    /// Until no request waits for its reply.
    void Settle() {
        // The frames come first because the wait screen may not be up yet right after a tap.
        // Without them the condition below could hold before the request had even left.
        game.RunFrames(2);
        ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); }));
    }

    /// The requests of that type since the last call, which are taken.
    std::vector<CPacket> Requests(PacketType type) { return TakeRequests(heard, type); }
    /// The raid of each start-time request since the last call; each carries the raid's id alone.
    std::vector<int32_t> StartTimeRequests() {
        std::vector<int32_t> raids;
        // Size and content are both checked: four bytes after the header are the one int32 id, so
        // an added field would fail here even if the id still decoded well.
        for (CPacket& packet : Requests(PacketType::protocol_C2S_BossRaid_StartTime_Recv)) {
            EXPECT_EQ(packet.getSize(), CPacket::_headerSize + 4);
            raids.push_back(std::get<0>(Decode(C2S_BossRaid_StartTime_Recv, packet)));
        }
        return raids;
    }

    // Reads the toast 0.3 seconds in, then runs 2.7 more so that the next call does not read the
    // same one again. Each call thus costs three seconds of game time, which running countdowns
    // also feel. No toast gives an empty string.
    std::string Toast() {
        game.RunSeconds(0.3);
        const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        game.RunSeconds(2.7);
        return text;
    }
    /// Taps the entry, confirms the fee when asked, and returns the toast that follows, if any.
    std::string Enter() {
        ui.Tap("BossRaidUI/Btn_Entrance");
        // An entry the client itself refuses opens no popup, so the confirm button is tapped just
        // when it is there.
        if (Ui::IsShown("Btn_TypeC_Confirm")) ui.Tap("Btn_TypeC_Confirm");
        return Toast();
    }
    // The director changes the level on the server's side. The wait lasts until the client's own
    // record has it too and no reply is outstanding, so that a following tap is judged at the new
    // level.
    void WaitForLevel(int level) {
        director->SetLevel(level);
        ASSERT_TRUE(game.RunUntil(
            [&] { return MyCharacterInfo::Instance->_characterInfo._chrLevel == level && !Ui::IsShown("WaitUI"); }));
    }
    /// Moves the clock on in steps that keep the connection alive; the sleep screen that so long a rest brings on
    /// is put away.
    void PassTime(double seconds) {
        // Steps are ten seconds at most, with frames after each: 25 seconds pass as 10, 10 and 5.
        // One great leap would give the connection no frames in between. Zero or a negative time
        // leaves the clock alone.
        for (double step; seconds > 0; seconds -= step) {
            step = std::min(seconds, 10.0);
            Clock::Advance(step);
            game.RunFrames(3);
        }
        if (SleepModeUI::Instance->IsActive()) SleepModeUI::Instance->Hide();
    }
    // Needs the shipped table's row, as the pointer is dereferenced unchecked. Tests that load
    // their own rows must not call it.
    static const BossRaidTableData& HollowKing() { return *BossRaidTable::GetProperty(kHollowKing); }
};

// Follows one window from opening to reopening: the labels from the table, the drop list, the
// countdown under several start times sent by hand, and the experience strip that goes and comes
// back.
TEST_F(BossRaidJourney, TheHudOpensTheBossWithItsDropsAndCountsDownToItsStart) {
    OpenFromHud();
    EXPECT_EQ(StartTimeRequests(), std::vector{kHollowKing});
    EXPECT_EQ(Ui::Text("BossRaidUI/RaidSlots[0]"), "The Hollow King\n" + GetText("SL_BossRaid_LimitLevel") + " : " +
                                                       GetText("SL_MoreThanLevel", 15) + "\n" +
                                                       GetText("SL_BossRaid_StartTime1", "every hour"));
    EXPECT_FALSE(Ui::IsShown("BossRaidUI/RaidSlots[1]")) << "one raid in the table";
    EXPECT_EQ(Ui::Text("BossRaidUI/Label_BossName"), "The Hollow King");
    EXPECT_EQ(Ui::Text("BossRaidUI/Obj_BossTitle/Label_LimitLevel"), GetText("SL_MoreThanLevel", 15));
    EXPECT_EQ(Ui::Text("BossRaidUI/Label_BossInfo"), HollowKing().Info);
    EXPECT_TRUE(Ui::IsShown("BossRaidUI/Effect_HollowKing"));
    EXPECT_FALSE(Ui::IsShown("BossRaidUI/Effect_Ember"));
    EXPECT_FALSE(Ui::IsShown("TopInfoUI/Obj_Exp")) << "the experience strip is hidden";

    // Every drop row that names an item, repeats kept, the highest grade first.
    std::vector<int32_t> drops;
    // Inactive children are passed over, since a slot not in use has no drop to show and its item
    // must not be read.
    for (SceneObject* slot : Ui::Find("BossRaidUI/Table_DropItemList")->Children()) {
        if (slot->IsActive()) drops.push_back(slot->Get<ItemSlotUI>()->_item->TableID());
    }
    // Twelve includes the soul gem twice, so a list that merged equal items would come out
    // shorter.
    EXPECT_EQ(drops.size(), 12u);
    EXPECT_EQ(std::ranges::count(drops, kSoulGem), 2) << "the king rolls twice for a soul gem";
    // Grades are compared from high to low, and neighbours of equal grade pass in either order.
    EXPECT_TRUE(
        std::ranges::is_sorted(drops, std::greater{}, [](int32_t id) { return ItemTable::GetProperty(id)->Grade; }));
    ui.Tap("BossRaidUI/Table_DropItemList/slot_000");
    EXPECT_TRUE(Ui::IsShown("ItemDetailInfoUI")) << "a drop's tap shows what it is";
    // Escape must close the topmost window alone: the item's details go and the raid window under
    // them stays.
    ui.Key(KeyCode::Escape);
    EXPECT_TRUE(BossRaidUI::Instance->IsActive());

    // The sandbox's boss rises at each full hour.
    const int64_t left = sandbox::SecondsToRaidStart();
    EXPECT_EQ(BossRaidUI::Instance->StartSeconds(), left);
    EXPECT_EQ(Ui::Text("BossRaidUI/Label_BossRaidStartTime"), GetText("AfterStart", SystemUtil::TimeString(left)));
    EXPECT_EQ(ui.LayoutFaults("BossRaidUI"), "");
    SavePicture("BossRaid");

    // A new start time counts down from itself, once a second.
    me->Send(S2C_BossRaid_StartTime_Send, kHollowKing, int64_t{100});
    game.RunSeconds(0.5);
    me->Send(S2C_BossRaid_StartTime_Send, kHollowKing, int64_t{50});
    game.RunSeconds(2.2);
    // The second start time came 2.2 seconds ago, so two whole seconds are off it: 50 - 2 = 48. A
    // first countdown still running beside it would show up as a different number.
    EXPECT_EQ(BossRaidUI::Instance->StartSeconds(), 48);
    EXPECT_EQ(Ui::Text("BossRaidUI/Label_BossRaidStartTime"), GetText("AfterStart", GetText("Time_Seconds", 48)));
    // Three seconds are run on a count of one, to show that it stops at 0 and does not go below.
    me->Send(S2C_BossRaid_StartTime_Send, kHollowKing, int64_t{1});
    game.RunSeconds(3);
    EXPECT_EQ(Ui::Text("BossRaidUI/Label_BossRaidStartTime"), GetText("AfterStart", GetText("Time_Seconds", 0)))
        << "the count ends on nought";
    me->Send(S2C_BossRaid_StartTime_Send, kHollowKing, int64_t{-1});
    game.RunSeconds(2);
    EXPECT_EQ(Ui::Text("BossRaidUI/Label_BossRaidStartTime"), GetText("AfterStart", GetText("Time_Seconds", 0)))
        << "a start that has passed leaves the label";

    // Closing gives the strip back; opening again asks again.
    ui.Key(KeyCode::Escape);
    EXPECT_FALSE(BossRaidUI::Instance->IsActive());
    EXPECT_TRUE(Ui::IsShown("TopInfoUI/Obj_Exp"));
    OpenFromHud();
    // The first opening's request was taken above, so the single id here can come just from the
    // second opening.
    EXPECT_EQ(StartTimeRequests(), std::vector{kHollowKing});
}

// Goes through the refusals one by one, first the client's, then the server's for time, level and
// gold, lifting each cause before the next try. After the paid entry it brings the boss up, fells
// it and checks the count and the reward.
TEST_F(BossRaidJourney, EntryIsRefusedEarlyAndAtEachBoundAndThenPaysIntoTheHallWhereTheFallenBossCountsOnce) {
    OpenFromHud();
    // Counts and takes the teleport requests, so each call tells how many were sent since the one
    // before.
    const auto teleports = [&] { return Requests(PacketType::protocol_C2S_WorldBoss_Teleport_Recv).size(); };

    // The client's own rule, at its bound.
    me->Send(S2C_BossRaid_StartTime_Send, kHollowKing, int64_t{1801});
    game.RunSeconds(0.2);
    EXPECT_EQ(Enter(), GetText("Msg_BossRaid_EnterTip"));
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));
    // This changes the client's idea of the start alone. The sandbox goes by its own clock, which
    // is why the confirmed entry is still refused below.
    me->Send(S2C_BossRaid_StartTime_Send, kHollowKing, int64_t{1800});
    game.RunSeconds(0.2);
    ui.Tap("BossRaidUI/Btn_Entrance");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_NE(Ui::Text("PopupMessageNormal").find(GetText("JoinWorldBossZone")), std::string::npos);
    EXPECT_NE(Ui::Text("PopupMessageNormal").find("500"), std::string::npos) << "the hall's fee";
    ui.Tap("Btn_TypeC_Confirm");
    EXPECT_EQ(Toast(), GetText("kWorldBoss_Teleport_Result_NoEntryTime")) << "the server's hall is an hour away";
    // One request for two tries shows that the refusal at 1,801 sent nothing.
    EXPECT_EQ(teleports(), 1u);

    // Half an hour before the start the hall opens, for those of its level who pay.
    PassTime(static_cast<double>(sandbox::SecondsToRaidStart() - 1'700));
    // Closing and opening makes the client ask for the start again, which replaces the time sent
    // by hand earlier.
    ui.Key(KeyCode::Escape);
    OpenFromHud();
    EXPECT_LE(BossRaidUI::Instance->StartSeconds(), 1'700);
    EXPECT_EQ(Enter(), GetText("kWorldBoss_Teleport_Result_LowLevel", 15));
    WaitForLevel(15);
    EXPECT_EQ(Enter(), GetText("kWorldBoss_Teleport_Result_NotEnoughGold"));
    director->Give(1001, 1'000);
    // The richer record asks, at this level, for the guild invitations and applications as well.
    WaitForReplies();
    // Read after the gift has arrived and before the entry, so the difference checked later is the
    // fee of 500 and nothing else.
    const int64_t gold = me->info._gold;
    Enter();
    // The loaded flag is tested first, so the current map's row is not read while the world is
    // still changing.
    ASSERT_TRUE(game.RunUntil([] {
        return WorldManager::Instance->IsWorldLoaded && WorldManager::Instance->CurrentWorldmapData()->ID == kHall;
    }));
    EXPECT_EQ(me->info._gold, gold - 500);
    EXPECT_FALSE(BossRaidUI::Instance->IsActive()) << "the HUD closes the window";
    EXPECT_TRUE(MainUI::Instance->IsEnteredRaid);
    EXPECT_EQ(teleports(), 3u) << "refused twice, then taken";

    // Inside, the entry does nothing.
    PutQuestsAside();
    OpenFromHud();
    ui.Tap("BossRaidUI/Btn_Entrance");
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_EQ(teleports(), 0u);
    ui.Key(KeyCode::Escape);

    // The boss rises at the hour; all in the hall when it falls count the raid once and get the basic reward.
    PassTime(static_cast<double>(sandbox::SecondsToRaidStart()) + 1);
    sandbox::World& world = game.GetSandbox().GetWorld();
    const int64_t bossUID = world.raidHalls.at(kHollowKing).bossUID;
    ASSERT_NE(bossUID, sandbox::kNoUID);
    // The search starts from the player, so it proves that the boss is where the player stands,
    // not just that it exists.
    sandbox::Actor* boss = world.FindNear(*me, bossUID);
    ASSERT_NE(boss, nullptr) << "the boss stands in the player's hall";
    EXPECT_TRUE(sandbox::IsRaidOpen(world, HollowKing())) << "open until the boss falls";
    sandbox::Hurt(world, *boss, 1'000'000, me);
    EXPECT_EQ(Toast(), GetText("Msg_BossRaid_RewardGet"));
    EXPECT_EQ(me->raids[kHollowKing].joined, 1);
    ASSERT_NE(me->bag.FindTemplate(kSupplyChest), nullptr);
    EXPECT_FALSE(sandbox::IsRaidOpen(world, HollowKing())) << "the next hall opens half an hour before its start";
}

/// The rows' states: the button's caption, with a tick where the claimed mark shows.
std::string RewardRow(size_t index) { return fmt::format("BossRaidRewardUI/Res_BossRaidRewardSlotUI#{}", index); }

// Folds three widgets of each row into one string, always in the order caption, tick, enabled
// mark, so a whole list can be compared at once. A row ready to claim reads as its caption and "
// (on)". Expected strings must be built in that same order.
std::vector<std::string> RowStates() {
    std::vector<std::string> states;
    for (size_t i = 0; i < BossRaidRewardUI::Instance->Rows().size(); ++i) {
        const std::string path = RewardRow(i);
        std::string state = Ui::Text(path + "/Label_Btn_GetReward");
        if (Ui::IsShown(path + "/Obj_ItemSlotCheck")) state += " ✓";
        if (Ui::Find(path + "/Btn_GetReward")->Get<Button>()->IsEnabled()) state += " (on)";
        states.push_back(state);
    }
    return states;
}

// Walks the missions through their whole round: claimed out of order, in order, reset too early,
// then all claimed and reset for rubies.
TEST_F(BossRaidJourney, MissionsAreClaimedInOrderOnceReachedAndResetForTheirPriceWhenAllAreClaimed) {
    // Set on the server before the window opens, as the client learns the count from the reply to
    // its opening request. Three raids reach the missions of 1 and 3 but not the one of 5.
    me->raids[kHollowKing].joined = 3;
    OpenFromHud();
    ui.Tap("BossRaidUI/Btn_Reward");
    ASSERT_TRUE(BossRaidRewardUI::Instance->IsActiveInHierarchy());
    Settle();
    std::vector<CPacket> asked = Requests(PacketType::protocol_C2S_BossRaid_RewardInfo_Recv);
    // Has to be an ASSERT, since the first element is read next.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_BossRaid_RewardInfo_Recv, asked[0])), kHollowKing);

    const std::string reached = GetText("GetReward") + " (on)", claimed = GetText("SL_GotReward") + " ✓",
                      incomplete = GetText("SL_Incomplete");
    EXPECT_EQ(Ui::Text("BossRaidRewardUI/Label_MissionCount"), "3" + GetText("kCount"));
    EXPECT_EQ(RowStates(), (std::vector{reached, reached, incomplete})) << "a count equal to a mission's reaches it";
    EXPECT_NE(Ui::Text(RewardRow(1)).find("Soul Gem\n3" + GetText("kCount")), std::string::npos)
        << Ui::Text(RewardRow(1));
    const ItemSlotUI& basic = *Ui::Find("BossRaidRewardUI/BaseReward_ItemSlotUI")->Get<ItemSlotUI>();
    EXPECT_EQ(basic._item->TableID(), kSupplyChest);
    EXPECT_EQ(ui.LayoutFaults("BossRaidRewardUI"), "");
    SavePicture("BossRaidRewards");

    // Claims a row and checks the one request it sends: four bytes of raid id and one of mission
    // number. Rows count from 0 and missions from 1, so row 1 sends 2. The size is an EXPECT with
    // an `if` because an ASSERT cannot be used where a string is returned.
    const auto claim = [&](int row) {
        ui.Tap(RewardRow(static_cast<size_t>(row)) + "/Btn_GetReward");
        std::string toast = Toast();
        std::vector<CPacket> sent = Requests(PacketType::protocol_C2S_BossRaid_GetMissionReward_Recv);
        EXPECT_EQ(sent.size(), 1u);
        if (!sent.empty()) {
            EXPECT_EQ(sent[0].getSize(), CPacket::_headerSize + 5);
            EXPECT_EQ(Decode(C2S_BossRaid_GetMissionReward_Recv, sent[0]),
                      std::tuple(kHollowKing, static_cast<uint8_t>(row + 1)));
        }
        return toast;
    };
    // The second mission is reached and its button is on, so the client sends the claim. It is the
    // server that insists on the first one before it.
    EXPECT_EQ(claim(1), GetText("kBossRaid_GetMissionReward_Result_PrevRewardGet"));
    EXPECT_EQ(claim(0), GetText("kBossRaid_GetMissionReward_Result_Success"));
    EXPECT_EQ(RowStates(), (std::vector{claimed, reached, incomplete})) << "one row changes, without asking again";
    EXPECT_EQ(me->bag.FindTemplate(kCrystal)->_itemCount, 2);
    EXPECT_EQ(claim(1), GetText("kBossRaid_GetMissionReward_Result_Success"));
    EXPECT_EQ(Requests(PacketType::protocol_C2S_BossRaid_RewardInfo_Recv).size(), 0u);

    // The reset wants every mission claimed.
    const auto reset = [&] {
        ui.Tap("BossRaidRewardUI/Btn_Reset");
        EXPECT_NE(Ui::Text("PopupMessageNormal").find(GetText("kBossRaid_MissionReset")), std::string::npos);
        ui.Tap("Btn_TypeC_Confirm");
        return Toast();
    };
    EXPECT_EQ(reset(), GetText("kBossRaid_MissionReset_Result_NotAllGetReward"));
    // The server's count is changed behind the client's back, so the reward window is closed and
    // opened to fetch it. Five raids reach the last mission.
    me->raids[kHollowKing].joined = 5;
    ui.Key(KeyCode::Escape);
    ui.Tap("BossRaidUI/Btn_Reward");
    Settle();
    EXPECT_EQ(RowStates(), (std::vector{claimed, claimed, reached}));
    EXPECT_EQ(claim(2), GetText("kBossRaid_GetMissionReward_Result_Success"));
    const int64_t rubies = me->info._ruby;
    // The reopening above asked for the reward info as well. Left in, it would make the count
    // after the reset two, not one.
    heard.clear();
    EXPECT_EQ(reset(), GetText("kBossRaid_MissionReset_Result_Success"));
    EXPECT_EQ(me->info._ruby, rubies - 50);
    EXPECT_EQ(Requests(PacketType::protocol_C2S_BossRaid_RewardInfo_Recv).size(), 1u) << "the rows are asked for again";
    // The reset takes the raid count back to 0 along with the claims, so even the first mission
    // has to be reached anew.
    EXPECT_EQ(RowStates(), (std::vector{incomplete, incomplete, incomplete}));
    EXPECT_EQ(Ui::Text("BossRaidRewardUI/Label_MissionCount"), "0" + GetText("kCount"));
}

// Sends the server's replies without any request before them, so each result code is tried on the
// client alone, including codes that the sandbox's rules might not produce here.
TEST_F(BossRaidJourney, EachReplyCodeHasItsToastAndOthersNone) {
    OpenFromHud();
    ui.Tap("BossRaidUI/Btn_Reward");
    Settle();
    heard.clear();
    // Two reached, one claimed, as the server may say of the table's missions of 1, 3 and 5 raids.
    me->Send(S2C_BossRaid_RewardInfo_Send, kHollowKing, 4, uint8_t{1});
    game.RunFrames(2);
    const std::string reached = GetText("GetReward") + " (on)", claimed = GetText("SL_GotReward") + " ✓";
    EXPECT_EQ(RowStates(), (std::vector{claimed, reached, GetText("SL_Incomplete")}));

    // Code 4 stands for one the client has no text for, and must pass without a toast.
    const std::pair<uint8_t, std::string> claims[] = {
        {1, GetText("kBossRaid_GetMissionReward_Result_AlreadyGet")},
        {2, GetText("kBossRaid_GetMissionReward_Result_PrevRewardGet")},
        {3, GetText("kBossRaid_GetMissionReward_Result_LowMissionCount")},
        {4, ""},
    };
    for (const auto& [code, toast] : claims) {
        me->Send(S2C_BossRaid_GetMissionReward_Send, code, uint8_t{2});
        // The cast makes a failure print the code as a number, as a `uint8_t` would be written as
        // a character.
        EXPECT_EQ(Toast(), toast) << int{code};
    }
    // Success for mission 9 still gets its toast, but with three rows there is none to mark, and
    // the rows must come through unchanged.
    me->Send(S2C_BossRaid_GetMissionReward_Send, uint8_t{0}, uint8_t{9});
    EXPECT_EQ(Toast(), GetText("kBossRaid_GetMissionReward_Result_Success")) << "a mission without a row";
    EXPECT_EQ(RowStates(), (std::vector{claimed, reached, GetText("SL_Incomplete")}));
    EXPECT_EQ(Requests(PacketType::protocol_C2S_BossRaid_RewardInfo_Recv).size(), 0u);

    const std::pair<uint8_t, std::string> resets[] = {
        {1, GetText("kBossRaid_MissionReset_Result_NotEnoughCostItem")},
        {2, GetText("kBossRaid_MissionReset_Result_NotAllGetReward")},
        {3, ""},
    };
    for (const auto& [code, toast] : resets) {
        me->Send(S2C_BossRaid_MissionReset_Send, code, kHollowKing);
        EXPECT_EQ(Toast(), toast) << int{code};
    }
    // A refused reset leaves the rows as they are, so nothing is asked for again, unlike after a
    // granted one.
    EXPECT_EQ(Requests(PacketType::protocol_C2S_BossRaid_RewardInfo_Recv).size(), 0u);

    // The basic reward's word comes with the window closed too.
    ui.Key(KeyCode::Escape);
    ui.Key(KeyCode::Escape);
    me->Send(S2C_BossRaid_BaseRewardGet_Send);
    EXPECT_EQ(Toast(), GetText("Msg_BossRaid_RewardGet"));
}

// Loads five raids that differ in number of start times, effect and teleport row, and checks the
// four slots the layout has and what choosing each one changes.
TEST_F(BossRaidJourney, TheLayoutsRowsListTheFirstRaidsAndEachBossShowsItsOwnTimesAndEffect) {
    ASSERT_TRUE(LoadRows(
        "BossRaidTable",
        {"ID='1' Name='First' NPCTableID='1105' LevelMin='20' Time_Spawn='10:00,22:00' "
         "TeleportInfoTID='401' Effect_Src='Effect_HollowKing' Info='one'",
         "ID='2' Name='Second' NPCTableID='1007' LevelMin='5' Time_Spawn='20:00' "
         "TeleportInfoTID='401' Effect_Src='Effect_Ember' Info='two'",
         "ID='3' Name='Third' NPCTableID='1001' Time_Spawn='1,2,3' TeleportInfoTID='401' "
         "Effect_Src='none'",
         "ID='4' Name='Fourth' NPCTableID='1001' TeleportInfoTID='999'", "ID='5' Name='Fifth' NPCTableID='1001'"}));
    // A window made after the rows, as one made at the start is.
    SceneObject& parent = *BossRaidUI::Instance->Object().Parent();
    // The parent is fetched first because it is reached through the window about to be destroyed.
    // After the load, `Instance` is the new window, so no reference to the old one may be kept.
    BossRaidUI::Instance->Object().DestroyNow();
    Layouts::Load("BossRaidUI.xml", &parent);
    OpenFromHud();
    EXPECT_EQ(StartTimeRequests(), std::vector{1});

    const auto startTime = [](int row) {
        return Ui::Text(fmt::format("BossRaidUI/RaidSlots[{}]/Label_StartTime", row));
    };
    // The text depends on how many times the row lists: two use the form with two places, one the
    // form with one, and three fit neither.
    EXPECT_EQ(startTime(0), GetText("SL_BossRaid_StartTime2", "10:00", "22:00"));
    EXPECT_EQ(startTime(1), GetText("SL_BossRaid_StartTime1", "20:00"));
    EXPECT_EQ(startTime(2), "") << "three times leave the label as laid out";
    EXPECT_TRUE(Ui::IsShown("BossRaidUI/RaidSlots[3]"));
    EXPECT_EQ(BossRaidUI::Instance->Object().GetAllInChildren<BossRaidSlotUI>().size(), 4u) << "no fifth row";

    ui.Tap("BossRaidUI/RaidSlots[1]");
    Settle();
    EXPECT_EQ(StartTimeRequests(), std::vector{2});
    EXPECT_EQ(Ui::Text("BossRaidUI/Label_BossName"), "Second");
    EXPECT_EQ(Ui::Text("BossRaidUI/Obj_BossTitle/Label_LimitLevel"), GetText("SL_MoreThanLevel", 5));
    EXPECT_FALSE(Ui::IsShown("BossRaidUI/Effect_HollowKing"));
    EXPECT_TRUE(Ui::IsShown("BossRaidUI/Effect_Ember"));
    EXPECT_TRUE(Ui::IsShown("BossRaidUI/RaidSlots[1]/Sprite_Selected"));
    EXPECT_FALSE(Ui::IsShown("BossRaidUI/RaidSlots[0]/Sprite_Selected"));
    Settle();
    // A second tap on the chosen slot, with the first tap's request already taken, so any request
    // found below would be a repeat.
    ui.Tap("BossRaidUI/RaidSlots[1]");
    Settle();
    EXPECT_EQ(StartTimeRequests(), std::vector<int32_t>{}) << "the same boss again does nothing";

    // The sandbox knows no such raid and gives no start, which does not refuse the entry.
    EXPECT_EQ(BossRaidUI::Instance->StartSeconds(), -1);
    ui.Tap("BossRaidUI/Btn_Entrance");
    EXPECT_TRUE(Ui::IsShown("PopupMessageNormal"));
    // The popup is put away unconfirmed, so no teleport is asked for and the next slots can be
    // tapped.
    ui.Key(KeyCode::Escape);

    // The boss shown before had an effect of its own, so this also checks that it is switched off
    // when the new one has none to put in its place.
    ui.Tap("BossRaidUI/RaidSlots[2]");
    Settle();
    EXPECT_FALSE(Ui::IsShown("BossRaidUI/Effect_HollowKing"));
    EXPECT_FALSE(Ui::IsShown("BossRaidUI/Effect_Ember")) << "an effect the layout lacks shows none";
    ui.Tap("BossRaidUI/RaidSlots[3]");
    Settle();
    ui.Tap("BossRaidUI/Btn_Entrance");
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal")) << "a raid without its teleport row";
    EXPECT_EQ(ui.LayoutFaults("BossRaidUI"), "");
}

// With no rows there is no chosen slot, and every button must cope with that: neither the popup
// nor the reward window opens, and no request goes out.
TEST_F(BossRaidJourney, AnEmptyTableGivesAnEmptyWindowThatAsksForNothing) {
    ASSERT_TRUE(LoadRows("BossRaidTable", {}));
    SceneObject& parent = *BossRaidUI::Instance->Object().Parent();
    // Rebuilt as in the test before, so that the window is made from the empty table and not left
    // with the slots of the old one.
    BossRaidUI::Instance->Object().DestroyNow();
    Layouts::Load("BossRaidUI.xml", &parent);
    OpenFromHud();
    EXPECT_EQ(StartTimeRequests(), std::vector<int32_t>{});
    EXPECT_FALSE(Ui::IsShown("BossRaidUI/RaidSlots[0]"));
    EXPECT_EQ(BossRaidUI::Instance->SelectSlot(), nullptr);
    ui.Tap("BossRaidUI/Btn_Entrance");
    ui.Tap("BossRaidUI/Btn_Reward");
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_FALSE(BossRaidRewardUI::Instance->IsActive()) << "no boss, no rewards";
    EXPECT_EQ(Requests(PacketType::protocol_C2S_BossRaid_RewardInfo_Recv).size(), 0u);
    EXPECT_EQ(ui.LayoutFaults("BossRaidUI"), "");
}

}  // namespace
}  // namespace vosk::test
