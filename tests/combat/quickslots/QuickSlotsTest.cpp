/*
 * Drives the quick-slot bar from both sides: tests push item, skill and slot lists as server
 * packets, run frames, tap, hold or drag the slots, then compare the widgets with the messages
 * waiting to be read by the server. Items and skills are pushed ahead of the slot list that names
 * them, and stored automatic-use flags are written before it, because a slot reads its flag along
 * with its content. The state lives in the client's singletons, which the fixture's helpers reach.
 * Expect takes a message out of the waiting ones, so a later count covers only what came after it.
 */
#include "combat/buffs/BuffIconUI.h"
#include "combat/quickslots/QuickSlot.h"
#include "combat/quickslots/QuickSlotPanelUI.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "combat/settings/HunttingSettingUI.h"
#include "combat/skills/SkillTable.h"
#include "combat/skills/SkillUI.h"
#include "combat/sleep/SleepModeUI.h"
#include "combat/sleep/SleepTimer.h"
#include "engine/assets/Bundle.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sound/SoundManager.h"
#include "items/data/ClientItemInfo.h"
#include "items/inventory/InventoryUI.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "tests/combat/skills/SkillsFixture.h"
#include "tests/support/game/TableText.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/hud/MainUI.h"
#include "ui/settings/GameSoundNotiUI.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "widgets/VisibleWidgets.h"
#include "wire/ItemMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Records = std::vector<QuickSlotInfo>;

/// Where a shown widget comes among those drawn, back to front.
std::ptrdiff_t DrawnAt(std::string_view path) {
    const SceneObject* object = Ui::Find(path);
    if (!object) throw std::runtime_error(fmt::format("{} is not shown", path));
    const VisibleList drawn = CollectVisibleWidgets();
    // A widget that is found but not drawn gets the length of the list, one past the last place.
    return std::ranges::find(drawn, Widget::Of(*object), &VisibleWidget::widget) - drawn.begin();
}

/// The knight beside a slime, logged in, with the quick-slot bar shown and nothing in it.
class QuickSlots : public SkillsFixture {
protected:
    static constexpr int32_t kHealing = 10101, kNovice = 10102, kMana = 10103, kHaste = 10201, kReturn = 10301,
                             kChest = 10402;

    void SetUp() override {
        SkillsFixture::SetUp();
        // Character selection hides itself when it loads the world, which these tests leave out.
        CharacterSelectUI::Instance->Hide();
        // Stands in for what a login would deliver. The name is part of the key for the stored
        // flags, level 10 still allows the beginner's potion, and 50 places keep the bag from
        // being full.
        UserCharacterInfo& record = MyCharacterInfo::Instance->_characterInfo;
        record._nickName = "Ann";
        record._chrLevel = 10;
        record._itemInvenSize = 50;
        MainUI::Instance->IsLogin = true;
        // With both rates at 0 no threshold is set, so a test that wants drinking or an MP limit
        // has to raise them itself.
        Hunting().SetHPRecoveryRate(0);
        Hunting().SetMPRate(0);
        QuickSlotUI::Instance->Show();
        // Showing the bar asks the server for its slots. Taking that request out here lets the
        // tests check that nothing is waiting.
        gameServer.Expect(VOSK_MESSAGE(C2S_QuickSlot_Info));
    }

    static HunttingSettingUI& Hunting() { return *HunttingSettingUI::Instance; }
    static QuickSlot& Slot(int index) { return *QuickSlotUI::Instance->_quickSlots.at(index); }
    static ItemSlotUI& Widget(int index) { return *Slot(index).ItemSlot_QuickSlot; }
    static ItemSlotUI& Potion() { return *QuickSlotUI::Instance->ItemSlot_HpPotion; }
    // The flag belongs to one slot of one character on one server. The name in the format has to
    // match the one that SetUp gives the character, or the tests would read keys that the client
    // does not write.
    static std::string AutoKey(int index) {
        return fmt::format("{}_Ann_{}", Settings::GetInt("LastLoginServer"), index);
    }
    // An empty widget gives -1, so it can be compared with an item's id without a null check.
    static int64_t Shown(const ItemSlotUI& widget) { return widget._item ? widget._item->UID() : -1; }

    // The list stands for the whole bag: pushing it again with a new count changes the stack, and
    // an empty list empties the bag.
    void Items(const std::vector<ItemInfo>& records) {
        gameServer.Push(S2C_ItemInven_Send, records);
        game.RunFrames();
    }
    static ItemInfo Item(int64_t uid, int32_t tableID, int64_t count = 1) {
        // Using the id as the place as well gives each item of a list a place of its own, as long
        // as the ids differ.
        return {._uid = uid, ._tableID = tableID, ._itemCount = count, ._equipSlot = -1, ._slot = uid};
    }
    void Slots(const Records& records) {
        gameServer.Push(S2C_QuickSlot_Info_Send, records);
        game.RunFrames(2);
    }
    int Sent(std::string_view message) { return static_cast<int>(std::ranges::count(gameServer.Pending(), message)); }
    // Answers a cast with success, no target and no remaining cool-down. It sends back the
    // client's current stats, so HP and MP stay as the test set them.
    void AnswerSkill(int32_t skillTID) {
        gameServer.Push(S2C_Skill_Use_Send, 0, me->GetUID(), -1, Stats(), SkillInfo{skillTID, 0}, false, false);
    }
};

TEST_F(QuickSlots, AListFillsTheSlotsByItsOrderAndLeavesWhatCannotBeShownEmpty) {
    Items({Item(11, kHaste, 3), Item(12, kHealing, 5)});
    Learned({kStrike});
    // A record is index, type and value: type 1 names a held item by its own id, type 2 an item by
    // its table id, type 3 a skill. The record with index 9 stands second and so fills slot 1.
    // Places 3, 4 and 5 name an item that is not in the bag, a skill that is not learned and a
    // template that cannot be shown.
    Slots({{0, 1, 11},
           {9, 3, kStrike},
           {2, 2, kMana},
           {3, 1, 999},
           {4, 3, kWhirlwind},
           {5, 2, 424242},
           {6, 2, kHealing}});
    EXPECT_EQ(Shown(Widget(0)), 11);
    ASSERT_TRUE(Widget(1).IsSkill()) << "the place in the list counts, not the index in the record";
    EXPECT_EQ(Widget(1)._skill->_tableData->ID, kStrike);
    EXPECT_TRUE(Widget(2).IsEmpty());
    EXPECT_TRUE(Widget(2).Sprite_Icon->IsActive()) << "a template that is not held is shown greyed";
    EXPECT_FLOAT_EQ(Widget(2).Sprite_Icon->GetColor().a, 0.5f);
    EXPECT_EQ(Shown(Widget(6)), 12) << "a template that is held shows the item";
    EXPECT_EQ(Slot(6).SlotInfo()._slotType, QuickSlot::kItem);
    EXPECT_EQ(Slot(6).SlotInfo()._slotValue, 12) << "its record names the item found";
    for (const int emptied : {3, 4, 5}) {
        EXPECT_TRUE(Widget(emptied).IsEmpty()) << emptied;
        EXPECT_FALSE(Widget(emptied).Sprite_Icon->IsActive()) << emptied;
    }
    EXPECT_TRUE(gameServer.Pending().empty()) << "the server hears nothing of what could not be shown";

    // An empty list still gives each slot a record, so that a registration finds its place.
    Slots({});
    ASSERT_EQ(QuickSlotUI::Instance->QuickSlotInfoList().size(), QuickSlotUI::Instance->_quickSlots.size());
    InventoryUI::Instance->Show();
    game.RunFrames();
    // The row is picked by the item it shows rather than by its position, and rows that are not in
    // sight are passed over, since the tap is meant for a visible one.
    for (ItemSlotUI* row : InventoryUI::Instance->Object().GetAllInChildren<ItemSlotUI>()) {
        if (row->IsActiveInHierarchy() && Shown(*row) == 12) ui.Tap(*row);
    }
    ui.Tap(Slot(3));
    // The message carries slot 3, type 1 for an item, and the item's own id 12.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_QuickSlot_InfoChange)), std::tuple(3, 1, 12));
    EXPECT_EQ(Shown(Widget(3)), 12);
    EXPECT_EQ(QuickSlotUI::Instance->QuickSlotInfoList()[3]._slotType, QuickSlot::kItem);
    EXPECT_EQ(Sent("C2S_Item_Use"), 0) << "registering uses nothing";
}

TEST_F(QuickSlots, ASkillSelectedInTheSkillWindowGoesIntoTheSlotTappedNext) {
    Learned({kGuard});
    Slots({});
    SkillUI::Instance->Show();
    game.RunFrames(2);
    ItemSlotUI* row = SkillUI::Instance->GetSlotTID(kGuard);
    ASSERT_NE(row, nullptr);
    // Registering takes two taps: this one selects the skill, and the tap on the bar then places
    // it instead of casting.
    ui.Tap(*row);
    EXPECT_TRUE(Widget(2).Obj_Selected->IsActive()) << "the bar shows where it may go";
    ui.Tap(Slot(2));
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_QuickSlot_InfoChange)), std::tuple(2, 3, kGuard));
    ASSERT_TRUE(Widget(2).IsSkill());
    EXPECT_EQ(Widget(2)._skill->_tableData->ID, kGuard);
    // The slot derives its kind of automatic use from its content, so a buff skill makes it a buff
    // slot without further setup.
    EXPECT_EQ(Slot(2).GetAutoUseType(), QuickSlot::kAutoUseType_Buff);
    EXPECT_EQ(Sent("C2S_Skill_Use"), 0) << "registering casts nothing";
    SkillUI::Instance->Hide();
    EXPECT_FALSE(Widget(2).Obj_Selected->IsActive());
}

TEST_F(QuickSlots, ATapUsesAndAHoldClearsOnceTellingTheServerTheFormerValue) {
    Items({Item(11, kReturn, 3)});
    Slots({{0, 1, 11}});
    ui.Tap(Slot(0));
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Use)), std::tuple(11));
    game.RunSeconds(3.5);
    ui.Tap(Slot(0));
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Use)), std::tuple(11)) << "the slot stays tappable after a use";

    ui.Hold(Slot(0), 1.5);
    // Type 0 empties slot 0, while the value is still 11, the item that was there.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_QuickSlot_InfoChange)), std::tuple(0, 0, 11));
    // Taking the toasts also removes them, so the empty result after the second hold shows that it
    // raised none of its own.
    EXPECT_EQ(TakeToasts(), GetText("Msg_QuickSlot_IndiReset"));
    EXPECT_TRUE(Widget(0).IsEmpty());
    ui.Hold(Slot(0), 1.5);
    // Both messages are counted, because a hold that cleared nothing could otherwise pass for a
    // tap and use something.
    EXPECT_EQ(Sent("C2S_QuickSlot_InfoChange") + Sent("C2S_Item_Use"), 0) << "an empty slot has nothing to clear";
    EXPECT_EQ(TakeToasts(), "");
}

TEST_F(QuickSlots, ASwipeSwitchesAutomaticUseWhichIsStoredAndReadAgainWithTheNextList) {
    Items({Item(11, kHealing, 5), Item(12, kReturn, 3)});
    Slots({{0, 1, 11}, {1, 1, 12}});
    ASSERT_TRUE(Slot(0).IsAutoable());
    EXPECT_FALSE(Slot(0).IsAuto());
    // The sign of the offset tells the two states apart: plus kAutoDrop while automatic use is
    // off, minus kAutoDrop while it is on.
    EXPECT_FLOAT_EQ(Slot(0).SlotY(), QuickSlot::kAutoDrop);

    ui.Drag(Slot(0), {0, -40});
    EXPECT_TRUE(Slot(0).IsAuto());
    EXPECT_EQ(Settings::GetInt(AutoKey(0), -1), 1);
    EXPECT_FLOAT_EQ(Slot(0).SlotY(), -QuickSlot::kAutoDrop) << "the slot sits lower";
    EXPECT_EQ(Sent("C2S_QuickSlot_InfoChange"), 0) << "a swipe clears nothing";

    ui.Drag(Slot(1), {0, -40});
    EXPECT_FALSE(Slot(1).IsAuto()) << "a return scroll has no automatic use";
    // Setting the flag directly must fail like the swipe, so the rule sits in the slot and not
    // only in the gesture.
    Slot(1).SetAuto(true, true);
    EXPECT_FALSE(Slot(1).IsAuto());
    // A key that was never stored would read as -1, so 0 shows that the refusal itself was written
    // down.
    EXPECT_EQ(Settings::GetInt(AutoKey(1), -1), 0);

    // The same list fills the slots anew, which makes each of them read its stored flag: 1 for
    // slot 0 and 0 for slot 1.
    Slots({{0, 1, 11}, {1, 1, 12}});
    EXPECT_TRUE(Slot(0).IsAuto()) << "the stored flag comes back with the slot's content";
    ui.Drag(Slot(0), {0, 40});
    EXPECT_FALSE(Slot(0).IsAuto());
    EXPECT_EQ(Settings::GetInt(AutoKey(0), -1), 0);
}

TEST_F(QuickSlots, ThePotionSlotDrinksBelowTheThresholdWhateverTheSwitchesSayButNotWhileStunned) {
    Items({Item(21, kHealing, 5), Item(22, kNovice, 2)});
    QuickSlotUI::Instance->UpdateHpPotionSlot();
    EXPECT_EQ(Shown(Potion()), 22) << "the beginner's potion first, while the level allows it";
    // Level 20 is past what the beginner's potion allows, so the choice falls on the other stack
    // although both are still held.
    MyCharacterInfo::Instance->_characterInfo._chrLevel = 20;
    QuickSlotUI::Instance->UpdateHpPotionSlot();
    EXPECT_EQ(Shown(Potion()), 21);

    Hunting().SetHPRecoveryRate(0.5f);
    // With a rate of 0.5, 110 HP lies above the threshold and 90 below it. Nothing here turns a
    // slot to automatic use, so the potion slot acts on the threshold alone.
    Stats()._hp = 110;
    game.RunSeconds(0.5);
    EXPECT_EQ(Sent("C2S_Item_Use"), 0);
    Stats()._hp = 90;
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Use)), std::tuple(21));
    EXPECT_TRUE(Potion().itemButton->IsEnabled()) << "the slot still opens the settings";
    game.RunSeconds(0.5);
    EXPECT_EQ(Sent("C2S_Item_Use"), 0) << "the item's cool-down paces it";
    // The server never answers, so HP stays at 90 and the slot wants to drink again at once. The
    // first use was taken out by Expect; none follows within 0.5 s and one within 1.5 s, so the
    // cool-down ends between the two.
    game.RunSeconds(1);
    EXPECT_EQ(Sent("C2S_Item_Use"), 1);

    gameServer.ClearPending();
    me->ChangeState(eStun);
    // Two seconds are longer than the cool-down seen above, so the silence comes from the stun and
    // not from waiting.
    game.RunSeconds(2);
    EXPECT_EQ(Sent("C2S_Item_Use"), 0);
}

TEST_F(QuickSlots, TheBarWarnsOfFewPotionsEveryFiveSeconds) {
    GameSoundNotiUI::Instance->IsHpPotionCountNoti = true;
    GameSoundNotiUI::Instance->HpPotionCount = 10;
    // Counts how often the sound starts, not the frames in which it plays: only a change from
    // absent to present adds one, so a sound that lasts many frames is one warning.
    const auto warnings = [&](double seconds) {
        int count = 0;
        bool wasPlaying = false;
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            game.RunFrames();
            const bool isPlaying = SoundManager::Instance->Object().Find("NotEnoughHpPotion") != nullptr;
            count += isPlaying && !wasPlaying;
            wasPlaying = isPlaying;
        }
        return count;
    };
    // A warning is recognised by its sound object, so the sounds have to be loaded before the
    // first one is due.
    const Files::Path sounds = Files::ProgramFolder() / "../site/bundles/1.0.0/sounds.bundle";
    ResourceManager::Instance->AddBundle({Bundle::OpenFile(sounds), "BundleData/Sounds/"});
    Items({Item(21, kHealing, 11)});
    QuickSlotUI::Instance->UpdateHpPotionSlot();
    // Eleven potions are one more than the warning count of 10, so six seconds pass in silence.
    EXPECT_EQ(warnings(6), 0);
    Items({Item(21, kHealing, 10)});
    QuickSlotUI::Instance->UpdateHpPotionSlot();
    // One warning comes at once and then one every five seconds: at about 0, 5 and 10 s, which
    // makes three within 12 s.
    EXPECT_EQ(warnings(12), 3) << "at the warning count";
    Items({});
    QuickSlotUI::Instance->UpdateHpPotionSlot();
    // The five-second rhythm may be at any point when the bag empties. A window of 6 s is longer
    // than one round, so at least one warning falls into it.
    EXPECT_GE(warnings(6), 1) << "and with no potion at all";
}

TEST_F(QuickSlots, ThePotionIsDrawnOverTheBarAndStaysInSightAboveTheSleepScreen) {
    Items({Item(21, kHealing, 5)});
    QuickSlotUI::Instance->UpdateHpPotionSlot();
    EXPECT_GT(DrawnAt("Panel_HpPotion/Sprite_Icon"), DrawnAt("QuickSlotUI/Sprite"))
        << "the bar's translucent frame would dim it";
    const Panel& potion = *Ui::Find("Panel_HpPotion")->Get<Panel>();
    // The depth before sleep is kept so that the last check can ask for exactly this value, not
    // just for a lower one than during sleep.
    const int awake = potion.Depth();
    SleepTimer::Instance->StartSleepMode();
    game.RunFrames(2);
    EXPECT_GT(potion.Depth(), Ui::Find("SleepModeUI")->Get<Panel>()->Depth());
    SleepModeUI::Instance->Hide();
    game.RunFrames(2);
    EXPECT_EQ(potion.Depth(), awake);
}

TEST_F(QuickSlots, BuffsAreCastAgainWhenMissingOrRunningOutButABuffWithoutEndNever) {
    // Skill 1 gives buff 11 and skill 2 buff 12. TypeCheck decides how a running buff is matched:
    // 11 is true and matches by kind, so buff 13, another shield, counts for it; 12 is false and
    // matches by id.
    ASSERT_TRUE(LoadRows(
        "SkillTable",
        {"ID='1' UseCharacter='1' SkillType='kSkillType_Buff' SkillTarget='kSkillTarget_Caster' IsAutoable='true' "
         "CostMp='5' Option_1='eOption_Buff' Option_1_Value='11'",
         "ID='2' UseCharacter='1' SkillType='kSkillType_Buff' SkillTarget='kSkillTarget_Caster' IsAutoable='true' "
         "CostMp='5' Option_1='eOption_Buff' Option_1_Value='12'"}));
    ASSERT_TRUE(LoadRows("BuffTable", {"ID='1' BuffType='kBuffType_Acceleration1' DurationTime='300' TypeCheck='true'",
                                       "ID='11' BuffType='kBuffType_Shield' DurationTime='60' TypeCheck='true'",
                                       "ID='12' BuffType='kBuffType_StatUp' DurationTime='60' TypeCheck='false'",
                                       "ID='13' BuffType='kBuffType_Shield' DurationTime='-1' TypeCheck='true'"}));
    Learned({1, 2});
    Items({Item(31, kHaste, 9)});
    for (int index : {0, 1, 2}) Settings::SetInt(AutoKey(index), 1);
    // The order matters: the stored switch is in place before Initialized runs, and the rates are
    // set after it, so they are the ones in force for the cases.
    Settings::SetInt("SettingUI_MPIgnore_Buff", 0);
    Hunting().Initialized();
    Hunting().SetHPRecoveryRate(0);
    Hunting().SetMPRate(0.5f);

    struct Case {
        int slot;
        int32_t buffID, lifeTime;
        bool isUsed;
        int32_t mp = 100;
    };
    // Slot 0 compares its buff by kind, with a pre-load time of 3 s; slot 1 by id, below 2 s; slot 2 is a potion.
    const Case cases[] = {
        {0, 0, 0, true},   {0, 11, 3, true},    {0, 11, 5, false},    {0, 13, -1, false},
        {1, 12, 3, false}, {1, 12, 1, true},    {1, 12, -1, false},   {2, 0, 0, true},
        {2, 1, 1, false},  {2, 0, 0, true, 10}, {0, 0, 0, false, 10},
    };
    for (const Case& test : cases) {
        const std::string what =
            fmt::format("slot {}, buff {} for {} s, {} MP", test.slot, test.buffID, test.lifeTime, test.mp);
        Stats()._mp = test.mp;
        // Id 0 means that no buff runs, so an empty list is sent, which also takes away the buff
        // of the case before.
        gameServer.Push(S2C_BuffList_Send,
                        test.buffID ? std::vector<BuffInfo>{{test.buffID, test.lifeTime}} : std::vector<BuffInfo>{});
        gameServer.ClearPending();
        // Only the slot under test gets its content; the others get type 0. Whatever is sent can
        // then come from that slot alone.
        const auto record = [&](int index, uint8_t type, int64_t value) {
            return test.slot == index ? QuickSlotInfo{static_cast<uint8_t>(index), type, value}
                                      : QuickSlotInfo{static_cast<uint8_t>(index), 0, 0};
        };
        Slots({record(0, 3, 1), record(1, 3, 2), record(2, 1, 31)});
        // The wait has to stay below 1 s, since buffs go on running: 3 s on slot 1 fall to just
        // over 2, still above its limit, and the potion's 1 s is not quite used up. A longer wait
        // would turn both cases into uses.
        game.RunSeconds(0.9);
        const int used = Sent("C2S_Skill_Use") + Sent("C2S_Item_Use");
        EXPECT_EQ(used > 0, test.isUsed) << what;
        // Slot 0 holds skill 1 and slot 1 skill 2, hence the sum. The answer ends the client's
        // wait for the server, which would otherwise reach into the next case.
        if (test.slot < 2 && used > 0) AnswerSkill(test.slot + 1);
        game.RunSeconds(1.2);
    }
}

TEST_F(QuickSlots, AttackSkillsStrikeATargetInReachOutsideTownsAndOtherwiseLendTheirReach) {
    Learned({kStrike});
    Settings::SetInt(AutoKey(0), 1);
    Slots({{0, 3, kStrike}});
    ASSERT_EQ(Slot(0).GetAutoUseType(), QuickSlot::kAutoUseType_AttackSkill);
    ASSERT_TRUE(Slot(0).IsAuto());
    // The world is pointed at map data that lives on this test's stack, so the former pointer is
    // kept and put back at the end; later code would otherwise read a dead object.
    const WorldMapTableData* map = WorldManager::Instance->_currentWorldmapData;
    WorldMapTableData town, field;
    town.ZoneType = kZoneType_Safety;
    field.ZoneType = kZoneType_Combat;
    WorldManager::Instance->_currentWorldmapData = &field;

    // Six units are beyond the skill's reach of 1, so the slot casts nothing and passes its reach
    // on as the attack distance.
    const Ref<Character> far = &arena::AddFromRow(kSlime, 200, 6, 0);
    game.RunFrames(2);
    WorldManager::Instance->SetTargetChracter(far);
    game.RunFrames(2);
    EXPECT_EQ(MyCharacterInfo::Instance->AttackDistance(), 1) << "the world walks into the skill's reach";
    EXPECT_EQ(Sent("C2S_Skill_Use"), 0);

    WorldManager::Instance->SetTargetChracter(slime);
    WorldManager::Instance->_currentWorldmapData = &town;
    game.RunSeconds(1);
    EXPECT_EQ(Sent("C2S_Skill_Use"), 0) << "no attack in a safety zone";

    // Only the zone changes here; target, distance and flag stay as they were. The cast that
    // follows therefore shows that the town alone held it back.
    WorldManager::Instance->_currentWorldmapData = &field;
    auto [skill, target] = gameServer.Expect(VOSK_MESSAGE(C2S_Skill_Use));
    EXPECT_EQ(skill, kStrike);
    EXPECT_EQ(target, slime->GetUID());
    WorldManager::Instance->_currentWorldmapData = map;
}

TEST_F(QuickSlots, ASkillThatWaitsForItsTargetIsGivenUpWhenItsSendIsRefusedInReach) {
    std::vector<SkillTableData> rows(SkillTable::TableList().begin(), SkillTable::TableList().end());
    const auto strike = std::ranges::find(rows, kStrike, &SkillTableData::ID);
    ASSERT_NE(strike, rows.end());
    // The skill now costs one chest, so taking the chest from the bag later makes the send fail
    // for a reason other than distance.
    strike->CostItemID_1 = kChest;
    strike->CostItemCount_1 = 1;
    SkillTable::SetDataList(std::move(rows));
    Items({Item(31, kChest)});
    Learned({kStrike});
    Slots({{0, 3, kStrike}});
    const WorldMapTableData* map = WorldManager::Instance->_currentWorldmapData;
    WorldMapTableData field;
    field.ZoneType = kZoneType_Combat;
    WorldManager::Instance->_currentWorldmapData = &field;

    const Ref<Character> far = &arena::AddFromRow(kSlime, 200, 6, 0);
    game.RunFrames(2);
    WorldManager::Instance->SetTargetChracter(far);
    game.RunFrames();
    // Out of reach, the tap sends nothing yet: it shows the range message and keeps the slot in
    // actionClickSkillSlot until the target is near.
    ui.Tap(Slot(0));
    EXPECT_EQ(TakeToasts(), GetText("kSkill_Use_Result_AttackRangeOver"));
    ASSERT_TRUE(QuickSlotUI::Instance->actionClickSkillSlot) << "the skill waits to come in reach";

    // The cost item goes on the way; in reach, the send is refused.
    Items({});
    // One unit away is within reach, so the waiting skill is tried now and meets the missing item.
    far->SetPosition(me->_curPos + Vec3(1, 0, 0));
    game.RunFrames(3);
    EXPECT_FALSE(QuickSlotUI::Instance->actionClickSkillSlot);
    EXPECT_EQ(TakeToasts(), GetText("kSkill_Use_Result_DontHaveCostItem"));
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), "") << "told once";

    // Given up: the item's return casts nothing by itself.
    Items({Item(31, kChest)});
    game.RunSeconds(1);
    EXPECT_EQ(Sent("C2S_Skill_Use"), 0);
    WorldManager::Instance->_currentWorldmapData = map;
}

TEST_F(QuickSlots, AutomaticUseStepsBuffsFirstAndOtherwiseGoesByIndex) {
    Learned({kStrike, kGuard, kWarCry});
    Items({Item(51, kHaste, 2), Item(52, kHealing, 2)});
    Slots({{0, 3, kStrike}, {1, 1, 52}, {2, 0, 0}, {3, 1, 51}, {4, 0, 0}, {5, 3, kWarCry}, {6, 0, 0}, {7, 3, kGuard}});
    game.RunFrames();
    std::vector<int> order;
    for (const Ref<QuickSlot>& slot : QuickSlotUI::Instance->AutoSlots()) order.push_back(slot->SlotIndex());
    // Slots 3, 5 and 7 hold the haste potion and two buff skills and come first by index; the
    // strike in 0 and the healing potion in 1 follow. The empty slots 2, 4 and 6 are left out.
    EXPECT_EQ(order, (std::vector<int>{3, 5, 7, 0, 1}));
}

TEST_F(QuickSlots, ABoxIsOpenedUntilTheBagIsFullAndManaPotionsWaitForATap) {
    // Two places for two stacks make the bag full from the start, so the box must not be opened
    // although its flag is stored as 1.
    MyCharacterInfo::Instance->_characterInfo._itemInvenSize = 2;
    Items({Item(41, kChest, 5), Item(42, kMana, 5)});
    Settings::SetInt(AutoKey(0), 1);
    Settings::SetInt(AutoKey(1), 1);
    Stats()._mp = 1;
    Slots({{0, 1, 41}, {1, 1, 42}});
    EXPECT_TRUE(Slot(1).IsAuto()) << "it may be switched on";
    game.RunFrames(3);
    EXPECT_FALSE(Slot(0).IsAuto()) << "the bag is full";
    // The switch is turned off in the settings too, so more room alone does not start it again;
    // the test has to call SetAuto below.
    EXPECT_EQ(Settings::GetInt(AutoKey(0), -1), 0);
    game.RunSeconds(1);
    // The count covers both slots: the box that was switched off and the mana potion that is
    // switched on while only 1 MP is left.
    EXPECT_EQ(Sent("C2S_Item_Use"), 0);

    MyCharacterInfo::Instance->_characterInfo._itemInvenSize = 50;
    Slot(0).SetAuto(true, true);
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Use)), std::tuple(41));
}

TEST_F(QuickSlots, TheSettingsClearTheBarOnlyOnceTheirQuestionIsConfirmed) {
    // Cancel comes first: the check before the second answer then also proves that cancelling sent
    // nothing, and the one request found after the loop belongs to the confirmation.
    for (const char* answer : {"Btn_TypeB_Cancel", "Btn_TypeB_Confirm"}) {
        SettingUI::Instance->OpenSettingUIShortCut(SettingUI::kHuntingTab, SettingUI::kRecoveryPage);
        game.RunFrames();
        ui.Tap("SettingUI/Btn_QuickSlotReset");
        EXPECT_EQ(ui.Text("PopupMessageNormal/Lab_TypeB_Contents"), GetText("Setting_Auto_QuickSlot_ResetPopup_Text"));
        EXPECT_EQ(Sent("C2S_QuickSlot_Reset"), 0) << "before the answer";
        ui.Tap(answer);
        SettingUI::Instance->Hide();
    }
    gameServer.Expect(PacketType::protocol_C2S_QuickSlot_Reset_Recv);
    EXPECT_EQ(Sent("C2S_QuickSlot_Reset"), 0) << "one request, for the confirmation";
}

TEST_F(QuickSlots, SwipesTurnThePagesAndAShortOneSlidesBack) {
    const QuickSlotPanelUI& strip = *Slot(0)._panelUI;
    // The second of waiting lets the strip finish its slide before page number and page toggle are
    // compared; both have to agree.
    const auto page = [&](int expected) {
        game.RunSeconds(1);
        EXPECT_EQ(strip.SlotPage(), expected);
        EXPECT_TRUE(Ui::Find(fmt::format("Toggle_SlotPage[{}]", expected))->Get<Toggle>()->Value());
    };
    ui.Drag(Slot(2), {-60, 0});
    page(1);
    // A drag has to begin on a slot in view, so the slot's index rises by five with each page: 2,
    // 7, 12, 17.
    ui.Drag(Slot(7), {-60, 0});
    page(2);
    ui.Drag(Slot(12), {-60, 0});
    page(3);
    const float last = strip.StripX();
    // A swipe of 25 is too short to turn a page where 60 is enough. The strip has to come back to
    // exactly the position it had, not just to the same page.
    ui.Drag(Slot(17), {-25, 0});
    page(3);
    EXPECT_FLOAT_EQ(strip.StripX(), last);
    ui.Drag(Slot(17), {60, 0});
    page(2);
    // All these drags began on slots, yet none of them may count as a hold that clears one.
    EXPECT_EQ(Sent("C2S_QuickSlot_InfoChange"), 0);

    EXPECT_EQ(ui.LayoutFaults("QuickSlotUI"), "");
    SavePicture("quickslots");
}

}  // namespace
}  // namespace vosk::test
