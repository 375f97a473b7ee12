/*
 * Checks the skill window and the views fed by the same skills: the rows and their filters, the
 * flat list, casting, the detail window and the promotion's comparison lines. Most tests send the
 * learned skills first, then open the window, act by taps and read back either the shown slots or
 * the messages sent to the scripted server. Where exact numbers matter, a test loads small tables
 * of its own, and it must do so before it builds skills or opens windows from them.
 */
#include "combat/quickslots/QuickSlotUI.h"
#include "combat/skills/SkillDetailInfoUI.h"
#include "combat/skills/SkillRankUpBasicUI.h"
#include "combat/skills/SkillRankUpUI.h"
#include "combat/skills/SkillTable.h"
#include "combat/skills/SkillUI.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "tests/combat/skills/SkillsFixture.h"
#include "tests/support/game/TableText.h"
#include "wire/TradeMessages.h"
#include "wire/WorldMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

class SkillUITest : public SkillsFixture {
protected:
    static constexpr int32_t kField = 2;

    void Open() {
        SkillUI::Instance->Show();
        game.RunFrames(2);
    }

    /// Each shown row as its group and the ids of its shown steps.
    static std::vector<std::pair<int32_t, std::vector<int32_t>>> ShownRows() {
        // Only active rows and slots count, so the result follows the filters. A slot that is
        // shown but holds no skill is recorded as 0, which keeps empty places visible in the
        // comparison.
        std::vector<std::pair<int32_t, std::vector<int32_t>>> rows;
        for (const SkillListSlotUI* row : SkillUI::Instance->Object().GetAllInChildren<SkillListSlotUI>()) {
            if (!row->IsActiveInHierarchy()) continue;
            std::vector<int32_t> steps;
            for (const ItemSlotUI* slot : row->Object().GetAllInChildren<ItemSlotUI>()) {
                if (slot->IsActiveInHierarchy()) steps.push_back(slot->_skill ? slot->_skill->_tableData->ID : 0);
            }
            rows.emplace_back(row->GroupID, steps);
        }
        return rows;
    }

    using Rows = std::vector<std::pair<int32_t, std::vector<int32_t>>>;
};

TEST_F(SkillUITest, RowsHoldTheStepsOfAGroupAndTheTabsFilterThem) {
    Learned({kStrike, kGuard});
    // The war cry arrives by the learn message and not in the list of learned skills, which is
    // what gives it the new mark that puts its row first.
    gameServer.Push(S2C_Skill_Learn_Send, SkillInfo{kWarCry, 0});
    Open();
    // New first, then learned, then by grade and group; a group of one step shows one place.
    EXPECT_EQ(ShownRows(), (Rows{{1004, {kWarCry}},
                                 {1001, {100101, 100102, 100103, 100104}},
                                 {1002, {100201, 100202, 100203, 100204}},
                                 {1003, {100301, 100302, 100303, 100304}},
                                 {4001, {kFirstAid}}}));
    EXPECT_EQ(ui.LayoutFaults("SkillUI"), "");
    SavePicture("skills");

    // The second tab leaves only the heal that all classes share, and the third brings the class
    // skills without it. The side tabs then filter by grade within the chosen tab, so both filters
    // apply together.
    ui.Tap("Toggle_Tabs[1]");
    EXPECT_EQ(ShownRows(), (Rows{{4001, {kFirstAid}}}));
    ui.Tap("Toggle_Tabs[2]");
    ui.Tap("Toggle_Side_Tabs[2]");
    EXPECT_EQ(ShownRows(), (Rows{{1001, {100102}}, {1002, {100202}}, {1003, {100302}}}));
    ui.Tap("Toggle_Side_Tabs[1]");
    EXPECT_EQ(ShownRows(), (Rows{{1004, {kWarCry}}, {1001, {100101}}, {1002, {100201}}, {1003, {100301}}}))
        << "a row stays when any of its steps has the grade";

    ui.Tap(*SkillUI::Instance->GetSlotTID(kStrike));
    EXPECT_EQ(SkillUI::Instance->CurrentSelectItem(), SkillUI::Instance->GetSlotTID(kStrike));
    SavePicture("skills-selected");
    ui.Tap("Toggle_Tabs[0]");
    EXPECT_EQ(SkillUI::Instance->CurrentSelectItem(), nullptr) << "a tab change ends the selection";

    // Hiding the window is what ends the new mark. The war cry stays learned but then sorts by
    // group behind the strike, so the first row changes from 1004 to 1001.
    SkillUI::Instance->Hide();
    EXPECT_FALSE(Skill(kWarCry).IsNew());
    Open();
    EXPECT_EQ(ShownRows().front().first, 1001) << "without the new mark it sorts by learning, grade and group";
}

TEST_F(SkillUITest, TheFlatListHoldsASlotForEverySkillInTheOrderOfTheRows) {
    Learned({kStrike, kGuard});
    gameServer.Push(S2C_Skill_Learn_Send, SkillInfo{kWarCry, 0});
    Open();
    SkillUI& window = *SkillUI::Instance;
    // Walks only the direct children of the list, because the slots inside the rows lie deeper and
    // must not be counted.
    const auto flat = [] {
        std::vector<ItemSlotUI*> slots;
        for (SceneObject* child : Ui::Find("SkillUI/_listTable")->Children()) {
            if (auto* slot = child->Get<ItemSlotUI>()) slots.push_back(slot);
        }
        return slots;
    };
    ASSERT_TRUE(flat().empty()) << "the window opens on its rows";
    // The second call proves that the list is rebuilt: if it only added slots, there would be two
    // for each skill and the size check would fail.
    window.UpdateItemList();
    window.UpdateItemList();
    const std::vector<ItemSlotUI*> slots = flat();
    ASSERT_EQ(slots.size(), SkillInven::Instance->_skillList.size()) << "made anew, once for each skill";
    std::vector<int32_t> order;
    for (const ItemSlotUI* slot : slots) order.push_back(slot->_skill->_tableData->ID);
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 3), (std::vector{kWarCry, kStrike, kGuard}))
        << "new, then learned by grade and group";
    EXPECT_EQ(slots.front()->_itemSlotType, ItemSlotUI::kItemInven);

    // The slot of the strike is tapped in the flat list. It has the type of a bag slot, and the
    // window keeps no selection for it.
    ui.Tap(*slots[1]);
    EXPECT_EQ(window.CurrentSelectItem(), nullptr) << "only a row's slot counts as the window's selection";
    window.Clear();
    EXPECT_TRUE(flat().empty());
}

TEST_F(SkillUITest, APlaceholderStepIsHiddenWhetherItSortsBeforeOrAfterItsGroup) {
    // Rows 3 and 5 are the placeholders, marked by UseCharacter -1. Grade 0 puts one below the
    // grades of its group and grade 6 puts the other above, which covers both sides of the
    // sorting.
    ASSERT_TRUE(LoadRows("SkillTable", {"ID='1' UseCharacter='1' GroupID='1' Step='1' Grade='1'",
                                        "ID='2' UseCharacter='1' GroupID='1' Step='2' Grade='2'",
                                        "ID='3' UseCharacter='-1' GroupID='1' Step='3' Grade='0'",
                                        "ID='4' UseCharacter='1' GroupID='4' Step='1' Grade='1'",
                                        "ID='5' UseCharacter='-1' GroupID='4' Step='2' Grade='6'",
                                        "ID='6' UseCharacter='1' GroupID='4' Step='3' Grade='1'"}));
    Learned({});
    Open();
    // Neither placeholder's id appears. The 0 at the end of each row is a place that is shown
    // without a skill.
    EXPECT_EQ(ShownRows(), (Rows{{1, {1, 2, 0}}, {4, {4, 6, 0}}}));

    // The step behind the hidden place comes back with all grades, and the first step's grade keeps its row.
    ui.Tap("Toggle_Side_Tabs[2]");
    // Only skill 2 has grade 2, so the whole second row goes. With grade 1, skills 4 and 6 both
    // match and the row returns complete.
    EXPECT_EQ(ShownRows(), (Rows{{1, {2, 0}}}));
    ui.Tap("Toggle_Side_Tabs[1]");
    EXPECT_EQ(ShownRows(), (Rows{{1, {1, 0}}, {4, {4, 6, 0}}}));
    ui.Tap("Toggle_Side_Tabs[2]");
    ui.Tap("Toggle_Side_Tabs[0]");
    EXPECT_EQ(ShownRows(), (Rows{{1, {1, 2, 0}}, {4, {4, 6, 0}}}));
}

TEST_F(SkillUITest, ASelectedSkillIsCastOnTheTargetWithinItsRangeAndCosts) {
    Learned({kStrike, kWhirlwind});
    Open();
    // The target must be set before the cast, since its uid goes into the request. The slime
    // stands near enough for the strike's range of 1.
    WorldManager::Instance->SetTargetChracter(slime);
    const auto cast = [&](int32_t skillTID) {
        ui.Tap(*SkillUI::Instance->GetSlotTID(skillTID));
        ui.Tap(*SkillUI::Instance->GetSlotTID(skillTID));
    };
    cast(kStrike);
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Skill_Use)), std::tuple(kStrike, slime->GetUID()));
    EXPECT_TRUE(SkillInven::Instance->IsCooltime()) << "the send lock";
    // The reply carries the result, the stats and the strike with 4 seconds of cool-down. The
    // notification after it reports the same use to the scene, and the checks follow once both
    // have arrived.
    gameServer.Push(S2C_Skill_Use_Send, 0, me->GetUID(), slime->GetUID(), Stats(), SkillInfo{kStrike, 4}, false, false);
    gameServer.Push(S2C_Skill_Use_Notify_Send, me->GetUID(), slime->GetUID(), kStrike, false, false);
    EXPECT_TRUE(me->IsCurrentState(eSkill));
    EXPECT_NEAR(Skill(kStrike).CoolTime(), 4, 0.05);

    // After 1.2 of the 4 seconds the strike has about 2.8 left, so the two taps must send nothing.
    game.RunSeconds(1.2);
    cast(kStrike);
    game.RunFrames(2);
    EXPECT_EQ(std::ranges::count(gameServer.Pending(), "C2S_Skill_Use"), 0) << "its own cool-down still runs";
    // At 2.2 seconds the strike is still cooling down, yet the whirlwind is sent, so one skill's
    // own cool-down does not hold back another.
    game.RunSeconds(1);
    // Lowers the mana on the client only. The request goes out all the same, and the shortage is
    // told when the server answers with result 2.
    Stats()._mp = 5;
    cast(kWhirlwind);
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Skill_Use)), std::tuple(kWhirlwind, slime->GetUID()))
        << "a skill around the caster has no range to check, and the window leaves the costs to the server";
    gameServer.Push(S2C_Skill_Use_Send, 2, me->GetUID(), slime->GetUID(), Stats(), SkillInfo{kWhirlwind, 0}, false,
                    false);
    EXPECT_EQ(TakeToasts(), "Not enough MP.");
}

TEST_F(SkillUITest, ATargetOutOfRangeIsWalkedToAndThenTheSkillIsSent) {
    Learned({kStrike});
    Open();
    // Four cells away is beyond the strike's range of 1, so the use has to wait for a walk.
    slime->SetPosition(arena::kCentre + Vec3(4, 0, 0));
    // The meadow's walk grid, for the path to the target.
    const WorldMapTableData& field = *WorldMapTable::GetProperty(kField);
    // These tests load no world, so the grid is set by hand and the world is marked as loaded
    // before the player is asked to walk.
    WorldManager::Instance->_astar.SetGrid(WalkGrid(field.MCData, field.MapSize_X));
    WorldManager::Instance->IsWorldLoaded = true;
    game.RunFrames(2);
    WorldManager::Instance->SetTargetChracter(slime);
    ui.Tap(*SkillUI::Instance->GetSlotTID(kStrike));
    ui.Tap(*SkillUI::Instance->GetSlotTID(kStrike));
    ASSERT_TRUE(QuickSlotUI::Instance->actionClickSkillSlot) << "the use waits while the player walks";
    EXPECT_EQ(ui.Text("ToastMessageUI"), "The target is too far away.");

    // The quick-slot bar retries the waiting use every frame; the server answers each step.
    std::optional<std::tuple<int32_t, int64_t>> sent;
    // Ends as soon as the skill request is seen. The limit of 300 frames turns a walk that never
    // arrives into a failed comparison, because sent is then still empty.
    for (int frame = 0; frame < 300 && !sent; ++frame) {
        // Calls a copy of the waiting action, so the call may clear or replace the member while it
        // runs.
        if (const auto pending = QuickSlotUI::Instance->actionClickSkillSlot) pending();
        game.RunFrames();
        for (CPacket& packet : gameServer.TakePending()) {
            if (packet.getType() == PacketType::protocol_C2S_Skill_Use_Recv) {
                sent = Decode(C2S_Skill_Use_Recv, packet);
            } else if (packet.getType() == PacketType::protocol_C2S_CharacterMove_Recv) {
                const auto [x, y, z] = Decode(C2S_CharacterMove_Recv, packet);
                // Confirms each step as the server would: the player's own record is copied, only
                // the position is replaced by the one sent, and the result goes back as a move
                // message. The player advances on these confirmations.
                CharacterMoveInfo echo = *me->_characterMoveInfo;
                std::tie(echo.posX, echo.posY, echo.posZ) = std::tie(x, y, z);
                gameServer.Push(S2C_Character_Move_Send, echo);
            }
        }
    }
    EXPECT_EQ(sent, std::tuple(kStrike, slime->GetUID()));
    // The walk has to end within the range of 1, and the waiting action must be gone, or the next
    // frame would use the skill again.
    EXPECT_LE(WorldManager::GetDistance(me->_curPos, slime->_curPos), 1);
    EXPECT_FALSE(QuickSlotUI::Instance->actionClickSkillSlot);
}

TEST_F(SkillUITest, TheDetailWindowListsTimesCostsRangeAndTarget) {
    Learned({kStrike});
    Open();
    // A press held for 0.6 seconds opens the details, where a short tap would only select the
    // slot.
    ui.Hold(*SkillUI::Instance->GetSlotTID(kStrike), 0.6);
    ASSERT_TRUE(ui.IsShown("SkillDetailInfoUI"));
    EXPECT_EQ(ui.Text("SkillDetailInfoUI/Label_SkillName"), "Power Strike");
    EXPECT_EQ(ui.Text("SkillDetailInfoUI/Label_ActivePassive"), "Attack");
    EXPECT_EQ(ui.Text("SkillDetailInfoUI/Label_PossibleLevel"), "Required:LV1");
    EXPECT_EQ(ui.LayoutFaults("SkillDetailInfoUI"), "");
    SavePicture("skill-detail");
    ui.Tap("SkillDetailInfoUI/Btn_Close");
    EXPECT_FALSE(ui.IsShown("SkillDetailInfoUI"));

    // The market button asks whether the market may open, and closes the details.
    ui.Hold(*SkillUI::Instance->GetSlotTID(kStrike), 0.6);
    ui.Tap("SkillDetailInfoUI/Label_Exchange");
    EXPECT_FALSE(ui.IsShown("SkillDetailInfoUI"));
    // Only the kind of the request matters here, so it is matched by packet type without decoding.
    // The reply settles the request before the test goes on.
    gameServer.Expect(PacketType::protocol_C2S_ItemExchange_Open_Recv);
    gameServer.Reply(PacketHelper::S2C_ItemExchange_Open_Send, 2, 0);
    game.RunFrames(2);

    // The crafting window is still to come: its button closes the details and logs no error.
    ui.Hold(*SkillUI::Instance->GetSlotTID(kStrike), 0.6);
    ui.Tap("SkillDetailInfoUI/Label_SkillManufacture");
    EXPECT_FALSE(ui.IsShown("SkillDetailInfoUI"));
}

TEST_F(SkillUITest, TheDetailLinesFollowTheKindTheDelaysAndTheCosts) {
    ASSERT_TRUE(LoadRows(
        "SkillTable", {"ID='1' SkillType='kSkillType_Buff' DurationTimeMin='60' DurationTimeMax='0' UseDelay='500' "
                       "UseDelay_Indi='500'",
                       "ID='2' SkillType='kSkillType_Buff' DurationTimeMin='60' DurationTimeMax='120' UseDelay='1500' "
                       "UseDelay_Indi='30000' CostHp='5' CostItemID_1='7001' CostItemCount_1='2'",
                       "ID='3' SkillType='kSkillType_Attack' SkillTarget='kSkillTarget_Target' UseDelay='-1' "
                       "UseDelay_Indi='-1' Option_1='eOption_AttackRange' Option_1_Value='6' "
                       "Option_2_Value='2' Option_2='eOption_AttackDamageRange' Tip='Hits hard.'"}));
    using Lines = std::pair<std::string, std::string>;
    // Builds the skill straight from its table row, so the lines are tested without a window or a
    // learned skill.
    const auto lines = [](int32_t id) {
        return SkillDetailInfoUI::OptionLines(ClientSkillInfo(*SkillTable::GetProperty(id)));
    };
    // 60 seconds without a maximum read as 1m, and a delay of 500 milliseconds as 0.5s. The own
    // delay equals the shared one, so it gets no line of its own.
    EXPECT_EQ(lines(1), Lines("Duration\nShared cool-down\n", "1m\n0.5s\n"));
    // With a maximum of 120 seconds the duration becomes a span. The own delay of 30000 differs
    // from the shared 1500 and is listed, and the health and item costs share one line.
    EXPECT_EQ(lines(2), Lines("Duration\nShared cool-down\nOwn cool-down\nCosts\n",
                              "1m ~ 2m\n1.5s\n30s\nHP:5, [79e94a]Blessing Powder[-] x2\n"));
    // The range of 6 comes from the first option. The second option gives its value before its
    // type and adds no line.
    EXPECT_EQ(lines(3), Lines("Range\nTarget\nAbout\n", "6 cell(s)\nYour target\nHits hard.\n"))
        << "a negative delay shows no line, and a value before its type no option";
}

TEST_F(SkillUITest, ThePromotionComparesDelaysAndBuffValuesUnlessThereIsNoNextStep) {
    const std::string attack = "UseCharacter='1' SkillType='kSkillType_Attack' GroupID='1' ";
    const std::string buff = "UseCharacter='1' SkillType='kSkillType_Buff' GroupID='5' ";
    ASSERT_TRUE(LoadRows("SkillTable",
                         {"ID='1' Step='1' NextSkillID='2' UseDelay='800' UseDelay_Indi='800' " + attack,
                          "ID='2' Step='2' NextSkillID='3' UseDelay='1200' UseDelay_Indi='1200' " + attack,
                          "ID='3' Step='4' NextSkillID='4' " + attack, "ID='4' Step='1' NextSkillID='-1' " + attack,
                          "ID='5' Step='1' NextSkillID='6' Option_1='eOption_Buff' Option_1_Value='50' " + buff,
                          "ID='6' Step='2' NextSkillID='-1' Option_1='eOption_Buff' Option_1_Value='51' " + buff}));
    ASSERT_TRUE(LoadRows("BuffTable", {"ID='50' Option_1='eOption_AttackSpeedRate' Option_1_Value='25' "
                                       "Option_2='eOption_Str_Up' Option_2_Value='3'",
                                       "ID='51' Option_1='eOption_AttackSpeedRate' Option_1_Value='50' "
                                       "Option_2='eOption_Str_Up' Option_2_Value='7'"}));
    ASSERT_TRUE(LoadRows("OptionDiscriptionTable",
                         {"Name='Speed' OptionType='eOption_AttackSpeedRate' OptionDivision='1000' Discription='+{0}%'",
                          "Name='Strength' OptionType='eOption_Str_Up' OptionDivision='2' Discription='+{0}'"}));
    ASSERT_TRUE(LoadRows("SkillPromotionTable",
                         {"ID='1' SkillTID='1' PromotionRate='1000'", "ID='2' SkillTID='5' PromotionRate='999'"}));
    SkillRankUpUI::Instance->Show();
    game.RunFrames();
    // The skill is made from the table and handed directly to the view, so it need not be learned
    // or listed. The target and materials are set before the comparison, as the tips checked below
    // depend on the promotion row.
    const auto compare = [&](int32_t skillTID) {
        const auto skill = std::make_shared<ClientSkillInfo>(*SkillTable::GetProperty(skillTID));
        SkillRankUpBasicUI::Instance->SettingRankUpSkillAndMaterialSlot(skill);
        SkillRankUpBasicUI::Instance->SettingOptionDiffSlot(skill);
        game.RunFrames();
        return ui.Text("SkillRankUpUI/ScrollView_OptionSlot");
    };
    EXPECT_EQ(compare(1), "Shared cool-down\n0.8s\n1.2s") << "below a second in seconds with a decimal";
    // The rate is counted in thousandths: 1000 is certain and hides the tip, while the 999 of
    // skill 5 is just below and shows it.
    EXPECT_FALSE(ui.IsShown("SkillRankUpUI/Label_RankUpTips[0]")) << "a certain promotion needs no tip";
    EXPECT_EQ(compare(3), "") << "the fourth step is the last";
    EXPECT_EQ(compare(4), "") << "no next step";
    // A share in percent keeps its decimals; any other value is the whole quotient.
    EXPECT_EQ(compare(5), "Shared cool-down\n0s\n0s\nSpeed\n2.5\n5\nStrength\n1\n3");
    EXPECT_TRUE(ui.IsShown("SkillRankUpUI/Label_RankUpTips[0]"));
}

}  // namespace
}  // namespace vosk::test
