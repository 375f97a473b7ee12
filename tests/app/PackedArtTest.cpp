/*
 * Checks the packed sample game against the client's real components: actors and their clips,
 * effects, drops, dolls and sounds, and the places where characters stand. The fixture registers
 * the features, starts the engine, points Assets at the package folder and opens the built
 * bundles. The bundles serve to list template names, while the objects themselves are built
 * through Assets. The build's `package` and `site` folders must exist beforehand.
 */
#include "engine/animation/Animation.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Xml.h"
#include "platform/Files.h"
#include "tests/engine/render/RenderTest.h"

// The packed sample game holds the game's own components, so it is checked with the whole client's classes.
namespace vosk::content {
namespace {

namespace fs = std::filesystem;

/// Counts the hit moments of the clips on its object.
class HitCounter : public Component {
    VOSK_COMPONENT(HitCounter, Component)

public:
    void SetAnimationEvent(int) { ++attacks; }
    void SkillAttacked(int) { ++skills; }
    // Checks at the moment of playing that the sound named by the clip can be found.
    void PlaySound(std::string_view name) { EXPECT_TRUE(Assets::Find<AudioClip>(name)) << name; }

    int attacks = 0, skills = 0;
};

// Makes the methods known by name to the component system, so a further clip event needs an entry
// here as well as a method.
void HitCounter::Declare(ClassInfo& type) { VOSK_METHODS(SetAnimationEvent, SkillAttacked, PlaySound); }

/// The sample game as the packer left it.
class PackedArt : public test::RenderTest {
protected:
    void SetUp() override {
        Registry registry;
        RegisterWidgetFeatures(registry);
        RegisterGameFeatures(registry);
        StartEngine<HitCounter>(std::move(registry));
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
        // Throwing ends the test with the template's name, where an expectation would go on to use
        // a null pointer.
        if (!original) throw std::runtime_error(fmt::format("{} cannot be built", name));
        return original->Instantiate();
    }

    // The test program lies in a folder directly below the build folder.
    const fs::path _build = Files::ProgramFolder().parent_path();
    std::vector<std::shared_ptr<Bundle>> _bundles;
};

TEST_F(PackedArt, FightersHaveTheirClipsAndHitOncePerBlow) {
    for (const std::string& name : TemplatesBeside("pc_knight")) {
        SCOPED_TRACE(name);
        SceneObject& actor = Make(name);
        Animation& clips = *actor.Get<Animation>();
        EXPECT_TRUE(actor.Find("fx_spawn_body") && actor.Find("ui_top") && clips.IsPlaying("idle"));
        // Characters with this prefix are only asked for their idle clip and the two attachment
        // objects, as they do not fight.
        if (name.starts_with("npc_")) continue;

        for (const char* clip : {"walk", "run", "damage", "die", "dead", "stun", "appear", "stand", "stand1"})
            EXPECT_GT(clips.Length(clip), 0) << clip;
        // The counter has to be on the actor before the blows are played, or their hits would be
        // missed.
        const HitCounter& hits = actor.Add<HitCounter>();
        std::vector<std::string> blows{"attack", "skill"};
        // Monsters have just `attack` and `skill`; the others also have `skill1` to `skill6`,
        // eight blows in all.
        for (int i = 1; i <= 6 && !name.starts_with("mon_"); ++i) blows.push_back(fmt::format("skill{}", i));
        for (const std::string& clip : blows) {
            clips.Play(clip);
            // The extra tenth of a second carries the clip past its end. One that still plays then
            // is looping, which a blow must not do.
            RunSeconds(clips.Length(clip) + 0.1);
            EXPECT_FALSE(clips.IsPlaying()) << clip;
        }
        EXPECT_EQ(hits.attacks, 1);
        // Every blow but `attack` must report one skill hit: 1 for a monster with two blows, 7 for
        // a fighter with eight.
        EXPECT_EQ(hits.skills, std::ssize(blows) - 1);
        actor.DestroyNow();
    }
}

TEST_F(PackedArt, EveryEffectDropDollAndSoundBuildsAndRuns) {
    for (const char* member : {"fx_hit", "drop_gold", "doll_dragon", "BGM_Town"}) {
        for (const std::string& name : TemplatesBeside(member)) {
            // Names that start with `fx` but lack the underscore in third place are parts of
            // effects and are not built alone.
            const bool isPiece = AssetKey(name).starts_with("fx") && name[2] != '_';
            if (!isPiece) Make(name);
        }
    }
    // Lets the new objects run for a while, so that faults in their updates show up too, before
    // the scene is replaced.
    RunSeconds(0.5);
    EXPECT_TRUE(Scenes::LoadNow("Empty"));
}

TEST_F(PackedArt, EveryPlaceIsOnTheGridTheMeshAndTheGround) {
    const auto file = ReadFileBytes(_build / "site/Places.xml");
    const XmlNode places = ParseXml(std::string(file.begin(), file.end()), "Places.xml");
    ASSERT_EQ(places.children.size(), 12u);
    const auto expectStandable = [](std::string_view map, std::string_view column, std::string_view row) {
        const int x = std::stoi(std::string(column)), z = std::stoi(std::string(row));
        const auto grid = Assets::Find<TextAsset>(fmt::format("MC_{}", map));
        // The grid is square with one byte per cell, so its side is the root of its size. With 16
        // bytes the side is 4, and the cell at x 2, z 1 is byte 2 + 1 * 4 = 6. A byte of 1 marks a
        // cell to stand on, and at() throws for an index outside the grid.
        const int size = SaturatingCast(std::sqrt(grid->bytes.size()));
        EXPECT_EQ(grid->bytes.at(x + z * size), 1) << "map " << map << " at " << x << ", " << z;
        // The middle of the cell: x 2, z 1 gives (2.5, 0, 1.5).
        return Vec3(x + 0.5f, 0, z + 0.5f);
    };
    for (const XmlNode& map : places.children) {
        ASSERT_TRUE(Scenes::LoadNow(std::string(map.Get("scene"))));
        RunFrames();
        EXPECT_TRUE(SceneObject::FindWithTag("CameraGroup"));
        std::vector<XmlNode> spots = map.children;
        // The map's own node has an x and a z too, so it is checked along with its children.
        spots.push_back(map);
        for (const XmlNode& spot : spots) {
            const Vec3 point = expectStandable(map.Get("id"), spot.Get("x"), spot.Get("z"));
            // The wide search radius only makes sure that some point is found; the distance of
            // 0.05 is the real demand.
            EXPECT_LT(glm::distance(NavMesh::SamplePosition(point, 100).value(), point), 0.05f);
            // The ray starts 10 above the point and reaches 10 below it. Wall objects are masked
            // out, so that one overhead is not taken for the ground.
            const auto hit = Physics::Raycast({point + Vec3(0, 10, 0), {0, -1, 0}}, 20, ~(1u << kWallObjectLayer));
            EXPECT_LT(glm::distance(hit.value().point, point), 0.05f);
            // The portal's target usually lies on a map that is not loaded now, so only its grid
            // is checked, not the mesh or the ground.
            if (spot.tag == "Portal") expectStandable(spot.Get("toMap"), spot.Get("toX"), spot.Get("toZ"));
        }
    }
}

}  // namespace
}  // namespace vosk::content
