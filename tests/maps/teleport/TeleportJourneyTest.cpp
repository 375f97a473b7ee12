/*
 * Plays the teleport window by tapping its widgets, then compares what it shows, what lands in the
 * settings and what the character's gold and bag hold with the sample tables. Opening it from the
 * HUD lands on the local map of the player's own map; the head row there leads to the world map,
 * and a row or label of the world map leads to another local map. The tests follow that path
 * through the fixture's helpers, so the order of the taps matters: a row helper works on the list
 * that shows at that moment. Levels are set on the sandbox's side and have to reach the client
 * before a point is tried.
 */
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/teleport/TeleportUI.h"
#include "maps/worldmap/LocalMapUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "maps/worldmap/WorldMapUI.h"
#include "platform/Settings.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Widget.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

// IDs of table rows, not positions in a list: first the maps, then the teleport points, then an
// item template. A world map row's index is one less than the map's ID here, so the marches, ID 4,
// are opened as row 3.
constexpr int32_t kTown = 1, kField = 2, kMarches = 4;
constexpr int32_t kFountainSquare = 101, kScoutCamp = 201, kNorthCrossroads = 202, kOldRuins = 203, kRiversideHut = 204,
                  kAshenGate = 411, kCinderRidge = 412, kScroll = 10302;

/// A new knight in the town, with the teleport window opened from the HUD.
class TeleportJourney : public DirectedJourney {
protected:
    void OpenFromHud() {
        PutQuestsAside();
        ui.Tap("MainUI/Btn_ExtendMenu");
        ui.Tap("Btn_Teleport");
        // A fatal assertion in a helper leaves only the helper; the test that called it runs on.
        ASSERT_TRUE(LocalMapUI::Instance->IsActiveInHierarchy());
    }

    /// The rows of the list that shows, by their names.
    static std::vector<std::string> ShownRows(std::string_view panel) {
        // The names come in the order of the table's children. Inactive rows are skipped, so a
        // filtered row is missing from the result instead of appearing as an empty name, and a
        // caption on two lines becomes one line.
        std::vector<std::string> names;
        for (SceneObject* row : Ui::Find(fmt::format("{}/Table_Slot", panel))->Children()) {
            if (row->IsActiveInHierarchy()) names.push_back(Replace(Ui::Text(*row), "\n", " "));
        }
        return names;
    }
    // The index counts from 0. In a map's own list the head row is 0 and the points start at 1;
    // the world map has no head row, so its first map is 0.
    static std::string Row(std::string_view panel, int index) {
        return fmt::format("{}/Res_TeleportSlotUI#{}", panel, index);
    }
    static std::string Caption(std::string_view label) { return Ui::Text(fmt::format("LocalMapUI/{}", label)); }

    /// The point row of a teleport row, in the local map's list.
    void ChoosePoint(int32_t teleportID) {
        for (SceneObject* row : Ui::Find("LocalMapUI/Table_Slot")->Children()) {
            // The order of the checks matters: a child without the slot component gives null, and
            // the ID is read only from a row that shows, because the tap has to land on it.
            const auto* slot = row->Get<LocalMapSlotUI>();
            if (slot && row->IsActiveInHierarchy() && slot->_tableData->ID == teleportID) return ui.Tap(*row);
        }
        FAIL() << "no row for " << teleportID;
    }
    // Needs the world map on screen and a row that is not chosen yet, because the first tap
    // chooses and the second opens.
    void OpenMap(int index) {
        ui.Tap(Row("WorldMapUI", index));
        ui.Tap(Row("WorldMapUI", index));
        ASSERT_TRUE(LocalMapUI::Instance->IsActiveInHierarchy());
    }
    /// Taps the teleport button and pays, and returns the toast that follows, if any.
    std::string Teleport() {
        ui.Tap("LocalMapUI/Btn_Teleport");
        // The confirmation comes before the level check, so refused teleports go through this
        // button as well.
        ui.Tap("Btn_TypeC_Confirm");
        game.RunSeconds(0.5);
        const std::string toast = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        // Leaves time for the toast to go, so that the next call does not read this one's text.
        game.RunSeconds(2.5);
        return toast;
    }
};

TEST_F(TeleportJourney, TheHudOpensTheLocalMapOfThePlayersMapAndItsHeadLeadsToTheWorldMap) {
    OpenFromHud();
    EXPECT_EQ(ShownRows("LocalMapUI"), (std::vector<std::string>{"1.Hearthvale LV: 1", "1-1 Fountain Square"}));
    // The caption numbers the point within its map, while the row writes map and point, as in
    // "1-1".
    EXPECT_EQ(Caption("Label_MapName"), "1.Fountain Square");
    EXPECT_EQ(Caption("SL_NonPVP"), GetText("ZoneType_Safety"));
    EXPECT_TRUE(Ui::IsShown("LocalMapUI/MyPoint")) << "the player's own map";
    EXPECT_FALSE(Ui::IsShown("TeleportUI/Obj_FieldTypeTabs"));
    EXPECT_EQ(ui.LayoutFaults("TeleportUI"), "");
    SavePicture("TeleportLocalMap");

    // The head row is on already, so one tap leads back.
    ui.Tap(Row("LocalMapUI", 0));
    ASSERT_TRUE(WorldMapUI::Instance->IsActiveInHierarchy());
    EXPECT_FALSE(LocalMapUI::Instance->IsActiveInHierarchy());
    EXPECT_EQ(ShownRows("WorldMapUI"),
              (std::vector<std::string>{"1.Hearthvale LV: 1", "2.Greenmere Fields LV: 1-14", "3.Hollow Crypt LV: 11-20",
                                        "4.Ashen Marches LV: 15-30"}));
    EXPECT_EQ(WorldMapUI::Instance->_currentSelectData->ID, kTown) << "the player's map is chosen";
    EXPECT_EQ(Ui::Text("WorldMapUI/Label_MySlotName"), "1.Hearthvale");
    // Only the bracketed part goes; the blank in front of it stays, hence the space at the end of
    // the expected text.
    EXPECT_EQ(Ui::Text("WorldMapUI/Label_4"), "4.Ashen Marches ") << "the label drops the bracketed part";
    EXPECT_EQ(ui.LayoutFaults("TeleportUI"), "");
    SavePicture("TeleportWorldMap");
}

TEST_F(TeleportJourney, TheWorldMapIsFilteredZoomedAndOpenedByRowAndByLabel) {
    OpenFromHud();
    // The second main tab holds the bookmarks. A new character has none, so a box comes up that
    // must be confirmed.
    ui.Tap("TeleportUI/Toggle_MainTab[1]");
    ui.Tap("Btn_TypeA_Confirm");
    ASSERT_TRUE(WorldMapUI::Instance->IsActiveInHierarchy()) << "no bookmarks: the world map, and a word on them";

    // Five scales: the map opens on the middle one.
    const auto scale = [] { return Ui::Find("WorldMapUI/Obj_WorldMap")->LocalScale().x; };
    const auto slider = [] { return Ui::Find("WorldMapUI/Slider_MapSize")->Get<Slider>()->Value(); };
    // The steps run from 0 to 4 and each one changes the scale by 0.3 around 1.0 at step 2: step 3
    // gives 1.3 and step 4 gives 1.6. The slider shows the step divided by 4, so step 3 is 0.75.
    EXPECT_EQ(WorldMapUI::Instance->ZoomStep(), 2);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    for (int i = 0; i < 3; ++i) ui.Tap("WorldMapUI/Btn_Plus");
    EXPECT_EQ(WorldMapUI::Instance->ZoomStep(), 4) << "the third step is refused";
    EXPECT_FLOAT_EQ(scale(), 1.6f);
    EXPECT_FLOAT_EQ(slider(), 1.0f);
    ui.Tap("WorldMapUI/Btn_Minus");
    EXPECT_FLOAT_EQ(scale(), 1.3f);
    EXPECT_FLOAT_EQ(slider(), 0.75f);

    // Switching off the towns and the dungeons hides their rows and labels.
    ui.Tap("TeleportUI/Toggle_FieldTypeTab[3]");
    ui.Tap("TeleportUI/Toggle_FieldTypeTab[2]");
    game.RunFrames(3);
    EXPECT_EQ(ShownRows("WorldMapUI"),
              (std::vector<std::string>{"2.Greenmere Fields LV: 1-14", "4.Ashen Marches LV: 15-30"}));
    EXPECT_FALSE(Ui::IsShown("WorldMapUI/Label_1"));
    EXPECT_TRUE(Ui::IsShown("WorldMapUI/Label_2"));
    ui.Tap("TeleportUI/Toggle_FieldTypeTab[3]");
    ui.Tap("TeleportUI/Toggle_FieldTypeTab[2]");
    game.RunFrames(3);
    EXPECT_EQ(ShownRows("WorldMapUI").size(), 4u);

    // A row: the first tap centres its label, the second opens it.
    ui.Tap(Row("WorldMapUI", 1));
    EXPECT_EQ(WorldMapUI::Instance->_currentSelectData->ID, kField);
    EXPECT_TRUE(WorldMapUI::Instance->IsActiveInHierarchy());
    ui.Tap(Row("WorldMapUI", 1));
    ASSERT_TRUE(LocalMapUI::Instance->IsActiveInHierarchy());
    EXPECT_EQ(ShownRows("LocalMapUI"),
              (std::vector<std::string>{"2.Greenmere Fields LV: 1-14", "2-1 Scout Camp", "2-2 North Crossroads",
                                        "2-3 Old Ruins", "2-4 Riverside Hut"}));
    EXPECT_FALSE(Ui::IsShown("LocalMapUI/MyPoint")) << "the player is in the town";
    EXPECT_EQ(Caption("SL_NonPVP"), GetText("ZoneType_NonPVP"));

    // A label opens its map at once.
    ui.Tap(Row("LocalMapUI", 0));
    ui.Tap("WorldMapUI/Label_4");
    ASSERT_TRUE(LocalMapUI::Instance->IsActiveInHierarchy());
    // A label's tap moves the same choice as a row's tap, so the two ways in leave the window in
    // the same state.
    EXPECT_EQ(WorldMapUI::Instance->_currentSelectData->ID, kMarches);
    EXPECT_EQ(Caption("Label_MapName"), "1.Ashen Gate");
    EXPECT_EQ(Caption("SL_NonPVP"), GetText("ZoneType_Combat"));
    EXPECT_EQ(ui.LayoutFaults("TeleportUI"), "");
}

TEST_F(TeleportJourney, BookmarksGoToTheLimitAndBackAndShowTheZoneOfTheirOwnMap) {
    // Nineteen kept from rows that the data no longer has; they stay, unseen.
    const std::string key = Format(LocalMapUI::MAP_BOOK_MARK, MyCharacterInfo::Instance->GetCharacterUID());
    std::string stored;
    // The loop writes eighteen IDs, 9001 to 9018. They count towards the limit of twenty although
    // no row shows for them, so just two more stars fit.
    for (int id = 9001; id <= 9018; ++id) stored += fmt::format("{},", id);
    // The tail holds a zero, a letter and empty pieces, none of which is a bookmark. They stay in
    // the setting until a star is tapped and the list is written anew.
    Settings::SetString(key, stored + "0,x,,");
    OpenFromHud();
    ui.Tap(Row("LocalMapUI", 0));
    OpenMap(1);

    ChoosePoint(kNorthCrossroads);
    // Taps the star inside a row, which adds the point or, if it is marked already, removes it.
    // Row 2 is point 202, as the head row takes index 0.
    const auto star = [&](int row) { ui.Tap(fmt::format("LocalMapUI/Res_TeleportSlotUI#{}/Btn_BookMark", row)); };
    star(2);
    EXPECT_EQ(Settings::GetString(key), stored + "202,") << "the bad pieces are dropped at the first write";
    star(3);
    EXPECT_EQ(Settings::GetString(key), stored + "202,203,");
    star(1);
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_NE(Ui::Text("PopupMessageNormal").find(GetText("WorldMap_BookMark_Info")), std::string::npos);
    ui.Tap("Btn_TypeA_Confirm");
    EXPECT_EQ(Settings::GetString(key), stored + "202,203,") << "the twenty-first is refused";
    // Removing 202 makes room for 201. New marks go to the end, so the order is that of starring,
    // 203 before 201, and the bookmark list below shows the rows in that order.
    star(2);
    star(1);
    EXPECT_EQ(Settings::GetString(key), stored + "203,201,");
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));

    // The world map's last choice is a dungeon; the bookmarks show each point's own zone.
    ui.Tap(Row("LocalMapUI", 0));
    // One tap only chooses the dungeon; its local map stays closed.
    ui.Tap(Row("WorldMapUI", 2));
    ui.Tap("TeleportUI/Toggle_MainTab[1]");
    ASSERT_TRUE(LocalMapUI::Instance->IsActiveInHierarchy());
    EXPECT_EQ(ShownRows("LocalMapUI"), (std::vector<std::string>{"2-3 Old Ruins", "2-1 Scout Camp"}));
    EXPECT_EQ(Caption("SL_NonPVP"), GetText("ZoneType_NonPVP"));
    EXPECT_FALSE(Ui::IsShown("LocalMapUI/MyPoint")) << "a picture of another map than the player's";
    EXPECT_EQ(ui.LayoutFaults("TeleportUI"), "");
    SavePicture("TeleportBookmarks");

    // From the player's own map, where the marker shows, to bookmarks of another map's points.
    ui.Key(KeyCode::Escape);
    OpenFromHud();
    EXPECT_TRUE(Ui::IsShown("LocalMapUI/MyPoint"));
    ui.Tap("TeleportUI/Toggle_MainTab[1]");
    // The number is the point's place in its own map, 3, although it is the first row of the
    // bookmarks.
    EXPECT_EQ(Caption("Label_MapName"), "3.Old Ruins");
    EXPECT_FALSE(Ui::IsShown("LocalMapUI/MyPoint"));

    // Another character on this device keeps none of them.
    Settings::SetString(Format(LocalMapUI::MAP_BOOK_MARK, MyCharacterInfo::Instance->GetCharacterUID() + 1), "201,");
    // Eighteen unseen marks and two visible ones; the neighbouring character's setting has no part
    // in the count.
    EXPECT_EQ(LocalMapUI::Instance->Bookmarks().size(), 20u);
}

TEST_F(TeleportJourney, TheMarkerStandsOnTheTownPictureOfABookmarkAtTheTownsScale) {
    // The town's point is the only bookmark of this character; another's marks stay with that one.
    const int64_t uid = MyCharacterInfo::Instance->GetCharacterUID();
    Settings::SetString(Format(LocalMapUI::MAP_BOOK_MARK, uid), fmt::format("{},", kFountainSquare));
    Settings::SetString(Format(LocalMapUI::MAP_BOOK_MARK, uid + 1), fmt::format("{},", kNorthCrossroads));
    OpenFromHud();
    ui.Tap(Row("LocalMapUI", 0));
    // The field is opened first so that its size is the last one used when the bookmark switches
    // the picture to the town.
    OpenMap(1);
    EXPECT_FALSE(Ui::IsShown("LocalMapUI/MyPoint")) << "the field, 96 cells a side, while the player is in the town";

    ui.Tap("TeleportUI/Toggle_MainTab[1]");
    ASSERT_TRUE(LocalMapUI::Instance->IsActiveInHierarchy());
    EXPECT_EQ(ShownRows("LocalMapUI"), (std::vector<std::string>{"1-1 Fountain Square"}));
    ASSERT_TRUE(Ui::IsShown("LocalMapUI/MyPoint")) << "the bookmark's picture is the player's own map";
    // Gives the marker time to be placed before its position is read.
    game.RunFrames(2);
    const WorldMapTableData& town = *WorldMapTable::GetProperty(kTown);
    const Vec2 picture = Ui::Find("LocalMapUI/Sprite_Minimap")->Get<Widget>()->Size();
    const Vec3 at = WorldManager::Instance->_playerCharacter->Object().LocalPosition();
    const Vec3 marker = Ui::Find("LocalMapUI/MyPoint")->LocalPosition();
    // The marker's share of the picture equals the player's share of the map. On a picture 480
    // wide and a map of 96 cells, for example, a player at x 24 would stand at 24 * 480 / 96 =
    // 120. The picture's vertical axis takes the world's z.
    EXPECT_NEAR(marker.x, at.x * picture.x / static_cast<float>(town.MapSize_X), 0.01f)
        << "by the town's size, not the field's";
    EXPECT_NEAR(marker.y, at.z * picture.y / static_cast<float>(town.MapSize_Y), 0.01f);
}

TEST_F(TeleportJourney, TeleportsArePaidOrRefusedAtEachLevelBound) {
    OpenFromHud();
    ui.Tap(Row("LocalMapUI", 0));
    OpenMap(1);
    // Kept from before the first attempt, so that the refusals can be shown to cost nothing and
    // the one paid trip exactly its fee.
    const int64_t gold = me->info._gold;

    struct Case {
        int level;
        int32_t point;
        std::string toast;
    };
    // The levels lie one step outside the bounds: the ruins admit 7 to 20, so 6 and 21 fail, and
    // the hut has only an upper bound of 10, so 11 fails. Each kind of bound has its own text.
    const Case refusals[] = {
        {6, kOldRuins, GetText("CantTeleportLevelMinMax", 7, 20)},
        {21, kOldRuins, GetText("CantTeleportLevelMinMax", 7, 20)},
        {11, kRiversideHut, GetText("CantTeleportLevelMax", 10)},
    };
    for (const Case& refusal : refusals) {
        director->SetLevel(refusal.level);
        // The level is set on the sandbox's side and reaches the client later. Choosing a point
        // before then would test the old level, and the wait screen has to be gone before the next
        // tap.
        ASSERT_TRUE(game.RunUntil([&] {
            return MyCharacterInfo::Instance->_characterInfo._chrLevel == refusal.level && !Ui::IsShown("WaitUI");
        }));
        ChoosePoint(refusal.point);
        EXPECT_EQ(Teleport(), refusal.toast) << refusal.level;
    }
    EXPECT_EQ(me->info._gold, gold) << "nothing was asked of the server";

    // At a bound, the server takes the fee and moves the player; the window closes.
    director->SetLevel(7);
    ASSERT_TRUE(game.RunUntil(
        [] { return MyCharacterInfo::Instance->_characterInfo._chrLevel == 7 && !Ui::IsShown("WaitUI"); }));
    // Level 7 is the lowest the ruins admit, so what stops the player now is the fee and no longer
    // the level.
    ChoosePoint(kOldRuins);
    EXPECT_EQ(Teleport(), GetText("kTeleport_Worldmap_Result_NotEnoughGold")) << "1,200 gold";
    EXPECT_TRUE(TeleportUI::Instance->IsActive());
    ChoosePoint(kScoutCamp);
    EXPECT_EQ(Ui::Text("LocalMapUI/Label_TelportPrice"), "10");
    Teleport();
    ASSERT_TRUE(game.RunUntil([] {
        // Both conditions are needed: the town also counts as a loaded world until the player
        // leaves it, and the map's data is read only once a world stands.
        return WorldManager::Instance->IsWorldLoaded && WorldManager::Instance->CurrentWorldmapData()->ID == kField;
    }));
    // Just the camp's fee of 10 is gone, so the failed trip to the ruins took nothing.
    EXPECT_EQ(me->info._gold, gold - 10);
    EXPECT_FALSE(TeleportUI::Instance->IsActive());

    // The marches: bounds on both sides, paid in crystals, and a lower bound alone.
    OpenFromHud();
    EXPECT_TRUE(Ui::IsShown("LocalMapUI/MyPoint"));
    ui.Tap(Row("LocalMapUI", 0));
    OpenMap(3);
    director->SetLevel(14);
    ASSERT_TRUE(game.RunUntil(
        [] { return MyCharacterInfo::Instance->_characterInfo._chrLevel == 14 && !Ui::IsShown("WaitUI"); }));
    // The ridge starts at level 15, so 14 is the highest level that it refuses from below.
    ChoosePoint(kCinderRidge);
    EXPECT_EQ(Teleport(), GetText("CantTeleportLevelMin", 15));
    director->SetLevel(30);
    ASSERT_TRUE(game.RunUntil(
        [] { return MyCharacterInfo::Instance->_characterInfo._chrLevel == 30 && !Ui::IsShown("WaitUI"); }));
    ChoosePoint(kAshenGate);
    // A missing scroll is reported with the same text as missing gold.
    EXPECT_EQ(Teleport(), GetText("kTeleport_Worldmap_Result_NotEnoughGold")) << "no scroll";
    // Two are given so that the one left over at the end shows that the trip took exactly one.
    director->Give(kScroll, 2);
    Teleport();
    ASSERT_TRUE(game.RunUntil([] {
        return WorldManager::Instance->IsWorldLoaded && WorldManager::Instance->CurrentWorldmapData()->ID == kMarches;
    }));
    EXPECT_EQ(me->bag.FindTemplate(kScroll)->_itemCount, 1);
}

TEST_F(TeleportJourney, APointShowsItsDropsOnceByGradeAndItsMonstersWithTheirDetails) {
    OpenFromHud();
    ui.Tap(Row("LocalMapUI", 0));
    OpenMap(3);
    ChoosePoint(kAshenGate);
    // Choosing a point is enough to bring up its drops; no button is tapped for it.
    EXPECT_EQ(LocalMapUI::Instance->Mode(), LocalMapUI::DropList);
    // The three monsters share some of their drops; the warlord's bag-only drop is not listed.
    std::vector<int32_t> items;
    // Slots that are not in use remain among the children, so only active ones count.
    for (ItemSlotUI* slot : Ui::Find("LocalMapUI/Table_ItemSlot")->GetAllInChildren<ItemSlotUI>()) {
        if (slot->IsActive()) items.push_back(slot->_item->TableID());
    }
    const auto grade = [](int32_t id) { return ItemTable::GetProperty(id)->Grade; };
    EXPECT_EQ(items.front(), 7003) << "the soul gem has the highest grade";
    // Grades may repeat but must not rise from one slot to the next; the order within a grade is
    // left open.
    EXPECT_TRUE(std::ranges::is_sorted(items, std::greater{}, grade));
    EXPECT_EQ(std::set(items.begin(), items.end()).size(), items.size());
    EXPECT_EQ(std::ranges::count(items, 7002), 1) << "dropped by the warlord and the hound";
    ui.Tap("LocalMapUI/Table_ItemSlot/slot_000");
    EXPECT_TRUE(Ui::IsShown("LocalMapUI/_itemDetailSmall")) << "a drop's tap shows what it is";
    SavePicture("TeleportDrops");
    EXPECT_EQ(ui.LayoutFaults("TeleportUI"), "");

    ui.Tap("LocalMapUI/Btn_CloseDropList");
    ui.Tap("LocalMapUI/Btn_MonsterList");
    // Each monster gives its name, its level and, where it has one, a line on its behaviour. The
    // wolf has none, so the text ends with its level.
    EXPECT_EQ(Ui::Text("LocalMapUI/Table_MonsterSlot"),
              "Ashen Warlord\nLv.18\n" + GetText("Setting_Scan_Filter_Monster_Set3") + "\nCinder Hound\nLv.16\n" +
                  GetText("Monster_TargetCheck") + "\nGrey Wolf\nLv.7");
    ui.Tap("LocalMapUI/Res_MonsterSlotUI#0");
    ASSERT_TRUE(Ui::IsShown("_monsterDetailInfo"));
    EXPECT_EQ(Ui::Text("_monsterDetailInfo/Label_MonsterInfo"),
              "Goblin\n" + GetText("Attribute_Water") + "\n" + GetText("Monster_TargetCheck"));
    EXPECT_EQ(Ui::Text("_monsterDetailInfo/Label_MonsterGrade"), GetText("MonsterType_Elite"));
    SavePicture("TeleportMonster");
    EXPECT_EQ(ui.LayoutFaults("TeleportUI"), "");
    ui.Key(KeyCode::Escape);
    EXPECT_FALSE(Ui::IsShown("_monsterDetailInfo"));
    EXPECT_TRUE(TeleportUI::Instance->IsActive()) << "the back key closes the detail first";
}

TEST_F(TeleportJourney, EachRefusalOfTheServerHasItsToastAndAnUnknownCodeNone) {
    OpenFromHud();
    // Whatever the arrival toasted leaves the toast line first.
    const auto toasts = [] { return Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : ""; };
    ASSERT_TRUE(game.RunUntil([&] { return toasts().empty(); }));
    const std::pair<int16_t, std::string> replies[] = {
        {2, GetText("kTeleport_Worldmap_Result_CantAction")},
        {3, GetText("InvalidAccess")},
        {4, GetText("kNPC_Talk_Teleport_Result_UnderLevel")},
        {5, GetText("kNPC_Talk_Teleport_Result_OverLevel")},
        {6, ""},
        {-1, ""},
    };
    // The replies are sent without a request from the client, so only its handling of the code is
    // under test. No code in this table may close the window.
    for (const auto& [code, toast] : replies) {
        me->Send(PacketHelper::S2C_Teleport_WorldMap_Send, code);
        game.RunSeconds(0.3);
        EXPECT_EQ(toasts(), toast) << code;
        EXPECT_TRUE(TeleportUI::Instance->IsActive());
        // The toast has to be gone before the next code; otherwise the codes that expect no toast
        // would still find the one before.
        game.RunSeconds(2.5);
    }
    // Success acts as the back key, whichever window asked.
    me->Send(PacketHelper::S2C_Teleport_WorldMap_Send, int16_t{0});
    ASSERT_TRUE(game.RunUntil([] { return !TeleportUI::Instance->IsActive(); }));
}

}  // namespace
}  // namespace vosk::test
