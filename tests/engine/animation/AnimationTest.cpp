/*
 * Plays clips on small scenes and checks what they move, which methods their events call and when
 * they count as playing. The fixture starts the engine with a receiving component and a camera; a
 * helper then loads a layout or a copy of a one-bone model, and the tests run frames and read back
 * bone, text and player. The expected numbers rest on a step of 0.02 seconds. The fixture's
 * references stay empty until a helper or the test fills them.
 */
#include "engine/animation/Animation.h"
#include "engine/render/Model.h"
#include "engine/text/Xml.h"
#include "tests/support/EngineTest.h"

namespace vosk::test {
namespace {

// Receives clip events and property tracks. Clips and layouts name its members by string, so those
// strings have to match what Declare lists; notes is not listed and is read directly.
class Receiver : public Component {
    VOSK_COMPONENT(Receiver, Component)

public:
    // Appends without a separator, so one string shows which events came, how often and in what
    // order.
    void Note(std::string text) { notes += text; }
    void Vanish() { Object().DestroyNow(); }

    std::string notes;
    float alpha = 1;
    Color color;
};

void Receiver::Declare(ClassInfo& type) {
    VOSK_FIELDS(alpha, color);
    VOSK_METHODS(Note, Vanish);
}

/// One bone, which "attack" moves along x and "idle" turns.
std::shared_ptr<ModelData> Puppet() {
    using Property = ClipTrack::Property;
    auto model = std::make_shared<ModelData>();
    model->nodes.push_back(
        {.name = "Bone", .mesh = ShapeMesh(Shape::kCube), .materials = {std::make_shared<Material>()}});
    // Position runs from x = 0 to 2 in one second, so x is 1 at half time. "Unheard" names no
    // method that Receiver declares and must not keep the event at 1 from being sent.
    model->clips.push_back(ModelClip{"attack",
                                     1,
                                     false,
                                     {{0, Property::kPosition, false, {0, 1}, {{0, 0, 0, 0}, {2, 0, 0, 0}}}},
                                     {{0, "Note", "a"}, {0.5f, "Note", "b"}, {0.5f, "Unheard"}, {1, "Note", "c"}}});
    // Rotation keys are x, y, z, w, so {0, 1, 0, 0} is half a turn about y. There is no position
    // track, which lets the cross-fade show what becomes of a property that the new clip leaves
    // alone.
    model->clips.push_back(ModelClip{"idle",
                                     1,
                                     true,
                                     {{0, Property::kRotation, false, {0, 1}, {{0, 0, 0, 1}, {0, 1, 0, 0}}}},
                                     {{0.5f, "Note", "i"}}});
    return model;
}

struct Clips : EngineTest {
    Clips() {
        StartEngine<Receiver>();
        camera = Layouts::LoadText("<Camera position='0 0 -10'/>");
    }

    void Load(std::string_view layout) {
        SceneObject& object = Layouts::LoadText(layout);
        player = object.Get<Animation>();
        receiver = object.GetInChildren<Receiver>();
    }

    // Hands the test a copy, not the object that got the data, so player, receiver and bone belong
    // to one copied model. The original stays in the scene with a receiver of its own.
    void LoadPuppet() {
        SceneObject& original = Layouts::LoadText("<Model class='Animation Receiver' blend='0'/>");
        original.Get<Model>()->SetData(Puppet());
        SceneObject& copy = original.Copy();
        player = copy.Get<Animation>();
        receiver = copy.Get<Receiver>();
        bone = copy.Find("Bone");
    }

    Ref<SceneObject> camera, bone;
    Ref<Animation> player;
    Ref<Receiver> receiver;
};

TEST_F(Clips, LastTheirLengthOverTheirSpeedAndSendEachEventOnce) {
    LoadPuppet();
    // Speed 1 / 0.4 = 2.5 makes the clip last 0.4 seconds, or 20 frames. After 10 it stands at
    // 0.5, with x at 1.
    player->SetSpeed("attack", player->Length("attack") / 0.4f);
    player->Play("attack");
    EXPECT_TRUE(player->IsPlaying("attack"));
    RunFrames(10);
    EXPECT_EQ(receiver->notes, "ab");
    EXPECT_NEAR(bone->LocalPosition().x, 1, 0.001f);

    // Playing the clip that already plays does not restart it, and an unknown name leaves it
    // running: 10 + 9 frames are one short of the end.
    player->Play("attack");
    player->Play("missing");
    RunFrames(9);
    EXPECT_TRUE(player->IsPlaying("attack"));
    RunFrames();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(receiver->notes, "abc");
    EXPECT_EQ(bone->LocalPosition().x, 2);
    EXPECT_EQ(player->Length("missing"), 0);
}

// With a signal the wait sleeps until that wakes it; with null it tests at each fixed step. The
// two pointers are copied into the coroutine, so what they point to has to live until the wait is
// over.
Routine EndWhen(std::function<bool()> condition, WakeSignal* signal, int64_t* frame) {
    Wait wait = signal ? UntilFixedStep(std::move(condition), {signal}) : UntilFixedStep(std::move(condition));
    co_await wait;
    *frame = Time::FrameCount();
}

// A wait for a clip to stop that sleeps until the player tells of a change ends in the frame of one that tests at
// every step, whichever way the clip stops.
TEST_F(Clips, TellWhenAClipStartsOrStopsInAnyWay) {
    LoadPuppet();
    // The ending that destroys the player has to be last, since each round begins by using it.
    const std::function<void()> endings[] = {
        [] {},
        [&] { player->Play("idle"); },
        [&] { player->Stop(); },
        [&] { player->SetActive(false); },
        [&] { player->Object().Destroy(); },
    };
    for (size_t i = 0; i < std::size(endings); ++i) {
        player->SetActive(true);
        player->Play("attack");
        // Asks the captured reference first, because after the last ending there is no player to
        // call.
        const auto stopped = [clips = player] { return !clips || !clips->IsPlaying("attack"); };
        int64_t slept = -1, polled = -1;
        Component& watcher = SceneObject::Create("watcher").Add<Receiver>();
        watcher.StartRoutine(EndWhen(stopped, &player->PlayChanges(), &slept));
        watcher.StartRoutine(EndWhen(stopped, nullptr, &polled));
        RunSeconds(0.3);
        ASSERT_TRUE(player->IsPlaying("attack"));
        endings[i]();
        RunSeconds(1);
        // Both counts start at -1, so two waits that never ended could not pass as equal.
        EXPECT_GT(slept, 0) << i;
        EXPECT_EQ(slept, polled) << i;
        watcher.Object().Destroy();
    }
}

TEST_F(Clips, SkipNoEventAtAnySpeedButJumpOverThemWhenTold) {
    LoadPuppet();
    player->SetSpeed("attack", INFINITY);
    player->Play("attack");
    RunFrames();
    EXPECT_FALSE(player->IsPlaying());
    // One frame at speed 150 covers 150 * 0.02 = 3 seconds: three rounds of the loop, and its
    // event once in each.
    player->SetSpeed("idle", 150);
    player->Play("idle");
    RunFrames();
    EXPECT_EQ(std::exchange(receiver->notes, ""), "abciii");

    // Setting the time jumps: the events at 0 and 0.5 are passed over, but the one at 1, where the
    // clip now stands, is sent.
    player->Play("attack");
    player->SetTime("attack", player->Length("attack"));
    RunFrames();
    EXPECT_EQ(receiver->notes, "c");
}

TEST_F(Clips, CrossFadeFromThePresentPose) {
    LoadPuppet();
    player->Play("attack");
    RunSeconds(1);
    player->CrossFade("idle", 0.4f);
    // Half of the fade takes x from 2 to 1, midway to its rest at 0. By 0.5 seconds the fade is
    // over and idle is halfway through its half turn, at 90 degrees.
    RunSeconds(0.2);
    EXPECT_NEAR(bone->LocalPosition().x, 1, 0.001f);
    RunSeconds(0.3);
    EXPECT_EQ(bone->LocalPosition().x, 0) << "a property without a track goes back to rest";
    EXPECT_NEAR(bone->LocalEuler().y, 90, 0.1f);
}

TEST_F(Clips, RunUnseenWithoutPosingUntilTheEnd) {
    LoadPuppet();
    camera->SetEuler({0, 180, 0});
    player->Play("attack");
    RunSeconds(0.9);
    EXPECT_EQ(receiver->notes, "ab");
    // A posed bone would stand at 1.8 by now. Events are sent all the same, and the end pose is
    // set even out of view.
    EXPECT_LT(bone->LocalPosition().x, 0.2f);
    RunSeconds(0.1);
    EXPECT_EQ(bone->LocalPosition().x, 2);
}

TEST_F(Clips, FromALayoutMoveObjectsAndSetAttributes) {
    Load(R"(<Animation clip="Rise"><Receiver name="Mark"/>
              <Clip name="Rise">
                <Track property="position" keys="0: 0 0 0; 1: 0 60 0" ease="in"/>
                <Track target="Mark" property="alpha" keys="0.25: 1; 0.75: 0"/>
                <Track target="Mark" property="color" keys="0: #ff0000; 1: #0000ff"/>
                <Track target="Mark" property="active" keys="0: 1; 0.8: 0"/>
              </Clip></Animation>)");
    RunSeconds(0.5);
    // Easing in gives a quarter of the way at half time, 60 * 0.25 = 15, where a straight blend
    // would give 30.
    EXPECT_NEAR(player->Object().LocalPosition().y, 15, 0.01f);
    EXPECT_NEAR(receiver->alpha, 0.5f, 0.001f);
    EXPECT_NEAR(receiver->color.b, 0.5f, 0.01f);
    EXPECT_TRUE(receiver->IsActive());
    RunSeconds(0.5);
    EXPECT_FALSE(receiver->IsActive() || player->IsPlaying());

    player->SetActive(false);
    player->SetActive(true);
    RunFrames();
    EXPECT_TRUE(receiver->IsActive()) << "showing the object plays the clip again";
}

TEST_F(Clips, AnEventMayChangeTheClipOrDestroyThePlayer) {
    Load(R"(<Animation class="Receiver" clip="First">
              <Clip name="First"><Event time="0.1" method="PlayClip" argument="Second"/>
                                 <Event time="0.1" method="Note" argument="late"/></Clip>
              <Clip name="Second"><Event time="0.1" method="Vanish"/><Event time="0.1" method="Vanish"/></Clip>
            </Animation>)");
    // Six frames are 0.12 seconds, just past the events at 0.1. Once the first event has changed
    // the clip or destroyed the object, the second one at the same time must not be sent.
    RunFrames(6);
    EXPECT_TRUE(player->IsPlaying("Second"));
    EXPECT_EQ(receiver->notes, "");
    RunFrames(6);
    EXPECT_FALSE(player);
}

TEST_F(Clips, AnswerToTheFirstOfTheirNameTheLayoutsBeforeTheModels) {
    std::shared_ptr<ModelData> data = Puppet();
    // Enough clips that names share slots of the table that finds them, and several of one name.
    for (int i = 0; i < 40; ++i)
        data->clips.push_back(ModelClip{fmt::format("clip{}", i % 30), 2.0f + static_cast<float>(i)});
    SceneObject& original =
        Layouts::LoadText("<Model class='Animation' blend='0'><Clip name='idle' length='7'/></Model>");
    original.Get<Model>()->SetData(data);
    player = original.Copy().Get<Animation>();
    Ref<Animation> other = original.Copy().Get<Animation>();

    // What a search of the clips in order finds.
    std::vector<std::pair<std::string, float>> clips{{"idle", 7}};
    for (const ModelClip& clip : data->clips) clips.emplace_back(clip.name, clip.length);
    // clip0 to clip9 come twice: clip3 has length 2 + 3 = 5 first and 2 + 33 = 35 later, and 5 has
    // to be the answer.
    for (const auto& [name, length] : clips) {
        const float first = std::ranges::find(clips, name, &std::pair<std::string, float>::first)->second;
        EXPECT_EQ(player->Length(name), first) << name;
    }
    for (const char* missing : {"", "clip30", "Idle", "clip"}) EXPECT_FALSE(player->HasClip(missing)) << missing;

    player->SetSpeed("clip3", 4);
    player->SetTime("clip4", 1.5f);
    player->Play("clip3");
    EXPECT_TRUE(player->IsPlaying("clip3"));
    EXPECT_EQ(other->Speed("clip3"), 1) << "players of one model keep their own clips";
    RunSeconds(0.5);
    EXPECT_NEAR(player->TimeOf("clip3"), 2, 0.001f);
    EXPECT_EQ(player->Speed("clip3"), 4);
    player->Play("clip4");
    EXPECT_EQ(player->TimeOf("clip3"), 0) << "a clip that stops is rewound";
    EXPECT_EQ(player->Speed("clip3"), 4);
    EXPECT_NEAR(player->TimeOf("clip4"), 1.5f, 0.001f) << "and one that starts goes on from where it was set";
    player->SetSpeed("clip4", 2);
    RunSeconds(0.5);
    EXPECT_NEAR(player->TimeOf("clip4"), 2.5f, 0.001f);
    player->Stop();
    EXPECT_EQ(player->TimeOf("clip4"), 0);
    EXPECT_EQ(player->Speed("clip4"), 2);

    data->clips.push_back(ModelClip{"late", 9});
    EXPECT_EQ(original.Copy().Get<Animation>()->Length("late"), 9)
        << "a player that comes later sees a clip added since";
}

TEST_F(Clips, SendEachEventToTheComponentsThatAreThereWhenItFires) {
    LoadPuppet();
    player->Play("attack");
    RunFrames();
    EXPECT_EQ(receiver->notes, "a");
    Receiver& joined = player->Object().Add<Receiver>();
    // By now b has gone to both receivers; the first is then removed, so c reaches the joined one
    // alone.
    RunSeconds(0.5);
    receiver->Remove();
    RunSeconds(0.5);
    EXPECT_EQ(joined.notes, "bc");
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Clips, FaultyOnesAreRefusedWhenTheLayoutLoads) {
    for (const char* track :
         {"target='Nobody' property='scale' keys='0: 1'", "property='mood' keys='0: 1'", "property='scale'",
          "property='scale' keys='1: 1; 0: 2'", "property='scale' keys='0: 1' ease='wild'"}) {
        EXPECT_THROW(Load(fmt::format("<Animation><Clip name='A'><Track {}/></Clip></Animation>", track)), XmlError)
            << track;
    }
}

}  // namespace
}  // namespace vosk::test
