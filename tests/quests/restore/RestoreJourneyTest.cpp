/*
 * Plays the restore window end to end: the client's own screens are tapped while a sandbox server
 * answers, and each test compares what is shown, what was sent and what the server's player record
 * holds. Server state is set through `director` and `me`, and a hook on the sandbox collects the
 * client's requests in `heard`. A loss recorded on the server reaches the window only once the
 * client asks for the lists again, so tests follow RecordLoss with DieEmptyHanded or a tap on
 * refresh. After that they open the window from the HUD and use WaitRows to let the replies settle
 * before checking anything. Reading the restore requests also empties `heard`, so each check
 * covers only what was sent since the last one.
 */
#include "foundation/util/SystemUtil.h"
#include "items/data/Currencies.h"
#include "items/inventory/ItemInven.h"
#include "platform/Clock.h"
#include "quests/restore/ExpRestoreUI.h"
#include "quests/restore/RestoreUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "wire/QuestMessages.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

constexpr int32_t kIronSword = 20102;

/// A request as the sandbox got it: its type, its sequence number (0 when sent at once) and its fields.
struct Heard {
    PacketType type;
    int32_t sequence;
    // The record owns its copy, so the fields can still be decoded long after the callback has
    // returned.
    CPacket packet;
};

/// A character that has lost experience three times and an iron sword once, in the sandbox.
class RestoreJourney : public SandboxGameTest {
protected:
    void SetUp() override {
        // The hook is set before the world is entered, so requests made on entry land in `heard`
        // too; tests that count requests clear it first.
        game.GetSandbox().onRequest = [this](const sandbox::Session& session, const CPacket& request) {
            // Requests from a session at another stage are left out.
            if (session.stage != sandbox::Stage::kGame) return;
            CPacket copy(request);
            heard.push_back({request.getType(), request.GetSequenceNumber(), std::move(copy)});
        };
        EnterWorld();
        game.RunSeconds(2);
        PutQuestsAside();
        director = std::make_unique<sandbox::Director>(game.GetSandbox());
        me = &director->player;
    }

    /// The restore requests of one kind, as (entry, payment), oldest first; the heard requests are taken.
    template <class Reader>
    std::vector<std::pair<int64_t, uint8_t>> Restores(PacketType type, Reader reader) {
        std::vector<std::pair<int64_t, uint8_t>> sent;
        // The whole list is taken, and requests of other kinds are dropped with it: a call to
        // ItemRestores straight after ExpRestores would find nothing.
        for (Heard& request : std::exchange(heard, {})) {
            if (request.type != type) continue;
            // Nine bytes are the eight of the 64-bit entry id and the one of the payment.
            EXPECT_EQ(request.packet.getSize(), CPacket::_headerSize + 9) << "an entry's id and its payment";
            EXPECT_NE(request.sequence, 0) << "restores wait for their replies";
            const auto [uid, restoreType] = Decode(reader, request.packet);
            sent.emplace_back(uid, restoreType);
        }
        return sent;
    }
    std::vector<std::pair<int64_t, uint8_t>> ExpRestores() {
        return Restores(PacketType::protocol_C2S_Death_Penalty_RestoreExp_Recv, C2S_Death_Penalty_RestoreExp_Recv);
    }
    std::vector<std::pair<int64_t, uint8_t>> ItemRestores() {
        return Restores(PacketType::protocol_C2S_Death_Penalty_RestoreItem_Recv, C2S_Death_Penalty_RestoreItem_Recv);
    }

    // Both tabs use the same slots, so this path serves experience and item rows alike. Row(3,
    // "ToggleSlot") is the tick box of the fourth row, as the index counts from 0.
    static std::string Row(int index, std::string_view part) {
        return fmt::format("RestoreUI/Table_SlotList/Res_ExpRestoreSlot#{}/{}", index, part);
    }
    /// At 1280x720 and at 4:3.
    void SavePictures(std::string_view name) { TakePictures(game, name); }

    /// Sets the purse, and tells the client.
    void SetPurse(int64_t gold, int64_t ruby) {
        // Emptied first, so that the arguments become the totals instead of being added to what
        // was there: a purse of price - 1 set to price ends at exactly price.
        me->info._gold = 0;
        me->info._ruby = 0;
        director->Give(kGoldTID, gold);
        director->Give(kRubyTID, ruby);
        // The client's purse follows only while the game runs, and the window checks prices
        // against it.
        game.RunSeconds(0.2);
    }
    static ExpRestoreUI& Panel() { return *ExpRestoreUI::Instance; }
    /// A death with no experience to lose, after which the client asks for the lists; the screen is closed.
    void DieEmptyHanded() {
        // With nothing to lose, the death adds no experience entry of its own: a test that
        // recorded four losses still counts four afterwards.
        me->info._chrExp = 0;
        director->SetHp(0);
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("DeathPenaltyUI/Btn_Confirm"); }, 30));
        game.RunSeconds(2);
        ui.Tap("DeathPenaltyUI/Btn_Confirm");
        game.RunSeconds(1);
        PutQuestsAside();
    }
    void OpenFromHud() {
        // The button is there only while something can be restored, so this also waits for the
        // lists to have reached the client.
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("MainUI/Btn_Restore"); }));
        ui.Tap("MainUI/Btn_Restore");
        ASSERT_TRUE(Ui::IsShown("RestoreUI"));
    }
    // Waits for the row count first and for the wait screen to go second. Where the count is
    // already right, as on a refresh that changes nothing, the second wait is the one that holds
    // the test until the reply is in. It returns void because googletest's fatal assertions need
    // that.
    void WaitRows(size_t count) {
        ASSERT_TRUE(game.RunUntil([count] { return Panel().RowCount() == count; }))
            << Panel().RowCount() << " rows, not " << count;
        ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); })) << "every request is answered";
        game.RunFrames(2);
    }

    // Oldest first; filled by the hook and emptied by `clear` or `std::exchange`.
    std::vector<Heard> heard;
    std::unique_ptr<sandbox::Director> director;
    // The server's own record of the player, not the client's copy. Writing a field here sends
    // nothing by itself, which is why SetPurse goes through `director`.
    sandbox::Player* me = nullptr;
};

TEST_F(RestoreJourney, ADeathsLossesAreAskedForAtOnceAndLightTheHudButton) {
    EXPECT_FALSE(Ui::IsShown("MainUI/Btn_Restore")) << "nothing to restore yet";
    director->SetLevel(3);
    me->info._chrExp = 100;
    // Drops what was asked on entry, so that the count below covers this death only.
    heard.clear();
    director->SetHp(0);
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("DeathPenaltyUI"); }, 30));
    // The screen can be up before the reply is in, so the list itself is waited for.
    ASSERT_TRUE(game.RunUntil([] { return !Panel().ExpInfoList().empty(); }));
    int asked = 0;
    for (const Heard& request : heard) {
        if (request.type != PacketType::protocol_C2S_Death_Penalty_ExpList_Recv &&
            request.type != PacketType::protocol_C2S_Death_Penalty_ItemList_Recv)
            continue;
        ++asked;
        EXPECT_EQ(request.sequence, 0) << "the death screen asks without waiting";
        EXPECT_EQ(request.packet.getSize(), CPacket::_headerSize);
    }
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(me->lostExp.size(), 1u);
    // The entry is compared with the level table's amount for level 3, not with the 100 the player
    // held.
    EXPECT_EQ(Panel().ExpInfoList().front().exp, LevelTable::GetProperty(3)->RestoreExp);
    EXPECT_EQ(Panel().ExpInfoList().front().deadLevel, 3);
    EXPECT_TRUE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kRestore));
    EXPECT_TRUE(RestoreUI::Instance->IsRedDotShown(RestoreUI::kRestoreExp_RedDot));
    // Whether this death costs an item is not fixed by the test, so the dot is held against what
    // the server recorded.
    EXPECT_EQ(RestoreUI::Instance->IsRedDotShown(RestoreUI::kRestoreItem_RedDot), !me->lostItems.empty());
    EXPECT_EQ(Panel().RowCount(), 0u) << "a list that arrives while the window is closed builds no rows";
}

TEST_F(RestoreJourney, ExperienceComesBackFreeThenByGoldAndByRuby) {
    director->SetLevel(3);
    // The first three add up to 6,000 for the free restores; the fourth is kept for the paid ones,
    // where 30 % of 10,000 is an even 3,000.
    for (const int64_t exp : {1'000, 2'000, 3'000, 10'000}) director->RecordLoss(exp);
    SetPurse(10'000, 100);
    DieEmptyHanded();
    ASSERT_EQ(me->lostExp.size(), 4u);
    OpenFromHud();
    WaitRows(4);
    EXPECT_EQ(ui.LayoutFaults("RestoreUI"), "");
    SavePictures("restore-exp");
    EXPECT_TRUE(Ui::IsShown("RestoreUI/Obj_RestoreFree"));
    EXPECT_EQ(Ui::Text("RestoreUI/Label_FreeCount"), GetText("DailyExpRestoreFreeCount", 3));

    // Nothing ticked.
    heard.clear();
    ui.Tap("RestoreUI/Btn_Restore");
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));

    // Four ticked with three free restores left: refused before anything is sent.
    for (int row = 0; row < 4; ++row) ui.Tap(Row(row, "ToggleSlot"));
    EXPECT_EQ(Panel().SelectedCount(), 4u);
    ui.Tap("RestoreUI/Btn_Restore");
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));
    // Unticks the 10,000 row, which leaves as many ticked as there are free restores.
    ui.Tap(Row(3, "ToggleSlot"));

    // Three free restores, whatever the payment shows, sent from the last ticked row to the first.
    ui.Tap("RestoreUI/Btn_ChangePayment");
    EXPECT_EQ(Panel().PaymentType(), kDeathRecoveryType_Gold);
    // At the gold share of 30 % the three rows would give only 1,800; the full 6,000 shows that
    // the payment is ignored while restores are free.
    EXPECT_EQ(Panel().TotalExp(), 6'000) << "free restores give back all";
    // Taken before the restore, since the server drops each entry it has given back and the
    // indexes then shift.
    const std::vector<int64_t> uids = {me->lostExp[0].info.uid, me->lostExp[1].info.uid, me->lostExp[2].info.uid};
    ui.Tap("RestoreUI/Btn_Restore");
    // The free question has its own confirm button, TypeB; paid experience asks with TypeC and
    // items with TypeR.
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal/Btn_TypeB_Confirm"));
    const int64_t expBefore = me->totals.exp;
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    WaitRows(1);
    // The second value is the payment as sent: 0 is free, 1 gold and 2 ruby.
    EXPECT_EQ(ExpRestores(), (std::vector<std::pair<int64_t, uint8_t>>{{uids[2], 0}, {uids[1], 0}, {uids[0], 0}}));
    EXPECT_EQ(me->totals.exp, expBefore + 6'000);
    EXPECT_EQ(me->info._gold, 10'000) << "free";
    EXPECT_EQ(Panel().FreeCount(), 0);
    EXPECT_EQ(Panel().SelectedCount(), 0u) << "answered rows leave the selection";
    EXPECT_EQ(Panel().TotalPrice(), 0);
    EXPECT_TRUE(Ui::IsShown("RestoreUI/Obj_RestoreCost"));

    // Gold gives back the game's share: 30 % of 10,000.
    const LevelTableData& level = *LevelTable::GetProperty(3);
    ui.Tap(Row(0, "ToggleSlot"));
    EXPECT_EQ(Panel().TotalPrice(), level.ExpRestore_Purcell);
    EXPECT_EQ(Panel().TotalExp(), 3'000);
    ui.Tap("RestoreUI/Btn_Restore");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal/Btn_TypeC_Confirm"));
    SavePictures("restore-exp-gold");
    // Cancelled: nothing is sent; the same again by ruby gives back all of it.
    ui.Tap("PopupMessageNormal/Obj_BtnClose");
    // The row stays ticked when the question is closed, so the switch reprices the same selection,
    // from 3,000 experience by gold to 10,000 by ruby.
    ui.Tap("RestoreUI/Btn_ChangePayment");
    EXPECT_EQ(Panel().PaymentType(), kDeathRecoveryType_Ruby);
    EXPECT_EQ(Panel().TotalPrice(), level.ExpRestore_Dia);
    EXPECT_EQ(Panel().TotalExp(), 10'000);
    const int64_t last = me->lostExp[0].info.uid;
    const int64_t exp = me->totals.exp;
    ui.Tap("RestoreUI/Btn_Restore");
    ui.Tap("PopupMessageNormal/Btn_TypeC_Confirm");
    WaitRows(0);
    // A single request since the last reading also proves that the cancelled gold restore sent
    // nothing.
    EXPECT_EQ(ExpRestores(), (std::vector<std::pair<int64_t, uint8_t>>{{last, 2}}));
    EXPECT_EQ(me->info._ruby, 100 - level.ExpRestore_Dia);
    EXPECT_EQ(MyCharacterInfo::Instance->GetRubyCount(), 100 - level.ExpRestore_Dia);
    EXPECT_EQ(me->totals.exp, exp + 10'000);
    EXPECT_TRUE(Ui::IsShown("_expRestoreUI/SL_Tip")) << "the last row leaving shows the tip";
    EXPECT_EQ(Ui::Text("_expRestoreUI/SL_Tip"), GetText("SL_RestoreExpEmpty"));
    EXPECT_FALSE(RestoreUI::Instance->IsRedDotShown(RestoreUI::kRestoreExp_RedDot));
    EXPECT_FALSE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kRestore));
    EXPECT_FALSE(Ui::IsShown("MainUI/Btn_Restore"));
    EXPECT_EQ(ui.LayoutFaults("RestoreUI"), "");
    SavePictures("restore-exp-empty");

    // By gold, once the free restores are gone.
    director->RecordLoss(10'000);
    // Refresh fetches the new loss without another death; the window has stayed open.
    ui.Tap("RestoreUI/Button_Reflesh");
    WaitRows(1);
    // Looked up again by the entry's own level: the 16,000 experience given back may have raised
    // the character above level 3, and prices go by the level of the death.
    const LevelTableData& now = *LevelTable::GetProperty(me->lostExp.at(0).info.deadLevel);
    ui.Tap("RestoreUI/Btn_ChangePayment");
    ui.Tap(Row(0, "ToggleSlot"));
    const int64_t gold = me->info._gold;
    const int64_t goldExp = me->totals.exp;
    ui.Tap("RestoreUI/Btn_Restore");
    ui.Tap("PopupMessageNormal/Btn_TypeC_Confirm");
    WaitRows(0);
    EXPECT_EQ(ExpRestores().at(0).second, 1);
    EXPECT_EQ(me->info._gold, gold - now.ExpRestore_Purcell);
    EXPECT_EQ(me->totals.exp, goldExp + 3'000) << "30 % of it";
}

TEST_F(RestoreJourney, AnItemIsBoughtBackByRubyAndALossRunsOut) {
    const int64_t sword = director->Give(kIronSword);
    SetPurse(0, 100);
    // The first loss takes the sword along with 500 experience. The second takes no item (-1) and
    // is kept for only 15 seconds.
    director->RecordLoss(500, sword);
    director->RecordLoss(700, -1, 15);
    // The client must have seen the sword leave its bag, or finding it there at the end would
    // prove nothing.
    ASSERT_TRUE(game.RunUntil([sword] { return !ItemInven::Instance->GetItemInfoFromUID(sword); }));
    DieEmptyHanded();
    ASSERT_EQ(me->lostItems.size(), 1u);
    OpenFromHud();
    // Both rows are experience entries; the lost sword is listed on the other tab.
    WaitRows(2);
    EXPECT_TRUE(RestoreUI::Instance->IsRedDotShown(RestoreUI::kRestoreItem_RedDot));

    // The short-lived entry runs out: its row leaves, and the selection with it.
    ui.Tap(Row(1, "ToggleSlot"));
    EXPECT_EQ(Panel().SelectedCount(), 1u);
    ASSERT_TRUE(game.RunUntil([] { return Panel().RowCount() == 1; }, 20));
    EXPECT_EQ(Panel().SelectedCount(), 0u);
    EXPECT_EQ(Panel().TotalPrice(), 0);
    EXPECT_EQ(Panel().ExpInfoList().size(), 1u);

    // Refresh is locked for three seconds; a tab switch ends the lock.
    const auto listRequests = [this](PacketType type) {
        return std::ranges::count_if(std::exchange(heard, {}), [type](const Heard& r) { return r.type == type; });
    };
    heard.clear();
    ui.Tap("RestoreUI/Button_Reflesh");
    WaitRows(1);
    EXPECT_EQ(listRequests(PacketType::protocol_C2S_Death_Penalty_ExpList_Recv), 1);
    ui.Tap("RestoreUI/Button_Reflesh");  // locked: it does nothing
    // Gives a request that should not be sent the time to show up before the count.
    game.RunFrames(2);
    EXPECT_EQ(listRequests(PacketType::protocol_C2S_Death_Penalty_ExpList_Recv), 0);
    ui.Tap("RestoreUI/Toggles_Tab[1]");
    WaitRows(1);
    ui.Tap("RestoreUI/Button_Reflesh");
    WaitRows(1);
    // Nothing has been taken since the locked tap, so both requests are still there; the second
    // could only be sent because the tab switch ended the lock.
    EXPECT_EQ(listRequests(PacketType::protocol_C2S_Death_Penalty_ItemList_Recv), 2) << "the tab and its refresh";
    EXPECT_EQ(Ui::Text(Row(0, "Label_ItemName")), "Iron Sword");
    EXPECT_EQ(ui.LayoutFaults("RestoreUI"), "");
    SavePictures("restore-item");

    const int32_t price = ExpRestoreUI::GetItemRestorePirce_Ruby(2);
    ui.Tap(Row(0, "ToggleSlot"));
    EXPECT_EQ(Panel().TotalPrice(), price);
    // The restore names the loss entry by its own id, not the sword by its item id.
    const int64_t entry = me->lostItems.at(0).info.uid;
    ui.Tap("RestoreUI/Btn_Restore");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal/Btn_TypeR_Confirm"));
    SavePictures("restore-item-buy");
    ui.Tap("PopupMessageNormal/Btn_TypeR_Confirm");
    WaitRows(0);
    EXPECT_EQ(ItemRestores(), (std::vector<std::pair<int64_t, uint8_t>>{{entry, 2}}));
    EXPECT_EQ(me->info._ruby, 100 - price);
    // Looked up by table id, so the check does not depend on the item id the sword comes back
    // with.
    EXPECT_TRUE(ItemInven::Instance->GetItemInfoFromTableID(kIronSword)) << "the sword is back";
    EXPECT_EQ(Ui::Text("_expRestoreUI/SL_Tip"), GetText("SL_RestoreItemEmpty"));
    EXPECT_FALSE(RestoreUI::Instance->IsRedDotShown(RestoreUI::kRestoreItem_RedDot));
    EXPECT_TRUE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kRestore)) << "experience is still to restore";

    // Reopened, it shows the experience tab again.
    ui.Tap("RestoreUI/Btn_Close");
    OpenFromHud();
    EXPECT_EQ(RestoreUI::Instance->CurrentTab(), 0);
    EXPECT_EQ(Panel().TabType, ExpRestoreUI::EXP_RESTORE);
}

TEST_F(RestoreJourney, ThePriceIsCheckedAgainstThePurseAndARefusalKeepsTheRow) {
    director->SetLevel(3);
    // The day is counted in whole days since 1970, so 172,800 seconds would give 2. It is set to
    // today together with the count, so that the zero stands for today's free restores.
    me->freeRestoreDay = Clock::UnixSeconds() / 86'400;
    me->freeRestoresLeft = 0;
    director->RecordLoss(1'000);
    const int32_t price = LevelTable::GetProperty(3)->ExpRestore_Dia;
    SetPurse(0, price - 1);
    DieEmptyHanded();
    OpenFromHud();
    WaitRows(1);
    ASSERT_EQ(Panel().FreeCount(), 0);
    ui.Tap(Row(0, "ToggleSlot"));
    ASSERT_EQ(Panel().TotalPrice(), price);

    // One ruby short: refused before anything is asked or sent.
    heard.clear();
    ui.Tap("RestoreUI/Btn_Restore");
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_NE(Ui::Text("ToastMessageUI").find(GetText("kDeath_Penalty_RestoreExp_NotEnoughRuby")), std::string::npos);
    // A request sent by mistake would be heard within this time, so the empty list means
    // something.
    game.RunSeconds(0.5);
    EXPECT_TRUE(ExpRestores().empty());

    // Exactly the price passes.
    SetPurse(0, price);
    ui.Tap("RestoreUI/Btn_Restore");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal/Btn_TypeC_Confirm"));

    // The server no longer knows the entry: its answer is shown, and the row stays ticked.
    me->lostExp.clear();
    ui.Tap("PopupMessageNormal/Btn_TypeC_Confirm");
    // Each poll takes what was heard, so the request that ends the wait is gone from `heard`
    // afterwards.
    ASSERT_TRUE(game.RunUntil([this] { return !ExpRestores().empty(); }));
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); }));
    game.RunSeconds(0.5);
    EXPECT_NE(Ui::Text("ToastMessageUI").find(GetText("kDeath_Penalty_RestoreExp_NotFound")), std::string::npos);
    EXPECT_EQ(Panel().RowCount(), 1u);
    EXPECT_EQ(Panel().SelectedCount(), 1u);
    EXPECT_EQ(Panel().TotalPrice(), price);
    EXPECT_EQ(Panel().ExpInfoList().size(), 1u);
    EXPECT_TRUE(RestoreUI::Instance->IsRedDotShown(RestoreUI::kRestoreExp_RedDot));
    EXPECT_EQ(me->info._ruby, price) << "nothing charged";
}

TEST_F(RestoreJourney, EachRowsTimeLeftReadsRightEverySecond) {
    // Across a change of unit: days and hours, hours and minutes, minutes and seconds.
    for (const double keep : {86'401.0, 3'601.0, 62.0}) director->RecordLoss(100, -1, keep);
    DieEmptyHanded();
    OpenFromHud();
    WaitRows(3);
    std::vector<int32_t> first;
    // Read once as the starting point; the loop expects these values to stay put while Elapsed
    // grows.
    for (int row = 0; row < 3; ++row) first.push_back(Panel().ExpInfoList().at(row).deleteTime);
    const auto& rows = ExpRestoreUI::Instance;
    for (int second = 0; second < 4; ++second) {
        for (int row = 0; row < 3; ++row) {
            const ItemRestoreSlotUI& shown = *ui.Find(Row(row, "Label_DeleteTime"))->Parent()->Get<ItemRestoreSlotUI>();
            // The rows share one elapsed count: a row that began at 3,598 shows 3,595 once Elapsed
            // is 3.
            EXPECT_EQ(shown.DeleteTime(), first[row] - rows->Elapsed());
            EXPECT_EQ(Ui::Text(Row(row, "Label_DeleteTime")),
                      SystemUtil::TimeString(static_cast<double>(shown.DeleteTime())))
                << "row " << row << " after " << second << " s";
        }
        game.RunSeconds(1);
    }
    // Without this the loop would also pass with a clock that stood still at 0. Four runs of one
    // second must count at least three whole ones.
    EXPECT_GE(rows->Elapsed(), 3);
}

}  // namespace
}  // namespace vosk::test
