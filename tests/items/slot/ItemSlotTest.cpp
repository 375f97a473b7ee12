/*
 * Tests a single item slot outside any window: what it draws for an item or a skill, how it
 * follows changes, and when it stops its frame step. Each test loads a slot, gives it a context
 * with SetItemSlotUIType where that matters, hands it an item or skill with SetSlotInfo and runs
 * frames before looking at its parts. The same slot is often filled again to show that nothing of
 * its former content remains.
 */
#include "combat/skills/ClientSkillInfo.h"
#include "items/data/ClientItemInfo.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/slot/ItemSlotUI.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/TableText.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk::test {
namespace {

class ItemSlotTest : public InterfaceTest {
protected:
    // These are the IDs of the rows that SetUp loads below.
    static constexpr int32_t kHerb = 1, kBlessedRing = 2, kCursedRing = 3, kStrayIcon = 4;

    void SetUp() override {
        InterfaceTest::SetUp();
        // The first three rows share a valid icon and grade. The fourth spells out its own, with
        // an atlas and a grade that the slot cannot take as they are.
        const std::string common = "UseableCharacter='0' IconAtlasNum='1' IconID='Sword_1' Grade='3' ";
        ASSERT_TRUE(LoadRows("ItemTable",
                             {common + "ID='1' Name='Herb' IsStack='true'",
                              common + "ID='2' Name='Ring' ItemType='kEquipItem' BlessType='kBlessType_Bless'",
                              common + "ID='3' Name='Ring' ItemType='kEquipItem' BlessType='kBlessType_Curse'",
                              "ID='4' Name='Stray' UseableCharacter='0' IconAtlasNum='9' IconID='Sword_1' Grade='9'"}));
    }

    // A part counts as shown only if it exists and it and its parents are active. A wrong part
    // name therefore also reads as not shown.
    bool Shows(std::string_view part) const {
        const SceneObject* found = _slot->Object().Find(part);
        return found && found->IsActiveInHierarchy();
    }
    // A hidden label gives "", whatever text it still holds.
    std::string Count() const { return Shows("Label_Count") ? _slot->Label_Count->Text() : ""; }

    // Each test loads the slot before it calls the helpers above, which read through this pointer.
    ItemSlotUI* _slot = nullptr;
};

TEST_F(ItemSlotTest, TheCountAndTheNewMarkFollowTheList) {
    _slot = &Load<ItemSlotUI>();
    const struct {
        ItemSlotUI::ItemSlotUIType context;
        int64_t count;
        std::string shown;
        bool hasRedDot;
    } cases[] = {
        {ItemSlotUI::kItemInven, 1, "", true},         {ItemSlotUI::kItemInven, 2, "2", true},
        {ItemSlotUI::kDefault, 12345, "12,345", true}, {ItemSlotUI::kSkillRankupMaterial, 1, "1", true},
        {ItemSlotUI::kSleepMode, 5, "", false},        {ItemSlotUI::kItemEnchant, 5, "5", false},
        {ItemSlotUI::kQuickPotion, 5, "5", false},
    };
    for (const auto& [context, count, shown, hasRedDot] : cases) {
        // A new item for every case, because clearing the mark at the end of a round takes it off
        // the item.
        const ItemPtr herbs = ClientItemInfo::ForDisplay(kHerb, count);
        herbs->SetNew();
        _slot->SetItemSlotUIType(context);
        _slot->SetSlotInfo(herbs);
        game.RunFrames();
        EXPECT_EQ(Count(), shown) << context << " " << count;
        EXPECT_EQ(Shows("Sprite_RedDot"), hasRedDot) << context;

        const ChangeStamp drawn = herbs->LastUpdateTime;
        _slot->ClearRedDot();
        EXPECT_FALSE(herbs->IsNew());
        // Slots follow the item through this stamp, so leaving it alone is what keeps the cleared
        // mark from causing a redraw.
        EXPECT_EQ(herbs->LastUpdateTime, drawn) << "clearing the mark redraws nothing";
    }
}

TEST_F(ItemSlotTest, AnEmptiedStackLeavesAnOrdinarySlotBlankAndTheBlessingIsShown) {
    _slot = &Load<ItemSlotUI>();
    _slot->SetItemSlotUIType(ItemSlotUI::kDefault);
    const ItemPtr ring = ClientItemInfo::ForDisplay(kBlessedRing);
    _slot->SetSlotInfo(ring);
    game.RunFrames();
    EXPECT_TRUE(Shows("Obj_BlessEffect"));
    // The cursed ring goes into the slot that has just shown a blessing, so the effect must be
    // switched off, not merely left unset.
    _slot->SetSlotInfo(ClientItemInfo::ForDisplay(kCursedRing));
    game.RunFrames();
    EXPECT_FALSE(Shows("Obj_BlessEffect"));

    _slot->SetSlotInfo(ClientItemInfo::ForDisplay(kStrayIcon));
    game.RunFrames();
    EXPECT_EQ(_slot->Sprite_Icon->GetAtlas(), nullptr) << "an atlas that does not exist draws nothing";
    // Grade 9 has no frame of its own here and is drawn with the one of grade 7.
    EXPECT_EQ(_slot->Sprite_Slot->SpriteName(), "Slot_Grade_7");

    const ItemPtr herbs = ClientItemInfo::ForDisplay(kHerb, 3);
    _slot->SetSlotInfo(herbs);
    // The count changes after the slot has taken the item. The slot notices on its next frame and
    // lets go of the item.
    herbs->SetCount(0);
    game.RunFrames();
    EXPECT_TRUE(_slot->IsEmpty());
    EXPECT_FALSE(Shows("Sprite_Icon"));
}

TEST_F(ItemSlotTest, AnItemWithoutARowOrEmptiedInABarShowsNoStaleMarkAndANameOutsideAListStandsAtTheSlot) {
    _slot = &Load<ItemSlotUI>();
    _slot->SetItemSlotUIType(ItemSlotUI::kDefault);
    _slot->SetSlotInfo(ClientItemInfo::ForDisplay(kBlessedRing));
    game.RunFrames();
    ASSERT_TRUE(Shows("Sprite_Icon"));
    // No row has the ID 999. The ring shown just before makes sure there is an icon and an effect
    // that could be left over.
    _slot->SetSlotInfo(ClientItemInfo::ForDisplay(999));
    game.RunFrames();
    EXPECT_FALSE(Shows("Sprite_Icon")) << "a template without a row keeps no icon of the item before";
    EXPECT_FALSE(Shows("Obj_BlessEffect"));

    // The quick slot is another context, so the mark needs its own check when the stack runs out.
    _slot->SetItemSlotUIType(ItemSlotUI::kQuickSlot);
    const ItemPtr herbs = ClientItemInfo::ForDisplay(kHerb, 3);
    herbs->SetNew();
    _slot->SetSlotInfo(herbs);
    game.RunFrames();
    ASSERT_TRUE(Shows("Sprite_RedDot"));
    herbs->SetCount(0);
    game.RunFrames();
    EXPECT_FALSE(Shows("Sprite_RedDot")) << "an emptied quick slot shows no new mark";

    // The slot is in no scroll view, so the centre falls back to the slot's own position. It is
    // moved off zero first, because at the origin a wrong result of zero would pass unnoticed.
    _slot->Object().SetPosition({120, 80, 0});
    game.RunFrames();
    EXPECT_EQ(_slot->GetScrollViewCenter(), _slot->Object().Position()) << "not the world's origin";
    EXPECT_NE(_slot->GetScrollViewCenter(), Vec3(0));
}

TEST_F(ItemSlotTest, ALongPressOpensWhatTheOwnerNamesOrElseTheItemsDetails) {
    _slot = &Load<ItemSlotUI>();
    _slot->SetItemSlotUIType(ItemSlotUI::kDefault);
    _slot->SetUseDetailInfo(true);
    // Only the long press opens anything.
    _slot->SetButtonClickEvent([] {});
    _slot->SetSlotInfo(ClientItemInfo::ForDisplay(kHerb));
    game.RunFrames();
    ui.Hold(*_slot, 0.4);
    EXPECT_FALSE(ItemDetailInfoUI::Instance->IsActive()) << "released before half a second";
    ui.Hold(*_slot, 0.6);
    ASSERT_TRUE(ItemDetailInfoUI::Instance->IsActive());
    ItemDetailInfoUI::Instance->Hide();
    // The window gets time to close and must still be closed afterwards, or the last check could
    // not tell which press opened it.
    game.RunSeconds(1);
    ASSERT_FALSE(ItemDetailInfoUI::Instance->IsActive());

    // The callback captures nothing and reaches the variable because it is static. A static keeps
    // its value, so it is reset before use.
    static ItemSlotUI* shown;
    shown = nullptr;
    _slot->SetDetailAction([](ItemSlotUI& slot) { shown = &slot; });
    ui.Hold(*_slot, 0.6);
    EXPECT_EQ(shown, _slot);
    // The owner's action takes the place of the detail window; the two do not both open.
    EXPECT_FALSE(ItemDetailInfoUI::Instance->IsActive());
}

TEST_F(ItemSlotTest, AnItemSlotAtRestSkipsItsFrameStepAndStillFollowsItsItemAPressAndAPotionsThreshold) {
    _slot = &Load<ItemSlotUI>();
    // At rest means that the slot's per-frame update callback is paused.
    const auto rests = [&] { return _slot->IsCallbackPaused(ClassInfo::kUpdate); };
    _slot->SetItemSlotUIType(ItemSlotUI::kItemInven);
    _slot->SetUseDetailInfo(true);
    static ItemSlotUI* shown;
    shown = nullptr;
    _slot->SetDetailAction([](ItemSlotUI& slot) { shown = &slot; });
    const ItemPtr herbs = ClientItemInfo::ForDisplay(kHerb, 2);
    _slot->SetSlotInfo(herbs);
    // The first frames draw the new item; after them there is nothing left to follow and the slot
    // rests.
    game.RunFrames(2);
    ASSERT_TRUE(rests());
    EXPECT_EQ(Count(), "2");

    herbs->SetCount(7);
    // One frame is enough for the change to wake the slot and be drawn, and the slot is at rest
    // again by its end.
    game.RunFrames();
    EXPECT_EQ(Count(), "7") << "a change of the item while the slot rests";
    EXPECT_TRUE(rests());

    // Timing a press needs the frame step, so pressing has to wake the slot. Once the press is
    // over it comes to rest again.
    ui.Hold(*_slot, 0.6);
    EXPECT_EQ(shown, _slot) << "a long press begun at rest";
    game.RunFrames(2);
    EXPECT_TRUE(rests());

    // In this context the same item keeps the frame step running, because the display can change
    // without any change of the item.
    _slot->SetItemSlotUIType(ItemSlotUI::kQuickPotion);
    game.RunFrames(2);
    EXPECT_FALSE(rests()) << "a potion's threshold follows time";
}

TEST_F(ItemSlotTest, ACoolingSkillShowsItsSecondsOnlyFromTenDownAndAnUnlearnedOneNoCoolDown) {
    // The individual delays are 12.3 and 9.5 seconds, one on each side of ten. The common delay of
    // 1000 would show neither.
    ASSERT_TRUE(LoadRows("SkillTable", {"ID='1' Name='Strike' Icon='Skill_Smash' UseDelay='1000' UseDelay_Indi='12300'",
                                        "ID='2' Name='Jab' Icon='Skill_Smash' UseDelay='1000' UseDelay_Indi='9500'"}));
    _slot = &Load<ItemSlotUI>();
    for (const auto& [id, seconds] : {std::pair{1, ""}, std::pair{2, "9.5"}}) {
        const auto skill = std::make_shared<ClientSkillInfo>(*SkillTable::GetProperty(id));
        skill->IsLearn = true;
        skill->IsUseIndiDelayNow = true;
        // Both flags are set before this call starts the cool-down, so the skill counts as learned
        // and its individual delay is the one that runs.
        skill->UpdateSkillCooltime();
        _slot->SetSlotInfo(skill);
        game.RunFrames();
        EXPECT_TRUE(Shows("Sprite_CoolTime")) << id;
        // At 12.3 seconds the cover is drawn without a number; at 9.5 the seconds stand on it.
        EXPECT_EQ(_slot->Label_CoolTime->Text(), seconds) << id;
        EXPECT_FALSE(Shows("Sprite_IsLearn")) << id;

        // The cool-down is still running when the skill becomes unlearned, so the slot must hide
        // it for that reason and not because it has ended.
        skill->IsLearn = false;
        game.RunFrames();
        EXPECT_TRUE(Shows("Sprite_IsLearn")) << id;
        EXPECT_FALSE(Shows("Sprite_CoolTime")) << "a skill not learned shows no cool-down";
    }
}

}  // namespace
}  // namespace vosk::test
