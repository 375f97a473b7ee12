/*
 * Walks a chain of on-screen pointers against the sandbox server, at a wide and a narrow screen
 * size. The fixture enters the world, records the type of each request the sandbox then receives,
 * and clears away the opening dialogue. The test sets a quest through the director, accepts it,
 * and then waits for one pointer after another. At each it presses or slides the pointer's own
 * button and checks the effect on the real window, the quest record or the recorded requests.
 * Every step needs the one before it to have gone through, so the order of the calls is part of
 * the test.
 */
#include "combat/quickslots/QuickSlot.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "combat/skills/SkillUI.h"
#include "items/data/ClientItemInfo.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "quests/quest/QuestEnums.h"
#include "quests/steps/QuestProgressUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TableText.h"
#include "ui/hud/MainUI.h"
#include "upgrades/enchant/ItemEnchantUI.h"
#include "widgets/Canvas.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/QuestInfo.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// These are table IDs. The worn sword also has a UID of its own, which the test reads at run time
// and compares separately.
constexpr int32_t kOldHabits = 112, kWornSword = 20101, kPowerStrike = 100101;

// Returns a reference to the live record, so a condition polled by RunUntil sees a new quest or
// state as soon as it is stored.
const QuestInfo& Quest() { return MyCharacterInfo::Instance->_questInfo; }

bool Pointing() { return Ui::IsShown("QuestProgressUI/_buttonRoot"); }

/// The canvas box of an active object's widget.
Box BoxOf(const Ui::Target& target) { return Widget::Of(target.Resolve())->CanvasBox(); }

/// The frame stands where the element does.
void ExpectFramed(const Ui::Target& element) {
    // The frame's centre has to lie within the element's box, so the two may differ in size or be
    // a little off centre.
    const Vec2 frame = BoxOf("QuestProgressUI/Sprite_ButtonTargetEffect").Center();
    const Box target = BoxOf(element);
    EXPECT_TRUE(target.Contains(frame)) << target.min.x << " " << target.min.y << " " << target.max.x << " "
                                        << target.max.y << " does not hold " << frame.x << " " << frame.y;
}

int64_t WornWeaponUID() { return MyCharacterInfo::Instance->_characterInfo._equipItem[kEquipSlot_Weapon]; }

/// A new knight against the sandbox, at 1280x720 or at 960x720, who is offered the last quest of the line.
class QuestPointerJourney : public SandboxGameTest, public testing::WithParamInterface<Vec2> {
protected:
    // The screen size has to be set before the world is entered. The request hook goes in
    // afterwards, so what entering itself sends is not recorded. Hiding the opening dialogue
    // leaves the HUD free for the quest that the test sets.
    void SetUp() override {
        game.options.width = static_cast<int>(GetParam().x);
        game.options.height = static_cast<int>(GetParam().y);
        EnterWorld();
        game.GetSandbox().onRequest = [this](const sandbox::Session&, const CPacket& request) {
            requests.push_back(request.getType());
        };
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_Dialogue"); }, 20));
        QuestProgressUI::Instance->Hide();
        game.RunFrames(3);
    }

    // Waits half a second before each tap, because a tap does nothing while a line's timer runs.
    // The limit of ten lines ends the loop if the dialogue never closes; the caller then fails at
    // its next wait.
    void PlayDialogue() {
        for (int lines = 0; lines < 10 && Ui::IsShown("QuestProgressUI/Obj_Dialogue"); ++lines) {
            game.RunSeconds(0.5);
            ui.Tap("QuestProgressUI/Btn_Dialogue");
        }
    }

    /// Waits for the next pointer, which writes this message.
    void ExpectPointer(const std::string& message) {
        // Both conditions are needed: the previous pointer may still be on screen with its old
        // message. The two extra frames let the frame and the label take their places before boxes
        // are compared.
        ASSERT_TRUE(game.RunUntil([&] { return Pointing() && Ui::Text("Label_ClickMsg") == message; }, 5)) << message;
        game.RunFrames(2);
    }

    // Screen y grows upwards, so sliding down subtracts: 31 pixels from y 300 ends at y 269.
    void SlideDown(float pixels) {
        const Vec2 from = Ui::PointOf("QuestProgressUI/_buttonRoot");
        ui.DragBetween(from, from - Vec2(0, pixels));
        game.RunFrames(2);
    }

    // A width of 1280 gives 16x9 and 960 gives 4x3, so the two runs save their pictures under
    // different names.
    std::string Tag() const { return GetParam().x > 1000 ? "16x9" : "4x3"; }

    // Counts since the list was last cleared, or since SetUp if it never was.
    int Sent(PacketType type) const { return static_cast<int>(std::ranges::count(requests, type)); }

    std::vector<PacketType> requests;
};

TEST_P(QuestPointerJourney, TheKitQuestPointsAtTheBagTheWeaponAPotionSlotAndASkillWhereTheyStand) {
    sandbox::Director director(game.GetSandbox());
    // The change is made on the sandbox's side, so the client's record follows a little later and
    // has to be waited for.
    director.SetQuest({kOldHabits, kQuestState_AcceptWait, 0});
    ASSERT_TRUE(game.RunUntil([] { return Quest().questID == kOldHabits; }));
    ui.Tap("MainUI/Obj_MainQuestSlot");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_Dialogue"); }, 10));
    PlayDialogue();
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestAcceptUI/Btn_Accept"); }));
    ui.Tap("QuestAcceptUI/Btn_Accept");
    // The weapon is worn already, so the quest is complete at once and its chain teaches the kit.
    ASSERT_TRUE(game.RunUntil([] { return Quest().questState == kQuestState_Complete; }));

    // The bag's button, at the top right: the message stands to its left.
    ExpectPointer("Tap the bag to open it.");
    ExpectFramed("MainUI/Btn_Inventory");
    // The message's right edge lies left of the frame's left edge, so the text does not cover the
    // button.
    EXPECT_LT(BoxOf("Label_ClickMsg").max.x, BoxOf("QuestProgressUI/Sprite_ButtonTargetEffect").min.x);
    EXPECT_TRUE(Ui::IsShown("QuestProgressUI/Obj_Click/Btn_Inventory")) << "the copy lies over the overlay";
    EXPECT_EQ(ui.LayoutFaults("QuestProgressUI"), "");
    SavePicture("quest-pointer-bag-" + Tag());
    // The press goes to the pointer's button, not to the HUD's; the bag opening shows that it is
    // passed on.
    ui.Tap("QuestProgressUI/_buttonRoot");
    ASSERT_TRUE(game.RunUntil([] { return InventoryUI::Instance->IsActive(); }, 2));

    // The worn sword is taken off first, and the press puts it on again.
    const int64_t sword = WornWeaponUID();
    // The UID is kept before the next pointer is awaited, because by then the sword has left the
    // weapon slot. It later proves that the same sword came back.
    ASSERT_GT(sword, 0);
    ExpectPointer("Tap your first weapon to put it on.");
    // The list has not been cleared yet, so this covers the whole journey so far: the sword was
    // taken off exactly once.
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Item_UnEquip_Recv), 1);
    EXPECT_EQ(ItemInven::Instance->GetItemInfoFromTableID(kWornSword)->UID(), sword);
    EXPECT_FALSE(ItemInven::Instance->GetItemInfoFromTableID(kWornSword)->IsEquipped());
    EXPECT_EQ(ui.LayoutFaults("QuestProgressUI"), "");
    SavePicture("quest-pointer-weapon-" + Tag());
    requests.clear();
    ui.Tap("QuestProgressUI/_buttonRoot");
    ASSERT_TRUE(game.RunUntil([&] { return WornWeaponUID() == sword; }, 2));
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Item_Equip_Recv), 1);

    // A tap does not pass the slide; 30 pixels down do not either, 31 do.
    ExpectPointer("Slide the potion down to drink it by itself.");
    ExpectFramed("QuickSlotUI/QuickSlot_1");
    QuickSlot& potion = *Ui::Find("QuickSlotUI/QuickSlot_1")->Get<QuickSlot>();
    EXPECT_EQ(Ui::Text("QuestProgressUI/Obj_Click/QuickSlot_1/Label_Count"),
              Ui::Text("QuickSlotUI/QuickSlot_1/Label_Count"))
        << "the copy shows the slot's count";
    // If the slot were automatic already, the slides below would prove nothing.
    ASSERT_FALSE(potion.IsAuto());
    EXPECT_EQ(ui.LayoutFaults("QuestProgressUI"), "");
    SavePicture("quest-pointer-slide-" + Tag());
    ui.Tap("QuestProgressUI/_buttonRoot");
    SlideDown(30);
    // A slide that is too short leaves the pointer standing, so the next one can start from the
    // same button.
    EXPECT_TRUE(Pointing());
    EXPECT_FALSE(potion.IsAuto());
    SlideDown(31);
    EXPECT_TRUE(potion.IsAuto());

    ExpectPointer("Tap here to see your skills.");
    ExpectFramed("MainUI/Btn_Skill");
    ui.Tap("QuestProgressUI/_buttonRoot");
    ASSERT_TRUE(game.RunUntil([] { return SkillUI::Instance->IsActive(); }, 2));

    ExpectPointer("Tap your first skill to choose it.");
    ItemSlotUI& skill = *SkillUI::Instance->GetSlotTID(kPowerStrike);
    ExpectFramed(skill.Object());
    EXPECT_EQ(ui.LayoutFaults("QuestProgressUI"), "");
    SavePicture("quest-pointer-skill-" + Tag());
    // Cleared before the press, so the count of one below leaves out the requests of the earlier
    // steps, accepting the quest among them.
    requests.clear();
    ui.Tap("QuestProgressUI/_buttonRoot");
    EXPECT_TRUE(skill.IsToggleSelected()) << "the press chose the skill";
    // For a knight the chain ends with the skill, and the reward is asked for.
    ASSERT_TRUE(game.RunUntil([] { return Quest().questState == kQuestState_GotReward; }, 5));
    EXPECT_EQ(Sent(PacketType::protocol_C2S_QuestAction_Recv), 1);
    EXPECT_FALSE(QuestProgressUI::Instance->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Screens, QuestPointerJourney, testing::Values(Vec2(1280, 720), Vec2(960, 720)));

}  // namespace
}  // namespace vosk::test
