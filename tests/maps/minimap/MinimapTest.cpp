/*
 * Checks the minimap's dots against the actors that they stand for: their kind and colour, their
 * place, and their coming and going. The fixture puts the player's knight into the arena on the
 * field map, and the tests add other actors, change positions, guilds, parties or settings, run
 * frames and look at the dots again. An actor holds its dot in `_minimapPoint` and the minimap
 * lists them in Points(), so both sides have to agree after a removal. Changes show only after a
 * frame, and places are compared relative to the minimap's centre. The last tests cover the
 * minimap's button, the zone's caption and the depth of its news.
 */
#include <algorithm>
#include <functional>

#include "combat/settings/HunttingSettingUI.h"
#include "engine/text/Markup.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/util/ColorString.h"
#include "guild/core/Guild.h"
#include "maps/minimap/MinimapPoint.h"
#include "maps/minimap/MinimapUI.h"
#include "maps/worldmap/MinimapDepth.h"
#include "maps/worldmap/WorldMapTable.h"
#include "maps/worldmap/ZoneCaptions.h"
#include "network/PacketManager.h"
#include "quests/window/QuestUI.h"
#include "social/party/PartyUI.h"
#include "tests/network/NetworkFixture.h"
#include "tests/support/game/Arena.h"
#include "ui/hud/MainUI.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "wire/GuildMessages.h"
#include "wire/SocialMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

// The field is a map; the others are rows from which AddFromRow() makes actors.
constexpr int32_t kField = 2, kGolem = 1007, kSlime = 1001, kPortal = 151, kMerchant = 102, kGuard = 107;

/// Does its one errand when the dot that it sits on is hidden, which the minimap does in the middle of its walk over
/// the dots: so the errand changes the list while it is walked.
class Errand : public Component {
    VOSK_COMPONENT(Errand, Component)

public:
    void OnDisable() override {
        // The errand is taken out before it runs, so it runs once even if the dot is hidden again
        // or torn down later, when the locals that it refers to are gone. The function being run
        // is then a temporary, which outlives the member it came from.
        if (errand) std::exchange(errand, {})();
    }

    std::function<void()> errand;
};

// The errand is set in code, so there is no field to declare.
void Errand::Declare(ClassInfo&) {}

/// The minimap of the field, with the player's knight in the middle of the arena.
class Minimap : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        arena::Open();
        // The minimap is part of the HUD.
        MainUI::Instance->Show();
        minimap = MinimapUI::Instance;
        // The map is set directly, without loading a world, and must be in place before the
        // picture is updated below.
        WorldManager::Instance->_currentWorldmapData = WorldMapTable::GetProperty(kField);
        // -1 is no guild, so every test starts without relations and sets up its own.
        MyCharacterInfo::Instance->_characterGuildInfo._guildUID = -1;
        me = arena::AddPlayer(arena::MoveRecord(7, "Ann", 0, 0), true);
        // The picture comes first, then the player's place on it, then two frames for the dots.
        minimap->UpdateMinimapImage();
        const Vec3 at = me->GetRealPos();
        minimap->UpdateMinimap(at.x, at.z);
        game.RunFrames(2);
    }

    static const MinimapPoint* DotOf(const Character& actor) { return actor._minimapPoint; }
    // -1 stands for an actor without a dot. SpriteOf() makes no such test and needs an actor that
    // has one.
    static int KindOf(const Character& actor) { return DotOf(actor) ? DotOf(actor)->PointType : -1; }
    static Sprite& SpriteOf(const Character& actor) { return *DotOf(actor)->Object().GetInChildren<Sprite>(); }
    /// In canvas units.
    static Vec2 At(const SceneObject& object) { return Widget::Of(object)->CanvasBox().Center(); }
    // Offsets of dots are measured from the parent of this object.
    static Vec2 Centre() { return At(*MinimapUI::Instance->Object().Find("MinimapPosTrans")->Parent()); }

    Character& AddOther(int64_t uid, std::string name, int64_t guild, int x, int z) {
        CharacterMoveInfo record = arena::MoveRecord(uid, std::move(name), x, z);
        // The guild goes into the record before the actor is made, so the actor has it from its
        // first frame.
        record.guildUID = guild;
        return arena::AddPlayer(record);
    }

    void ShowBosses(bool shown) {
        // The minimap's own button opens the settings on its page.
        ui.Tap("MinimapUI/Btn_MinimapSetting");
        game.RunFrames();
        const SceneObject* bosses = Ui::Find("SettingUI_Minimap_Boss");
        ASSERT_NE(bosses, nullptr) << "the settings show another page";
        // The first child turns the bosses on, the second turns them off.
        ui.Tap(*bosses->Children().at(shown ? 0 : 1));
        // The settings are closed again, so the next call can tap the minimap's button.
        SettingUI::Instance->Hide();
        game.RunFrames();
    }

    // Both are references that turn false once their object is destroyed; the tests below rely on
    // this to see that a dot or an actor is gone.
    Ref<MinimapUI> minimap;
    Ref<Character> me;
};

TEST_F(Minimap, DotsAreClassifiedByRelationAndRow) {
    Character& friendInParty = AddOther(11, "Bea", 50, 2, 0);
    Character& guildmate = AddOther(12, "Cas", 50, -2, 0);
    Character& ally = AddOther(13, "Dov", 60, 0, 2);
    Character& foe = AddOther(14, "Eli", 70, 0, -2);
    Character& stranger = AddOther(15, "Fay", 80, 3, 3);
    Character& golem = arena::AddFromRow(kGolem, 100, 5, 5);
    Character& slime = arena::AddFromRow(kSlime, 101, -5, 5);
    Character& portal = arena::AddFromRow(kPortal, 102, 6, -6);
    Character& merchant = arena::AddFromRow(kMerchant, 103, -6, -6);
    Character& guard = arena::AddFromRow(kGuard, 104, -7, 0);
    // The player is the middle of the map and gets no dot.
    EXPECT_EQ(DotOf(*me), nullptr);

    // Without a guild every other player is a plain dot.
    for (const Character* player : {&friendInParty, &guildmate, &ally, &foe, &stranger}) {
        EXPECT_EQ(KindOf(*player), MinimapDepth::PC) << player->GetNickname();
    }
    MyCharacterInfo& info = *MyCharacterInfo::Instance;
    info._characterGuildInfo._guildUID = 50;
    info._allianceGuildList = {60};
    info._enemyGuildList = {70};
    // The lists are written directly here, so their change stamp is moved by hand along with them.
    info._allianceGuildListLastUpdateTime = NextChangeStamp();
    Party::Instance->_partyUID = 9;
    // Bea is uid 11. Being the master is enough for the party's dot here, although no list of
    // members is set.
    Party::Instance->_masterUID = 11;
    game.RunFrames(2);

    // Bea leads the party and is in the guild as well.
    const std::tuple<const Character*, int, Color> players[] = {
        {&friendInParty, MinimapDepth::Party, ColorString::Minimap_Party},
        {&guildmate, MinimapDepth::My_Guild, ColorString::Minimap_Guild},
        {&ally, MinimapDepth::Alliance_Guild, ColorString::Minimap_AllianceGuild},
        {&foe, MinimapDepth::Enemy_Guild, ColorString::Minimap_EnemyGuild},
        {&stranger, MinimapDepth::PC, ColorString::Minimap_PC},
    };
    for (const auto& [player, kind, color] : players) {
        EXPECT_EQ(KindOf(*player), kind) << player->GetNickname();
        EXPECT_EQ(SpriteOf(*player).GetColor(), color) << player->GetNickname();
        // The kind is also the sprite's depth, so it decides which dot lies on top where two meet.
        EXPECT_EQ(SpriteOf(*player).Depth(), kind);
        EXPECT_EQ(SpriteOf(*player).Size(), Vec2(14));
    }
    const std::tuple<const Character*, int, std::string_view> others[] = {
        {&golem, MinimapDepth::BossMonster, "Mark_Npc_Boss"},
        {&portal, MinimapDepth::Portal, "Mark_Npc_Portal"},
        {&merchant, MinimapDepth::NPC, "Mark_Npc_Potion"},
    };
    for (const auto& [actor, kind, sprite] : others) {
        EXPECT_EQ(KindOf(*actor), kind) << actor->GetNickname();
        EXPECT_EQ(SpriteOf(*actor).SpriteName(), sprite);
        EXPECT_EQ(SpriteOf(*actor).Size(), Vec2(27));
    }
    // These two do have dots, but no picture is shown for their rows.
    for (const Character* nameless : {&slime, &guard}) EXPECT_FALSE(SpriteOf(*nameless).IsActiveInHierarchy());

    EXPECT_EQ(ui.LayoutFaults("MinimapUI"), "");
    SavePicture("minimap");
    // The party was set by hand and is taken back by hand; -1 is no party.
    Party::Instance->_partyUID = Party::Instance->_masterUID = -1;
}

TEST_F(Minimap, APlayersDotFollowsThePartyAsTheServerChangesIt) {
    Character& bea = AddOther(11, "Bea", 0, 2, 0);
    game.RunFrames(2);
    EXPECT_EQ(KindOf(bea), MinimapDepth::PC);
    const std::vector<PartyMemberInfo> members = {{._chrUID = 7, ._nickname = "Ann"},
                                                  {._chrUID = 11, ._nickname = "Bea"}};
    // The party's ID is 9 and its master is 11. The message goes through the packet manager, so
    // the dot has to follow what a real change does to the party, not a field set by the test.
    PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_Party_Info_Send, 9, 11, uint8_t{0}, members));
    game.RunFrames(2);
    EXPECT_EQ(KindOf(bea), MinimapDepth::Party);
    // The master leaves, and the party is gone.
    PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_Party_Leave_Send, int64_t{11}));
    game.RunFrames(2);
    EXPECT_EQ(KindOf(bea), MinimapDepth::PC);
}

TEST_F(Minimap, AGuildmatesDotFollowsThePlayerJoiningAndLeavingTheGuild) {
    Character& guildmate = AddOther(12, "Cal", 50, 3, 0);
    game.RunFrames(2);
    EXPECT_EQ(KindOf(guildmate), MinimapDepth::PC);
    // The guild's uid matches the 50 in Cal's record. Cal does not change in this test; only the
    // player's own guild does.
    const GuildInfo guild = {.uid = 50, .level = 1, .guildName = "Oaks"};
    PacketManager::Instance->PushPacket(
        Encode(PacketHelper::S2C_Guild_JoinNotify_Send, int16_t{kGuildNormalMember}, guild, false, false));
    game.RunFrames(2);
    EXPECT_EQ(KindOf(guildmate), MinimapDepth::My_Guild);
    PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_Guild_BanNotify_Send));
    game.RunFrames(2);
    EXPECT_EQ(KindOf(guildmate), MinimapDepth::PC);
}

TEST_F(Minimap, ThePictureMovesUnderThePlayerAndDotsSitAtTheirActors) {
    Character& stranger = AddOther(15, "Fay", -1, 4, -3);
    const float scale = minimap->MiniMapScale();
    EXPECT_EQ(scale, static_cast<float>(GlobalTable::Note("MiniMap_Scale")));
    EXPECT_EQ(ui.Text("Label_MapName"), WorldMapTable::GetProperty(kField)->TownName);
    Sprite& picture = *minimap->Object().Find("Sprite_Minimap")->Get<Sprite>();
    // The size is cut to a whole number, as the product is cast to int.
    EXPECT_EQ(picture.Size(), Vec2(static_cast<int>(scale * 96)));

    me->SetPosition(arena::kCentre + Vec3(2, 0, 1));
    const Vec3 at = me->GetRealPos();
    // The minimap is told of the player's new place explicitly, as in SetUp.
    minimap->UpdateMinimap(at.x, at.z);
    game.RunFrames();
    const Vec2 dot = At(DotOf(stranger)->Object());
    const Vec3 there = stranger.GetRealPos();
    // World x runs along the canvas's x and world z along its y. With Fay at (4, -3) and the
    // player at (2, 1) the dot belongs at (2, -4) times the scale.
    EXPECT_LT(glm::distance(dot - Centre(), scale * Vec2(there.x - at.x, there.z - at.z)), 0.01f);

    // Five steps either way from the middle.
    for (int i = 0; i < 6; ++i) ui.Tap("Btn_ZoomOut");
    EXPECT_FLOAT_EQ(minimap->ZoomValue(), 0);
    EXPECT_NEAR(minimap->MiniMapScale(), scale - 1.85f, 1e-4);
    EXPECT_NEAR(minimap->Object().Find("Slider_Zoom")->Get<ProgressBar>()->Value(), 0, 1e-6);
    // From the bottom it is ten steps to the top, and the eleventh must again change nothing.
    for (int i = 0; i < 11; ++i) minimap->OnClick_Btn_ZoomIn();
    EXPECT_NEAR(minimap->MiniMapScale(), scale + 1.85f, 1e-4);
    game.RunFrames();
    const Vec2 zoomed = At(DotOf(stranger)->Object());
    // The distance in the world is the same as before; only the scale has grown.
    EXPECT_LT(glm::distance(zoomed - Centre(), (scale + 1.85f) * Vec2(there.x - at.x, there.z - at.z)), 0.01f);
}

TEST_F(Minimap, ADotFollowsItsActorFrameByFrameAcrossACellEdge) {
    Character& stranger = AddOther(15, "Fay", -1, 4, -3);
    game.RunFrames();
    const float scale = minimap->MiniMapScale();
    const Vec3 at = me->GetRealPos(), start = stranger.GetRealPos();
    // The minimap updates before the actors walk, so a dot shows where its actor stood as the frame began.
    const auto expectDotAfterAFrame = [&](int frame) {
        // Read before the frame is run, as the dot will show this place and not the one that the
        // actor walks to within the frame.
        const Vec3 there = stranger.GetRealPos();
        game.RunFrames();
        EXPECT_LT(glm::distance(At(DotOf(stranger)->Object()) - Centre(), scale * Vec2(there.x - at.x, there.z - at.z)),
                  0.01f)
            << "frame " << frame;
    };
    stranger.Move(stranger._curPos + Vec3(1, 0, 0));
    for (int frame = 0; frame < 60; ++frame) expectDotAfterAFrame(frame);
    // Makes sure that the loop watched a real walk: an actor that stood still would have passed
    // every frame.
    EXPECT_GT(stranger.GetRealPos().x - start.x, 0.9f) << "the walk crossed into the next cell";

    // Standing still, the dot stays; a warp moves it at once.
    stranger.SetPosition(stranger._curPos + Vec3(0, 0, -1));
    expectDotAfterAFrame(60);
}

TEST_F(Minimap, SettingsAndCloakingHideDotsWhichGoWithTheirActors) {
    Character& golem = arena::AddFromRow(kGolem, 100, 5, 5);
    Character& stranger = AddOther(15, "Fay", -1, 4, -3);
    game.RunFrames();
    ASSERT_TRUE(SpriteOf(golem).IsActiveInHierarchy());

    ShowBosses(false);
    EXPECT_FALSE(SpriteOf(golem).IsActiveInHierarchy());
    // Classified anew, a kind that the settings hide stays hidden.
    minimap->UpdateMinimapPoint();
    game.RunFrames();
    EXPECT_FALSE(SpriteOf(golem).IsActiveInHierarchy());
    ShowBosses(true);
    EXPECT_TRUE(SpriteOf(golem).IsActiveInHierarchy());

    stranger._characterMoveInfo->_isHide = true;
    game.RunFrames();
    // Cloaking switches off the dot itself, while the settings above hide only its sprite. That is
    // why this looks at the dot and the boss checks look at the sprite.
    EXPECT_FALSE(DotOf(stranger)->IsActive());
    stranger._characterMoveInfo->_isHide = false;
    game.RunFrames();
    EXPECT_TRUE(DotOf(stranger)->IsActive());

    const Ref<MinimapPoint> dot = golem._minimapPoint;
    golem.Object().DestroyNow();
    game.RunFrames();
    // The dot went with its actor, though nobody removed it by name.
    EXPECT_FALSE(dot);
    // Only Fay's dot is left in the list.
    EXPECT_EQ(minimap->Points().size(), 1u);
    minimap->ClearMinimapPoint();
    // Clearing destroys the dots and not the actors: Fay is still there, without a dot.
    EXPECT_FALSE(DotOf(stranger));
}

// The dots are kept up to date piece by piece. Here the result is compared with dots made anew
// from the same actors, so anything left over or missed on the way shows as a difference.
TEST_F(Minimap, DotsThatComeGoAndMoveShowAsOnAFreshMinimap) {
    // What the map shows of each actor: whether its dot is seen, with which picture, and where.
    struct Shown {
        // The defaults describe a dot that is not seen. A destroyed actor, a cloaked one and one
        // without a picture all compare alike, with no stale place or picture to differ by.
        bool seen = false;
        std::string picture;
        Vec2 at{};
        bool operator==(const Shown&) const = default;
    };
    const auto shown = [&](const std::vector<Ref<Character>>& actors) {
        std::vector<Shown> all;
        for (const Ref<Character>& actor : actors) {
            Shown one;
            if (actor && DotOf(*actor) && DotOf(*actor)->IsActiveInHierarchy() &&
                SpriteOf(*actor).IsActiveInHierarchy()) {
                one = {true, SpriteOf(*actor).SpriteName(), At(DotOf(*actor)->Object()) - Centre()};
            }
            all.push_back(one);
        }
        return all;
    };
    const auto expectAsFresh = [&](const std::vector<Ref<Character>>& actors, const char* step) {
        // Must be read before the dots are cleared below.
        const std::vector<Shown> live = shown(actors);
        // The list holds exactly the dots of the actors still there.
        EXPECT_EQ(minimap->Points().size(),
                  static_cast<size_t>(std::ranges::count_if(
                      actors, [](const Ref<Character>& actor) { return actor && DotOf(*actor); })))
            << step;
        minimap->ClearMinimapPoint();
        for (const Ref<Character>& actor : actors) {
            // The actor's own reference is set here by hand. The test then goes on with these new
            // dots, so the next comparison starts from them.
            if (actor) actor->_minimapPoint = minimap->CreateMinimapPoint(actor);
        }
        game.RunFrames();
        const std::vector<Shown> fresh = shown(actors);
        ASSERT_EQ(live.size(), fresh.size());
        for (size_t i = 0; i < live.size(); ++i) {
            EXPECT_EQ(live[i].seen, fresh[i].seen) << step << ", actor " << i;
            EXPECT_EQ(live[i].picture, fresh[i].picture) << step << ", actor " << i;
            EXPECT_LT(glm::distance(live[i].at, fresh[i].at), 0.01f) << step << ", actor " << i;
        }
    };

    // Places in this list are used below: 0 golem, 1 slime, 2 portal, 3 Fay, 4 Gil. Hal joins as
    // 5, and those who go leave an empty reference, so the numbers hold.
    std::vector<Ref<Character>> actors{&arena::AddFromRow(kGolem, 100, 5, 5), &arena::AddFromRow(kSlime, 101, -3, 2),
                                       &arena::AddFromRow(kPortal, 102, 1, -6), &AddOther(15, "Fay", -1, 4, -3),
                                       &AddOther(16, "Gil", -1, -2, -2)};
    game.RunFrames(2);
    expectAsFresh(actors, "at the start");

    // Some walk, one warps, one cloaks, and a newcomer arrives while the others are gone.
    actors[3]->SetPosition(actors[3]->_curPos + Vec3(2, 0, 1));
    actors[1]->SetPosition(actors[1]->_curPos + Vec3(-1, 0, 0));
    actors[4]->_characterMoveInfo->_isHide = true;
    actors[3]->_characterMoveInfo->_isHide = true;
    actors[0]->Object().DestroyNow();
    actors[2]->Object().Destroy();
    actors.push_back(&AddOther(17, "Hal", -1, 6, 0));
    game.RunFrames(2);
    // Fay warped in the same frame in which she was cloaked. Her dot must come back at the new
    // place, not where it was last seen.
    actors[3]->_characterMoveInfo->_isHide = false;
    game.RunFrames(2);
    expectAsFresh(actors, "after moves, cloaks, removals and an arrival");

    // Several targets go in one frame, between the walks of the rest.
    WorldManager::Instance->RemoveCharacter(actors[1]);
    WorldManager::Instance->RemoveCharacter(actors[3]);
    // Hal moves in the frame in which the others go, so a dot skipped during the removal would be
    // left behind.
    actors[5]->SetPosition(actors[5]->_curPos + Vec3(0, 0, 3));
    game.RunFrames(2);
    expectAsFresh(actors, "after several went at once");
}

// The list starts as Al, Ada, Bo, Cy, Di. Bo's dot is in the middle, so the errand changes the
// list both before and after the place that the walk has reached.
TEST_F(Minimap, DotsThatGoAndComeWhileTheDotsAreWalkedLeaveTheOthersFollowingTheirActors) {
    Character& al = AddOther(20, "Al", -1, -3, -1);
    Character& ada = AddOther(21, "Ada", -1, -4, 1);
    Character& bo = AddOther(22, "Bo", -1, 2, 2);
    Character& cy = AddOther(23, "Cy", -1, 3, -2);
    Character& di = AddOther(24, "Di", -1, -1, -4);
    game.RunFrames();
    const float scale = minimap->MiniMapScale();
    const Vec3 at = me->GetRealPos();
    const auto isAtItsActor = [&](const Character& actor) {
        const Vec3 there = actor.GetRealPos();
        return glm::distance(At(DotOf(actor)->Object()) - Centre(), scale * Vec2(there.x - at.x, there.z - at.z)) <
               0.01f;
    };
    // Copies of the references, kept because the actors' own can no longer be asked once the dots
    // or the actors are gone.
    const Ref<MinimapPoint> alsDot = al._minimapPoint, adasDot = ada._minimapPoint, cysDot = cy._minimapPoint;

    // As Bo's dot is hidden, the dots before it go, the actor of one after it is destroyed, and a newcomer comes:
    // more than half of the list goes in the walk.
    Ref<Character> eve;
    // Nothing happens yet: the errand waits until the minimap hides Bo's dot in the frame below.
    // Al, Ada and Cy go, three of five, and Eve is added.
    bo._minimapPoint->Object().Add<Errand>().errand = [&] {
        minimap->RemoveMinimapPoints({al._minimapPoint, ada._minimapPoint});
        cy.Object().DestroyNow();
        eve = AddOther(25, "Eve", -1, 5, 5);
    };
    bo._characterMoveInfo->_isHide = true;
    // Di must have moved, or a dot that the walk skipped would still look right.
    di.SetPosition(di._curPos + Vec3(2, 0, 1));
    game.RunFrames();
    EXPECT_FALSE(alsDot || adasDot || cysDot);
    ASSERT_TRUE(eve && DotOf(*eve));
    EXPECT_FALSE(DotOf(bo)->IsActive());
    // The dot after them all followed its actor in the same frame; the newcomer's waits for the next.
    EXPECT_TRUE(isAtItsActor(di));
    // Those who stay keep their order and the newcomer is put at the end.
    EXPECT_EQ(minimap->Points(),
              (std::vector<Ref<MinimapPoint>>{bo._minimapPoint, di._minimapPoint, eve->_minimapPoint}));
    game.RunFrames();
    EXPECT_TRUE(isAtItsActor(*eve));

    // A dot whose object is destroyed by another hand leaves the list at once.
    di._minimapPoint->Object().DestroyNow();
    // No frame is run in between, so the list must not wait for the next walk to drop the dot.
    EXPECT_EQ(minimap->Points(), (std::vector<Ref<MinimapPoint>>{bo._minimapPoint, eve->_minimapPoint}));
    bo._characterMoveInfo->_isHide = false;
    eve->SetPosition(eve->_curPos + Vec3(-1, 0, 0));
    game.RunFrames();
    EXPECT_TRUE(DotOf(bo)->IsActive());
    EXPECT_TRUE(isAtItsActor(*eve));
}

TEST_F(Minimap, ItsButtonClosesAndOpensItAndTheLeftMenuTakesItsPlace) {
    // The menu's place while the minimap is open; closing must move it left and opening must bring
    // it back exactly.
    const Vec3 menuBeside = Ui::Find("Obj_LeftMenu")->LocalPosition();
    // The button stays where a finger can reach it in both places.
    ui.Tap("Obj_Btn_MinimapZoom");
    EXPECT_FALSE(minimap->isMinimapOpen);
    EXPECT_FALSE(Ui::IsShown("MinimapUI/Obj_Zoom"));
    EXPECT_FALSE(Ui::IsShown("MinimapUI/Btn_MinimapSetting"));
    EXPECT_LT(Ui::Find("Obj_LeftMenu")->LocalPosition().x, menuBeside.x);
    ui.Tap("Obj_Btn_MinimapZoom");
    EXPECT_TRUE(minimap->isMinimapOpen);
    EXPECT_TRUE(Ui::IsShown("MinimapUI/Obj_Zoom"));
    EXPECT_TRUE(Ui::IsShown("MinimapUI/Btn_MinimapSetting"));
    EXPECT_EQ(Ui::Find("Obj_LeftMenu")->LocalPosition(), menuBeside);

    // The quest tab of the right menu brings it back.
    ui.Tap("Obj_Btn_MinimapZoom");
    // Called while the minimap is closed, as the tap above left it.
    MainUI::Instance->OpenQuestProgressSetting();
    EXPECT_TRUE(minimap->isMinimapOpen);
    EXPECT_TRUE(Ui::IsShown("MinimapUI/Obj_Zoom"));
}

TEST_F(Minimap, TheZoneCaptionFollowsTheMap) {
    for (const auto& [zone, caption] : {std::pair{kZoneType_Safety, "ZoneType_Safety"},
                                        {kZoneType_PVP, "ZoneType_PVP"},
                                        {kZoneType_NonPVP, "ZoneType_NonPVP"},
                                        {kZoneType_Combat, "ZoneType_Combat"}}) {
        // A copy of the row, so the shared table keeps its own zone type.
        WorldMapTableData map = *WorldMapTable::GetProperty(kField);
        map.ZoneType = zone;
        WorldManager::Instance->_currentWorldmapData = &map;
        minimap->UpdateZoneType();
        EXPECT_EQ(ui.Text("Label_NormalZone"), InGameMessageTable::GetText(caption));
        // The current map points to the copy, which ends with this pass of the loop, so the
        // pointer has to be set back first. The check above is not fatal, so this line is reached
        // even when a caption is wrong.
        WorldManager::Instance->_currentWorldmapData = WorldMapTable::GetProperty(kField);
    }
}

// The news of the zone is the world's, not a window's: it stands under the windows, where it hides no window's title,
// while a refusal still shows over the window that it answers.
TEST_F(Minimap, TheZonesNewsShowsUnderTheWindowsAndRefusalsOverThem) {
    // The window is open before the news comes, so both are on screen when their depths are
    // compared.
    QuestUI::Instance->Show();
    minimap->UpdateZoneType();
    game.RunFrames(1);
    ASSERT_TRUE(Ui::IsShown("QuestUI"));
    // The zone's text may carry markup, so it is taken off both sides before they are compared.
    const std::string news =
        StripMarkup(InGameMessageTable::GetText(FindZoneText(WorldMapTable::GetProperty(kField)->ZoneType)->toast));
    EXPECT_EQ(StripMarkup(ui.Text("WorldToastUI")), news);
    EXPECT_FALSE(Ui::IsShown("ToastMessageUI/_banner")) << "the toast line over the windows is kept for refusals";
    const auto depth = [](std::string_view panel) { return Ui::Find(panel)->Get<Panel>()->Depth(); };
    // From back to front: the HUD, the world's news, the window, and the line for refusals.
    EXPECT_LT(depth("WorldToastUI"), depth("QuestUI"));
    EXPECT_GT(depth("WorldToastUI"), depth("MainUI")) << "over the HUD";

    ToastText("Not now.");
    EXPECT_TRUE(Ui::IsShown("ToastMessageUI/_banner"));
    EXPECT_GT(depth("ToastMessageUI"), depth("QuestUI"));
}

}  // namespace
}  // namespace vosk::test
