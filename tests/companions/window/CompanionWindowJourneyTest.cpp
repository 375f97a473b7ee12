/*
 * Plays the doll and card windows end to end: the tests tap the interface, let the sandbox answer,
 * and compare what the window shows with the client's records and with the requests the sandbox
 * heard. Each test starts from the same granted dolls and cards and an emptied request record.
 * Replies arrive only as the game runs, so a check on a reply's result follows a wait or some
 * frames. Reading requests also takes them out of the record, so a later count covers only what
 * was sent since the last reading of that type.
 */
#include "companions/data/CompanionTables.h"
#include "companions/follower/MagicDollCharacter.h"
#include "companions/follower/UICharacter.h"
#include "companions/inventory/CharacterTransformInven.h"
#include "companions/inventory/MagicDollInven.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/MagicDollUI.h"
#include "engine/animation/Animation.h"
#include "engine/text/Markup.h"
#include "items/inventory/ItemInven.h"
#include "network/PacketManager.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "wire/CompanionMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// Rows of the sample game.
constexpr int32_t kBlossomSlime = 1, kEmberDragonling = 3, kSunDragonling = 6, kBlessedFrost = 104;
// Card rows belong to TransformTable and doll rows to MagicDollTable, so 101 to 103 here and doll
// 104 above are ids of different tables and must not be mixed.
constexpr int32_t kDreadlord = 101, kBoneWarrior = 102, kBoneArcher = 103;
constexpr int32_t kDollScroll = 40001, kCardScroll = 50001;

/// A new character in the sandbox with a few dolls and cards, whose game requests the test reads as the sandbox got
/// them.
class CompanionWindowJourney : public SandboxJourney {
protected:
    void SetUp() override {
        SandboxJourney::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the lines below would go on to use a character and sandbox that may not be ready.
        if (HasFatalFailure()) return;
        sandbox::Director director(game.GetSandbox().GetWorld(), *me);
        director.GiveDoll(kBlossomSlime);
        // Three copies give the one tile whose count label is not empty: the first copy is the
        // doll itself, the other two are spare, so it reads 2.
        director.GiveDoll(kEmberDragonling, 3);
        director.GiveDoll(kSunDragonling);
        director.GiveDoll(kBlessedFrost);
        director.GiveCard(kDreadlord, 2);
        director.GiveCard(kBoneWarrior);
        director.GiveCard(kBoneArcher);
        // As the lists of the game's entry.
        MagicDollInven::Instance->Send_C2S_MagicDollItemInven();
        CharacterTransformInven::Instance->Send_C2S_TransformItemInven();
        // The inventories hold one entry per row, not per copy: the six dolls given make 4
        // entries, and the four cards make 3.
        ASSERT_TRUE(game.RunUntil([] { return MagicDollInven::Instance->Items().size() == 4; }));
        ASSERT_TRUE(game.RunUntil([] { return CharacterTransformInven::Instance->Items().size() == 3; }));
        // The arrival's toasts go before the pictures.
        game.RunSeconds(4);
        // Requests heard during set-up, such as the two list requests above, would otherwise be
        // mixed with those a test causes.
        heard.clear();
    }

    // Opens the HUD's extend menu, taps the named button in it and waits until the window is
    // shown. It has to return void, because ASSERT_TRUE leaves the enclosing function with a plain
    // return.
    void OpenFromHud(std::string_view button, std::string_view window) {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap(fmt::format("Obj_ExtendMenu/{}", button));
        ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(window); }));
        game.RunFrames(2);
    }

    /// The requests of that type, taken from those heard.
    std::vector<CPacket> Sent(PacketType type) { return TakeRequests(heard, type); }

    /// The tiles in list order: their rows, and whether each is shown.
    static std::vector<std::pair<int32_t, bool>> Tiles(const CompanionUI& window) {
        std::vector<std::pair<int32_t, bool>> tiles;
        // A tile hidden by the class filter stays in the list with its active flag off, so the
        // flag is reported beside the id instead of the tile being left out.
        for (const CompanionCardSlot* slot : window._list->Slots())
            tiles.emplace_back(slot->TableID(), slot->IsActive());
        return tiles;
    }
    /// The name of the tile of that row: its place in the laid-out list.
    static std::string TileOf(const CompanionUI& window, int32_t tableID) {
        // A tile's name changes when the list is laid out again, so ask for it anew after such a
        // change. A row without a tile gives a path ending in "none".
        const CompanionCardSlot* slot = window._list->Find(tableID);
        return fmt::format("{}/{}", window.Object().Name(), slot ? slot->Object().Name() : "none");
    }
    static std::string Plain(const std::string& path) { return StripMarkup(Ui::Text(path)); }
    // The player's actor in the client's world. The fixture's `me` is the same player as the
    // sandbox holds it, and several tests compare the two sides.
    Character& Me() const { return *WorldManager::Instance->_playerCharacter; }
};

TEST_F(CompanionWindowJourney, TheDollListShowsOwnedDollsFirstAndTheDetailPanelTheSelectedOne) {
    OpenFromHud("Btn_MagicDoll", "MagicDollUI");
    const MagicDollUI& window = *MagicDollUI::Instance;
    EXPECT_EQ(window.MainTab(), CompanionUI::Info);
    for (int tab = 1; tab < CompanionUI::kTabCount; ++tab) {
        EXPECT_EQ(Ui::IsShown(fmt::format("MagicDollUI/Toggle_MainTab[{}]", tab)),
                  CompanionUI::HasPage(static_cast<CompanionUI::TabType>(tab)))
            << "a tab without its page";
    }
    ASSERT_EQ(window._list->Slots().size(), MagicDollTable::DataList().size()) << "one tile per row";
    const auto tiles = Tiles(window);
    const std::vector<std::pair<int32_t, bool>> ownedFirst{
        {kSunDragonling, true}, {kBlessedFrost, true}, {kEmberDragonling, true}, {kBlossomSlime, true}};
    EXPECT_EQ(std::vector(tiles.begin(), tiles.begin() + 4), ownedFirst) << "owned, then by grade";
    EXPECT_EQ(tiles[4], std::pair(106, true)) << "then those not owned, by grade and id";
    // While no basic doll is set, tile names start at slot_001, since slot_000 is the basic doll's
    // place. List index 2, the Ember Dragonling, is therefore slot_003, and index 4, row 106, is
    // slot_005.
    EXPECT_EQ(Ui::Text("MagicDollUI/slot_003/Label_Count"), "2") << "three copies: two to spare";
    EXPECT_EQ(Ui::Text("MagicDollUI/slot_004/Label_Count"), "");

    // The first tile is selected: the detail panel shows it, its model turned and standing.
    ASSERT_EQ(window._info->Selected()->ID, kSunDragonling);
    EXPECT_EQ(Plain("MagicDollUI/_info/Label_Name"), "Sun Dragonling");
    EXPECT_EQ(Ui::Text("MagicDollUI/_info/Label_Grade"), GetText("ItemGrade_6"));
    // The background effects count from 0 and the grades from 1: grade 6 lights index 5, and its
    // neighbour 4 has to stay off.
    EXPECT_TRUE(Ui::IsShown("MagicDollUI/_info/Obj_ModelBGEffect[5]"));
    EXPECT_FALSE(Ui::IsShown("MagicDollUI/_info/Obj_ModelBGEffect[4]"));
    EXPECT_NE(Ui::Text("MagicDollUI/_info/Label_Option"), "") << "the buff's stats";
    UICharacter* model = window._info->Model();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Object().LocalEuler().y, 180) << "the row asks for it turned";
    EXPECT_TRUE(Ui::IsShown("MagicDollUI/_info/Btn_Lock"));
    EXPECT_EQ(ui.LayoutFaults("MagicDollUI"), "");
    TakePictures(game, "doll-list");

    // A drag turns the model, which coasts to a stop.
    ui.Drag("MagicDollUI/_info/Obj_ModelDummy", {120, 0});
    game.RunFrames(1);
    const float turned = model->Object().LocalEuler().y;
    EXPECT_NE(turned, 180);
    game.RunSeconds(4);
    // The speed has to end at exactly 0, not at a small remainder, for the model to count as
    // still.
    EXPECT_EQ(model->TurnSpeed(), 0);
    TakePictures(game, "doll-model-turned");

    // A doll not owned: black, no lock, summon greyed.
    ui.Tap("MagicDollUI/slot_005");
    ASSERT_EQ(window._info->Selected()->ID, 106);
    EXPECT_FALSE(Ui::IsShown("MagicDollUI/_info/Btn_Lock"));
    EXPECT_FALSE(Ui::IsShown("MagicDollUI/_info/Btn_BasicSetting"));
    // This button is greyed, not hidden like the two above, so its enabled state is read from the
    // widget itself.
    EXPECT_FALSE(Ui::Find("MagicDollUI/_info/Btn_Apply")->Get<Button>()->IsEnabled());
}

// IsEnabled on the model tells whether it gets a frame callback. The clip runs in a separate
// Animation component, so the doll can keep moving in its idle clip while the model itself sleeps.
TEST_F(CompanionWindowJourney, AnOpenWindowAtRestLetsItsModelSleepAndStillShowsALockANewCopyAndATouch) {
    OpenFromHud("Btn_MagicDoll", "MagicDollUI");
    MagicDollUI& window = *MagicDollUI::Instance;
    ui.Tap(TileOf(window, kEmberDragonling));
    game.RunFrames(2);
    UICharacter* model = window._info->Model();
    ASSERT_TRUE(model);
    const Animation* clips = model->Object().GetInChildren<Animation>();
    ASSERT_TRUE(clips);
    EXPECT_TRUE(clips->IsPlaying("idle")) << "its idle clip plays on";
    EXPECT_FALSE(model->IsEnabled()) << "a model standing in a looping clip has no frame callback";

    // A lock and a new copy while the model sleeps: the tile and the panel show them.
    ui.Tap("MagicDollUI/_info/Btn_Lock");
    ASSERT_TRUE(game.RunUntil([&] { return Ui::IsShown(TileOf(window, kEmberDragonling) + "/Obj_Lock"); }));
    EXPECT_TRUE(Ui::IsShown("MagicDollUI/_info/Sprite_Lock[0]"));
    EXPECT_EQ(Ui::Text(TileOf(window, kEmberDragonling) + "/Label_Count"), "2");
    // This is a copy, so raising its count leaves the inventory untouched until the packet is
    // handled. It goes straight to the client without the sandbox: four copies now, so the label
    // goes from 2 to 3. The copy also carries the lock just set, which is why the lock must still
    // show afterwards.
    MagicDollInfo gained = MagicDollInven::Instance->GetItemFromTableID(kEmberDragonling)->_info;
    ++gained._itemCount;
    PacketManager::Instance->PushPacket(Encode(S2C_MagicDoll_Get_ItemBox_Send, std::vector{gained}));
    game.RunFrames(1);
    EXPECT_EQ(Ui::Text(TileOf(window, kEmberDragonling) + "/Label_Count"), "3");
    EXPECT_TRUE(Ui::IsShown(TileOf(window, kEmberDragonling) + "/Obj_Lock"));

    // A touch wakes the model: a drag turns it, and once it has coasted to a stop it sleeps again.
    ui.Tap(TileOf(window, kEmberDragonling));
    game.RunFrames(2);
    // The model is fetched again after the tap on the tile, as a selection may put another one in
    // the panel.
    model = window._info->Model();
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->IsEnabled());
    const float facing = model->Object().LocalEuler().y;
    ui.Drag("MagicDollUI/_info/Obj_ModelDummy", {120, 0});
    game.RunFrames(1);
    EXPECT_NE(model->Object().LocalEuler().y, facing);
    game.RunSeconds(4);
    EXPECT_EQ(model->TurnSpeed(), 0);
    EXPECT_FALSE(model->IsEnabled());

    // A tap plays its cheer, after which it stands again and, once still, sleeps.
    ui.Tap("MagicDollUI/_info/Obj_ModelDummy");
    clips = model->Object().GetInChildren<Animation>();
    EXPECT_TRUE(clips->IsPlaying("stand1"));
    EXPECT_TRUE(model->IsEnabled());
    // Long enough for the cheer to end and the model to come to rest. The clip it returns to is
    // "stand", not the "idle" it had when first selected.
    game.RunSeconds(4);
    EXPECT_TRUE(clips->IsPlaying("stand"));
    EXPECT_EQ(model->TurnSpeed(), 0);
    EXPECT_FALSE(model->IsEnabled());
}

TEST_F(CompanionWindowJourney, TheBasicDollLeadsTheListAndASummonedDollFollowsItsOwner) {
    OpenFromHud("Btn_MagicDoll", "MagicDollUI");
    ui.Tap(TileOf(*MagicDollUI::Instance, kEmberDragonling));
    ASSERT_EQ(MagicDollUI::Instance->_info->Selected()->ID, kEmberDragonling);
    ui.Tap("MagicDollUI/_info/Btn_BasicSetting");
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->_characterInfo._summonTID == kEmberDragonling; }));
    auto basic = Sent(PacketType::protocol_C2S_Change_SummonmagicDoll_Recv);
    ASSERT_EQ(basic.size(), 1u);
    // The body is just the doll's row id, four bytes.
    EXPECT_EQ(basic[0].getSize(), CPacket::_headerSize + 4);
    EXPECT_EQ(std::get<0>(Decode(C2S_Change_SummonmagicDoll_Recv, basic[0])), kEmberDragonling);
    game.RunFrames(2);
    // The doll moves from slot_003 to slot_000, the place kept for the basic doll. The selection
    // follows the row and not the position, so the panel still shows the same doll.
    EXPECT_EQ(TileOf(*MagicDollUI::Instance, kEmberDragonling), "MagicDollUI/slot_000") << "laid out first";
    EXPECT_TRUE(Ui::IsShown("MagicDollUI/slot_000/Obj_Basic"));
    EXPECT_EQ(MagicDollUI::Instance->_info->Selected()->ID, kEmberDragonling);

    // Locking waits for the reply, which carries the new state.
    ui.Tap("MagicDollUI/_info/Btn_Lock");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("MagicDollUI/slot_000/Obj_Lock"); }));
    ASSERT_EQ(Sent(PacketType::protocol_C2S_MagicDoll_Lock_Recv).size(), 1u);
    EXPECT_TRUE(Ui::IsShown("MagicDollUI/_info/Sprite_Lock[0]"));

    // Summoning takes a scroll and closes the window; the doll comes to the player's side.
    const int64_t scrolls = ItemInven::Instance->GetItemInfoFromTableID(kDollScroll)->Count();
    ui.Tap("MagicDollUI/_info/Btn_Apply");
    // The window closes with the tap itself. The doll appears only after the reply, hence the wait
    // on the next line.
    EXPECT_FALSE(Ui::IsShown("MagicDollUI"));
    ASSERT_TRUE(game.RunUntil([&] { return Me().GetMagicDollCharacter(); }));
    auto summon = Sent(PacketType::protocol_C2S_Summon_MagicDoll_Recv);
    ASSERT_EQ(summon.size(), 1u);
    EXPECT_EQ(summon[0].getSize(), CPacket::_headerSize + 12);
    const auto [scrollUID, tableID] = Decode(C2S_Summon_MagicDoll_Recv, summon[0]);
    EXPECT_EQ(scrollUID, ItemInven::Instance->GetItemInfoFromTableID(kDollScroll)->UID());
    EXPECT_EQ(tableID, kEmberDragonling);
    ASSERT_TRUE(game.RunUntil(
        [&] { return ItemInven::Instance->GetItemInfoFromTableID(kDollScroll)->Count() == scrolls - 1; }));
    const Ref<MagicDollCharacter> doll = Me().GetMagicDollCharacter();
    EXPECT_EQ(doll->TableData()->ID, kEmberDragonling);
    // The sandbox's own record has to agree with the actor the client shows.
    EXPECT_EQ(me->summonedDoll, kEmberDragonling);

    // It trails one cell behind: it stays while within 2 cells of where the owner was, then walks there.
    const Vec3 start = Me()._curPos;
    const Vec3 placed = doll->CurPos();
    Vec3 step = start;
    std::vector<Vec3> sentTo;
    for (int i = 0; i < 6; ++i) {
        const Vec3 left = step;
        step += Vec3(1, 0, 0);
        Me().Move(step);
        game.RunFrames(12);
        // CurPos is the cell the doll has been sent to, not where its figure stands. Each new
        // destination is checked once, in the step that set it: if the owner goes from x = 3 to x
        // = 4 and the doll is sent on, it must be sent to 3. Comparing again while the doll stays
        // put would fail, because `left` moves on with every step.
        if (doll->CurPos() != placed && (sentTo.empty() || sentTo.back() != doll->CurPos())) {
            EXPECT_EQ(doll->CurPos(), left) << "sent to the owner's previous cell";
            sentTo.push_back(doll->CurPos());
        }
    }
    ASSERT_FALSE(sentTo.empty());
    game.RunSeconds(3);
    const Vec3 dollAt = doll->Object().Position(), goal = sentTo.back();
    // A cell's position is its corner and the figure stands at its middle: for cell (5, 7) that is
    // (5.5, 7.5). Height is left out of the distance.
    EXPECT_LT(glm::distance(Vec2(dollAt.x, dollAt.z), Vec2(goal.x + 0.5f, goal.z + 0.5f)), 0.6f) << "it walked there";
    TakePictures(game, "doll-following");

    // Above grade 1 it carries its grade's effect; switching pets off hides its body and that effect.
    ASSERT_TRUE(doll->GradeEffect());
    EXPECT_TRUE(doll->GradeEffect()->IsActiveInHierarchy());
    GameSettingUI::Instance->SetShowsPets(false);
    game.RunFrames(1);
    EXPECT_FALSE(doll->GradeEffect()->IsActiveInHierarchy());
    // Switching pets back on also shows that the effect returns on the same doll, without a new
    // summon.
    GameSettingUI::Instance->SetShowsPets(true);
    game.RunFrames(1);
    EXPECT_TRUE(doll->GradeEffect()->IsActiveInHierarchy());
    EXPECT_EQ(doll->GetSoundVolume(), 1) << "the player's own doll";
}

TEST_F(CompanionWindowJourney, TheCardWindowFiltersByClassTransformsAndSwitchesTheOwnLook) {
    OpenFromHud("Btn_Transform", "CharacterTransformUI");
    const CharacterTransformUI& window = *CharacterTransformUI::Instance;
    EXPECT_EQ(window.SelectedCard()->ID, kDreadlord) << "the highest owned card, with no basic card";
    EXPECT_TRUE(Ui::IsShown("CharacterTransformUI/_info/Sprite_Class"));
    EXPECT_TRUE(Ui::IsShown("CharacterTransformUI/_info/Btn_HideSetting")) << "grade 4";
    EXPECT_EQ(ui.LayoutFaults("CharacterTransformUI"), "");
    TakePictures(game, "card-list");

    // Choice 2 shows only archer cards on this tab.
    ui.Tap("CharacterTransformUI/Obj_BtnSearch");
    ui.Tap("CharacterTransformUI/Toggle_SearchTabs[2]");
    ui.Tap("CharacterTransformUI/Btn_SearchConfirm");
    game.RunFrames(2);
    int shown = 0;
    for (const auto& [id, isShown] : Tiles(window)) {
        if (!isShown) continue;
        ++shown;
        // The cast holds because these ids come from the card window's own list, whose rows are
        // TransformTableData.
        EXPECT_EQ(static_cast<const TransformTableData*>(TransformTable::GetProperty(id))->TransformClassType,
                  TransformClassType_Archer);
    }
    // Without this count the loop above would also pass with every tile hidden.
    EXPECT_EQ(shown, 1);

    // The automatic card: sent without waiting, and selected after the reply even while the filter hides it.
    ui.Tap(TileOf(window, kBoneArcher));
    ASSERT_EQ(window.SelectedCard()->ID, kBoneArcher);
    ui.Tap("CharacterTransformUI/_info/Btn_BasicSetting");
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->GetAutoTransformID() == kBoneArcher; }));
    auto automatic = Sent(PacketType::protocol_C2S_Set_AutoTransformID_Recv);
    ASSERT_EQ(automatic.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Set_AutoTransformID_Recv, automatic[0])), kBoneArcher);
    game.RunFrames(2);
    ui.Tap("CharacterTransformUI/_info/Btn_BasicSetting");
    // A few frames give a wrongly sent request time to be heard. The first request was already
    // taken out by Sent above, so an empty result speaks for the second tap alone.
    game.RunFrames(5);
    EXPECT_TRUE(Sent(PacketType::protocol_C2S_Set_AutoTransformID_Recv).empty()) << "already the automatic card";

    // The own-look switch: two requests in ten seconds, the third refused.
    ui.Tap("CharacterTransformUI/Obj_BtnSearch");
    // Choice 0 brings the other classes back, so that the Dreadlord's tile can be tapped again.
    ui.Tap("CharacterTransformUI/Toggle_SearchTabs[0]");
    ui.Tap("CharacterTransformUI/Btn_SearchConfirm");
    game.RunFrames(2);
    EXPECT_EQ(window.SelectedCard()->ID, kBoneArcher) << "the automatic card, laid out first";
    EXPECT_EQ(TileOf(window, kBoneArcher), "CharacterTransformUI/slot_000");
    ui.Tap(TileOf(window, kDreadlord));
    ASSERT_EQ(window.SelectedCard()->ID, kDreadlord);
    for (int press = 0; press < 3; ++press) {
        ui.Tap("CharacterTransformUI/_info/Btn_HideSetting");
        game.RunFrames(10);
    }
    auto looks = Sent(PacketType::protocol_C2S_Transform_SetShowTransformOriginal_Recv);
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0].getSize(), CPacket::_headerSize + 1);
    // Each press asks for the opposite of the look before it, so the two requests must carry
    // different values.
    EXPECT_NE(std::get<0>(Decode(C2S_Transform_SetShowTransformOriginal_Recv, looks[0])),
              std::get<0>(Decode(C2S_Transform_SetShowTransformOriginal_Recv, looks[1])));
    EXPECT_EQ(me->info._isTransformShowOriginal, MyCharacterInfo::Instance->_characterInfo._isTransformShowOriginal);
    // The wait starts after the third press, so more than ten seconds have passed since the first
    // one, which opened the limit's window.
    game.RunSeconds(10);
    ui.Tap("CharacterTransformUI/_info/Btn_HideSetting");
    game.RunFrames(10);
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Transform_SetShowTransformOriginal_Recv).size(), 1u)
        << "a new window opens 10 s after the first press";

    // Transforming takes a scroll; all who see the player are told of its new figure.
    ui.Tap("CharacterTransformUI/_info/Btn_Apply");
    EXPECT_FALSE(Ui::IsShown("CharacterTransformUI"));
    ASSERT_TRUE(game.RunUntil([&] { return me->transformID == kDreadlord; }));
    auto transform = Sent(PacketType::protocol_C2S_Use_TransformScroll_Recv);
    ASSERT_EQ(transform.size(), 1u);
    EXPECT_EQ(transform[0].getSize(), CPacket::_headerSize + 12);
    // The card's row comes first here and the scroll second, the reverse of the summon request,
    // although both bodies are 12 bytes long.
    const auto [cardID, scrollUID] = Decode(C2S_Use_TransformScroll_Recv, transform[0]);
    EXPECT_EQ(cardID, kDreadlord);
    EXPECT_EQ(scrollUID, ItemInven::Instance->GetItemInfoFromTableID(kCardScroll)->UID());
    ASSERT_TRUE(game.RunUntil([&] {
        // The move info may not be there yet while waiting, so it is tested before its figure is
        // read.
        return Me()._characterMoveInfo && Me()._characterMoveInfo->_transformID == kDreadlord;
    })) << "the look notice reached the player's own actor";
}

TEST_F(CompanionWindowJourney, ABasicReplyTooShortToHoldItsIdChangesNothing) {
    // A reference to the live record, while the two ids below are copies: the final checks compare
    // the record after the replies with its values before them.
    const UserCharacterInfo& record = MyCharacterInfo::Instance->_characterInfo;
    const int32_t doll = record._summonTID, card = record._autoTransformID;
    for (const PacketType type :
         {PacketType::protocol_S2C_Change_SummonmagicDoll_Recv, PacketType::protocol_S2C_Set_AutoTransformID_Recv}) {
        CPacket reply;
        reply.setType(type);
        // Two bytes, where the id takes four. A handler that read on regardless would store a
        // wrong id in the record.
        reply.write(int16_t{7});
        reply.setSize();
        PacketManager::Instance->PushPacket(reply);
    }
    game.RunFrames(2);
    EXPECT_EQ(record._summonTID, doll);
    EXPECT_EQ(record._autoTransformID, card);
}

}  // namespace
}  // namespace vosk::test
