/*
 * Drives the synthesis, blessing and decomposition tabs of two companion windows by tapping their
 * widgets, and checks each step in the client, in the packets sent and in the sandbox's own
 * character. A parameter picks dolls or cards, so one set of journeys runs for both families.
 * Journeys give copies in the sandbox, refresh the client's list, then choose copies and start.
 * The helpers read the one request sent before they wait for its reply. The last journey skips the
 * tabs and sends requests directly, expecting no stack to change.
 */
#include <map>

#include "companions/data/CompanionTables.h"
#include "companions/inventory/CharacterTransformInven.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/inventory/MagicDollInven.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/MagicDollGetUI.h"
#include "companions/window/MagicDollUI.h"
#include "companions/window/TransformGetUI.h"
#include "foundation/tables/GlobalTable.h"
#include "network/Network.h"
#include "platform/Log.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/CompanionSynthesis.h"
#include "sandbox/rules/Mail.h"
#include "tests/support/game/GameTest.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "wire/CompanionMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using sandbox::CompanionKind;

/// The rows of one family that the journeys use, and where its window and requests are.
struct Family {
    const char* name;
    CompanionKind kind;
    const CompanionFamily* family;
    const char* window;
    const char* hudButton;
    // Only the packet types differ between the families. The bodies are read with the doll
    // decoders for cards too, so both families must keep the same layout.
    PacketType synthesis, blessSynthesis, decomposition, failReward;
    // Table IDs, not grades. For dolls the two happen to match, but card 102 is of grade 1 while
    // card 101 is of grade 4, so a test must take rows from here and not compute them. In both
    // families grade5 is the same row as plain[1].
    int32_t grade1, grade2, grade3, grade5;
    /// Unblessed, then blessed, of grades 4, 5 and 6.
    std::array<int32_t, 3> plain, blessed;
    // The item that the reward mail for grade 4 must carry.
    int32_t scrollTID;
    sandbox::MailKind rewardMail;
    // The notice for mixing grades on the synthesis tab. The blessing tab shows the doll text in
    // both families, so it is not read from here.
    const char* otherGradeText;
};

const Family kDolls{
    .name = "Dolls",
    .kind = CompanionKind::kDoll,
    .family = &kDollFamily,
    .window = "MagicDollUI",
    .hudButton = "Btn_MagicDoll",
    .synthesis = PacketType::protocol_C2S_MagicDoll_Synthesis_Recv,
    .blessSynthesis = PacketType::protocol_C2S_MagicDoll_BlessSynthesis_Recv,
    .decomposition = PacketType::protocol_C2S_MagicDoll_DeComposition_Recv,
    .failReward = PacketType::protocol_C2S_MagicDoll_GetSynthesisFailReward_Recv,
    .grade1 = 1,
    .grade2 = 2,
    .grade3 = 3,
    .grade5 = 5,
    .plain = {4, 5, 6},
    .blessed = {104, 105, 106},
    .scrollTID = 40001,
    .rewardMail = sandbox::MailKind::kDollSynthesisFailReward,
    .otherGradeText = "Msg_CanNotRegisterDefferentCard",
};

const Family kCards{
    .name = "Cards",
    .kind = CompanionKind::kCard,
    .family = &kCardFamily,
    .window = "CharacterTransformUI",
    .hudButton = "Btn_Transform",
    .synthesis = PacketType::protocol_C2S_TransformCard_Synthesis_Recv,
    .blessSynthesis = PacketType::protocol_C2S_TransformCard_BlessSynthesis_Recv,
    .decomposition = PacketType::protocol_C2S_TransformCard_DeComposition_Recv,
    .failReward = PacketType::protocol_C2S_TransformCard_GetSynthesisFailReward_Recv,
    .grade1 = 102,
    .grade2 = 103,
    .grade3 = 104,
    .grade5 = 106,
    .plain = {101, 106, 107},
    .blessed = {201, 206, 207},
    .scrollTID = 50001,
    .rewardMail = sandbox::MailKind::kCardSynthesisFailReward,
    .otherGradeText = "NoticeMessage_NotEqualGradeTansformChoice",
};

/// A new character with the copies that each journey gives it, at the window of one family, against the sandbox;
/// the test reads the requests as the sandbox got them.
class CompanionSynthesisJourney : public SandboxJourney, public testing::WithParamInterface<Family> {
protected:
    const Family& F() const { return GetParam(); }
    CompanionUI& Window() const { return F().family->window(); }
    CompanionInven& Inventory() const { return F().family->inventory(); }
    // The sandbox's own record, not the client's copy of it. Callers use at() on it, which throws
    // if the character has never owned the row.
    std::map<int32_t, MagicDollInfo>& Stacks() const {
        return F().kind == CompanionKind::kDoll ? me->dolls : me->cards;
    }

    /// Gives copies in the sandbox and has the client ask for its list again, as it does on entry.
    void Give(std::initializer_list<std::pair<int32_t, int64_t>> copies) {
        // This changes the sandbox only. The client's inventory and tiles learn of the copies
        // through the list request at the end.
        sandbox::Director director(game.GetSandbox().GetWorld(), *me);
        for (const auto& [tableID, count] : copies) {
            if (F().kind == CompanionKind::kDoll) {
                director.GiveDoll(tableID, count);
            } else {
                director.GiveCard(tableID, count);
            }
        }
        AskForList();
    }
    void AskForList() {
        // The stamp is taken before the request, so that a change brought by the reply is told
        // apart from the state before it.
        const ChangeStamp before = Inventory()._lastChangeTime;
        if (F().kind == CompanionKind::kDoll) {
            MagicDollInven::Instance->Send_C2S_MagicDollItemInven();
        } else {
            CharacterTransformInven::Instance->Send_C2S_TransformItemInven();
        }
        ASSERT_TRUE(game.RunUntil([&] { return Inventory()._lastChangeTime != before; }));
        game.RunSeconds(4);
        WaitForReplies();
        // Forgets the list request and whatever else was heard on the way, so that later counts of
        // sent requests cover only what the journey does itself.
        heard.clear();
    }

    // The tab's enum value is also the index of its toggle. An ASSERT in a void helper like this
    // one returns from the helper only; the calling test goes on unless it wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Open(CompanionUI::TabType tab) {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap(fmt::format("Obj_ExtendMenu/{}", F().hudButton));
        ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(F().window); }));
        ui.Tap(Path(fmt::format("Toggle_MainTab[{}]", static_cast<int>(tab))));
        game.RunFrames(2);
        ASSERT_EQ(Window().MainTab(), tab);
    }

    std::string Path(std::string_view below) const { return fmt::format("{}/{}", F().window, below); }
    // A row without a tile gives a path ending in "none" instead of a null access. Spare has no
    // such fallback, so it may be asked only about rows that have a tile.
    std::string TileOf(int32_t tableID) const {
        const CompanionCardSlot* slot = Window()._list->Find(tableID);
        return Path(slot ? slot->Object().Name() : "none");
    }
    /// The spare copies that the tile of that row shows.
    int64_t Spare(int32_t tableID) const { return Window()._list->Find(tableID)->Count(); }
    // The tile is looked up again for each tap, and a frame runs in between, so the list may
    // change from one tap to the next.
    void TapTile(int32_t tableID, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            ui.Tap(TileOf(tableID));
            game.RunFrames(1);
        }
    }

    /// The rows of every set, in order; -1 for an empty place, nothing for a hidden one.
    static std::vector<std::vector<int32_t>> Rows(const CompanionSetGroup& group) {
        std::vector<std::vector<int32_t>> rows;
        for (const CompanionSynthesisSet* set : group.Sets()) {
            auto& places = rows.emplace_back();
            for (const CompanionSynthesisPlace* place : set->ActivePlaces()) places.push_back(place->CardTID());
        }
        while (!rows.empty() && std::ranges::all_of(rows.back(), [](int32_t id) { return id == -1; })) rows.pop_back();
        return rows;
    }

    std::vector<CPacket> Sent(PacketType type) { return TakeRequests(heard, type); }
    /// The one request of that type that a tap sent, its stacks decoded.
    std::vector<MDSynthesisInfo> SentStacks(PacketType type) {
        // With no request, or more than one, the result is empty, so the size check in
        // StartAndExpect stops there too. A request with a single stack must be the header plus 4
        // + 16 = 20 bytes.
        auto sent = Sent(type);
        EXPECT_EQ(sent.size(), 1u);
        if (sent.size() != 1) return {};
        std::vector<MDSynthesisInfo> stacks = std::get<0>(Decode(C2S_MagicDoll_Synthesis_Recv, sent[0]));
        EXPECT_EQ(sent[0].getSize(), CPacket::_headerSize + 4 + 16 * stacks.size())
            << "a count, a size, 16 bytes a stack";
        return stacks;
    }
    int64_t UIDOf(int32_t tableID) const { return Stacks().at(tableID)._uid; }
    // A row the client does not hold counts as 0, so a stack that never reached the client shows
    // up as a mismatch in AllOwned and not as a crash.
    int64_t OwnedInClient(int32_t tableID) const {
        const CompanionInven::Item item = Inventory().GetItemFromTableID(tableID);
        return item ? item->_info._itemCount : 0;
    }
    /// Every owned copy, in the client, and whether it agrees with the sandbox stack by stack.
    int64_t AllOwned() const {
        // The total is the sandbox's, and every row it holds is compared with the client on the
        // way. Each call is therefore a check of its own, also where only the number seems to be
        // wanted.
        int64_t total = 0;
        for (const auto& [tableID, stack] : Stacks()) {
            EXPECT_EQ(OwnedInClient(tableID), stack._itemCount) << "row " << tableID;
            total += stack._itemCount;
        }
        return total;
    }

    bool Toasted(std::string_view key, int arg = -1) const {
        if (!Ui::IsShown("ToastMessageUI")) return false;
        // A negative arg means that the text takes no argument. The toast only has to contain the
        // text, not equal it.
        const std::string text = arg < 0 ? GetText(key) : GetText(key, arg);
        return Ui::Text("ToastMessageUI").find(text) != std::string::npos;
    }
    /// Whether the draw result window opened on the synthesis; it is then turned over and closed.
    bool ResultWindowCalled() {
        // Call this after the reply has come. It has a side effect the journeys rely on: the
        // result window is closed again before they go on tapping. The skip button is tapped only
        // if it is there, and false also means that the window did not reach its end or did not
        // close.
        const CompanionGetUI& result = F().family->resultWindow();
        if (!result.IsActive() || result.Mode() != CompanionGetUI::kGetUIMode_Gacha_Synthesis) return false;
        const std::string window = result.Object().Name();
        ui.Tap(window + "/Btn_AllOpen");
        if (Ui::IsShown(window + "/Btn_Skip")) ui.Tap(window + "/Btn_Skip");
        const bool ended = game.RunUntil([&] { return Ui::IsShown(window + "/Btn_OK"); }, 5);
        if (ended) ui.Tap(window + "/Btn_OK");
        return ended && !result.IsActive();
    }
    // For popups that ask a question, which confirm with the TypeB button. A popup that only
    // informs has a TypeA button and is tapped directly.
    void Confirm(std::string_view popup) {
        ASSERT_TRUE(Ui::IsShown(popup));
        ui.Tap(fmt::format("{}/Btn_TypeB_Confirm", popup));
        game.RunFrames(1);
    }
    /// Taps a start button and confirms; the one request sent holds these rows' stacks with these counts, in this
    /// order. Then the reply comes.
    void StartAndExpect(std::string_view button, PacketType type,
                        const std::vector<std::pair<int32_t, int64_t>>& expected) {
        ui.Tap(Path(button));
        Confirm("PopupMessageLarge");
        // The request is read before the reply is awaited. The comparison goes entry by entry, so
        // the order in which the window groups its stacks is part of what is checked, and the uids
        // come from the sandbox's record.
        const auto stacks = SentStacks(type);
        ASSERT_EQ(stacks.size(), expected.size());
        for (size_t i = 0; i < stacks.size(); ++i) {
            EXPECT_EQ(stacks[i]._uid, UIDOf(expected[i].first)) << "entry " << i;
            EXPECT_EQ(stacks[i]._count, expected[i].second) << "entry " << i;
        }
        WaitForReplies();
        game.RunFrames(2);
    }
    void SaveBothPictures(const std::string& name) {
        TakePictures(game, name, [this] { EXPECT_EQ(ui.LayoutFaults(F().window), ""); });
    }
};

TEST_P(CompanionSynthesisJourney, SetsOfFourAreFilledByHandAndAutomaticallyAndSynthesised) {
    // One copy of each row always stays behind, so 6, 9, 3 and 3 owned copies offer 5, 8, 2 and 2.
    // Grades 1 and 2 can thus fill a set of four, and grade 3 cannot.
    Give({{F().grade1, 6}, {F().grade2, 9}, {F().grade3, 3}, {F().grade5, 3}});
    Open(CompanionUI::Synthesis);
    const CompanionSynthesis& panel = *Window()._synthesis;
    EXPECT_TRUE(Ui::IsShown(Path("_synthesis")));
    EXPECT_FALSE(Ui::IsShown(Path("_info")));
    EXPECT_EQ(ui.LayoutFaults(F().window), "");

    // Automatically: the lowest grade with four spare copies, full sets only.
    ui.Tap(Path("_synthesis/Btn_SynthsisAutoSet"));
    game.RunFrames(1);
    const int32_t one = F().grade1, two = F().grade2;
    EXPECT_EQ(Rows(panel.Sets()), (std::vector<std::vector<int32_t>>{{one, one, one, one}})) << "the fifth went back";
    EXPECT_EQ(Spare(one), 1);
    EXPECT_EQ(ui.Text(Path("_synthesis/Label_Btn_SynthesisStart")), GetText("Btn_SynthesisStart_X", 1));

    // A tile of another grade is refused; taking the set apart frees the grade.
    TapTile(two);
    EXPECT_TRUE(Toasted(F().otherGradeText));
    // The same place is tapped four times because the copies behind it move forward into it. With
    // the spare one this makes 1 + 4 = 5 again.
    for (int tap = 0; tap < 4; ++tap) ui.Tap(Path("_synthesis/_mdSynthesisSlots[0]/Slots[0]"));
    game.RunFrames(1);
    EXPECT_TRUE(Rows(panel.Sets()).empty());
    // Grade 0 stands for no selection, which lets the next tile set the grade.
    EXPECT_EQ(panel.SynthesisGrade(), 0);
    EXPECT_EQ(Spare(one), 5);

    // Grade 5 is never taken, even into an empty selection.
    TapTile(F().grade5);
    EXPECT_TRUE(Toasted("Msg_CanNotRegisterCardGrade"));
    EXPECT_TRUE(Rows(panel.Sets()).empty());

    // By hand: five of one grade make a full set and one more, which leaves the start button off.
    TapTile(two, 5);
    EXPECT_EQ(Rows(panel.Sets()), (std::vector<std::vector<int32_t>>{{two, two, two, two}, {two, -1, -1, -1}}));
    // The label counts full sets only, so it reads 1 here, yet the one copy in the second set is
    // enough to disable the button.
    EXPECT_FALSE(Ui::Find(Path("_synthesis/Btn_SynthsisStart"))->Get<Button>()->IsEnabled());
    EXPECT_EQ(ui.Text(Path("_synthesis/Label_Btn_SynthesisStart")), GetText("Btn_SynthesisStart_X", 1));
    // Taking the second out of the first set refills it from the next one.
    ui.Tap(Path("_synthesis/_mdSynthesisSlots[0]/Slots[1]"));
    game.RunFrames(1);
    EXPECT_EQ(Rows(panel.Sets()), (std::vector<std::vector<int32_t>>{{two, two, two, two}}));
    // Five were chosen and one was taken out, so 8 - 4 = 4 are spare. Four more taps then fill the
    // second set and use up the row.
    EXPECT_EQ(Spare(two), 4);
    TapTile(two, 4);
    EXPECT_EQ(Spare(two), 0);
    EXPECT_TRUE(Ui::Find(Path("_synthesis/Btn_SynthsisStart"))->Get<Button>()->IsEnabled());
    EXPECT_EQ(ui.LayoutFaults(F().window), "");
    SaveBothPictures(fmt::format("{}-synthesis", F().name));

    // Two full sets of one stack go as one entry of 8; the reply takes them and gives one for each set.
    const int64_t ownedBefore = AllOwned();
    // FailCounts gives access to the live counters, as the next journey assigns through it. The
    // array is copied here; held by reference, it would be compared with itself below.
    const std::array<int64_t, 3> failsBefore = sandbox::FailCounts(*me, F().kind);
    ASSERT_NO_FATAL_FAILURE(StartAndExpect("_synthesis/Btn_SynthsisStart", F().synthesis, {{two, 8}}));
    EXPECT_TRUE(ResultWindowCalled());
    EXPECT_EQ(AllOwned(), ownedBefore - 8 + 2) << "nothing lost or doubled";
    // Of 9 copies 8 are used, which leaves 1. The check allows more, as a result may land on the
    // same row.
    EXPECT_GE(Stacks().at(two)._itemCount, 1) << "one copy always stays";
    const std::array<int64_t, 3> fails = sandbox::FailCounts(*me, F().kind);
    // The counters cover grades 4 to 6, so grade 4 is at index 0.
    for (int grade = 4; grade <= 6; ++grade) EXPECT_EQ(Inventory().SynthesisFailCount(grade), fails[grade - 4]);
    EXPECT_EQ(failsBefore, fails) << "a grade-2 synthesis counts towards no reward";
    EXPECT_TRUE(Rows(panel.Sets()).empty()) << "the tab opens again, empty";
    EXPECT_EQ(Window().MainTab(), CompanionUI::Synthesis);
}

TEST_P(CompanionSynthesisJourney, FailureCountersFillTheirBarsAndTheRewardComesByMail) {
    // Counters for grades 4, 5 and 6. They are set before Give, so they are in place when the
    // client asks for its list and when the window opens.
    sandbox::FailCounts(*me, F().kind) = {3, 7, 2};
    Give({{F().grade3, 5}});
    Open(CompanionUI::Synthesis);
    const CompanionSynthesis& panel = *Window()._synthesis;
    // Ties the panel's threshold to the family's own table entry first, because the expectations
    // below are computed from FailMax and would otherwise only compare the panel with itself.
    ASSERT_EQ(panel.FailMax(4),
              GlobalTable::Note(F().kind == CompanionKind::kDoll ? "MagicDollSynthesisFailCount_Grade4"
                                                                 : "TransformSynthesisFailCount_Grade4"));
    EXPECT_EQ(ui.Text(Path("_synthesis/Label_FailCount_4")), fmt::format("({}/{})", 3, panel.FailMax(4)));
    const auto bar = [&](int grade) {
        return Ui::Find(Path(fmt::format("_synthesis/Sprite_FailCount_{}", grade)))->Get<Sprite>()->FillAmount();
    };
    EXPECT_FLOAT_EQ(bar(4), 1) << "at its threshold";
    EXPECT_FLOAT_EQ(bar(5), 1) << "above it, full";
    // The bar shows the count divided by the threshold and stops at 1, which is why a count of 7
    // for grade 5 looks no different from an exact hit.
    EXPECT_FLOAT_EQ(bar(6), 2.0f / static_cast<float>(panel.FailMax(6)));
    const auto gray = [&](int grade) {
        return Ui::Find(Path(fmt::format("_synthesis/Btn_FailCount_{}", grade)))->Get<Sprite>()->IsGray();
    };
    EXPECT_FALSE(gray(4));
    EXPECT_TRUE(gray(6)) << "below its threshold";

    // A grey button still answers, with what is missing, and asks nothing.
    ui.Tap(Path("_synthesis/Btn_FailCount_6"));
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_EQ(ui.Text("PopupMessageNormal/Lab_TypeA_Contents"),
              GetText("Msg_SynthesisFailCanNotReward_Grade6", panel.FailMax(6)));
    ui.Tap("PopupMessageNormal/Btn_TypeA_Confirm");
    game.RunFrames(2);
    EXPECT_TRUE(Sent(F().failReward).empty());

    // One at its threshold asks first, then claims; the counter drops and the reward is in the mail.
    const size_t mails = me->mails.size();
    ui.Tap(Path("_synthesis/Btn_FailCount_4"));
    EXPECT_EQ(ui.Text("PopupMessageNormal/Lab_TypeB_Contents"), GetText("Msg_SynthesisFailReward", panel.FailMax(4)));
    Confirm("PopupMessageNormal");
    auto sent = Sent(F().failReward);
    ASSERT_EQ(sent.size(), 1u);
    // The body is a single byte, the grade.
    EXPECT_EQ(sent[0].getSize(), CPacket::_headerSize + 1);
    EXPECT_EQ(std::get<0>(Decode(C2S_MagicDoll_GetSynthesisFailReward_Recv, sent[0])), 4);
    WaitForReplies();
    game.RunFrames(2);
    EXPECT_TRUE(Toasted("kMagicDoll_GetSynthesisFailReward_Result_Success"));
    // A claim takes the threshold off the counter and does not clear it, so failures above the
    // threshold would be kept.
    EXPECT_EQ(Inventory().SynthesisFailCount(4), 3 - panel.FailMax(4));
    EXPECT_TRUE(gray(4));
    ASSERT_EQ(me->mails.size(), mails + 1);
    EXPECT_EQ(me->mails.back().info._mailType, static_cast<uint8_t>(F().rewardMail));
    EXPECT_EQ(me->mails.back().info._itemTableID, F().scrollTID);
    SaveBothPictures(fmt::format("{}-synthesis-counters", F().name));

    // The sandbox refuses a claim below the threshold, which the client reports.
    Network::Request(Window().Family().failReward, uint8_t{4});
    WaitForReplies();
    game.RunFrames(2);
    EXPECT_TRUE(Toasted("kMagicDoll_GetSynthesisFailReward_Result_LowCount"));
    EXPECT_EQ(me->mails.size(), mails + 1);
}

TEST_P(CompanionSynthesisJourney, BlessingSynthesisSizesItsSetsByGradeAndReopensInItsMode) {
    const int32_t five = F().plain[1];
    // With one copy staying behind, 5 of grade 5 and 3 of grade 6 are on offer: two pairs and one
    // over, and exactly one set of three.
    Give({{five, 6}, {F().plain[2], 4}, {F().blessed[0], 2}});
    Open(CompanionUI::Bless);
    const CompanionBless& bless = *Window()._bless;
    EXPECT_EQ(bless._blessType, CompanionBless::DeCompose);
    EXPECT_TRUE(Ui::IsShown(Path("_bless/Obj_DeComposition")));
    ui.Tap(Path("_bless/Btn_Swap"));
    game.RunFrames(1);
    ASSERT_EQ(bless._blessType, CompanionBless::Synthesis);
    const CompanionSynthesis& panel = *bless._blessSynthesis;
    EXPECT_FALSE(Ui::IsShown(Path("_bless/Obj_DeComposition")));
    EXPECT_FALSE(Ui::IsShown(Path("_bless/_blessSynthesis/Obj_FailCount")));
    // The tile still exists and Find returns it; it is only inactive.
    EXPECT_FALSE(Window()._list->Find(F().blessed[0])->IsActive()) << "blessed ones are not offered";

    // Grade 5 makes sets of two; a full one shows its effect at that width.
    TapTile(five, 3);
    EXPECT_EQ(Rows(panel.Sets()), (std::vector<std::vector<int32_t>>{{five, five}, {five, -1}}));
    const CompanionSynthesisSet& first = *panel.Sets().Sets()[0];
    const CompanionSynthesisSet& second = *panel.Sets().Sets()[1];
    EXPECT_TRUE(first.IsEffectShown());
    EXPECT_FALSE(second.IsEffectShown());
    EXPECT_EQ(Ui::Find(Path("_bless/_blessSynthesis/_mdSynthesisSlots[0]/Sprite_Effect"))->Get<Sprite>()->Width(),
              CompanionSetGroup::SlotEffectSize2);
    TapTile(F().plain[2]);
    EXPECT_TRUE(Toasted("Msg_CanNotRegisterDefferentCard")) << "the card side keeps the doll texts";
    // Three were chosen, so taking one out of the first pair pulls the single copy over from the
    // second. Two more taps then make two full pairs.
    ui.Tap(Path("_bless/_blessSynthesis/_mdSynthesisSlots[0]/Slots[0]"));
    game.RunFrames(1);
    EXPECT_EQ(Rows(panel.Sets()), (std::vector<std::vector<int32_t>>{{five, five}}));
    EXPECT_TRUE(first.IsEffectShown());
    EXPECT_FALSE(second.IsEffectShown()) << "emptied by the refill";
    TapTile(five, 2);
    EXPECT_EQ(ui.LayoutFaults(F().window), "");
    SaveBothPictures(fmt::format("{}-bless-synthesis", F().name));

    const int64_t ownedBefore = AllOwned();
    ASSERT_NO_FATAL_FAILURE(
        StartAndExpect("_bless/_blessSynthesis/Btn_SynthsisStart", F().blessSynthesis, {{five, 4}}));
    EXPECT_TRUE(ResultWindowCalled());
    EXPECT_EQ(AllOwned(), ownedBefore - 4 + 2);
    // This row was not among the copies given, so the 2 come from the two pairs. at() would throw
    // if it had not arrived at all.
    EXPECT_EQ(Stacks().at(F().blessed[1])._itemCount, 2) << "each set gave its blessed twin";
    EXPECT_EQ(bless._blessType, CompanionBless::Synthesis) << "the tab opens again in the mode of the reply";
    EXPECT_TRUE(Rows(panel.Sets()).empty());

    // The automatic choice measures each grade by its own set size: grade 6, in threes, from four spare copies.
    CloseCollectionNotices();
    // Grade 5 is down to 6 - 4 = 2 copies, of which 1 is spare, too few for a pair. Grade 6 has 4
    // copies and 3 spare, which is just one set, so the choice passes over the lower grade.
    ui.Tap(Path("_bless/_blessSynthesis/Btn_SynthsisAutoSet"));
    game.RunFrames(1);
    const int32_t six = F().plain[2];
    EXPECT_EQ(Rows(panel.Sets()), (std::vector<std::vector<int32_t>>{{six, six, six}}));
    EXPECT_EQ(Ui::Find(Path("_bless/_blessSynthesis/_mdSynthesisSlots[0]/Sprite_Effect"))->Get<Sprite>()->Width(),
              CompanionSetGroup::SlotEffectSize3);

    // The mode switch gives every chosen one back; another opening starts in decomposition again.
    ui.Tap(Path("_bless/Btn_Swap"));
    game.RunFrames(1);
    EXPECT_EQ(bless._blessType, CompanionBless::DeCompose);
    EXPECT_TRUE(Rows(panel.Sets()).empty());
    EXPECT_EQ(Spare(six), 3);
    // Puts the tab in synthesis mode before leaving it, since otherwise finding decomposition on
    // return would prove nothing. This differs from the reopening after a reply, which kept the
    // mode.
    ui.Tap(Path("_bless/Btn_Swap"));
    ui.Tap(Path("Toggle_MainTab[1]"));
    ui.Tap(Path("Toggle_MainTab[3]"));
    game.RunFrames(1);
    EXPECT_EQ(bless._blessType, CompanionBless::DeCompose);
}

TEST_P(CompanionSynthesisJourney, LockedOnesStayOutOfTheDecompositionOfUpToEightBlessedOnes) {
    const auto [four, five, six] = F().blessed;
    // On offer are 7 of grade 4, 2 of grade 5 and 2 of grade 6. The last two would be chosen if
    // the lock did not hold them back.
    Give({{four, 8}, {five, 3}, {six, 3}});

    // Locking waits for the sandbox's reply, which flips the stack.
    ui.Tap("Btn_ExtendMenu");
    ui.Tap(fmt::format("Obj_ExtendMenu/{}", F().hudButton));
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(F().window); }));
    game.RunFrames(2);
    ui.Tap(TileOf(six));
    ASSERT_EQ(Window()._info->Selected()->ID, six);
    ui.Tap(Path("_info/Btn_Lock"));
    ASSERT_TRUE(game.RunUntil([&] { return Inventory().GetItemFromTableID(six)->_info._isLock; }));
    auto locks = Sent(F().kind == CompanionKind::kDoll ? PacketType::protocol_C2S_MagicDoll_Lock_Recv
                                                       : PacketType::protocol_C2S_TransformCard_Lock_Recv);
    ASSERT_EQ(locks.size(), 1u);
    // The lock request names the table ID, while the synthesis and decomposition requests name
    // stacks by uid.
    EXPECT_EQ(std::get<0>(Decode(C2S_MagicDoll_Lock_Recv, locks[0])), six);
    EXPECT_TRUE(Stacks().at(six)._isLock);
    ui.Tap(Path("Toggle_MainTab[3]"));
    game.RunFrames(2);
    ASSERT_EQ(Window()._bless->_blessType, CompanionBless::DeCompose);
    EXPECT_FALSE(Window()._list->Find(six)->IsActive()) << "locked";
    EXPECT_FALSE(Ui::Find(Path("_bless/Btn_DeComposition"))->Get<Button>()->IsEnabled()) << "nothing chosen";

    // The spare copies offered, in list order, up to eight; a further tap is refused.
    ui.Tap(Path("_bless/Btn_AutoDecom"));
    game.RunFrames(1);
    const CompanionSynthesisSet& row = Window()._bless->DeCompositionSlot();
    ASSERT_EQ(Rows(row.Group()), (std::vector<std::vector<int32_t>>{{five, five, four, four, four, four, four, four}}));
    // 2 of grade 5 and 6 of grade 4 fill the eight places, which leaves 7 - 6 = 1.
    EXPECT_EQ(Spare(four), 1);
    EXPECT_EQ(Ui::IsShown(Path("_bless/MDDeCompositionSlot/Slots[6]/Obj_Bless")), F().kind == CompanionKind::kDoll)
        << "cards show no blessed mark here";
    // Taking out the third moves the ones after it forward.
    ui.Tap(Path("_bless/MDDeCompositionSlot/Slots[2]"));
    game.RunFrames(1);
    EXPECT_EQ(Rows(row.Group()), (std::vector<std::vector<int32_t>>{{five, five, four, four, four, four, four, -1}}));
    // The first tap fills the eighth place again; the second finds the row full and must leave the
    // spare count alone.
    TapTile(four);
    TapTile(four);
    EXPECT_TRUE(Toasted("Msg_MaxRegistration"));
    EXPECT_EQ(Spare(four), 1);
    EXPECT_EQ(ui.LayoutFaults(F().window), "");
    SaveBothPictures(fmt::format("{}-decomposition", F().name));

    const int64_t ownedBefore = AllOwned();
    ASSERT_NO_FATAL_FAILURE(StartAndExpect("_bless/Btn_DeComposition", F().decomposition, {{five, 2}, {four, 6}}));
    EXPECT_TRUE(Toasted("Msg_MagicDoll_DeComposition"));
    EXPECT_EQ(AllOwned(), ownedBefore - 8 + 16) << "two for each";
    // 8 - 6 = 2 copies remain, and as one stays behind the tile offers 1.
    EXPECT_EQ(Stacks().at(four)._itemCount, 2);
    EXPECT_TRUE(Rows(row.Group()).empty());
    EXPECT_EQ(Spare(four), 1);
}

TEST_P(CompanionSynthesisJourney, TheSandboxRefusesWhatTheWindowWouldNeverSend) {
    Give({{F().grade2, 5}, {F().grade3, 5}, {F().blessed[0], 2}});
    const auto uid = [&](int32_t tableID) { return UIDOf(tableID); };
    // Both sides are compared at every AllOwned call, so an unchanged total also means that client
    // and sandbox still agree.
    const int64_t owned = AllOwned();
    // Each request breaks a rule that a simpler check could miss. Two and two add up to four, so
    // only the mixed grades give it away. -4 is a multiple of four. 1 + INT64_MAX would wrap to
    // -2^63, which is also divisible by four.
    const std::vector<std::vector<MDSynthesisInfo>> refused{
        {{._uid = 987654321, ._count = 4}},        // an unknown uid
        {{._uid = uid(F().grade2), ._count = 5}},  // the last copy, and not a set of four
        {{._uid = uid(F().grade2), ._count = 2}, {._uid = uid(F().grade3), ._count = 2}},  // two grades
        {{._uid = uid(F().blessed[0]), ._count = 1}},                                      // blessed
        {{._uid = uid(F().grade2), ._count = -4}},
        // A sum that would wrap round to a set of four.
        {{._uid = uid(F().grade2), ._count = 1}, {._uid = uid(F().grade2), ._count = INT64_MAX}},
    };
    for (const auto& request : refused) {
        Network::Request(Window().Family().synthesis, request);
        WaitForReplies();
        game.RunFrames(1);
        EXPECT_EQ(AllOwned(), owned);
    }
    // These three are sent together and judged by one total. The last asks for 4 of 5 copies, a
    // count the stack could give, so the grade is what must stop it.
    Network::Request(Window().Family().decomposition,
                     std::vector<MDSynthesisInfo>{{._uid = uid(F().grade2), ._count = 1}});
    Network::Request(Window().Family().decomposition,
                     std::vector<MDSynthesisInfo>{{._uid = uid(F().blessed[0]), ._count = 1},
                                                  {._uid = uid(F().blessed[0]), ._count = INT64_MAX}});
    Network::Request(Window().Family().blessSynthesis,
                     std::vector<MDSynthesisInfo>{{._uid = uid(F().grade3), ._count = 4}});
    WaitForReplies();
    game.RunFrames(1);
    EXPECT_EQ(AllOwned(), owned) << "decomposition takes blessed ones only, the blessing grades from 4";
}

// The family's name becomes the end of each test's name, as in "/Dolls", so it must be unique and
// made of letters, digits or underscores. The journeys also start their picture names with it.
INSTANTIATE_TEST_SUITE_P(, CompanionSynthesisJourney, testing::Values(kDolls, kCards),
                         [](const testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vosk::test
