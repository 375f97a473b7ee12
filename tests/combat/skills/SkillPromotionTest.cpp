/*
 * Drives the promotion window by taps against a scripted game server and checks what it shows,
 * what it sends and how it takes each answer. The fixture opens the window with the strike's
 * second step learned and a bag that holds one material and a substitute for another. A promotion
 * runs in a fixed order: choose a step, press start, answer the bag request, then receive the
 * enchant request and reply to it. The scripted server answers nothing by itself, so a test must
 * supply each reply before it checks the result.
 */
#include "combat/skills/SkillRankUpBasicUI.h"
#include "combat/skills/SkillRankUpOptionSlotUI.h"
#include "combat/skills/SkillRankUpUI.h"
#include "combat/skills/SkillUI.h"
#include "items/search/PopupItemSubstituteList.h"
#include "items/slot/ItemSlotUI.h"
#include "tests/combat/skills/SkillsFixture.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "wire/ItemMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

class SkillPromotionTest : public SkillsFixture {
protected:
    static constexpr int32_t kPowder = 7001, kCrystal = 7002, kSoulGem = 7003;

    /// Learns the second step of the strike, fills the bag and opens the promotion from the skill window.
    void SetUp() override {
        // The skills and the bag must arrive before the window opens, because the promotion view
        // is built from what the client holds at that moment.
        SkillsFixture::SetUp();
        Learned({kStrike2});
        gameServer.Push(S2C_ItemInven_Send, std::vector<ItemInfo>{Stack(1, kPowder, 6), Stack(2, kSoulGem, 1)});
        SkillUI::Instance->Show();
        game.RunFrames();
        ui.Tap("SkillUI/Btn_SkillRankUp");
        game.RunFrames(2);
    }

    // The uid doubles as the bag slot, so stacks in one list need different uids: Stack(2,
    // kSoulGem, 1) is one gem with uid 2 in slot 2. An _equipSlot of -1 marks it as not worn.
    static ItemInfo Stack(int64_t uid, int32_t tableID, int64_t count) {
        return {._uid = uid, ._tableID = tableID, ._itemCount = count, ._equipSlot = -1, ._slot = uid};
    }

    /// The step's slot in the promotion's list.
    static ItemSlotUI& Row(int32_t skillTID) {
        // The view also holds material slots and the target slot. The slot type rules out the
        // former, and the object's name rules out the target, which can show the same skill as a
        // row of the list.
        for (ItemSlotUI* slot : View().Object().GetAllInChildren<ItemSlotUI>()) {
            if (slot->_skill && slot->_skill->_tableData->ID == skillTID &&
                slot->_itemSlotType == ItemSlotUI::kSkillRankupSkill && slot->Object().Name() != "Obj_RankUpTargetSlot")
                return *slot;
        }
        throw std::runtime_error("no such step in the list");
    }
    // The first tap selects the row and the second takes the step as the target. The row is looked
    // up again for the second tap, and a step that is not listed ends the test with the exception
    // from Row.
    void Choose(int32_t skillTID) {
        ui.Tap(Row(skillTID));
        ui.Tap(Row(skillTID));
    }
    static SkillRankUpBasicUI& View() { return *SkillRankUpBasicUI::Instance; }
    static std::string Material(int index) { return fmt::format("SkillRankUpUI/Obj_MaterialSlot[{}]", index); }
    /// The promotion asks for the bag first, and waits for it.
    void TakeBagRequest() {
        // Call this after each press of start and before expecting C2S_Skill_Enchant. The reply
        // repeats the bag from SetUp, so the counts on show stay as they were.
        gameServer.Expect(VOSK_MESSAGE(C2S_ItemInven));
        gameServer.Reply(S2C_ItemInven_Send, std::vector<ItemInfo>{Stack(1, kPowder, 6), Stack(2, kSoulGem, 1)});
    }
    static bool CanStart() { return Ui::Find("SkillRankUpUI/Button_RankupStart")->Get<Button>()->IsEnabled(); }
};

TEST_F(SkillPromotionTest, AChosenStepShowsItsMaterialsCostAndChanges) {
    ASSERT_TRUE(ui.IsShown("SkillRankUpUI"));
    EXPECT_FALSE(ui.IsShown("SkillUI"));
    // Three refusals, each told by a toast: a step below the learned one, a skill with a single
    // step, and 100202, whose first step 100201 is not learned.
    Choose(kStrike);
    EXPECT_EQ(TakeToasts(), "You have already learned a higher rank of this skill.");
    Choose(kFirstAid);
    EXPECT_EQ(TakeToasts(), "This skill is already at its highest rank.");
    Choose(100202);
    EXPECT_EQ(TakeToasts(), "Learn the previous rank first.");

    // The bag holds 6 powders and no crystal, so the first material reads 6/6 and the second 0/1.
    // That one gap is enough to keep the start button disabled.
    Choose(kStrike2);
    EXPECT_EQ(ui.Text(Material(0) + "/Label_Count"), "6/6");
    EXPECT_EQ(ui.Text(Material(1) + "/Label_Count"), "0/1");
    // The label's own text still has its colour markup, which ui.Text leaves out, so the red can
    // only be checked on the Label itself.
    EXPECT_EQ(Ui::Find(Material(1) + "/Label_Count")->Get<Label>()->Text(), "[FF4545]0[-]/1") << "in red";
    EXPECT_TRUE(ui.IsShown(Material(1) + "/Sprite_Replace")) << "it has a substitute";
    EXPECT_FALSE(ui.IsShown(Material(2) + "/Sprite_Icon"));
    EXPECT_FALSE(CanStart());
    EXPECT_EQ(ui.Text("SkillRankUpUI/SL_Btn_Percell_Cost"), "800");
    EXPECT_TRUE(ui.IsShown("SkillRankUpUI/Label_RankUpTips[0]")) << "a rate below certainty";
    EXPECT_TRUE(ui.IsShown("SkillRankUpUI/Button_FailedReturnWindow"));
    // Each comparison is a name, the value now and the value after the promotion. Only the mana
    // cost differs here, from 8 to 10, and lines without a change are listed too.
    EXPECT_EQ(ui.Text("SkillRankUpUI/ScrollView_OptionSlot"),
              "Shared cool-down\n1s\n1s\nOwn cool-down\n4s\n4s\nMP cost\n8\n10\nRange\n1\n1");
    EXPECT_EQ(ui.LayoutFaults("SkillRankUpUI"), "");
    SavePicture("skill-promotion");

    ui.Tap("SkillRankUpUI/Button_FailedReturnWindow");
    EXPECT_EQ(ui.Text("popupSkillRankupfailedwindowui/ScrollView_List"), "Blessing Powder\nx2\nSoul Gem\nx1")
        << "each entry shows its first id";
    EXPECT_EQ(ui.LayoutFaults("popupSkillRankupfailedwindowui"), "");
    SavePicture("skill-promotion-refund");
    ui.Tap("popupSkillRankupfailedwindowui/Btn_Close");

    ui.Tap("SkillRankUpUI/Toggle_Tab[1]");
    EXPECT_TRUE(ui.IsShown("SkillRankUpUI/skillrankupspecialui"));
    EXPECT_FALSE(ui.IsShown("SkillRankUpUI/skillrankupbasicui"));
    EXPECT_EQ(ui.LayoutFaults("SkillRankUpUI"), "");
    SavePicture("skill-promotion-special");
    // Coming back to the first tab drops the chosen target, so the step has to be chosen again
    // before the comparison lines can be tested.
    ui.Tap("SkillRankUpUI/Toggle_Tab[0]");
    EXPECT_FALSE(ui.IsShown("SkillRankUpUI/Obj_RankUpTargetSlot/Sprite_Icon")) << "the normal view starts afresh";
    Choose(kStrike2);

    // The layout's own operations: a comparison line emptied, the list of skills taken away.
    SkillRankUpOptionSlotUI* line = nullptr;
    // Takes the first active line. Inactive ones are passed over, since they show no text that
    // clearing could remove.
    for (SkillRankUpOptionSlotUI* each : View().Object().GetAllInChildren<SkillRankUpOptionSlotUI>()) {
        if (each->IsActiveInHierarchy()) line = line ? line : each;
    }
    ASSERT_TRUE(line);
    line->SetClear();
    EXPECT_EQ(ui.Text(*line), "");
    EXPECT_NE(ui.Text("SkillRankUpUI/ScrollView_OptionSlot"), "") << "the other lines stay";

    ui.Tap("SkillRankUpUI/Obj_RankUpTargetSlot");
    EXPECT_FALSE(ui.IsShown(Material(0) + "/Sprite_Icon")) << "a tap on the target lets it go";
    EXPECT_EQ(ui.Text("SkillRankUpUI/ScrollView_OptionSlot"), "");

    View().CloseSkillTab();
    EXPECT_THROW(Row(kStrike2), std::runtime_error);
    EXPECT_TRUE(View().Object().GetAllInChildren<SkillListSlotUI>().empty());
}

TEST_F(SkillPromotionTest, ASubstituteIsSentByItsPlaceAndTheAnswerPromotesTheSkill) {
    // Only the Soul Gem is in the bag, so start stays disabled until the gem replaces the crystal
    // in the second material slot.
    Choose(kStrike2);
    ui.Tap(Material(1));
    ASSERT_TRUE(ui.IsShown("PopupItemSubstituteList"));
    ui.TapText("Soul Gem");
    ui.Tap("PopupItemSubstituteList/Btn_Confirm");
    EXPECT_EQ(ui.Text(Material(1) + "/Label_Count"), "1/1");
    ASSERT_TRUE(CanStart());

    ui.Tap("SkillRankUpUI/Button_RankupStart");
    EXPECT_FALSE(CanStart()) << "until the answer";
    TakeBagRequest();
    // One byte for each of the three material slots gives the place of the chosen template among
    // that material's alternatives. The 1 in the middle is the Soul Gem, second after the crystal,
    // and the last slot has no material and sends 0.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Skill_Enchant)), std::tuple(kStrike2, std::vector<uint8_t>{0, 1, 0}));

    // The arguments are the result, the skill that was tried and the skill gained. Result 1 is a
    // failed attempt, and -1 stands where no new skill was gained.
    gameServer.Reply(S2C_Skill_Enchant_Send, 1, kStrike2, -1);
    EXPECT_EQ(ui.Text(Material(0) + "/Label_Count"), "6/6") << "a failure keeps the target and counts again";
    EXPECT_TRUE(CanStart());
    // The failure is told behind a veil: one tap reveals it, the next closes it.
    ASSERT_TRUE(ui.IsShown("ItemEnchantResultUI/Obj_Veil"));
    ui.TapAt({20, 20});
    game.RunFrames(2);
    EXPECT_EQ(ui.Text("ItemEnchantResultUI/Label_FailResult"), "The promotion failed.");
    ui.TapAt({20, 20});
    game.RunFrames(2);
    EXPECT_FALSE(ui.IsShown("ItemEnchantResultUI"));

    ui.Tap("SkillRankUpUI/Button_RankupStart");
    TakeBagRequest();
    gameServer.Expect(VOSK_MESSAGE(C2S_Skill_Enchant));
    // Unlike the failure above, this refusal leaves the start button disabled, which the check for
    // a silent button further down relies on.
    gameServer.Reply(S2C_Skill_Enchant_Send, 3, kStrike2, -1);
    EXPECT_EQ(TakeToasts(), "You do not have enough materials.");
    EXPECT_FALSE(CanStart());

    // These answers are pushed without a request before them, which is enough to check the text
    // for each result code.
    for (const auto& [result, text] : {std::pair{2, "A locked item cannot be used as a material."},
                                       {4, "This skill is already at its highest rank."},
                                       {5, "You do not have enough gold."},
                                       {6, "This promotion cannot be made."}}) {
        gameServer.Push(S2C_Skill_Enchant_Send, result, kStrike2, -1);
        EXPECT_EQ(TakeToasts(), text) << result;
    }
    EXPECT_TRUE(Skill(kStrike2).IsLearn) << "a refusal changes no skill";
    ui.Tap("SkillRankUpUI/Button_RankupStart");
    // The second of running time would let a wrongly started request show up among the pending
    // messages before they are counted.
    game.RunSeconds(1);
    EXPECT_EQ(std::ranges::count(gameServer.Pending(), "C2S_Skill_Enchant"), 0) << "a disabled button sends nothing";
    // With a crystal in the bag the second material is met by its first template, so no substitute
    // has to be picked this time.
    gameServer.Push(S2C_ItemInven_Send, std::vector<ItemInfo>{Stack(1, kPowder, 6), Stack(3, kCrystal, 1)});
    Choose(kStrike2);
    ui.Tap("SkillRankUpUI/Button_RankupStart");
    TakeBagRequest();
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Skill_Enchant)), std::tuple(kStrike2, std::vector<uint8_t>{0, 0, 0}))
        << "choosing again takes the first template of each material";
    EXPECT_EQ(TakeToasts(), "");
    // Result 0 names both steps: the old one, 100102, stops being learned and 100103 takes its
    // place. The target slot empties as well, so a further promotion needs a new choice.
    gameServer.Reply(S2C_Skill_Enchant_Send, 0, kStrike2, 100103);
    EXPECT_FALSE(Skill(kStrike2).IsLearn);
    EXPECT_TRUE(Skill(100103).IsLearn);
    EXPECT_FALSE(ui.IsShown("SkillRankUpUI/Obj_RankUpTargetSlot/Sprite_Icon"));
    EXPECT_FALSE(ui.IsShown("SkillRankUpUI/Button_FailedReturnWindow"));
    ASSERT_TRUE(ui.IsShown("ItemEnchantResultUI/Obj_Veil")) << "the success is told behind the veil too";
    ui.TapAt({20, 20});
    game.RunFrames(2);
    EXPECT_EQ(ui.Text("ItemEnchantResultUI/Label_SuccessResult"), "Promotion succeeded!");
    ui.TapAt({20, 20});
    game.RunFrames(2);

    ui.Tap("SkillRankUpUI/Btn_Close");
    EXPECT_FALSE(ui.IsShown("SkillRankUpUI"));
    SkillRankUpUI::Instance->Show();
    game.RunFrames();
    EXPECT_TRUE(ui.IsShown("SkillRankUpUI/skillrankupbasicui")) << "it opens on the normal view again";
}

}  // namespace
}  // namespace vosk::test
