/*
 * Checks when the engine calls a component's callbacks and what becomes of objects as they are
 * shown, hidden, moved, copied and destroyed. Small components record what happens to them: Probe
 * and Stepper append to one shared trace, Sleeper counts its updates, and Caller writes to a
 * string that its test owns. The tests build objects from code or layout text, change them, run
 * frames and compare the record with the expected one. Some callbacks come inside the call that
 * causes them and others wait for a frame, so where a test runs frames matters as much as what it
 * changes.
 */
#include <array>
#include <functional>
#include <numeric>
#include <random>

#include "engine/scene/Scenes.h"
#include "platform/RunState.h"
#include "tests/support/EngineTest.h"

namespace vosk::test {
namespace {

// Shared by all objects of a test, so that it shows the order of callbacks across objects and not
// just within one.
RunState<std::string> g_trace;

// Leaves the trace empty, so each comparison covers only what came after the last one. A call
// whose result is dropped just discards the earlier entries.
std::string TakeTrace() { return std::exchange(*g_trace, {}); }

/// Writes each callback to the trace, and does what its layout tells it to.
class Probe : public Component {
    VOSK_COMPONENT(Probe, Component)

public:
    static inline Ref<Probe> Instance;

    void OnCreate() override { Note("create", _onCreate); }
    void OnEnable() override { Note("enable", {}); }
    void OnStart() override { Note("start", _onStart); }
    // Updates are counted and not traced, which keeps the expected traces independent of the
    // number of frames. The count goes up before the handler runs, as the handler may destroy this
    // probe.
    void OnUpdate() override {
        ++updates;
        _onUpdate.Invoke(*this);
    }
    void OnFixedUpdate() override { ++fixedSteps; }
    void OnDisable() override { Note("disable", {}); }
    void OnDestroy() override { Note("destroy", _onDestroy); }

    int updates = 0;
    int fixedSteps = 0;

private:
    // Writes the entry before the handler runs, so callbacks that the handler sets off come after
    // it: with Hide as its _onStart, a parent gives "start:a disable:a disable:b".
    void Note(std::string_view what, const Event& event) {
        *g_trace += fmt::format("{}:{} ", what, Object().Name());
        // Has to come last, because the handler may be Kill, after which this probe is gone.
        event.Invoke(*this);
    }
    void Hide() { SetActive(false); }
    void Kill() { Object().DestroyNow(); }
    void Throw() { throw std::runtime_error("boom"); }

    Event _onCreate, _onStart, _onUpdate, _onDestroy;
};

// Layout texts refer to these fields and methods by name, as in _onUpdate="Throw; Hide", so a name
// changed here has to change there too.
void Probe::Declare(ClassInfo& type) {
    VOSK_FIELDS(_onCreate, _onStart, _onUpdate, _onDestroy);
    VOSK_METHODS(Hide, Kill, Throw);
}

/// Counts its updates, and may act on others during its own.
class Sleeper : public Component {
    VOSK_COMPONENT(Sleeper, Component)

public:
    void OnUpdate() override {
        ++updates;
        // The action is taken out before it is called, so it runs once, and it may set a new one
        // without replacing the function that is running.
        if (onUpdate) std::exchange(onUpdate, {})();
    }

    int updates = 0;
    std::function<void()> onUpdate;
};

void Sleeper::Declare(ClassInfo&) {}

/// Writes its object's name at each update.
class Caller : public Component {
    VOSK_COMPONENT(Caller, Component)

public:
    void OnUpdate() override { *calls += Object().Name() + " "; }

    // OnUpdate writes through this pointer, so it has to be set between Add and the next frame,
    // and the string has to live as long as the updates go on.
    std::string* calls = nullptr;
};

void Caller::Declare(ClassInfo&) {}

/// Writes each per-frame callback to the trace; one that is told to throws in its fixed and late steps.
class Stepper : public Component {
    VOSK_COMPONENT(Stepper, Component)

public:
    void OnFixedUpdate() override { Step("fixed"); }
    void OnUpdate() override { Step("update"); }
    void OnLateUpdate() override { Step("late"); }

    bool throws = false;

private:
    void Step(std::string_view what) {
        *g_trace += fmt::format("{}:{} ", what, Object().Name());
        // The update step is spared, so a throwing object produces errors in two of the three
        // passes only, each with the name of its pass in the text.
        if (throws && what != "update") throw std::runtime_error(fmt::format("{} broke", what));
    }
};

void Stepper::Declare(ClassInfo&) {}

class LifeCycle : public EngineTest {
    void SetUp() override { StartEngine<Probe, Sleeper, Stepper>(); }
};

// The object that throws stands in the middle, so that c in the trace proves that the pass went on
// after the error. At 0.02 seconds a frame, the 0.04 seconds make two frames.
TEST_F(LifeCycle, EachPassCallsItsOwnCallbackInOrderAndAnErrorNamesTheClass) {
    SceneObject::Create("a").Add<Stepper>();
    SceneObject::Create("b").Add<Stepper>().throws = true;
    SceneObject::Create("c").Add<Stepper>();
    RunFrames();
    TakeTrace();
    RunSeconds(0.04);
    const std::string trace = TakeTrace();
    // Each frame: the fixed steps due, then the updates, then the late updates, each pass in the list's order; the
    // throw ends only the call that threw.
    EXPECT_NE(trace.find("update:a update:b update:c late:a late:b late:c "), std::string::npos) << trace;
    EXPECT_NE(trace.find("fixed:a fixed:b fixed:c "), std::string::npos) << trace;
    // The late pass has to lie between the updates of one frame and the fixed steps of the next.
    EXPECT_EQ(trace.find("update:c fixed"), std::string::npos) << trace;
    EXPECT_GT(TakeErrors("Stepper: fixed broke"), 0);
    EXPECT_GT(TakeErrors("Stepper: late broke"), 0);
    // TakeErrors removes what it counts, so zero here means that there was no error besides the
    // two kinds taken above.
    EXPECT_EQ(TakeErrors("broke"), 0);
}

// Here a hides itself in its create handler, before it would be enabled, so neither object is
// enabled, yet b is still created. Showing the window enables both inside the call, while the
// start waits for the next frame and does not come again after the second show.
TEST_F(LifeCycle, ChildrenOfAWindowThatHidesItselfAreCreatedAndStartAfterTheFirstShow) {
    SceneObject& window = Layouts::LoadText(R"(<Probe name="a" _onCreate="Hide"><Probe name="b"/></Probe>)");
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "create:a create:b ");

    window.SetActive(true);
    EXPECT_EQ(TakeTrace(), "enable:a enable:b ");
    RunFrames();
    window.SetActive(false);
    window.SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "start:a start:b disable:a disable:b enable:a enable:b ");
}

// Both objects are already due to start when a hides them, so b still gets its start, after its
// disable. The update count stays at 0 because they are hidden before the updates of that frame.
TEST_F(LifeCycle, HidingAParentDuringTheStartPassDoesNotPutOffItsChildren) {
    Layouts::LoadText(R"(<Probe name="a" _onStart="Hide"><Probe name="b"/></Probe>)");
    TakeTrace();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "start:a disable:a disable:b start:b ");
    EXPECT_EQ(Probe::Instance->updates, 0);
}

// The attribute on the root also holds back the creation of the probe below it. Loading therefore
// leaves no trace, and create and enable come together inside SetActive.
TEST_F(LifeCycle, CreationCanWaitForTheFirstActivation) {
    SceneObject& root = Layouts::LoadText(R"(<Object active="false" create="when-shown"><Probe name="a"/></Object>)");
    EXPECT_EQ(TakeTrace(), "");
    root.SetActive(true);
    EXPECT_EQ(TakeTrace(), "create:a enable:a ");
}

// While being created c kills itself, so it is never enabled or disabled and its child d is never
// created. In the first frame the update of b kills b, whose destroy handler then kills its parent
// a while the update handler of b is still being run.
TEST_F(LifeCycle, AnObjectMayDestroyItselfOrItsParentInItsOwnHandler) {
    const Ref<SceneObject> root = Layouts::LoadText(R"(
        <Object><Probe name="a"><Probe name="b" _onUpdate="Kill; Throw" _onDestroy="a.Kill"/></Probe>
        <Probe name="c" _onCreate="Kill"><Probe name="d"/></Probe></Object>)");
    EXPECT_EQ(TakeTrace(), "create:a enable:a create:b enable:b create:c destroy:c ");
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "start:a start:b disable:b destroy:b disable:a destroy:a ");
    EXPECT_TRUE(root->Children().empty());
    EXPECT_FALSE(Probe::Instance);
    EXPECT_EQ(SceneObject::Count(), 1u);
}

TEST_F(LifeCycle, DestructionComesAtOnceAtTheEndOfTheFrameOrAfterADelay) {
    const Ref<SceneObject> now = SceneObject::Create("now"), soon = SceneObject::Create("soon");
    const Ref<SceneObject> later = SceneObject::Create("later");
    now->DestroyNow();
    soon->Destroy();
    later->DestroyAfter(1);
    EXPECT_TRUE(!now && soon && later);
    EXPECT_THROW(now->Name(), std::runtime_error);
    // This makes 49 frames of 0.02 seconds, one short of the second that `later` was given; the
    // single frame further down completes it.
    RunSeconds(0.98);
    // The new object may take over the storage of the destroyed ones, and the old references must
    // not come back to life by pointing to it.
    SceneObject::Create("reuses what the others left");
    EXPECT_TRUE(!now && !soon && later);
    RunFrames();
    EXPECT_FALSE(later);
}

// The two handlers of the event are called separately: the error of the first is reported, and the
// second still hides the object.
TEST_F(LifeCycle, AnExceptionEndsOnlyItsHandler) {
    SceneObject& root = Layouts::LoadText(R"(<Probe _onUpdate="Throw; Hide"/>)");
    RunFrames();
    EXPECT_EQ(TakeErrors("boom"), 1);
    EXPECT_FALSE(root.IsActive());
}

// Updates follow the frames, 50 in each second whatever the scale. Fixed steps follow scaled time,
// 50 in the first second and 25 in the next at half speed, which gives 75.
TEST_F(LifeCycle, FixedStepsFollowGameTime) {
    const Probe& probe = SceneObject::Create("a").Add<Probe>();
    RunSeconds(1);
    Time::SetScale(0.5f);
    RunSeconds(1);
    EXPECT_EQ(probe.updates, 100);
    EXPECT_EQ(probe.fixedSteps, 75);
}

TEST_F(LifeCycle, ScenesLoadInALaterFrameAndSpareMarkedObjects) {
    _files = {{"Town.xml", R"(<Scene><Object name="well"/></Scene>)"},
              {"Hud.xml", R"(<Scene><Object name="bar"/></Scene>)"},
              {"Broken.xml", "<Scene><Nothing/></Scene>"}};
    const Ref<SceneObject> old = SceneObject::Create("old"), kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();

    // A scene that fails to load must leave the present objects alone. The failure shows in the
    // returned state and in an error with the file and line.
    const auto broken = Scenes::Load("Broken");
    RunFrames();
    EXPECT_TRUE(broken->hasFailed && old);
    EXPECT_EQ(TakeErrors("Broken.xml:1"), 1);

    // Both loads wait for the next frame. Town, loaded in the default mode, replaces `old` but not
    // the object marked to be kept, while Hud is added beside it.
    const auto town = Scenes::Load("Town");
    Scenes::Load("Hud", Scenes::Mode::kAdditive);
    EXPECT_FALSE(town->isDone);
    RunFrames();
    EXPECT_TRUE(town->isDone && !old && kept && SceneObject::FindActive("bar"));

    Scenes::Unload("Hud");
    RunFrames();
    EXPECT_FALSE(SceneObject::FindActive("bar"));
    EXPECT_TRUE(SceneObject::FindActive("well"));
}

TEST_F(LifeCycle, EachRunningComponentUpdatesOnceAFrameAsOthersComeAndGo) {
    std::vector<Probe*> probes;
    for (const char* name : {"a", "b", "c", "d", "e"}) probes.push_back(&SceneObject::Create(name).Add<Probe>());
    // Gives one digit for each probe in the order of creation, which stays readable because no
    // count here goes past 9.
    const auto updates = [&] {
        std::string counts;
        for (const Probe* probe : probes) counts += std::to_string(probe->updates);
        return counts;
    };
    RunFrames();
    EXPECT_EQ(updates(), "11111");

    // Gaps in the list are closed up; those behind them must still be found where they moved to.
    probes[1]->SetEnabled(false);
    probes[3]->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(updates(), "21212");
    // Now a and b run: a goes from 2 to 3 and b from 1 to 2, while the other digits stand still.
    probes[2]->SetEnabled(false);
    probes[4]->SetEnabled(false);
    probes[1]->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(updates(), "32212");
    // Only c is left running, so two frames take its digit from 2 to 4.
    probes[0]->SetEnabled(false);
    probes[1]->SetEnabled(false);
    probes[2]->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(updates(), "32412");
}

TEST_F(LifeCycle, ComponentsUpdateInTheOrderInWhichTheyLastBeganToRunWhileGapsAreLeftAndClosedUp) {
    std::vector<Caller*> callers;
    std::string order;
    for (int i = 0; i < 40; ++i) {
        Caller& caller = SceneObject::Create(std::to_string(i)).Add<Caller>();
        caller.calls = &order;
        callers.push_back(&caller);
    }
    // Each frame a few leave at places all over the list and some come back at its end, so that the gaps that a
    // pass steps over pile up until the list is closed up; between, a stretch with no change, in which the gaps stand
    // until the list is closed up all the same.
    std::vector<int> expected(40);
    std::iota(expected.begin(), expected.end(), 0);
    // The fixed seed makes a run repeatable. The expected order is worked out from whatever is
    // drawn, so the test does not depend on particular numbers.
    std::mt19937 random(3);
    for (int frame = 0; frame < 120; ++frame) {
        for (int change = 0; change < (frame >= 60 && frame < 90 ? 0 : 3); ++change) {
            const int which = std::uniform_int_distribution(0, 39)(random);
            Caller& caller = *callers[static_cast<size_t>(which)];
            caller.SetEnabled(!caller.IsEnabled());
            // The entry is taken out in either case and goes back at the end only if the caller is
            // now enabled. One that is switched off and on again between two frames thus also
            // moves to the end.
            std::erase(expected, which);
            if (caller.IsEnabled()) expected.push_back(which);
        }
        order.clear();
        RunFrames();
        std::string wanted;
        for (const int i : expected) wanted += std::to_string(i) + " ";
        ASSERT_EQ(order, wanted) << "frame " << frame;
    }
}

TEST_F(LifeCycle, AComponentUpdatesInAFrameExactlyWhenItRunsHasStartedAndDoesNotPauseOverRandomChanges) {
    // The first one stays, first in the list, and pauses or resumes one of the others during its own update.
    Sleeper& first = SceneObject::Create("first").Add<Sleeper>();
    std::vector<Sleeper*> sleepers;
    std::vector<int> seen;
    // Entry i of `seen` belongs to entry i of `sleepers`, so whatever adds to or erases from one
    // has to do the same to the other.
    const auto add = [&] {
        SceneObject& object = SceneObject::Create("sleeper");
        sleepers.push_back(&object.Add<Sleeper>());
        seen.push_back(0);
    };
    for (int i = 0; i < 12; ++i) add();
    std::mt19937 random(11);
    const auto pick = [&] { return std::uniform_int_distribution<size_t>(0, sleepers.size() - 1)(random); };
    const auto chance = [&](int percent) { return std::uniform_int_distribution(0, 99)(random) < percent; };
    const auto togglePause = [](Sleeper& sleeper) {
        sleeper.IsCallbackPaused(ClassInfo::kUpdate) ? sleeper.ResumeCallback(ClassInfo::kUpdate)
                                                     : sleeper.PauseCallback(ClassInfo::kUpdate);
    };
    for (int frame = 0; frame < 400; ++frame) {
        for (int change = 0; change < 3; ++change) {
            Sleeper& sleeper = *sleepers[pick()];
            if (chance(40)) togglePause(sleeper);
            if (chance(20)) sleeper.SetEnabled(!sleeper.IsEnabled());
            if (chance(20)) sleeper.SetActive(!sleeper.IsActive());
        }
        if (chance(10)) {
            const size_t gone = pick();
            // The pointer is of no use after this call, so it leaves the list at once; a new
            // sleeper then brings the number back to 12.
            sleepers[gone]->Object().DestroyNow();
            sleepers.erase(sleepers.begin() + static_cast<ptrdiff_t>(gone));
            seen.erase(seen.begin() + static_cast<ptrdiff_t>(gone));
            add();
            // Covers a sleeper that is paused before it has ever started.
            if (chance(50)) sleepers.back()->PauseCallback(ClassInfo::kUpdate);
        }
        // The target is drawn now and used in the very next frame, before the list changes again,
        // so the index still fits.
        if (chance(30)) first.onUpdate = [&, target = pick()] { togglePause(*sleepers[target]); };
        RunFrames();
        for (size_t i = 0; i < sleepers.size(); ++i) {
            const Sleeper& sleeper = *sleepers[i];
            // This is read after the frame but has to be what held at the sleeper's turn. It is,
            // because only the action of `first` changes a pause during the frame, and `first`
            // updates before all the others.
            const bool called =
                sleeper.IsRunning() && sleeper.IsStarted() && !sleeper.IsCallbackPaused(ClassInfo::kUpdate);
            // The exchange stores the new count and yields the old one, so the difference is the
            // number of updates in this frame alone.
            ASSERT_EQ(sleeper.updates - std::exchange(seen[i], sleeper.updates), called ? 1 : 0)
                << "frame " << frame << ", sleeper " << i;
        }
    }
}

TEST_F(LifeCycle, TransformsAreLeftHandedAndFollowTheParent) {
    SceneObject& parent = Layouts::LoadText(R"(
        <Object position="10 0 0" rotation="0 90 0" scale="2"><Object name="child" position="0 0 1"/></Object>)");
    SceneObject& child = *parent.Find("child");
    // The child's offset of 1 along z is doubled by the scale and turned by 90 degrees onto x, so
    // its x is 10 + 2 = 12.
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4f);
    parent.SetLocalPosition({0, 5, 0});
    // With true the child keeps its place in the world, so the parent's (0, 5, 0) plus the offset
    // (2, 0, 0) becomes its local position.
    child.SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 5, 0)), 1e-4f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({30, 200, 70})), Vec3(30, 200, 70)), 1e-2f);
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);
}

TEST_F(LifeCycle, AReportOfChangedChildrenNamesTheChildThatCameWentShowedHidOrMoved) {
    SceneObject& root = Layouts::LoadText(R"(<Object name="root"><Object name="a"/><Object name="b"/></Object>)");
    // Asked of the root only, yet the reports below include a move of a and a change among the
    // children of a.
    root.ReportChanges();
    SceneObject::ListenForChanges([](SceneObject& changed, SceneObject::Change change, const SceneObject* child) {
        // Indexed by the numeric value of the change, so the names have to stand in the order of
        // the enumerators.
        constexpr std::array kKinds = {"moved", "children", "other"};
        *g_trace +=
            fmt::format("{}:{}:{} ", kKinds[static_cast<size_t>(change)], changed.Name(), child ? child->Name() : "-");
    });
    SceneObject& a = *root.Find("a");
    a.SetActive(false);
    a.SetActive(true);
    root.Find("b")->SetSiblingIndex(0);
    SceneObject& c = SceneObject::Create("c", &root);
    a.SetLocalPosition({1, 0, 0});
    // A change of parent is reported twice, for the parent that loses the child and then for the
    // one that gains it.
    c.SetParent(&a);
    EXPECT_EQ(TakeTrace(),
              "children:root:a children:root:a children:root:b children:root:c moved:a:- children:root:c "
              "children:a:c ");
    c.DestroyNow();
    EXPECT_EQ(TakeTrace(), "children:a:c ");
    // Hiding the root itself gives a single report that names no child, and none for the objects
    // below it.
    root.SetActive(false);
    EXPECT_EQ(TakeTrace(), "children:root:- ");
}

TEST_F(LifeCycle, AnActiveObjectIsFoundByNameInTheOrderOfTheTreeAsItIsRenamedMovedHiddenCopiedAndDestroyed) {
    SceneObject& root = Layouts::LoadText(R"(
        <Object name="root">
          <Object name="left"><Object name="x"/><Object name="y" active="false"/></Object>
          <Object name="right"><Object name="x"/></Object>
          <Object name="hidden" active="false"><Object name="z"/></Object>
        </Object>)");
    SceneObject& left = *root.Find("left");
    SceneObject& right = *root.Find("right");
    // Several objects share a name, so the path is what tells which of them was found.
    const auto path = [](std::string_view name) {
        const SceneObject* found = SceneObject::FindActive(name);
        return found ? found->Path() : std::string("none");
    };
    EXPECT_EQ(path("x"), "root/left/x");
    EXPECT_EQ(path("y"), "none");
    EXPECT_EQ(path("z"), "none") << "below a hidden object";

    right.SetSiblingIndex(0);
    EXPECT_EQ(path("x"), "root/right/x") << "the first in the order of the tree";
    right.SetActive(false);
    EXPECT_EQ(path("x"), "root/left/x");
    root.Find("hidden")->SetActive(true);
    EXPECT_EQ(path("z"), "root/hidden/z");

    // After these three calls the former y is left/x and the former x is left/w.
    left.Find("y")->SetActive(true);
    left.Find("y")->SetName("x");
    left.Find("x")->SetName("w");
    EXPECT_EQ(path("x"), "root/left/x");
    EXPECT_EQ(path("w"), "root/left/w");
    EXPECT_EQ(path("y"), "none") << "a renamed object answers to its new name only";

    // A parent comes before what lies below it.
    right.SetActive(true);
    // Both this object and its child are now called x, and root/x has to be found before root/x/x.
    right.SetName("x");
    EXPECT_EQ(path("x"), "root/x");
    // The new parent is the last child of the root, so what lies below it now comes after left/x.
    right.SetParent(root.Find("hidden"));
    EXPECT_EQ(path("x"), "root/left/x");

    SceneObject& copy = left.Copy(nullptr);
    copy.SetName("copy");
    left.DestroyNow();
    EXPECT_EQ(path("w"), "copy/w") << "a copy is found once the original is gone";
    root.DestroyNow();
    copy.DestroyNow();
    RunFrames();
    EXPECT_EQ(path("x"), "none");
    EXPECT_EQ(path("root"), "none");
}

}  // namespace
}  // namespace vosk::test
