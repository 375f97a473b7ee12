#include "content/art/kit/Glb.h"
#include "content/art/maps/Props.h"
#include "content/art/maps/Scenery.h"
#include "content/art/sounds/Synth.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Xml.h"
#include "platform/Files.h"
#include "tests/engine/render/RenderTest.h"

namespace vosk::content {
namespace {

namespace fs = std::filesystem;

TEST(ArtKit, SolidsFaceOutwardsHoweverTheyAreMirrored) {
    const std::vector<Vec2> clockwise{{-1, -1}, {0, 1}, {1, -1}};
    const Shape solids[] = {Ball(1, 0),
                            Box({1, 2, 3}, 0),
                            Gem(1, 2, 0),
                            Plate(clockwise, 1, 0),
                            Ball(1, 0).Scale({-1, 1, 1}),
                            Rod({0, 0, -1}, {0, 0, 1}, 1, 1, 0)};
    for (const Shape& solid : solids) {
        for (const ShapeVertex& vertex : solid.Flat().vertices)
            ASSERT_GT(glm::dot(vertex.normal, vertex.position), 0) << "solid " << &solid - solids;
    }
}

TEST(ArtMaps, WalkGridFollowsWaterBridgesAndWhatStandsInTheWay) {
    MapPlan map(1, "Test", 32, {});
    map.open = {Region::Rectangle({1, 1}, {31, 31})};
    map.water = {Region::Trail({{-5, 10}, {40, 10}}, 3)};
    map.start = {2, 2};
    map.Put(House(6, 4, 1, 0), {20, 20});
    map.Put(Arch(4, 0), {8.5f, 20.5f});
    map.Put(Barrel(), {4.5f, 4.5f}, 0, MapPlan::Role::Clutter);
    const auto walkable = [&](int x, int z) { return WalkCells(map)[x + z * 32] == 1; };
    EXPECT_FALSE(walkable(2, 25)) << "the far bank";

    map.bridges = {Region::Rectangle({4, 5}, {7, 15})};
    EXPECT_TRUE(walkable(2, 25));
    EXPECT_FALSE(walkable(9, 10)) << "the river";
    EXPECT_FALSE(walkable(20, 20)) << "inside the house";
    EXPECT_FALSE(walkable(6, 20)) << "a pillar";
    EXPECT_TRUE(walkable(8, 20)) << "under the arch";
    EXPECT_TRUE(walkable(4, 4)) << "clutter";
}

TEST(ArtSounds, NotesHaveTheirPitchAndTime) {
    const Sound sound = Play(Flute, "-:2 Bb3:4", 0.25f);
    int rises = 0;
    for (size_t i = 1; i < kSampleRate; ++i) rises += sound.samples[i - 1] < 0 && sound.samples[i] >= 0;
    EXPECT_NEAR(rises, 233 / 2, 2);
    EXPECT_THROW(Play(Flute, "H4", 1), std::invalid_argument);
}

/// Counts the hit moments of the clips on its object.
class HitCounter : public Component {
    VOSK_COMPONENT(HitCounter, Component)

public:
    void SetAnimationEvent(int) { ++attacks; }
    void SkillAttacked(int) { ++skills; }
    void PlaySound(std::string_view name) { EXPECT_TRUE(Assets::Find<AudioClip>(name)) << name; }

    int attacks = 0, skills = 0;
};

void HitCounter::Declare(ClassInfo& type) { VOSK_METHODS(SetAnimationEvent, SkillAttacked, PlaySound); }

/// The sample game as the packer left it.
class PackedArt : public test::RenderTest {
protected:
    void SetUp() override {
        StartEngine<HitCounter>();
        Screen::SetSize(320, 180);
        Assets::SetPackageFolder(_build / "package");
        for (const auto& entry : fs::recursive_directory_iterator(_build / "site/bundles")) {
            if (entry.is_regular_file()) _bundles.push_back(Bundle::OpenFile(entry.path()));
        }
    }

    /// The templates of the bundle that holds `member`.
    std::vector<std::string> TemplatesBeside(std::string_view member) const {
        std::vector<std::string> names;
        for (const auto& bundle : _bundles) {
            if (!bundle->Contains(member, ".xml")) continue;
            for (const fs::path name : bundle->EntryNames()) {
                if (name.extension() == ".xml") names.push_back(name.stem());
            }
        }
        EXPECT_FALSE(names.empty()) << member;
        return names;
    }

    static SceneObject& Make(std::string_view name) {
        const auto original = Assets::Find<ObjectTemplate>(name);
        if (!original) throw std::runtime_error(fmt::format("{} cannot be built", name));
        return original->Instantiate();
    }

    const fs::path _build = Files::ProgramFolder().parent_path();
    std::vector<std::shared_ptr<Bundle>> _bundles;
};

TEST_F(PackedArt, FightersHaveTheirClipsAndHitOncePerBlow) {
    for (const std::string& name : TemplatesBeside("pc_knight")) {
        SCOPED_TRACE(name);
        SceneObject& actor = Make(name);
        Animation& clips = *actor.Get<Animation>();
        EXPECT_TRUE(actor.Find("fx_spawn_body") && actor.Find("ui_top") && clips.IsPlaying("idle"));
        if (name.starts_with("npc_")) continue;

        for (const char* clip : {"walk", "run", "damage", "die", "dead", "stun", "appear", "stand", "stand1"})
            EXPECT_GT(clips.Length(clip), 0) << clip;
        const HitCounter& hits = actor.Add<HitCounter>();
        std::vector<std::string> blows{"attack", "skill"};
        for (int i = 1; i <= 6 && !name.starts_with("mon_"); ++i) blows.push_back(fmt::format("skill{}", i));
        for (const std::string& clip : blows) {
            clips.Play(clip);
            RunSeconds(clips.Length(clip) + 0.1);
            EXPECT_FALSE(clips.IsPlaying()) << clip;
        }
        EXPECT_EQ(hits.attacks, 1);
        EXPECT_EQ(hits.skills, std::ssize(blows) - 1);
        actor.DestroyNow();
    }
}

TEST_F(PackedArt, EveryEffectDropDollAndSoundBuildsAndRuns) {
    for (const char* member : {"fx_hit", "drop_gold", "doll_dragon", "BGM_Town"}) {
        for (const std::string& name : TemplatesBeside(member)) {
            const bool isPiece = AssetKey(name).starts_with("fx") && name[2] != '_';
            if (!isPiece) Make(name);
        }
    }
    RunSeconds(0.5);
    EXPECT_TRUE(Scenes::LoadNow("Empty"));
}

TEST_F(PackedArt, EveryPlaceIsOnTheGridTheMeshAndTheGround) {
    const auto file = ReadFileBytes(_build / "site/Places.xml");
    const XmlNode places = ParseXml(std::string(file.begin(), file.end()), "Places.xml");
    ASSERT_EQ(places.children.size(), 3u);
    const auto expectStandable = [](std::string_view map, std::string_view column, std::string_view row) {
        const int x = std::stoi(std::string(column)), z = std::stoi(std::string(row));
        const auto grid = Assets::Find<TextAsset>(fmt::format("MC_{}", map));
        const int size = SaturatingCast(std::sqrt(grid->bytes.size()));
        EXPECT_EQ(grid->bytes.at(x + z * size), 1) << "map " << map << " at " << x << ", " << z;
        return OnGround(Middle({x, z}));
    };
    for (const XmlNode& map : places.children) {
        ASSERT_TRUE(Scenes::LoadNow(std::string(map.Get("scene"))));
        RunFrames();
        EXPECT_TRUE(SceneObject::FindWithTag("CameraGroup"));
        std::vector<XmlNode> spots = map.children;
        spots.push_back(map);
        for (const XmlNode& spot : spots) {
            const Vec3 point = expectStandable(map.Get("id"), spot.Get("x"), spot.Get("z"));
            EXPECT_LT(glm::distance(NavMesh::SamplePosition(point, 100).value(), point), 0.05f);
            const auto hit = Physics::Raycast({point + Vec3(0, 10, 0), {0, -1, 0}}, 20, ~(1u << kWallObjectLayer));
            EXPECT_LT(glm::distance(hit.value().point, point), 0.05f);
            if (spot.tag == "Portal") expectStandable(spot.Get("toMap"), spot.Get("toX"), spot.Get("toZ"));
        }
    }
}

}  // namespace
}  // namespace vosk::content
