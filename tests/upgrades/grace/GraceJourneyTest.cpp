/*
 * Plays a player's way through the grace window against an in-process sandbox and checks three
 * views of each act: the widgets shown, the request sent and the sandbox's own player record. A
 * request hook, installed before the character enters the world, counts list requests and stores
 * level-up packets, which the fixture later decodes and drains. Tests often write the player's
 * grace step straight into the sandbox and then open the window or panel, so that the interface is
 * built from it. Chance is controlled by handing the sandbox a random source with a chosen seed.
 * The last tests also call the window's reply handlers directly.
 */
#include "engine/text/Markup.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/Currencies.h"
#include "items/inventory/ItemInven.h"
#include "platform/Random.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Inventory.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "upgrades/grace/GracePhaseUI.h"
#include "upgrades/grace/GraceUI.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "wire/UpgradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// Rows of the sample game.
constexpr int32_t kDawnDew = 7401, kSunstone = 7402;
constexpr int32_t kDawn = 1, kTide = 2;
// Packs a step into one ID: group 1, chapter 4, step 2 gives 1000 + 40 + 2 = 1042. Chapter 10
// carries into the hundreds, so step 3 there is 1103. IDs stay distinct while step is below 10 and
// chapter below 100.
constexpr int32_t Step(int32_t group, int32_t chapter, int32_t step) { return group * 1000 + chapter * 10 + step; }

// One level-up request as decoded from its packet. The size is that of the whole packet, header
// included, so that a test can also check the length on the wire.
struct LevelUpRequest {
    int32_t groupID = 0;
    int64_t materialItemUID = 0;
    int32_t rate = 0;
    size_t size = 0;
};

/// A character of the grace level in the sandbox; the test reads the grace requests as the sandbox got them.
class GraceJourney : public SandboxGameTest {
protected:
    void SetUp() override {
        // Installed before EnterWorld; the stage check below drops whatever arrives outside the
        // game stage, so the counters hold in-game traffic only.
        game.GetSandbox().onRequest = [this](const sandbox::Session& session, const CPacket& request) {
            if (session.stage != sandbox::Stage::kGame) return;
            if (request.getType() == PacketType::protocol_C2S_Grace_Info_List_Recv) ++listRequests;
            if (request.getType() != PacketType::protocol_C2S_Grace_LevelUp_Recv) return;
            // Packets are stored raw and decoded later in Sent, which keeps the hook free of test
            // assertions.
            heard.emplace_back(request.getBuffer());
            // Set as the request arrives, so that the town's wandering monsters draw nothing before the roll.
            if (nextRolls) game.GetSandbox().GetWorld().random = *std::exchange(nextRolls, std::nullopt);
        };
        EnterWorld();
        PutQuestsAside();
        me = MyPlayer();
        // A fatal failure here ends SetUp and makes GoogleTest skip the test body, so the tests
        // can use the pointer without checking it again.
        ASSERT_TRUE(me);
        director.emplace(game.GetSandbox());
        // At this level the new record asks for the guild invitations and applications too.
        director->SetLevel(30);
        director->Give(kGoldTID, 100'000);
        WaitForReplies();
    }

    // Goes through the extend menu as a player would, then waits for the window and runs three
    // more frames, in which the list reply can fill the slots. Expects the world view with no
    // grace window open.
    void Open() {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_Grace");
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("GraceUI"); }));
        game.RunFrames(3);
    }
    // Needs the grace window open with a group selected. The 0.8 seconds let the panel's opening
    // slide run, after which the tests read the selected tab.
    void OpenPanel() {
        ui.Tap("GraceUI/Btn_LevelUp");
        ASSERT_TRUE(Ui::IsShown("GraceUI/_gracePhaseUI"));
        game.RunSeconds(0.8);
    }
    /// Taps the level-up button and confirms the price; returns what was sent.
    std::vector<LevelUpRequest> Attempt() {
        // Works only where the offer can be paid, since otherwise no confirmation popup appears. A
        // test of a refused attempt taps the button itself and calls Sent.
        ui.Tap("GraceUI/Btn_Enchant");
        EXPECT_TRUE(Ui::IsShown("PopupMessageNormal/Btn_TypeC_Confirm"));
        ui.Tap("PopupMessageNormal/Btn_TypeC_Confirm");
        game.RunFrames(3);
        return Sent();
    }
    // Hands over the requests heard since the last call and empties the store, so a second call
    // with no tap between returns an empty list.
    std::vector<LevelUpRequest> Sent() {
        std::vector<LevelUpRequest> requests;
        for (CPacket& packet : std::exchange(heard, {})) {
            LevelUpRequest& request = requests.emplace_back();
            request.size = packet.getSize();
            std::tie(request.groupID, request.materialItemUID, request.rate) = Decode(C2S_Grace_LevelUp_Recv, packet);
        }
        return requests;
    }
    // Returns the toast's plain text, or an empty string if none is shown. After reading a text it
    // runs 2.2 seconds so that the next call doesn't read the same toast again; game time
    // therefore moves on, but only when there was a text.
    std::string TakeToast() {
        const std::string text = Ui::IsShown("ToastMessageUI") ? StripMarkup(Ui::Text("ToastMessageUI")) : "";
        if (!text.empty()) game.RunSeconds(2.2);
        return text;
    }
    /// Also at 4:3.
    void SavePictures(std::string_view name) { TakePictures(game, name); }
    static std::string Plain(const std::string& path) { return StripMarkup(Ui::Text(path)); }
    static std::string SpriteOf(const std::string& path) { return Ui::Find(path)->Get<Sprite>()->SpriteName(); }
    static GracePhaseUI& Panel() { return *GracePhaseUI::Instance; }
    // Counts in the sandbox's bag. The client keeps its own count in ItemInven, and the tests
    // compare both to see that the reply was applied.
    int64_t Owned(int32_t tid) const { return me->bag.Count(tid); }
    // Dereferences the found item directly, so the player must still hold at least one of it when
    // this is called.
    int64_t FirstUID(int32_t tid) const { return me->bag.FindTemplate(tid)->_uid; }

    int listRequests = 0;
    std::vector<CPacket> heard;
    /// The sandbox's draws from the next level-up request on.
    std::optional<RandomSource> nextRolls;
    // Points into the sandbox's state. Writing through it changes the record there without telling
    // the client, which has to ask again before it shows the change.
    sandbox::Player* me = nullptr;
    // Optional because it needs a sandbox with the character already in the world, so SetUp builds
    // it late.
    std::optional<sandbox::Director> director;
};

TEST_F(GraceJourney, TheGroupsShowTheirStepsAndWhatTheStepGrants) {
    // Set before Open so that the first list reply already carries step 1042. The chapter appears
    // as the sprite's number, 04, and the step as the label.
    me->grace[kDawn] = Step(kDawn, 4, 2);
    Open();
    EXPECT_EQ(listRequests, 1);
    EXPECT_EQ(Ui::Text("GraceUI/Toggles_GraceSlot[0]/Label_Name"), "Dawn");
    EXPECT_EQ(Ui::Text("GraceUI/Toggles_GraceSlot[0]/Label_Prefix"), "Grace of the");
    EXPECT_EQ(Ui::Text("GraceUI/Toggles_GraceSlot[0]/Label_Chapter"), "Step 2");
    EXPECT_EQ(SpriteOf("GraceUI/Toggles_GraceSlot[0]/Sprite_GracePhase"), "Img_Grace_Phase04");
    EXPECT_EQ(Ui::Text("GraceUI/Toggles_GraceSlot[1]/Label_Chapter"), "Step 1");
    EXPECT_FALSE(Ui::IsShown("GraceUI/Toggles_GraceSlot[2]")) << "two groups in the table";
    EXPECT_EQ(ui.LayoutFaults("GraceUI"), "");
    SavePictures("grace-list");

    // Each change of group asks again; the group already chosen does not.
    ui.Tap("GraceUI/Toggles_GraceSlot[1]");
    game.RunFrames(2);
    EXPECT_EQ(listRequests, 2);
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_Popup_Effect")) << "the first tap only selects";
    ui.Tap("GraceUI/Toggles_GraceSlot[1]");
    game.RunFrames(2);
    EXPECT_EQ(listRequests, 2);
    ASSERT_TRUE(Ui::IsShown("GraceUI/Obj_Popup_Effect"));
    EXPECT_EQ(Ui::Text("GraceUI/Label_PopupGroupName"), "Tide");
    EXPECT_TRUE(Ui::IsShown("GraceUI/Obj_NoOption")) << "the first step grants nothing";
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_Option"));
    ui.Tap("GraceUI/Obj_Popup_Effect/Btn_Close");
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_Popup_Effect"));

    ui.Tap("GraceUI/Toggles_GraceSlot[0]");
    game.RunFrames(2);
    EXPECT_EQ(listRequests, 3);
    ui.Tap("GraceUI/Toggles_GraceSlot[0]");
    game.RunFrames(2);
    ASSERT_TRUE(Ui::IsShown("GraceUI/Obj_Option"));
    // Chapter 4 step 2 is the eleventh step: strength 1 + 10 / 3, health 20 a step, defence 1 a chapter past the first.
    EXPECT_EQ(Ui::Text("GraceUI/Label_OptionName"), "Strength\nMax HP\nDefense\n");
    // Ten steps lie before the eleventh, (4 - 1) * 3 + 2. Strength is 1 + 10 / 3 = 4 in whole
    // numbers, health 20 * 10 = 200 and defence 4 - 1 = 3. Names and values are separate labels
    // matched line by line, so their order must agree.
    EXPECT_EQ(Ui::Text("GraceUI/Label_OptionValue"), "+ 4\n+ 200\n+ 3\n");
    EXPECT_EQ(ui.LayoutFaults("Obj_Popup_Effect"), "");
    SavePictures("grace-options");

    ui.Tap("GraceUI/Obj_Popup_Effect/Btn_Close");
    ui.Tap("GraceUI/Btn_Close");
    EXPECT_FALSE(Ui::IsShown("GraceUI"));
    Open();
    EXPECT_EQ(listRequests, 4) << "every opening asks again";
}

TEST_F(GraceJourney, ALevelUpPaysAtTheChosenRateWithTheChosenMaterial) {
    ASSERT_EQ(Owned(kDawnDew), 30) << "a new character brings dew";
    ASSERT_EQ(Owned(kSunstone), 3);
    Open();
    OpenPanel();
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_MainUI"));
    EXPECT_EQ(Ui::Text("GraceUI/_gracePhaseUI/Label_GroupName"), "Dawn");
    EXPECT_EQ(Ui::Text("GraceUI/Label_Rate"), "30 %");
    EXPECT_EQ(Ui::Text("GraceUI/Label_Cost"), "300");
    EXPECT_EQ(Plain("GraceUI/Label_MatName"), "Dawn Dew");
    EXPECT_EQ(Plain("GraceUI/Label_MatCount"), "30 / 1");
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_Rate_Minus"));
    EXPECT_TRUE(Ui::IsShown("GraceUI/Obj_Rate_Plus"));
    EXPECT_FALSE(Ui::IsShown("GraceUI/Label_Preview"));
    // Chapter 1 is reached, the others locked; the first slide selects it.
    EXPECT_EQ(Panel().CurrentTab(), 0);
    EXPECT_FALSE(Ui::IsShown("GraceUI/Toggles_Phase[0]/Obj_Lock"));
    EXPECT_TRUE(Ui::IsShown("GraceUI/Toggles_Phase[1]/Obj_Lock"));
    EXPECT_EQ(ui.LayoutFaults("GraceUI"), "");
    SavePictures("grace-phase");

    // The sunstone instead, then the next rate: the alternative stays.
    ui.Tap("GraceUI/Btn_ReplaceMat");
    ui.Tap("Res_ItemSubstituteSlot#1");
    ui.Tap("PopupItemSubstituteList/Btn_Confirm");
    EXPECT_EQ(Plain("GraceUI/Label_MatName"), "Sunstone");
    ui.Tap("GraceUI/Obj_Rate_Plus");
    EXPECT_EQ(Ui::Text("GraceUI/Label_Rate"), "60 %");
    EXPECT_EQ(Plain("GraceUI/Label_MatName"), "Sunstone");
    ui.Tap("GraceUI/Btn_RateMax");
    EXPECT_EQ(Ui::Text("GraceUI/Label_Rate"), "100 %");
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_Rate_Plus"));

    // Read before the attempt, because the sandbox takes the price while Attempt runs its frames.
    const int64_t gold = me->info._gold;
    std::vector<LevelUpRequest> sent = Attempt();
    ASSERT_EQ(sent.size(), 1u);
    // The body is the group as four bytes, the material's UID as eight and the rate as four.
    EXPECT_EQ(sent[0].size, CPacket::_headerSize + 4 + 8 + 4);
    EXPECT_EQ(sent[0].groupID, kDawn);
    EXPECT_EQ(sent[0].materialItemUID, FirstUID(kSunstone));
    // Rates travel in thousandths: 100 % is sent as 1000 and 40 % as 400.
    EXPECT_EQ(sent[0].rate, 1000);
    EXPECT_EQ(TakeToast(), "The grace ascends to its next step.");
    EXPECT_EQ(me->grace[kDawn], Step(kDawn, 1, 2));
    EXPECT_EQ(Owned(kSunstone), 2);
    EXPECT_EQ(ItemInven::Instance->GetMyItemCount(kSunstone), 2) << "the reply sets the count left";
    EXPECT_EQ(me->info._gold, gold - 1000);
    EXPECT_TRUE(me->buffs.contains(600102)) << "the new step's buff";
    game.RunSeconds(1.5);
    // Shown again for the new step, with the choices reset.
    EXPECT_EQ(Ui::Text("GraceUI/Label_Rate"), "100 %") << "chapter 1 step 2 has one offer";
    EXPECT_EQ(Plain("GraceUI/Label_MatName"), "Dawn Dew");
    EXPECT_EQ(Panel().Viewed().ID, Step(kDawn, 1, 2));

    // Step 3 offers two rates; at the lower one the roll is set to miss, and the step stays.
    sent = Attempt();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].materialItemUID, FirstUID(kDawnDew));
    // The text is dropped, but the call is needed: it clears the success toast, which the next
    // TakeToast could otherwise read in place of the failure.
    TakeToast();
    game.RunSeconds(1.5);
    ASSERT_EQ(me->grace[kDawn], Step(kDawn, 1, 3));
    ui.Tap("GraceUI/Btn_RateMin");
    ASSERT_EQ(Ui::Text("GraceUI/Label_Rate"), "40 %");
    // A draw below the rate succeeds, so the loop looks for the first seed whose opening draw is
    // 400 or more. A new source with that seed repeats the draw, and the hook installs it only
    // when the request arrives, making it the draw that decides the level-up.
    uint64_t seed = 1;
    while (RandomSource(seed).Range(0, 1000) < 400) ++seed;
    nextRolls = RandomSource(seed);
    const int64_t dew = Owned(kDawnDew);
    sent = Attempt();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rate, 400);
    EXPECT_EQ(TakeToast(), "The ascent failed. The grace keeps its step.");
    EXPECT_EQ(me->grace[kDawn], Step(kDawn, 1, 3));
    EXPECT_EQ(Owned(kDawnDew), dew - 1) << "a failure takes its material";
    EXPECT_EQ(ItemInven::Instance->GetMyItemCount(kDawnDew), dew - 1);
    EXPECT_EQ(Ui::Text("GraceUI/Label_Rate"), "40 %") << "shown again for the same step";

    ui.Tap("GraceUI/_gracePhaseUI/Btn_Back");
    EXPECT_TRUE(Ui::IsShown("GraceUI/Obj_MainUI"));
    EXPECT_FALSE(Ui::IsShown("GraceUI/_gracePhaseUI"));
}

TEST_F(GraceJourney, AStepWithoutMaterialSendsNoneAndShortGoldSendsNothing) {
    Open();
    ui.Tap("GraceUI/Toggles_GraceSlot[1]");
    game.RunFrames(2);
    OpenPanel();
    EXPECT_FALSE(Ui::IsShown("GraceUI/Label_MatName")) << "the tide's first chapter takes no material";
    ui.Tap("GraceUI/Btn_RateMax");
    std::vector<LevelUpRequest> sent = Attempt();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].groupID, kTide);
    // A UID of -1 stands for no material in the request.
    EXPECT_EQ(sent[0].materialItemUID, -1);
    EXPECT_EQ(TakeToast(), "The grace ascends to its next step.");
    game.RunSeconds(1.5);

    // One gold short of the price of the offer shown.
    ASSERT_TRUE(sandbox::Pay(*me, kGoldTID, me->info._gold - 999));
    game.RunFrames(2);
    ui.Tap("GraceUI/_gracePhaseUI/Btn_Back");
    game.RunFrames(2);
    OpenPanel();
    ui.Tap("GraceUI/Btn_RateMax");
    ASSERT_EQ(Ui::Text("GraceUI/Label_Cost"), "1,000");
    ui.Tap("GraceUI/Btn_Enchant");
    // The shortage is caught before the price popup, so the toast is the only answer and nothing
    // reaches the sandbox.
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal/Btn_TypeC_Confirm"));
    EXPECT_EQ(TakeToast(), "You lack the material or the gold for this ascent.");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GraceJourney, BrowsingComparesTheNextStepsOptions) {
    // The last step of chapter 3, so the next one, 1041, opens chapter 4. Slots count from zero:
    // slot 3 is chapter 4.
    me->grace[kDawn] = Step(kDawn, 3, 3);
    Open();
    OpenPanel();
    // Chapters 1 to 3 done, chapter 4 the one the next level-up opens, 5 to 10 locked.
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(Ui::IsShown(fmt::format("GraceUI/Toggles_Phase[{}]/Obj_Lock", slot)));
        EXPECT_TRUE(Ui::IsShown(fmt::format("GraceUI/Toggles_Phase[{}]/Objs_StepFx[2]", slot)));
    }
    EXPECT_FALSE(Ui::IsShown("GraceUI/Toggles_Phase[3]/Obj_Lock"));
    EXPECT_FALSE(Ui::IsShown("GraceUI/Toggles_Phase[3]/Objs_StepFx[0]"));
    EXPECT_TRUE(Ui::IsShown("GraceUI/Toggles_Phase[4]/Obj_Lock"));
    EXPECT_EQ(Panel().CurrentTab(), 3) << "the first slide selects the chapter that opens next";

    // The next step is in another chapter: plain values.
    ui.Tap("GraceUI/Obj_NextBtn");
    EXPECT_TRUE(Ui::IsShown("GraceUI/Obj_PhaseInfo"));
    EXPECT_EQ(Panel().Viewed().ID, Step(kDawn, 4, 1));
    EXPECT_TRUE(Ui::IsShown("GraceUI/Label_Preview"));
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_EnchantInfo"));
    EXPECT_FALSE(Ui::IsShown("GraceUI/Row_Option[0]/Obj_Arrow"));
    EXPECT_EQ(Ui::Text("GraceUI/Row_Option[2]/Label_Value"), "3");
    EXPECT_EQ(ui.LayoutFaults("Obj_PhaseInfo"), "");
    SavePictures("grace-compare");
    ui.Tap("GraceUI/Obj_PhaseInfo/Btn_Close");
    ui.Tap("GraceUI/Obj_PrevBtn");
    EXPECT_EQ(Panel().Viewed().ID, Step(kDawn, 3, 3));
    EXPECT_TRUE(Ui::IsShown("GraceUI/Obj_EnchantInfo"));
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_PrevBtn")) << "the current step";

    // Back one step in the same chapter: the values now and then, and an arrow between.
    me->grace[kDawn] = Step(kDawn, 3, 1);
    ui.Tap("GraceUI/_gracePhaseUI/Btn_Back");
    game.RunFrames(2);
    OpenPanel();
    ui.Tap("GraceUI/Obj_NextBtn");
    EXPECT_EQ(Panel().Viewed().ID, Step(kDawn, 3, 2));
    EXPECT_TRUE(Ui::IsShown("GraceUI/Row_Option[1]/Obj_Arrow"));
    // Health is 20 for each step past the first: chapter 3 step 1 is the seventh step, 6 * 20 =
    // 120, and the eighth gives 140.
    EXPECT_EQ(Ui::Text("GraceUI/Row_Option[1]/Label_Value"), "120");
    EXPECT_EQ(Ui::Text("GraceUI/Row_Option[1]/Label_NextValue"), "140");

    // The last step: nothing further to view or to try.
    me->grace[kDawn] = Step(kDawn, 10, 3);
    ui.Tap("GraceUI/Obj_PhaseInfo/Btn_Close");
    ui.Tap("GraceUI/_gracePhaseUI/Btn_Back");
    game.RunFrames(2);
    OpenPanel();
    EXPECT_EQ(Panel().CurrentTab(), 9);
    const Ref<SceneObject> enchant = SystemUtil::FindChild(&GraceUI::Instance->Object(), "Btn_Enchant");
    ASSERT_TRUE(enchant);
    EXPECT_FALSE(enchant->Get<Button>()->IsEnabled());
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_EnchantInfo"));
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_NextBtn"));
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_PhaseInfo"));
}

// The client's own table offers the dew alone at the second rate; the sandbox still takes either.
TEST_F(GraceJourney, AnOfferWithoutTheChosenAlternativeFallsBackToTheFirst) {
    // The table is replaced as a whole, so the test edits a copy and installs it before the window
    // opens.
    std::vector<GracePercentTableData> offers(GracePercentTable::TableList().begin(),
                                              GracePercentTable::TableList().end());
    const auto second = std::ranges::find_if(
        offers, [](const GracePercentTableData& row) { return row.IsAt(kDawn, 1, 1) && row.Rate == 600; });
    ASSERT_NE(second, offers.end());
    // Only the first alternative remains; -1 marks an empty place. The iterator is used before the
    // list is moved away in the next statement.
    second->MaterialItemID = {kDawnDew, -1, -1};
    GracePercentTable::SetDataList(std::move(offers));
    Open();
    OpenPanel();
    ui.Tap("GraceUI/Btn_ReplaceMat");
    ui.Tap("Res_ItemSubstituteSlot#1");
    ui.Tap("PopupItemSubstituteList/Btn_Confirm");
    ASSERT_EQ(Plain("GraceUI/Label_MatName"), "Sunstone");
    ui.Tap("GraceUI/Obj_Rate_Plus");
    ASSERT_EQ(Ui::Text("GraceUI/Label_Rate"), "60 %");
    EXPECT_EQ(Plain("GraceUI/Label_MatName"), "Dawn Dew") << "the offer has no second alternative";
    EXPECT_EQ(Plain("GraceUI/Label_MatCount"), "30 / 1");
    ui.Tap("GraceUI/Btn_ReplaceMat");
    EXPECT_FALSE(Ui::IsShown("PopupItemSubstituteList")) << "one alternative leaves nothing to choose";

    // The roll is set to miss: the dew is spent, and a reply of none left takes it from the bag.
    uint64_t seed = 1;
    while (RandomSource(seed).Range(0, 1000) < 600) ++seed;
    nextRolls = RandomSource(seed);
    // Kept from before the attempt, since the forged reply and the bag lookup below both need the
    // UID of the same stack.
    const int64_t dew = FirstUID(kDawnDew);
    std::vector<LevelUpRequest> sent = Attempt();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].materialItemUID, dew);
    EXPECT_EQ(sent[0].rate, 600);
    EXPECT_EQ(Owned(kDawnDew), 29);
    TakeToast();
    game.RunSeconds(1.5);
    // Called directly with a count of zero, although the sandbox still holds 29. Only the client's
    // bag loses the item, which the next checks read.
    GraceUI::Instance->Recv_S2C_Grace_LevelUp(kGrace_LevelUp_Result_Fail, dew, 0, {kDawn, Step(kDawn, 1, 1)});
    EXPECT_EQ(ItemInven::Instance->GetItemInfoFromUID(dew), nullptr);
    // The trailing space is part of the expected text; Plain strips only the markup.
    EXPECT_EQ(Plain("GraceUI/Label_MatCount"), "0 / 1 ") << "red, as the offer shows a missing material";
    EXPECT_FALSE(Panel().CanEnchant());
}

// What the sandbox never sends: longer lists, unknown steps and results.
TEST_F(GraceJourney, UnknownStepsAndResultsChangeNothing) {
    Open();
    GraceUI& window = *GraceUI::Instance;
    // One valid entry, one step ID that isn't in the table and one group that isn't. The valid one
    // must still be applied. Its label reads "Step 1" as before, so the sprite's change to chapter
    // 2 is what proves it.
    window.Recv_S2C_GraceInfoList({{kDawn, Step(kDawn, 2, 1)}, {kTide, 424242}, {9, Step(kDawn, 3, 1)}});
    EXPECT_EQ(Ui::Text("GraceUI/Toggles_GraceSlot[0]/Label_Chapter"), "Step 1");
    EXPECT_EQ(SpriteOf("GraceUI/Toggles_GraceSlot[0]/Sprite_GracePhase"), "Img_Grace_Phase02");
    EXPECT_EQ(Ui::Text("GraceUI/Toggles_GraceSlot[1]/Label_Chapter"), "Step 1") << "an unknown step leaves the slot";
    ui.Tap("GraceUI/Toggles_GraceSlot[1]");
    game.RunFrames(2);
    // Sent again because choosing the slot made the client ask for the list, and the sandbox's
    // real answer in those two frames put a known step back.
    window.Recv_S2C_GraceInfoList({{kDawn, Step(kDawn, 2, 1)}, {kTide, 424242}});
    ui.Tap("GraceUI/Toggles_GraceSlot[1]");
    EXPECT_FALSE(Ui::IsShown("GraceUI/Obj_Popup_Effect"));
    ui.Tap("GraceUI/Btn_LevelUp");
    EXPECT_FALSE(Ui::IsShown("GraceUI/_gracePhaseUI")) << "nothing to level up from";

    const int64_t dew = ItemInven::Instance->GetMyItemCount(kDawnDew);
    // An unheld item UID, then a result number outside the known ones. Both replies name chapter 5
    // of the tide, yet neither may set a current step, show a toast or touch the bag.
    window.Recv_S2C_Grace_LevelUp(kGrace_LevelUp_Result_NotFoundRate, 777'777, 0, {kTide, Step(kTide, 5, 1)});
    window.Recv_S2C_Grace_LevelUp(99, -1, 0, {kTide, Step(kTide, 5, 1)});
    EXPECT_EQ(TakeToast(), "") << "no text for these results";
    EXPECT_EQ(ItemInven::Instance->GetMyItemCount(kDawnDew), dew);
    EXPECT_EQ(window.CurrentStep(), nullptr);
}

}  // namespace
}  // namespace vosk::test
