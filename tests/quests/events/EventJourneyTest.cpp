/*
 * Plays the event window against the sandbox: its tabs and layouts, claims, the paid pass, the
 * first payment, the red dots and replies for closed or foreign events. The tests tap the window,
 * let it settle, and compare three things: the requests heard, the sandbox's record of the player,
 * and the rows on screen. The record of requests is shared and is emptied by the helpers that read
 * it, so it is cleared before a step and read once after it. After a change of level the panel
 * shows the new steps only when progress is asked for again, by the test or by the game's timer.
 */
#include "items/data/Currencies.h"
#include "network/PacketManager.h"
#include "quests/events/AttendanceRewardSlotUI.h"
#include "quests/events/EventTypeUI.h"
#include "quests/events/EventUI.h"
#include "sandbox/Sandbox.h"
#include "tests/quests/EventFixture.h"
#include "tests/support/game/InterfaceTest.h"
#include "trade/goods/ShopUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Toggle.h"
#include "wire/Catalogue.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// The sample events, in the order of their tabs.
constexpr int32_t kCheckIn = 101, kLevel = 102, kPlayTime = 103, kInARow = 104, kFirstPayment = 105, kBanner = 106;

/// A new character in the sandbox, inside the sample events' period.
class EventJourney : public EventFixture {
protected:
    /// The claims sent, as (event, step, pass track), oldest first; the heard requests are taken.
    template <class Reader>
    std::vector<std::tuple<int32_t, int32_t, bool>> Claims(PacketType type, Reader reader) {
        // The reader must be the one that belongs to the type, as it decodes the packet's fields
        // into the tuple. Requests of other types are dropped with the rest of the record, so a
        // second call for the same batch finds nothing.
        std::vector<std::tuple<int32_t, int32_t, bool>> sent;
        for (Heard& request : std::exchange(heard, {})) {
            if (request.type != type) continue;
            EXPECT_NE(request.sequence, 0) << "claims wait for their replies";
            // Nine bytes are two 32-bit numbers and one flag: 4 + 4 + 1.
            EXPECT_EQ(request.packet.getSize(), CPacket::_headerSize + 9) << "an event, a step and a track";
            sent.push_back(Decode(reader, request.packet));
        }
        return sent;
    }
    /// The events whose progress was asked for by requests of that type; the heard requests are taken.
    template <class Reader>
    std::vector<int32_t> Asked(PacketType type, Reader reader) {
        std::vector<int32_t> events;
        for (Heard& request : std::exchange(heard, {})) {
            if (request.type != type) continue;
            EXPECT_NE(request.sequence, 0);
            EXPECT_EQ(request.packet.getSize(), CPacket::_headerSize + 4) << "an event's id";
            events.push_back(std::get<0>(Decode(reader, request.packet)));
        }
        return events;
    }
    int Count(PacketType type) {
        // Empties the record too, so it serves as the last question about a batch.
        return static_cast<int>(std::ranges::count(std::exchange(heard, {}), type, &Heard::type));
    }

    void SavePictures(std::string_view name) {
        // The window's layout is checked again by the callback as the pictures are taken, with the
        // picture's name in any failure.
        TakePictures(game, name, [&] { EXPECT_EQ(ui.LayoutFaults("EventUI"), "") << name; });
    }
    void OpenFromHud() {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_Event");
        ASSERT_TRUE(Ui::IsShown("EventUI"));
        Settle();
    }
    void Settle() {
        // The wait screen covers requests that hold for a reply. The half second after it leaves
        // time for what follows a reply, such as the progress asked again after a claim.
        ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); }));
        game.RunSeconds(0.5);
    }
    void OpenTab(int tab) {
        // Cleared before the tap, so afterwards the record starts with the requests that opening
        // this tab caused.
        heard.clear();
        ui.Tap(fmt::format("EventUI/Toggles_MainTab[{}]", tab));
        Settle();
    }
    static EventTypeUI& Panel() { return *EventTypeUI::Instance; }
    // Looks the row up anew at each call, since another tab brings other rows; an index past the
    // last row throws from at().
    static EventAttendanceSlotUI& Slot(int k) { return *Panel().Slots().at(static_cast<size_t>(k)); }
    /// Selects a row by its title, then taps its claim button.
    void ClaimRow(int k) {
        // The row is selected first and the selection asserted, so that the claim below is known
        // to be for row k.
        ui.Tap(*Slot(k).Object().Find("Label_Title"));
        ASSERT_EQ(Panel().SelectedSlot(), k);
        ui.Tap(*Slot(k).Object().Find("Btn_GetReward"));
        Settle();
    }
    void SetLevel(int level) {
        // Changes the level in the sandbox and gives the client time to hear of it. It does not
        // ask for the event's progress, so a test with the window open calls
        // UpdateCurrentEventInfo next.
        director->SetLevel(level);
        game.RunSeconds(0.5);
    }
};

TEST_F(EventJourney, EachKindOpensOnItsOwnLayout) {
    OpenFromHud();
    EXPECT_EQ(Ui::Text("EventUI/Label_Title"), "Events");
    EXPECT_EQ(Ui::Text("EventUI/Toggles_MainTab[0]"), "Winter Check-in");
    EXPECT_FALSE(Ui::IsShown("EventUI/Toggles_MainTab[6]")) << "the finished event has no tab";

    struct Case {
        int tab;
        int32_t event;
        EventTypeUI::EventAttendanceSlotType layout;
        size_t rows;
        bool link;
        std::string_view picture;
    };
    // The window opens on tab 0, so with that tab last each case is a real change of tab.
    const Case cases[] = {
        {1, kLevel, EventTypeUI::kEventAttendanceSlotType_Special, 8, false, "event-pass"},
        {2, kPlayTime, EventTypeUI::kEventAttendanceSlotType_PlayTime, 6, true, "event-play-time"},
        {3, kInARow, EventTypeUI::kEventAttendanceSlotType_Normal, 5, false, "event-in-a-row"},
        {4, kFirstPayment, EventTypeUI::kEventAttendanceSlotType_FirstPayment, 3, false, "event-first-payment"},
        {5, kBanner, EventTypeUI::kEventAttendanceSlotType_None, 0, true, "event-banner"},
        {0, kCheckIn, EventTypeUI::kEventAttendanceSlotType_Normal, 7, false, "event-normal"},
    };
    // One request type for each kind that has progress; the banner has no steps and so no entry.
    const PacketType asks[] = {PacketType::protocol_C2S_SpecialAttendance_Info_Recv,
                               PacketType::protocol_C2S_Event_Level_Info_Recv,
                               PacketType::protocol_C2S_Event_PlayTime_Info_Recv,
                               PacketType::protocol_C2S_Event_ContinuousAttendance_Info_Recv,
                               PacketType::protocol_C2S_Event_FirstPayment_Info_Recv};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        OpenTab(c.tab);
        const std::vector<Heard> sent = heard;
        EXPECT_EQ(EventUI::Instance->CurrentEvent()->ID, c.event);
        EXPECT_EQ(Panel().SlotType(), c.layout);
        EXPECT_EQ(Panel().Slots().size(), c.rows);
        EXPECT_EQ(Ui::IsShown("EventUI/Btn_Link"), c.link);
        // Each tab opened asks for the time list once, whatever its kind.
        EXPECT_EQ(std::ranges::count(sent, PacketType::protocol_C2S_Event_Time_List_Recv, &Heard::type), 1);
        int progressAsks = 0;
        for (const Heard& request : sent) progressAsks += std::ranges::count(asks, request.type);
        // A tab asks for the progress of its own kind once, and the banner, whose layout has no
        // rows, asks for none.
        EXPECT_EQ(progressAsks, c.layout == EventTypeUI::kEventAttendanceSlotType_None ? 0 : 1);
        EXPECT_TRUE(Ui::Text("EventUI/Label_Period").starts_with("2027-01-01")) << Ui::Text("EventUI/Label_Period");
        EXPECT_EQ(ui.LayoutFaults("EventUI"), "");
        SavePictures(c.picture);
    }

    // The continuous check-in counts today; the others hide its labels.
    OpenTab(3);
    // The count is 1 because this is the character's first day.
    EXPECT_EQ(Ui::Text("EventUI/Label_ContinuousAttendance"), GetText("Event_Attendance_ContinueDayInfo", 1));
    EXPECT_TRUE(Ui::IsShown("EventUI/Label_Notice"));
    OpenTab(2);
    EXPECT_FALSE(Ui::IsShown("EventUI/Label_Notice"));
    // A search that may start only at position 0 finds 0 just when the text begins with the given
    // words.
    EXPECT_EQ(Ui::Text("EventUI/Label_PlayTime").rfind(GetText("Event_Time"), 0), 0u);

    // Only web pages open.
    ui.Tap("EventUI/Btn_Link");
    ASSERT_EQ(game.OpenedUrls().size(), 1u);
    EXPECT_EQ(game.OpenedUrls().back(), EventTable::GetProperty(kPlayTime)->LinkAddress);
    // The row belongs to the shared table, so the changed link would be seen by whatever reads it
    // later. The page is kept in a copy and put back after the loop.
    auto& row = const_cast<EventTableData&>(*EventTable::GetProperty(kPlayTime));
    const std::string page = row.LinkAddress;
    const std::pair<std::string_view, bool> links[] = {{"file:///etc/passwd", false},
                                                       {"javascript:alert(1)", false},
                                                       {"intent://scan#Intent;end", false},
                                                       {"http://", false},
                                                       {"HTTPS://127.0.0.1:8480/guide", true}};
    // The panel itself refuses: nothing else reaches the web view, whose own refusal would be logged.
    std::vector<std::string> refusals;
    // The sink writes into a local vector by reference, so the previous one must be back in place
    // before this test ends.
    const Debug::Sink previous = Debug::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::kWarning) refusals.emplace_back(line);
    });
    Debug::SetVerbose(true);
    for (const auto& [link, opens] : links) {
        row.LinkAddress = link;
        const size_t opened = game.OpenedUrls().size();
        ui.Tap("EventUI/Btn_Link");
        // Compares with the count before the tap: one page more for the link that opens, none for
        // the others.
        EXPECT_EQ(game.OpenedUrls().size(), opened + (opens ? 1 : 0)) << link;
    }
    // Returns to what the environment asks for, and not to a fixed value, so that a verbose run
    // stays verbose.
    Debug::SetVerbose(std::getenv("VOSK_VERBOSE") != nullptr);
    Debug::SetSink(previous);
    row.LinkAddress = page;
    EXPECT_EQ(refusals, std::vector<std::string>{});
}

TEST_F(EventJourney, StepsAreClaimedOneByOneAndAllTogether) {
    OpenFromHud();
    // Day one of the check-in: its first step is selected and claimable.
    EXPECT_EQ(Panel().SelectedSlot(), 0);
    EXPECT_TRUE(Slot(0).IsReceive());
    EXPECT_FALSE(Slot(1).IsReceive());
    const int64_t gold = me->info._gold;
    heard.clear();
    ClaimRow(0);
    EXPECT_EQ(Claims(PacketType::protocol_C2S_SpecialAttendance_RewardGet_Recv, C2S_SpecialAttendance_RewardGet_Recv),
              (std::vector<std::tuple<int32_t, int32_t, bool>>{{kCheckIn, 0, false}}));
    EXPECT_EQ(me->info._gold, gold + 5000);
    EXPECT_TRUE(Slot(0).IsReceived()) << "the progress asked again after the reply";
    EXPECT_TRUE(Slot(0).Cell(0).IsReceivedShown());
    heard.clear();
    // The button's index goes with the layout: 0 for the check-ins, 1 for the level event and 2
    // for play time.
    ui.Tap("EventUI/SL_BtnReward[0]");
    Settle();
    EXPECT_TRUE(
        Claims(PacketType::protocol_C2S_SpecialAttendance_RewardGet_Recv, C2S_SpecialAttendance_RewardGet_Recv).empty())
        << "nothing left today";

    // The level event without its pass: claiming everything takes each normal step reached, in order.
    OpenTab(1);
    // The first step needs level 2, so step k needs level k + 2. Level 4 reaches steps 0, 1 and 2,
    // and step 3 stays out of reach.
    SetLevel(4);
    // Asks again for the event on show, as the rows were filled before the level changed.
    Panel().UpdateCurrentEventInfo(VoskEventType_None, -1);
    Settle();
    EXPECT_TRUE(Slot(0).IsLockShown());
    heard.clear();
    ui.Tap("EventUI/SL_BtnReward[1]");
    Settle();
    EXPECT_EQ(
        Claims(PacketType::protocol_C2S_Event_Level_RewardGet_Recv, C2S_Event_Level_RewardGet_Recv),
        (std::vector<std::tuple<int32_t, int32_t, bool>>{{kLevel, 0, false}, {kLevel, 1, false}, {kLevel, 2, false}}));
    // Holds the index of the last step taken, not a count: three claims leave 2, and -1 means that
    // none was taken on that track.
    EXPECT_EQ(me->events[kLevel].normalTaken, 2);
    EXPECT_EQ(me->events[kLevel].specialTaken, -1);
    EXPECT_TRUE(Slot(2).IsReceived());
    EXPECT_FALSE(Slot(3).IsReceive());

    // Claim-all with nothing claimable says so; a second click at once does nothing.
    game.RunSeconds(2);
    heard.clear();
    ui.Tap("EventUI/SL_BtnReward[1]");
    // Read straight after the tap, without settling, because the panel answers by itself and no
    // request is sent.
    EXPECT_EQ(Ui::Text("ToastMessageUI"), GetText("kEvent_Level_RewardGet_Result_NotFoundReward"));
    EXPECT_TRUE(heard.empty());

    // The pass, bought for its price, opens the pass steps reached, which one claim-all takes.
    me->info._ruby = 0;
    director->Give(kRubyTID, 500);
    game.RunSeconds(0.5);
    ui.Tap("EventUI/Obj_OpenPassBtn");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    heard.clear();
    EXPECT_EQ(Ui::Text("PopupMessageNormal/Cost_TypeC_Price"), "300");
    ui.Tap("PopupMessageNormal/Btn_TypeC_Confirm");
    Settle();
    EXPECT_EQ(Asked(PacketType::protocol_C2S_Event_OpenSpecialPass_Recv, C2S_Event_OpenSpecialPass_Recv),
              std::vector<int32_t>{kLevel});
    EXPECT_EQ(me->info._ruby, 200);
    EXPECT_FALSE(Ui::IsShown("EventUI/Obj_OpenPassBtn"));
    EXPECT_FALSE(Slot(0).IsLockShown());
    EXPECT_TRUE(Slot(0).IsSpecialReceive());
    SavePictures("event-pass-open");
    game.RunSeconds(2);
    heard.clear();
    ui.Tap("EventUI/SL_BtnReward[1]");
    Settle();
    // The normal steps were taken before, so only the pass track remains: the same three steps,
    // now with the flag set.
    EXPECT_EQ(
        Claims(PacketType::protocol_C2S_Event_Level_RewardGet_Recv, C2S_Event_Level_RewardGet_Recv),
        (std::vector<std::tuple<int32_t, int32_t, bool>>{{kLevel, 0, true}, {kLevel, 1, true}, {kLevel, 2, true}}));
    EXPECT_EQ(me->events[kLevel].specialTaken, 2);

    // With the pass open, one row's claim takes its normal step, then its pass step.
    SetLevel(5);
    Panel().UpdateCurrentEventInfo(VoskEventType_None, -1);
    Settle();
    heard.clear();
    ClaimRow(3);
    EXPECT_EQ(Claims(PacketType::protocol_C2S_Event_Level_RewardGet_Recv, C2S_Event_Level_RewardGet_Recv),
              (std::vector<std::tuple<int32_t, int32_t, bool>>{{kLevel, 3, false}, {kLevel, 3, true}}));
    EXPECT_TRUE(Slot(3).IsReceived() && Slot(3).IsSpecialReceived());
}

// Covers the two faces of one tab: a button to the shop while the account has not paid, and a
// claim button in its place afterwards.
TEST_F(EventJourney, TheFirstPaymentEventSendsToTheShopUntilTheAccountHasPaid) {
    OpenFromHud();
    OpenTab(4);
    EXPECT_TRUE(Ui::IsShown("EventUI/Obj_PaymentBtn"));
    EXPECT_FALSE(Ui::IsShown("EventUI/Obj_RewardBtn"));
    ui.Tap("EventUI/Obj_PaymentBtn");
    game.RunSeconds(0.5);
    EXPECT_TRUE(Ui::IsShown("ShopUI"));
    EXPECT_FALSE(Ui::IsShown("EventUI"));
    ShopUI::Instance->Hide();

    // Set while the event window is closed, so the next opening of the tab asks for progress and
    // finds the account paid.
    game.GetSandbox().paying = true;
    OpenFromHud();
    OpenTab(4);
    EXPECT_FALSE(Ui::IsShown("EventUI/Obj_PaymentBtn"));
    ASSERT_TRUE(Ui::IsShown("EventUI/Obj_RewardBtn"));
    const int64_t ruby = me->info._ruby;
    heard.clear();
    ui.Tap("EventUI/Obj_RewardBtn");
    Settle();
    // One tap sends a claim for each of the three steps, in order and on the normal track.
    EXPECT_EQ(Claims(PacketType::protocol_C2S_Event_FirstPayment_RewardGet_Recv, C2S_Event_FirstPayment_RewardGet_Recv),
              (std::vector<std::tuple<int32_t, int32_t, bool>>{
                  {kFirstPayment, 0, false}, {kFirstPayment, 1, false}, {kFirstPayment, 2, false}}));
    EXPECT_EQ(me->info._ruby, ruby + 300);
    EXPECT_EQ(Ui::Text("EventUI/Label_Period"), GetText("Event_Time_End")) << "the last gift ends the event";
    SavePictures("event-first-payment-paid");
}

bool IsProgressAsk(PacketType type) {
    // Holds the five progress requests and the time list as well, since the polling sends both
    // sorts.
    constexpr PacketType kAsks[] = {PacketType::protocol_C2S_SpecialAttendance_Info_Recv,
                                    PacketType::protocol_C2S_Event_Level_Info_Recv,
                                    PacketType::protocol_C2S_Event_PlayTime_Info_Recv,
                                    PacketType::protocol_C2S_Event_ContinuousAttendance_Info_Recv,
                                    PacketType::protocol_C2S_Event_FirstPayment_Info_Recv,
                                    PacketType::protocol_C2S_Event_Time_List_Recv};
    return std::ranges::count(kAsks, type) > 0;
}

TEST_F(EventJourney, DotsFollowProgressMadeWithTheWindowClosed) {
    auto& hud = *MainUI::Instance;
    // Every reply the panel takes has its handler from the start of play, long before the window first opens.
    const std::vector<PacketType> handled = PacketManager::Instance->HandledTypes();
    for (const int type : {613, 615, 617, 619, 621, 623, 625, 627, 629, 633, 659, 661}) {
        EXPECT_TRUE(std::ranges::binary_search(handled, static_cast<PacketType>(type))) << type;
    }
    // The check-in's first day is claimable from the start; the HUD's polling lights its tab and the HUD.
    ASSERT_TRUE(game.RunUntil([] { return EventUI::Instance->IsEventRedDotOn(kCheckIn); }, 30));
    EXPECT_TRUE(hud.IsRedDotShown(MenuRedDotType::kEvent));
    EXPECT_TRUE(hud.IsRedDotShown(MenuRedDotType::kOutsideEvent));
    EXPECT_FALSE(EventUI::Instance->IsEventRedDotOn(kLevel)) << "level 2 is not reached yet";
    // With the window closed the polling goes out at once, so that it never holds the screen in the middle of play.
    const auto polled = std::ranges::count_if(heard, [](const Heard& request) {
        EXPECT_FALSE(IsProgressAsk(request.type) && request.sequence != 0) << MessageName(request.type);
        return IsProgressAsk(request.type);
    });
    // Six is the time list and the five events that have progress; the banner is not asked about.
    EXPECT_GE(polled, 6) << "the time list and each running event";

    // Take every step that is claimable, with the window open, where every request waits for its reply.
    OpenFromHud();
    // The other tabs have nothing to claim yet: level 2 is not reached, nothing has been paid, and
    // the banner has no steps.
    for (int tab : {0, 2, 3}) {
        OpenTab(tab);
        for (const Heard& request : heard) {
            EXPECT_FALSE(IsProgressAsk(request.type) && request.sequence == 0) << MessageName(request.type);
        }
        game.RunSeconds(2);
        // Tabs 0 and 3 share the normal layout and its button 0; play time has button 2.
        ui.Tap(fmt::format("EventUI/SL_BtnReward[{}]", tab == 2 ? 2 : 0));
        Settle();
    }
    ui.Tap("EventUI/Btn_Close");
    ASSERT_FALSE(Ui::IsShown("EventUI"));
    // The HUD dot stands for all events together, so it goes out only when the last claimable step
    // is gone.
    ASSERT_TRUE(game.RunUntil([] { return !MainUI::Instance->IsRedDotShown(MenuRedDotType::kEvent); }, 5));
    EXPECT_FALSE(hud.IsRedDotShown(MenuRedDotType::kOutsideEvent));

    // A level gained with the window closed: the world's timer asks again, and the level event's dots come on, while
    // the panel keeps the event it shows.
    const int shown = EventUI::Instance->CurrentEvent()->ID;
    heard.clear();
    // Level 3 reaches the first two steps of the level event, which was out of reach until now.
    SetLevel(3);
    ASSERT_TRUE(game.RunUntil([] { return EventUI::Instance->IsEventRedDotOn(kLevel); }, 10));
    // Takes the record as it stands, so that the checks below see the requests up to the dot
    // coming on and no later ones.
    const std::vector<Heard> timer = std::exchange(heard, {});
    ASSERT_GE(std::ranges::count(timer, PacketType::protocol_C2S_Event_Level_Info_Recv, &Heard::type), 1);
    for (const Heard& request : timer) {
        EXPECT_FALSE(IsProgressAsk(request.type) && request.sequence != 0) << "the timer's ask goes out at once";
    }
    EXPECT_TRUE(hud.IsRedDotShown(MenuRedDotType::kEvent));
    EXPECT_TRUE(hud.IsRedDotShown(MenuRedDotType::kOutsideEvent));
    EXPECT_EQ(Panel().ProgressInfo().tid, shown) << "another event's reply leaves the panel alone";
}

TEST_F(EventJourney, AClosedEventRefusesClaimsAndStrayRepliesChangeNothing) {
    OpenFromHud();
    OpenTab(1);
    SetLevel(3);
    Panel().UpdateCurrentEventInfo(VoskEventType_None, -1);
    Settle();
    ASSERT_TRUE(Slot(0).IsReceive());
    // Kept before the stray replies, so that the check afterwards is for no change, whichever way
    // the dot stood.
    const bool levelDot = EventUI::Instance->IsEventRedDotOn(kLevel);

    // Replies for an event without a row, or one that is not shown, leave the panel and the dots alone.
    const EventProgressInfo stray{.tid = 999, .actionCount = 50, .getRewardIdx_Normal = -1, .getRewardIdx_Special = -1};
    PacketManager::Instance->PushPacket(Encode(S2C_Event_Level_Info_Send, uint8_t{0}, stray));
    PacketManager::Instance->PushPacket(Encode(
        S2C_Event_Level_Info_Send, uint8_t{0},
        EventProgressInfo{.tid = 190, .actionCount = 50, .getRewardIdx_Normal = -1, .getRewardIdx_Special = -1}));
    game.RunFrames(2);
    EXPECT_EQ(Panel().ProgressInfo().tid, kLevel);
    EXPECT_TRUE(Slot(0).IsReceive());
    EXPECT_EQ(EventUI::Instance->IsEventRedDotOn(kLevel), levelDot);

    // The server says that the event is closed: nothing is claimable, and claims are refused without a request.
    PacketManager::Instance->PushPacket(Encode(
        S2C_Event_Level_Info_Send, uint8_t{1},
        EventProgressInfo{.tid = kLevel, .actionCount = 3, .getRewardIdx_Normal = 0, .getRewardIdx_Special = -1}));
    game.RunFrames(2);
    EXPECT_EQ(Ui::Text("ToastMessageUI"), GetText("kSpecialAttendance_RewardGet_EventTimeOver"));
    EXPECT_FALSE(Panel().IsEventActivated());
    // The reply says that step 0 was taken and that level 3 was reached, yet no row may show
    // either: a closed event overrides its progress.
    for (const auto& slot : Panel().Slots()) EXPECT_FALSE(slot->IsReceive() || slot->IsReceived());
    // Keeps the tap below from being dropped as a second click, which would also send nothing and
    // so prove nothing.
    game.RunSeconds(2);
    heard.clear();
    ui.Tap("EventUI/SL_BtnReward[1]");
    ui.Tap("EventUI/Obj_OpenPassBtn");
    // The refusal comes before the price is shown, so there is nothing to confirm.
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_EQ(Count(PacketType::protocol_C2S_Event_Level_RewardGet_Recv), 0);
}

}  // namespace
}  // namespace vosk::test
