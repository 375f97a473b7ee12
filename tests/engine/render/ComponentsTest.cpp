#include <bit>
#include <functional>
#include <limits>
#include <random>

#include "engine/animation/Animation.h"
#include "engine/render/Environment.h"
#include "engine/render/FramePlan.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ShadowFit.h"
#include "tests/engine/render/RenderTest.h"

namespace vosk::test {
namespace {

using Rendering = RenderTest;

testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
    if (glm::distance(actual, expected) < 0.002f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(DrawOrder, SolidsGoNearToFarTheRestFarToNearAndTiesKeepTheirPlace) {
    constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();
    // Queue and distance of each item, named by the position where it must end up.
    const std::vector<std::tuple<char, int, float>> items = {
        {'g', 3000, 1}, {'a', 1000, 2}, {'e', 2500, 4}, {'f', 3000, 5}, {'b', 1000, kUnknown},
        {'c', 1000, 2}, {'h', 3000, 1}, {'d', 1000, 7}, {'i', 4000, 0}, {'j', 4000, -0.0f}};
    DrawList list;
    for (const auto& [name, queue, distance] : items) {
        list.items.push_back({.part = {static_cast<uint32_t>(name), 0}, .queue = queue, .distance = distance});
    }
    list.Sort();
    std::string order;
    for (const DrawItem& item : list.items) order += static_cast<char>(item.part.first);
    // An unknown distance counts as 0; a blended queue puts the far first; equal keys stay as they were added.
    EXPECT_EQ(order, "bacdefghij");
}

/// The plain order: the queue, then the distance, near to far for solid queues and far to near for the rest.
std::pair<int, float> PlainKey(const DrawItem& item) {
    const float distance = std::isnan(item.distance) ? 0 : item.distance;
    return std::pair(item.queue, item.queue <= Material::kLastSolidQueue ? distance : -distance);
}

/// The items' names, `part.first`, in the order of a plain stable sort.
std::vector<uint32_t> PlainOrder(std::vector<DrawItem> items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return PlainKey(a) < PlainKey(b); });
    std::vector<uint32_t> names;
    for (const DrawItem& item : items) names.push_back(item.part.first);
    return names;
}

std::vector<uint32_t> Names(const DrawList& list) {
    std::vector<uint32_t> names;
    for (const DrawItem& item : list.items) names.push_back(item.part.first);
    return names;
}

TEST(DrawOrder, MatchesAPlainStableSortOfQueueAndSignedDistance) {
    const auto plainKey = PlainKey;
    constexpr float kSpecial[] = {0.0f,
                                  -0.0f,
                                  std::numeric_limits<float>::quiet_NaN(),
                                  -std::numeric_limits<float>::quiet_NaN(),
                                  std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::denorm_min(),
                                  -std::numeric_limits<float>::max()};
    constexpr int kQueues[] = {-5, 0, 1000, 2000, 2450, 2500, 2501, 3000, 3100, 70000};
    std::mt19937 random(7);
    // Lengths, whether the queues are many: more than the sort ranks, so that the list takes another way, and whether
    // the distances are any bits at all, so that every byte of their keys differs, instead of a few that tie.
    struct Case {
        int count;
        bool manyQueues = false, anyBits = false;
    };
    constexpr Case kLists[] = {
        {0}, {1}, {2}, {3}, {17}, {63}, {64}, {300}, {2000}, {2000, true}, {300, false, true}, {5000, false, true}};
    for (const auto& [count, manyQueues, anyBits] : kLists) {
        DrawList list;
        for (int i = 0; i < count; ++i) {
            // Otherwise few distinct distances, so that many keys tie and their order shows.
            const float distance = anyBits             ? std::bit_cast<float>(static_cast<uint32_t>(random()))
                                   : random() % 4 == 0 ? kSpecial[random() % std::size(kSpecial)]
                                                       : static_cast<float>(static_cast<int>(random() % 64) - 16) / 4;
            list.items.push_back(
                {.part = {static_cast<uint32_t>(i), 0},
                 .queue = manyQueues ? static_cast<int>(random() % 600) - 100 : kQueues[random() % std::size(kQueues)],
                 .distance = distance});
        }
        std::vector<DrawItem> expected = list.items;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](const DrawItem& a, const DrawItem& b) { return plainKey(a) < plainKey(b); });
        list.Sort();
        ASSERT_EQ(list.items.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(list.items[i].part.first, expected[i].part.first) << count << ' ' << i;
    }
}

TEST(DrawOrder, ASortFromTheLastFramesOrderEndsInTheSameOrder) {
    std::mt19937 random(3);
    // Solid and blended queues, and ties, as a view's list of actors has.
    const auto makeList = [&](int count) {
        DrawList list;
        for (int i = 0; i < count; ++i) {
            const int queue = random() % 5 == 0 ? Material::kTransparentQueue : Material::kOpaqueQueue;
            list.items.push_back({.part = {static_cast<uint32_t>(i), 0},
                                  .queue = queue,
                                  .distance = static_cast<float>(random() % 400) / 8});
        }
        return list;
    };
    for (const int count : {40, 700}) {
        DrawOrderMemory memory;
        std::vector<DrawItem> items = makeList(count).items;
        // The frames that follow: every item steps a little, in the last a few jump, and then comes a list whose
        // distances are all new, one that is longer and one that is shorter.
        for (int frame = 0; frame < 5; ++frame) {
            for (DrawItem& item : items) {
                if (frame > 0) item.distance += static_cast<float>(static_cast<int>(random() % 9) - 4) / 512;
                if (frame == 4 && random() % 50 == 0) item.distance = static_cast<float>(random() % 400) / 8;
            }
            DrawList list;
            list.items = items;
            const std::vector<uint32_t> expected = PlainOrder(list.items);
            list.Sort(&memory);
            ASSERT_EQ(Names(list), expected) << count << ' ' << frame;
            ASSERT_EQ(memory.lastOrder.size(), static_cast<size_t>(count));
        }
        for (const int next : {count, count + 3, count - 3}) {
            DrawList list = makeList(next);
            const std::vector<uint32_t> expected = PlainOrder(list.items);
            list.Sort(&memory);
            ASSERT_EQ(Names(list), expected) << count << ' ' << next;
            ASSERT_EQ(memory.lastOrder.size(), static_cast<size_t>(next));
        }
    }
}

TEST(DrawOrder, ASortFromTheLastFramesOrderByNameEndsInTheSameOrderAsItemsComeAndGo) {
    std::mt19937 random(5);
    // Renderers with one to three items each, which come into view and leave it, step, jump and tie, and change their
    // queue now and then. Items are named as a view names them: by renderer, then by their place in the renderer.
    struct Source {
        int items;
        int queue;
        float distance;
        bool shown;
    };
    const auto makeSources = [&](int count) {
        std::vector<Source> sources;
        for (int i = 0; i < count; ++i) {
            sources.push_back({1 + static_cast<int>(random() % 3),
                               random() % 5 == 0 ? Material::kTransparentQueue : Material::kOpaqueQueue,
                               static_cast<float>(random() % 400) / 8, random() % 4 != 0});
        }
        return sources;
    };
    // How each frame's list is made and named: a few come and go, many come at once, no names, names that do not
    // rise, and the same names for other items.
    enum class Frame { kFewChange, kManyCome, kUnnamed, kShuffledNames, kRenamed };
    constexpr Frame kFrames[] = {Frame::kFewChange, Frame::kFewChange, Frame::kFewChange,     Frame::kManyCome,
                                 Frame::kFewChange, Frame::kUnnamed,   Frame::kFewChange,     Frame::kFewChange,
                                 Frame::kRenamed,   Frame::kFewChange, Frame::kShuffledNames, Frame::kFewChange};
    for (const int count : {0, 1, 9, 30, 300}) {
        std::vector<Source> sources = makeSources(count);
        DrawOrderMemory memory;
        for (int round = 0; round < 3; ++round) {
            for (size_t frame = 0; frame < std::size(kFrames); ++frame) {
                const Frame kind = kFrames[frame];
                for (Source& source : sources) {
                    source.distance += static_cast<float>(static_cast<int>(random() % 9) - 4) / 64;
                    if (random() % 40 == 0) source.distance = static_cast<float>(random() % 400) / 8;
                    if (random() % 60 == 0)
                        source.queue = Material::kTransparentQueue + Material::kOpaqueQueue - source.queue;
                    if (random() % (kind == Frame::kManyCome ? 2 : 30) == 0) source.shown = !source.shown;
                }
                DrawList list;
                std::vector<uint32_t> names;
                uint32_t name = 0;
                for (size_t i = 0; i < sources.size(); ++i) {
                    if (!sources[i].shown) continue;
                    for (int k = 0; k < sources[i].items; ++k) {
                        // Items of one renderer tie or nearly tie.
                        list.items.push_back({.part = {name++, 0},
                                              .queue = sources[i].queue,
                                              .distance = sources[i].distance + static_cast<float>(k % 2) / 8});
                        const uint32_t renderer = kind == Frame::kRenamed ? static_cast<uint32_t>(sources.size() - i)
                                                                          : static_cast<uint32_t>(i);
                        names.push_back(renderer << 8 | static_cast<uint32_t>(k));
                    }
                }
                if (kind == Frame::kShuffledNames) std::shuffle(names.begin(), names.end(), random);
                if (kind != Frame::kUnnamed) memory.names.assign(names.begin(), names.end());
                const std::vector<uint32_t> expected = PlainOrder(list.items);
                list.Sort(&memory);
                ASSERT_EQ(Names(list), expected) << count << ' ' << round << ' ' << frame;
                ASSERT_EQ(memory.lastOrder.size(), list.items.size());
                EXPECT_TRUE(memory.names.empty());
            }
        }
    }
}

TEST(DrawOrder, ASortFromTheLastFramesQueuesEndsInTheSameOrderAsQueuesComeAndGo) {
    std::mt19937 random(9);
    // Each frame's queues, drawn from the last frame's: the same, one fewer, one that ranks between or beyond them,
    // and then more than a list ranks, after which the sort takes the plain way and starts again.
    const std::vector<std::vector<int>> kFrames = {
        {2000, 3000}, {2000, 3000},      {2000}, {2000, 2500, 3000}, {1000, 2500, 3000},
        {2500},       {-7, 2500, 90000}, {},     {2000, 3000}};
    for (const int count : {5, 200}) {
        DrawOrderMemory memory;
        for (size_t frame = 0; frame < kFrames.size(); ++frame) {
            std::vector<int> queues = kFrames[frame];
            if (queues.empty()) {
                for (int queue = 0; queue < 300; ++queue) queues.push_back(queue * 10);
            }
            DrawList list;
            std::vector<uint32_t> names;
            for (int i = 0; i < count; ++i) {
                // Few distances, so that ties show whether equal items keep their order.
                list.items.push_back({.part = {static_cast<uint32_t>(i), 0},
                                      .queue = queues[random() % queues.size()],
                                      .distance = static_cast<float>(random() % 6)});
                names.push_back(static_cast<uint32_t>(i));
            }
            memory.names.assign(names.begin(), names.end());
            const std::vector<uint32_t> expected = PlainOrder(list.items);
            list.Sort(&memory);
            ASSERT_EQ(Names(list), expected) << count << ' ' << frame;
        }
    }
}

TEST(Culling, TheFrustumAnswersAsItsPlainLoop) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-30, 30), size(0, 6);
    const float kInfinity = std::numeric_limits<float>::infinity();
    int touched = 0, checked = 0;
    for (int view = 0; view < 40; ++view) {
        const Vec3 eye(coordinate(random), coordinate(random) / 3, coordinate(random));
        const Mat4 look = glm::lookAt(eye, Vec3(coordinate(random), 0, coordinate(random)), Vec3(0, 1, 0));
        const Mat4 lens = view % 2 ? glm::perspective(glm::radians(20.0f + view), 16 / 9.0f, 0.3f, 60.0f)
                                   : glm::ortho(-12.0f, 12.0f, -7.0f, 7.0f, -20.0f, 40.0f);
        const Frustum frustum(lens * look);
        std::vector<Bounds> boxes;
        for (int box = 0; box < 200; ++box) {
            const Vec3 corner(coordinate(random), coordinate(random), coordinate(random));
            Bounds bounds{corner, corner + Vec3(size(random), size(random), size(random))};
            // Flat, empty, endless and unknown boxes too.
            if (box % 17 == 1) bounds.max.y = bounds.min.y;
            if (box % 17 == 2) bounds = {};
            if (box % 17 == 3) bounds.max.x = kInfinity;
            if (box % 17 == 4) bounds.min.z = std::numeric_limits<float>::quiet_NaN();
            ASSERT_EQ(frustum.Touches(bounds), frustum.TouchesPlainly(bounds)) << view << ' ' << box;
            touched += frustum.Touches(bounds);
            ++checked;
            boxes.push_back(bounds);
        }
        // Four at a time, each answer in its own bit, whatever the others are.
        for (size_t first = 0; first + 4 <= boxes.size(); first += 3) {
            const Bounds* four[4] = {&boxes[first], &boxes[first + 1], &boxes[first + 2], &boxes[first + 3]};
            unsigned expected = 0;
            for (unsigned k = 0; k < 4; ++k) expected |= frustum.TouchesPlainly(*four[k]) ? 1u << k : 0u;
            ASSERT_EQ(frustum.TouchesFour(four), expected) << view << ' ' << first;
        }
    }
    // Both answers occur often.
    EXPECT_GT(touched, checked / 10);
    EXPECT_LT(touched, checked * 9 / 10);
}

TEST_F(Rendering, CamerasConvertBetweenWorldViewportAndScreen) {
    Load(R"(<Camera tag="MainCamera" position="1 2 3" rotation="0 90 0" scale="7" fieldOfView="90"/>
            <Camera orthographic="true" near="-10" draws="false" cullingMask="32"/>)");
    const Camera &world = *Camera::Main(), &flat = *Camera::ForLayer(5);
    EXPECT_EQ(Camera::ForLayer(0), &world);

    // It looks along +x, so -z is to its right.
    const Vec3 point(10, 6.5f, -13);
    EXPECT_TRUE(Near(world.WorldToViewportPoint(point), {1, 0.75f, 9}));
    EXPECT_TRUE(Near(world.WorldToScreenPoint(point), {320, 135, 9}));
    EXPECT_TRUE(Near(world.ScreenToWorldPoint({320, 135, 9}), point));
    EXPECT_LT(world.WorldToViewportPoint({-4, 2, 3}).z, 0);
    EXPECT_TRUE(Near(world.ScreenPointToRay({320, 135}).direction, glm::normalize(point - Vec3(1, 2, 3))));

    EXPECT_TRUE(Near(flat.ViewportToWorldPoint({1, 0.75f, 9}), {16 / 9.0f, 0.5f, 9}));
    EXPECT_TRUE(Near(flat.ScreenPointToRay({0, 0}).direction, {0, 0, 1}));
    world.Object().SetPosition({1, 6.5f, -13});
    EXPECT_TRUE(Near(world.WorldToViewportPoint(point), {0.5f, 0.5f, 9}));
}

TEST_F(Rendering, WhatACameraSeesFollowsItsPlaceItsLensAndTheScreen) {
    Load(R"(<Camera tag="MainCamera"/>)");
    Camera& camera = *Camera::Main();
    const Bounds box{{3.9f, -0.1f, 9.9f}, {4.1f, 0.1f, 10.1f}};
    Screen::SetSize(1280, 720);
    const auto sees = [&](auto change) {
        change();
        return camera.Sees(box);
    };
    EXPECT_TRUE(sees([] {}));
    EXPECT_FALSE(sees([&] { camera.fieldOfView = 20; }));
    EXPECT_TRUE(sees([&] { camera.fieldOfView = 60; }));
    EXPECT_FALSE(sees([&] { camera.farPlane = 5; }));
    EXPECT_TRUE(sees([&] { camera.farPlane = 200; }));
    EXPECT_FALSE(sees([&] { camera.nearPlane = 11; }));
    EXPECT_TRUE(sees([&] { camera.nearPlane = 0.3f; }));
    EXPECT_FALSE(sees([&] { camera.Object().SetPosition({0, 0, 20}); }));
    EXPECT_TRUE(sees([&] { camera.Object().SetPosition({0, 0, 0}); }));
    EXPECT_FALSE(sees([&] { camera.Object().SetEuler({0, 90, 0}); }));
    EXPECT_TRUE(sees([&] { camera.Object().SetEuler({0, 0, 0}); }));
    EXPECT_FALSE(sees([] { Screen::SetSize(400, 800); }));
    EXPECT_TRUE(sees([] { Screen::SetSize(1280, 720); }));
    EXPECT_FALSE(sees([&] {
        camera.orthographic = true;
        camera.orthographicSize = 1;
    }));
    EXPECT_TRUE(sees([&] { camera.orthographicSize = 3; }));
}

TEST_F(Rendering, MaterialsAreSharedUntilARendererAsksForItsOwn) {
    SceneObject& original = Layouts::LoadText(R"(<MeshRenderer shape="cube" color="ff0000"/>)");
    Renderer &first = *original.Get<Renderer>(), &second = *original.Copy().Get<Renderer>();
    EXPECT_EQ(first.SharedMaterials(), second.SharedMaterials());

    Material& own = second.GetMaterial();
    own.SetColor({0, 1, 0});
    EXPECT_EQ(first.SharedMaterials()[0]->GetColor(), (Color{1, 0, 0}));

    // Appending a material keeps the renderer's own, which a fade may be holding.
    second.SetSharedMaterials({second.SharedMaterials()[0], std::make_shared<Material>("OutlineMask")});
    EXPECT_EQ(second.Materials()[0].get(), &own);

    const Renderer& third = *second.Object().Copy().Get<Renderer>();
    own.SetColor({0, 0, 1});
    EXPECT_EQ(third.SharedMaterials()[0]->GetColor(), (Color{0, 1, 0}));
}

TEST_F(Rendering, VisibilityNoticesArriveWithDrawingOff) {
    Renderer& renderer =
        *Load(R"(<Camera tag="MainCamera"/><MeshRenderer shape="cube" position="0 0 5"/>)").GetInChildren<Renderer>();
    std::string notices;
    renderer.becameVisible.Add([&] { notices += '+'; });
    renderer.becameInvisible.Add([&] { notices += '-'; });
    const auto after = [&](auto change) {
        change();
        RunFrames(2);
        return std::exchange(notices, "");
    };
    EXPECT_EQ(after([] {}), "+");
    EXPECT_EQ(after([&] { renderer.Object().SetPosition({0, 0, -5}); }), "-");
    EXPECT_EQ(after([] { Camera::Main()->Object().SetEuler({0, 180, 0}); }), "+");
    EXPECT_EQ(after([] { Camera::Main()->cullingMask = 2; }), "-");
    EXPECT_EQ(after([&] { renderer.Object().SetLayer(1); }), "+");
    EXPECT_EQ(after([&] { renderer.SetEnabled(false); }), "-");
    EXPECT_FALSE(Window::Current());
}

TEST_F(Rendering, TheRenderersKnownToBeListenedToAreThoseWhoseNoticesHaveHandlers) {
    Load(R"(<Camera tag="MainCamera"/>)");
    std::mt19937 random(17);
    const auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
    std::vector<Ref<MeshRenderer>> renderers, owners;
    const auto make = [&] {
        auto& made = *Load(R"(<MeshRenderer shape="cube" position="0 0 5"/>)").GetInChildren<MeshRenderer>();
        made.Object().SetPosition({static_cast<float>(pick(9)) - 4, 0, 5});
        return Ref<MeshRenderer>(made);
    };
    for (int i = 0; i < 8; ++i) renderers.push_back(make());
    for (int i = 0; i < 4; ++i) owners.push_back(&SceneObject::Create("Owner").Add<MeshRenderer>());
    int notices = 0;
    for (int step = 0; step < 600; ++step) {
        MeshRenderer& renderer = *renderers[pick(renderers.size())];
        VisibilityEvent& event = pick(2) ? renderer.becameVisible : renderer.becameInvisible;
        MeshRenderer* owner = owners[pick(owners.size())].Get();
        switch (pick(9)) {
            case 0:
                event.Add([&] { ++notices; });
                break;
            case 1:
                event.Add(owner, [&] { ++notices; });
                break;
            case 2:
                event.Clear();
                break;
            case 3:
                event.Set(owner, pick(2) ? std::function<void()>([&] { ++notices; }) : nullptr);
                break;
            case 4:
                EXPECT_FALSE(event.AddByName(renderer, "NoSuchMethod"));
                break;
            case 5:
                renderer.SetEnabled(!renderer.IsEnabled());
                break;
            case 6:
                if (owner) owner->Object().DestroyNow();
                owners.push_back(&SceneObject::Create("Owner").Add<MeshRenderer>());
                break;
            case 7:
                renderer.Object().DestroyNow();
                std::erase_if(renderers, [](const Ref<MeshRenderer>& kept) { return !kept; });
                renderers.push_back(make());
                break;
            default:
                renderer.Object().SetPosition({static_cast<float>(pick(9)) - 4, 0, 5});
                RunFrames(1);
        }
        std::vector<Renderer*> polled, known;
        for (Renderer* running : RenderScene::Get().renderers) {
            if (!running->becameVisible.IsEmpty() || !running->becameInvisible.IsEmpty()) polled.push_back(running);
        }
        for (const Ref<Renderer>& listened : Renderer::ListenedTo()) known.push_back(listened.Get());
        ASSERT_EQ(known, polled) << "step " << step;
    }
    EXPECT_GT(notices, 20);
    // The handlers count into this test's own variable: the renderers go before it does.
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer) renderer->Object().DestroyNow();
    }
}

TEST_F(Rendering, CullingFollowsTheLayerThatAnObjectIsLaidOutOrCopiedOnto) {
    Load(R"(<Camera tag="MainCamera" cullingMask="1"/>)");
    // The cube takes the layer of the object that it is laid out in. Each copy stands further away, so that the
    // distances in the plan say which cubes it draws.
    SceneObject& laidOut = Load(R"(<Object layer="3"><MeshRenderer shape="cube" position="0 0 5"/></Object>)");
    SceneObject& copy = laidOut.Copy();
    copy.SetPosition({0, 0, 3});
    const auto drawn = [&](auto change) {
        change();
        RunFrames(1);
        const FramePlan plan = RenderScene::Get().Plan(Quality{}, 0);
        const FramePlan asked = RenderScene::Get().PlanByAsking(Quality{}, 0);
        std::vector<int> distances;
        for (const DrawItem& item : plan.views.at(0).list.items) distances.push_back(std::lround(item.distance));
        EXPECT_EQ(distances.size(), asked.views.at(0).list.items.size());
        return distances;
    };
    EXPECT_EQ(drawn([] {}), std::vector<int>{});
    EXPECT_EQ(drawn([&] { copy.SetLayerRecursively(0); }), std::vector<int>{8});
    // A copy of an object on a shown layer is drawn, and culled again once it is moved off it.
    SceneObject* second = nullptr;
    EXPECT_EQ(drawn([&] { second = &copy.Copy(); }), (std::vector<int>{8, 8}));
    EXPECT_EQ(drawn([&] { second->GetInChildren<Renderer>()->Object().SetLayer(3); }), std::vector<int>{8});
    EXPECT_EQ(drawn([&] { laidOut.SetLayerRecursively(0); }), (std::vector<int>{5, 8}));
}

TEST_F(Rendering, TheEnvironmentOfAnAddedSceneHoldsUntilItGoes) {
    Load(R"(<Environment fog="true" fogEnd="11"/>)");
    Graphics::SetFog(false);
    SceneObject& added = Load(R"(<Environment fogEnd="22"/>)");
    EXPECT_EQ(CurrentLighting().fogEnd, 22);
    added.DestroyNow();
    EXPECT_FALSE(Graphics::HasFog());
    EXPECT_EQ(CurrentLighting().fogEnd, 11);
}

TEST_F(Rendering, ParticlesAreEmittedOnTimeAndWithinTheirLimit) {
    const struct {
        const char* attributes;
        double seconds;
        int count;
    } kCases[] = {
        {R"(rate="10" lifetime="9")", 2.06, 20},
        {R"(rate="10" lifetime="1")", 3.06, 10},
        {R"(rate="10" lifetime="9" loop="false" duration="0.55")", 2, 5},
        {R"(rate="0" burst="4" lifetime="9")", 2.5, 12},
        {R"(rate="0" burst="4" delay="0.5")", 0.4, 0},
        {R"(rate="0" burst="4" delay="0.5")", 0.6, 4},
        {R"(rate="0" burst="4" loop="false" duration="0")", 0.1, 4},
        {R"(rate="1e30" maxParticles="7")", 0.1, 7},
        {R"(playOnEnable="false")", 1, 0},
    };
    for (const auto& one : kCases) {
        const auto& system =
            *Layouts::LoadText(fmt::format("<ParticleSystem {}/>", one.attributes)).Copy().Get<ParticleSystem>();
        RunSeconds(one.seconds);
        EXPECT_EQ(static_cast<int>(system.ParticleCount()), one.count) << one.attributes;
    }
}

TEST_F(Rendering, WorldSpaceParticlesStayBehindAndStoppedOnesPlayOut) {
    SceneObject& stage =
        Load(R"(<ParticleSystem speed="0" size="0"/><ParticleSystem speed="0" size="0" worldSpace="true"/>)");
    const auto systems = stage.GetAllInChildren<ParticleSystem>();
    RunSeconds(0.5);
    for (ParticleSystem* system : systems) system->Stop();
    stage.SetPosition({5, 0, 0});
    EXPECT_TRUE(Near(systems[0]->WorldBounds().max, {5, 0, 0}));
    EXPECT_TRUE(Near(systems[1]->WorldBounds().max, {0, 0, 0}));
    RunSeconds(1.1);
    EXPECT_FALSE(systems[0]->IsPlaying());
}

TEST_F(Rendering, AParticleSystemWithNothingToDoLeavesTheLateUpdatesUntilItPlays) {
    const auto systems =
        Load(
            R"(<ParticleSystem playOnEnable="false" rate="10" lifetime="0.5"/><ParticleSystem rate="10" lifetime="0.5"/>)")
            .GetAllInChildren<ParticleSystem>();
    ParticleSystem &idle = *systems[0], &playing = *systems[1];
    RunFrames(2);
    EXPECT_TRUE(idle.IsCallbackPaused(ClassInfo::kLateUpdate));
    EXPECT_FALSE(playing.IsCallbackPaused(ClassInfo::kLateUpdate));

    // Stopped, it plays out its particles and then leaves; played again, it emits on time as at first.
    RunSeconds(1);
    ASSERT_GT(playing.ParticleCount(), 0u);
    playing.Stop();
    RunSeconds(0.3);
    EXPECT_FALSE(playing.IsCallbackPaused(ClassInfo::kLateUpdate));
    EXPECT_GT(playing.ParticleCount(), 0u);
    RunSeconds(0.3);
    EXPECT_FALSE(playing.IsPlaying());
    EXPECT_TRUE(playing.IsCallbackPaused(ClassInfo::kLateUpdate));
    for (ParticleSystem* system : {&idle, &playing}) {
        system->Play();
        EXPECT_FALSE(system->IsCallbackPaused(ClassInfo::kLateUpdate));
    }
    RunSeconds(1);
    EXPECT_GT(idle.ParticleCount(), 0u);
    EXPECT_EQ(idle.ParticleCount(), playing.ParticleCount());

    // Cleared while it emits, it goes on; stopped and cleared at once, it leaves.
    playing.Clear();
    EXPECT_FALSE(playing.IsCallbackPaused(ClassInfo::kLateUpdate));
    playing.Stop();
    playing.Clear();
    EXPECT_TRUE(playing.IsCallbackPaused(ClassInfo::kLateUpdate));
    RunFrames(3);
    EXPECT_EQ(playing.ParticleCount(), 0u);
}

TEST(ParticlePlaces, BoundsAndQuadsAreTheSameWhateverWasAskedBefore) {
    ParticleSettings settings;
    settings.rate = 40;
    settings.orbit = 90;
    settings.gravity = 2;
    const Mat4 here = glm::translate(Mat4(1), Vec3(1, 2, 3)), there = glm::translate(Mat4(1), Vec3(-4, 0, 6));
    // Twins with one chance: the one asked first for its bounds under another place must draw as the other.
    Particles asked(settings, 7), fresh(settings, 7);
    for (Particles* particles : {&asked, &fresh}) {
        particles->Start();
        for (int i = 0; i < 10; ++i) particles->Advance(0.05f, here);
    }
    const auto quads = [](const Particles& particles, const Mat4& emitter) {
        DrawList list{.view = glm::lookAt(Vec3(0, 5, -8), Vec3(0), Vec3(0, 1, 0))};
        particles.AppendQuads(list, emitter);
        std::vector<Vec3> corners;
        for (const Vertex& vertex : list.quadVertices) corners.push_back(vertex.position);
        return corners;
    };
    ASSERT_GT(asked.Count(), 5u);
    const Bounds bounds = asked.WorldBounds(here);
    EXPECT_EQ(quads(asked, there), quads(fresh, there)) << "moved since its bounds";
    EXPECT_EQ(asked.WorldBounds(here).max, bounds.max);

    // A changed setting places them anew.
    settings.orbit = -30;
    Particles changed(settings, 7);
    changed.Start();
    for (int i = 0; i < 10; ++i) changed.Advance(0.05f, here);
    EXPECT_EQ(asked.WorldBounds(here).min, changed.WorldBounds(here).min);
    EXPECT_EQ(quads(asked, here), quads(changed, here));
    asked.Advance(0.05f, here);
    changed.Advance(0.05f, here);
    EXPECT_EQ(quads(asked, here), quads(changed, here)) << "a step later";
}

TEST(ParticlePlaces, OrbitingOnesStandWhereTheLibrarysTurnOfTheirAngleWouldPutThem) {
    // A burst born at once, that never dies: every particle has the same age, and its place is that of its twin that
    // does not orbit, turned about the emitter's upward axis by the orbit's angle. The ages run through every quarter
    // of the half turns many times over, and at last past the angles that the polynomials take. A sine or cosine a
    // rounding or two off moves a place by a few of its own roundings; one of the wrong quarter, by its whole length.
    ParticleSettings settings;
    settings.rate = 0;
    settings.loop = false;
    settings.burst = 7;
    settings.lifetime = {1e6f};
    settings.speed = {0.5f, 2};
    settings.radius = 0.5f;
    for (const float orbit : {140.0f, -75.0f, 500.0f}) {
        SCOPED_TRACE(orbit);
        settings.orbit = orbit;
        Particles orbiting(settings, 13);
        ParticleSettings still = settings;
        still.orbit = 0;
        Particles twin(still, 13);
        orbiting.Start();
        twin.Start();
        float age = 0;
        for (int step = 0; step < 120; ++step) {
            // The burst is born at the end of the first step.
            const float seconds = step == 119 ? 9000 : 0.37f;
            if (step > 0) age += seconds;
            orbiting.Advance(seconds, Mat4(1));
            twin.Advance(seconds, Mat4(1));
            const Quat turn = glm::angleAxis(glm::radians(orbit * age), Vec3(0, 1, 0));
            DrawList placed, unturned, portable;
            orbiting.AppendBillboards(placed, Mat4(1));
            orbiting.AppendPortableBillboards(portable, Mat4(1));
            twin.AppendBillboards(unturned, Mat4(1));
            ASSERT_EQ(placed.billboards.size(), 7u);
            for (size_t i = 0; i < 7; ++i) {
                const Vec3 expected = turn * unturned.billboards[i].center;
                const Vec3 place = placed.billboards[i].center;
                ASSERT_LE(glm::distance(place, expected), 1e-6f * glm::length(expected))
                    << "step " << step << ", particle " << i;
                ASSERT_TRUE(place == portable.billboards[i].center) << "step " << step << ", particle " << i;
            }
        }
    }
}

/// Many short-lived sparks that shrink, change colour and fade in, facing, turning and falling as given.
ParticleSettings ShrinkingTintedSparks(ParticleSettings::Facing facing, FloatRange angle, FloatRange spin, float orbit,
                                       float gravity) {
    ParticleSettings settings;
    settings.rate = 60;
    settings.facing = facing;
    settings.angle = angle;
    settings.spin = spin;
    settings.orbit = orbit;
    settings.gravity = gravity;
    settings.endSize = 0.3f;
    settings.lifetime = {0.5f, 1.2f};
    settings.startColor = Color(1, 0.5f, 0.2f, 1);
    settings.endColor = Color(0.1f, 0.2f, 1, 0.4f);
    settings.fadeIn = 0.2f;
    return settings;
}

TEST(ParticleQuads, TheQuickAssemblyDrawsWhatThePlainOneDoes) {
    using Facing = ParticleSettings::Facing;
    struct Case {
        const char* name;
        Facing facing;
        FloatRange angle, spin;
        float orbit, gravity, drag;
        bool worldSpace = false;
    };
    const Case cases[] = {
        {"upright, orbiting", Facing::kCamera, {}, {}, 140, 0, 0},
        {"upright, falling and slowed", Facing::kCamera, {}, {}, 0, 5, 1.5f},
        {"upright in the world", Facing::kCamera, {}, {}, 0, 2, 0, true},
        {"turned and spinning", Facing::kCamera, {-30, 60}, {-90, 200}, 0, 3, 0},
        {"lying flat", Facing::kUp, {}, {}, 30, 0, 0},
        {"lying flat and turned", Facing::kUp, {10, 20}, {40}, 30, 0, 0},
        {"along their way", Facing::kVelocity, {}, {}, 0, 8, 0.5f},
    };
    Mat4 emitter = glm::scale(glm::rotate(glm::translate(Mat4(1), Vec3(2, 1, -3)), 0.7f, Vec3(0, 1, 0)), Vec3(1.5f));
    const auto expectSame = [&](const Particles& particles) {
        DrawList quick{.view = glm::lookAt(Vec3(3, 6, -9), Vec3(0), Vec3(0, 1, 0))}, plain = quick;
        // What was drawn before stays in front of the new corners.
        quick.quadVertices.assign(3, Vertex{.position = Vec3(7)});
        plain.quadVertices.assign(3, Vertex{.position = Vec3(7)});
        particles.WorldBounds(emitter);
        particles.AppendQuads(quick, emitter);
        particles.AppendPlainQuads(plain, emitter);
        ASSERT_EQ(quick.quadVertices.size(), 3 + 4 * particles.Count());
        ASSERT_EQ(quick.quadVertices.size(), plain.quadVertices.size());
        for (size_t i = 0; i < quick.quadVertices.size(); ++i) {
            const Vertex &a = quick.quadVertices[i], &b = plain.quadVertices[i];
            ASSERT_TRUE(a.position == b.position && a.uv == b.uv && a.color == b.color && a.normal == b.normal &&
                        a.joints == b.joints && a.weights == b.weights)
                << "corner " << i;
            // The list grows its quads unset, so each corner must be written whole.
            constexpr Vertex kMade{};
            ASSERT_TRUE(a.normal == kMade.normal && a.joints == kMade.joints && a.weights == kMade.weights)
                << "corner " << i;
        }
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ParticleSettings settings = ShrinkingTintedSparks(test.facing, test.angle, test.spin, test.orbit, test.gravity);
        settings.drag = test.drag;
        settings.worldSpace = test.worldSpace;
        settings.speed = {0.5f, 2};
        Particles particles(settings, 11);
        particles.Start();
        for (int i = 0; i < 12; ++i) {
            emitter = glm::translate(emitter, Vec3(0.1f, 0, 0));
            particles.Advance(0.05f, emitter);
        }
        ASSERT_GT(particles.Count(), 10u);
        expectSame(particles);

        // Turned ones that are still alive keep their turn after the settings stop turning new ones.
        settings.angle = settings.spin = {};
        particles.Advance(0.3f, emitter);
        expectSame(particles);
        particles.Advance(1.2f, emitter);
        particles.Advance(0.3f, emitter);
        ASSERT_GT(particles.Count(), 5u);
        expectSame(particles);
    }
}

TEST(ParticleQuads, FourFloatsAtATimePlaceAndWriteWhatOrdinaryCodeDoes) {
    using Facing = ParticleSettings::Facing;
    struct Case {
        const char* name;
        Facing facing;
        Color from, to;
        float fadeIn, fadeOut, endSize;
        float orbit, gravity = 0, drag = 0;
        bool worldSpace = false;
        FloatRange angle = {};
    };
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"orbiting, facing the camera", Facing::kCamera, Color(1, 0.5f, 0.2f, 1), Color(0.1f, 0.2f, 1, 0.4f), 0.2f,
         0.5f, 0.3f, 60},
        {"colours beyond either end, falling", Facing::kCamera, Color(3, -2, 0.5f, 7), Color(-1, 4, kNaN, -3), 0, 0, 2,
         0, 3},
        {"lying flat and growing, slowed in the world", Facing::kUp, Color(0.2f, 0.9f, 0.4f, 0.8f), Color(1, 1, 1, -1),
         0.6f, 0, 4, 30, -1, 2, true},
        {"turned, orbiting, slowed and falling",
         Facing::kCamera,
         Color(1, 1, 1, 1),
         Color(0, 0, 0, 0),
         0.1f,
         0.3f,
         0.5f,
         -90,
         4,
         1.5f,
         false,
         {0, 180}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ParticleSettings settings;
        settings.rate = 80;
        settings.emitter = ParticleSettings::Emitter::kCone;
        settings.radius = 0.4f;
        settings.facing = test.facing;
        settings.lifetime = {0.3f, 1.1f};
        settings.speed = {0.5f, 3};
        settings.size = {0.1f, 0.6f};
        settings.startColor = test.from;
        settings.endColor = test.to;
        settings.fadeIn = test.fadeIn;
        settings.fadeOut = test.fadeOut;
        settings.endSize = test.endSize;
        settings.orbit = test.orbit;
        settings.gravity = test.gravity;
        settings.drag = test.drag;
        settings.worldSpace = test.worldSpace;
        settings.angle = test.angle;
        Particles particles(settings, 5);
        particles.Start();
        Mat4 emitter =
            glm::scale(glm::rotate(glm::translate(Mat4(1), Vec3(-1, 2, 4)), 1.1f, Vec3(0, 1, 0)), Vec3(0.8f));
        for (int i = 0; i < 15; ++i) {
            emitter = glm::translate(emitter, Vec3(0.2f, 0, 0.1f));
            particles.Advance(0.05f, emitter);
        }
        ASSERT_GT(particles.Count(), 20u);
        DrawList fast{.view = glm::lookAt(Vec3(-4, 7, 6), Vec3(0), Vec3(0, 1, 0))}, portable = fast, plain = fast;
        const Bounds bounds = particles.WorldBounds(emitter);
        particles.AppendQuads(fast, emitter);
        const Bounds portableBounds = particles.AppendPortableQuads(portable, emitter);
        particles.AppendPlainQuads(plain, emitter);
        EXPECT_TRUE(bounds.min == portableBounds.min && bounds.max == portableBounds.max);
        ASSERT_EQ(fast.quadVertices.size(), 4 * particles.Count());
        ASSERT_EQ(portable.quadVertices.size(), fast.quadVertices.size());
        // Byte for byte, so that a zero of the other sign or a stray lane shows too.
        EXPECT_EQ(std::memcmp(fast.quadVertices.data(), portable.quadVertices.data(),
                              fast.quadVertices.size() * sizeof(Vertex)),
                  0);
        Bounds corners;
        for (size_t i = 0; i < fast.quadVertices.size(); ++i) {
            const Vertex &a = fast.quadVertices[i], &b = plain.quadVertices[i];
            ASSERT_TRUE(a.position == b.position && a.uv == b.uv && a.color == b.color && a.normal == b.normal &&
                        a.joints == b.joints && a.weights == b.weights)
                << "corner " << i;
            corners.Add(a.position);
        }
        // The bounds hold every corner of an upright quad.
        if (test.angle.max == 0) {
            EXPECT_TRUE(glm::all(glm::lessThanEqual(bounds.min, corners.min + 1e-4f)) &&
                        glm::all(glm::lessThanEqual(corners.max, bounds.max + 1e-4f)));
        }
    }
}

TEST(ParticleQuads, BillboardsSpreadIntoTheQuadsThatTheListWouldHold) {
    // The device makes each corner of a billboard as `WriteCorners` does; those corners must be the quads that the
    // particles would write themselves, whichever way they face and turn, behind what the lists held before.
    using Facing = ParticleSettings::Facing;
    struct Case {
        const char* name;
        Facing facing;
        FloatRange angle, spin;
        float orbit, gravity;
    };
    const Case cases[] = {
        {"upright, orbiting", Facing::kCamera, {}, {}, 140, 0},
        {"turned and spinning", Facing::kCamera, {-30, 60}, {-90, 200}, 0, 3},
        {"lying flat", Facing::kUp, {}, {}, 30, 0},
        {"along their way", Facing::kVelocity, {}, {}, 0, 8},
    };
    const Mat4 emitter =
        glm::scale(glm::rotate(glm::translate(Mat4(1), Vec3(2, 1, -3)), 0.7f, Vec3(0, 1, 0)), Vec3(1.5f));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ParticleSettings settings =
            ShrinkingTintedSparks(test.facing, test.angle, test.spin, test.orbit, test.gravity);
        Particles particles(settings, 13);
        particles.Start();
        for (int i = 0; i < 12; ++i) particles.Advance(0.05f, emitter);
        ASSERT_GT(particles.Count(), 10u);

        DrawList quads{.view = glm::lookAt(Vec3(3, 6, -9), Vec3(0), Vec3(0, 1, 0))}, billboards = quads;
        quads.quadVertices.assign(8, Vertex{.position = Vec3(7)});
        billboards.quadVertices = quads.quadVertices;
        billboards.billboards.assign(2, Billboard{.center = Vec3(5)});
        particles.AppendQuads(quads, emitter);
        particles.AppendBillboards(billboards, emitter);
        ASSERT_EQ(billboards.billboards.size(), 2 + particles.Count());
        EXPECT_EQ(billboards.billboards[1].center, Vec3(5));
        billboards.AppendBillboardCorners(2);
        ASSERT_EQ(billboards.quadVertices.size(), quads.quadVertices.size());
        // Byte for byte: the same numbers, reckoned in the same order.
        EXPECT_EQ(std::memcmp(billboards.quadVertices.data(), quads.quadVertices.data(),
                              quads.quadVertices.size() * sizeof(Vertex)),
                  0);
    }

    // A system's billboards become one item that counts them.
    DrawList list;
    list.billboards.resize(3);
    const Material material("Additive");
    list.AddBillboards(1, material, Vec3(0, 0, 4));
    list.AddBillboards(3, material, Vec3(0));
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_TRUE(list.items[0].billboards && !list.items[0].mesh);
    EXPECT_EQ(list.items[0].part.first, 1u);
    EXPECT_EQ(list.items[0].part.count, 2u);
    EXPECT_EQ(list.items[0].firstMatrix, list.quadMatrix);
}

TEST(ParticleRuns, ARunStandsForTheBillboardsThatItsParticlesWouldWrite) {
    // The device places each particle of a run from how it was born, as the list's mirror of that work does: the mirror
    // must give the billboards, and their corners, that the particles would write themselves, after the runs that the
    // list held, for each kind that the device places; the others append nothing and stay with their billboards.
    using Facing = ParticleSettings::Facing;
    struct Case {
        const char* name;
        Facing facing;
        FloatRange angle;
        float orbit, gravity, drag;
        bool worldSpace, placedByDevice;
    };
    const Case cases[] = {
        {"upright, orbiting", Facing::kCamera, {}, 140, 0, 0, false, true},
        {"orbiting back and falling", Facing::kCamera, {}, -75, 3, 0, false, true},
        {"lying flat", Facing::kUp, {}, 30, 1, 0, false, true},
        {"too little drag to slow them", Facing::kCamera, {}, 0, 2, 0.005f, false, true},
        {"turned", Facing::kCamera, {-30, 60}, 0, 0, 0, false, false},
        {"along their way", Facing::kVelocity, {}, 0, 0, 0, false, false},
        {"slowed", Facing::kCamera, {}, 0, 0, 2, false, false},
        {"in the world", Facing::kCamera, {}, 140, 0, 0, true, false},
    };
    const Mat4 emitter =
        glm::scale(glm::rotate(glm::translate(Mat4(1), Vec3(2, 1, -3)), 0.7f, Vec3(0, 1, 0)), Vec3(1.5f, 1.2f, 1.5f));
    const Material material("Additive");
    // A run that the list holds first, under another emitter.
    // Particles keep their settings by reference, so these outlive them.
    const ParticleSettings beforeSettings = ShrinkingTintedSparks(Facing::kCamera, {}, {}, 60, 1);
    Particles before(beforeSettings, 3);
    const Mat4 beforeEmitter = glm::translate(Mat4(1), Vec3(-1, 0, 2));
    before.Start();
    for (int i = 0; i < 5; ++i) before.Advance(0.05f, beforeEmitter);
    ASSERT_GT(before.Count(), 2u);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ParticleSettings settings = ShrinkingTintedSparks(test.facing, test.angle, {}, test.orbit, test.gravity);
        settings.emitter = ParticleSettings::Emitter::kColumn;
        settings.radius = 0.8f;
        settings.speed = {0.5f, 2};
        settings.fadeOut = 0.3f;
        settings.drag = test.drag;
        settings.worldSpace = test.worldSpace;
        Particles particles(settings, 17);
        particles.Start();
        for (int i = 0; i < 14; ++i) particles.Advance(0.05f, emitter);
        ASSERT_GT(particles.Count(), 10u);

        DrawList reference{.view = glm::lookAt(Vec3(3, 6, -9), Vec3(0), Vec3(0, 1, 0))}, list = reference;
        before.AppendBillboards(reference, beforeEmitter);
        ASSERT_TRUE(before.AppendRun(list, beforeEmitter));
        list.AddParticles(0, material, beforeEmitter, Vec3(beforeEmitter[3]));
        const bool appended = particles.AppendRun(list, emitter);
        EXPECT_EQ(particles.IsPlacedByDevice(), test.placedByDevice);
        EXPECT_EQ(appended, test.placedByDevice);
        if (!test.placedByDevice) {
            EXPECT_EQ(list.particleRuns.size(), 1u);
            EXPECT_EQ(list.particleClocks.size(), before.Count());
            EXPECT_EQ(list.particleMotions.size(), before.Count());
            continue;
        }
        ASSERT_EQ(list.particleRuns.size(), 2u);
        list.AddParticles(1, material, emitter, Vec3(emitter[3]));
        ASSERT_EQ(list.items.size(), 2u);
        const DrawItem& item = list.items[1];
        EXPECT_TRUE(item.particles && !item.mesh && !item.billboards);
        EXPECT_EQ(item.part.first, 1u);
        EXPECT_EQ(item.part.count, particles.Count());
        EXPECT_EQ(list.MatrixOf(item), emitter);
        EXPECT_EQ(list.particleRuns[1].first, before.Count());

        particles.AppendBillboards(reference, emitter);
        list.AppendParticleBillboards();
        ASSERT_EQ(list.billboards.size(), reference.billboards.size());
        const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) <= 1e-5f * (1 + glm::length(b)); };
        for (size_t i = 0; i < list.billboards.size(); ++i) {
            const Billboard &mirrored = list.billboards[i], &expected = reference.billboards[i];
            ASSERT_TRUE(near(mirrored.center, expected.center)) << "particle " << i;
            ASSERT_TRUE(near(mirrored.right, expected.right)) << "particle " << i;
            ASSERT_TRUE(near(mirrored.up, expected.up)) << "particle " << i;
            const glm::ivec4 off = glm::abs(glm::ivec4(mirrored.color) - glm::ivec4(expected.color));
            ASSERT_LE(std::max({off.r, off.g, off.b, off.a}), 1) << "particle " << i;
        }
        // The corners follow, for whoever draws them itself.
        reference.AppendBillboardCorners();
        list.AppendParticleCorners(1);
        ASSERT_EQ(list.quadVertices.size(), reference.quadVertices.size() - 4 * before.Count());
        for (size_t i = 0; i < list.quadVertices.size(); ++i) {
            const Vertex &corner = list.quadVertices[i], &expected = reference.quadVertices[4 * before.Count() + i];
            ASSERT_TRUE(near(corner.position, expected.position)) << "corner " << i;
            ASSERT_EQ(corner.uv, expected.uv) << "corner " << i;
        }
    }
}

template <class T, class A>
bool SameBytes(const std::vector<T, A>& a, const std::vector<T, A>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

TEST(ParticleQuads, OnePassPlacesAndWritesWhatPlacingThenWritingAndOrdinaryCodeDo) {
    // Over a played clip of sparks whose emitter walks across the edge of a view, the billboards written as each spark
    // is placed must be, byte for byte, those written from the places stored first, and those of ordinary code; the
    // bounds found on the way must be `WorldBounds`; and what the frustum answers for those bounds decides alone
    // whether the billboards stay.
    using Facing = ParticleSettings::Facing;
    struct Case {
        const char* name;
        Facing facing;
        FloatRange angle;
        float orbit, gravity, drag;
        bool worldSpace = false;
    };
    const Case cases[] = {
        {"orbiting glitter", Facing::kCamera, {}, 140, 0, 0},
        {"rising straight, falling", Facing::kCamera, {}, 0, 3, 0},
        {"lying flat, orbiting back", Facing::kUp, {}, -60, 0, 0},
        {"slowed in the world", Facing::kCamera, {}, 30, 2, 1.5f, true},
        {"turned", Facing::kCamera, {-30, 60}, 0, 0, 0},
        {"along their way", Facing::kVelocity, {}, 0, 4, 0},
    };
    const Mat4 look = glm::lookAt(Vec3(0, 4, -10), Vec3(0, 1, 0), Vec3(0, 1, 0));
    const Frustum frustum(glm::perspective(glm::radians(40.0f), 1.5f, 0.3f, 60.0f) * look);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ParticleSettings settings = ShrinkingTintedSparks(test.facing, test.angle, {}, test.orbit, test.gravity);
        settings.emitter = ParticleSettings::Emitter::kColumn;
        settings.radius = 0.35f;
        settings.drag = test.drag;
        settings.worldSpace = test.worldSpace;
        settings.rate = 9;
        Particles particles(settings, 17);
        particles.Start();
        Mat4 emitter = glm::scale(glm::translate(Mat4(1), Vec3(-9, 0.5f, 2)), Vec3(1.2f));
        size_t shown = 0, missed = 0;
        for (int frame = 0; frame < 150; ++frame) {
            emitter = glm::rotate(glm::translate(emitter, Vec3(0.1f, 0, 0.01f)), 0.02f, Vec3(0, 1, 0));
            particles.Advance(frame % 9 == 0 ? 0.07f : 1 / 60.0f, emitter);
            if (particles.Count() == 0) continue;
            DrawList fused{.view = look}, twoPasses = fused, portable = fused;
            for (DrawList* list : {&fused, &twoPasses, &portable}) list->billboards.assign(3, Billboard{Vec3(5)});
            const bool touches = particles.AppendBillboardsIfTouching(fused, emitter, frustum);
            const Bounds bounds = particles.WorldBounds(emitter);
            particles.AppendBillboards(twoPasses, emitter);
            const Bounds portableBounds = particles.AppendPortableBillboards(portable, emitter);
            ASSERT_EQ(std::memcmp(&portableBounds, &bounds, sizeof bounds), 0) << "frame " << frame;
            ASSERT_TRUE(SameBytes(twoPasses.billboards, portable.billboards)) << "frame " << frame;
            ASSERT_EQ(touches, frustum.Touches(bounds)) << "frame " << frame;
            if (touches) {
                ASSERT_TRUE(SameBytes(fused.billboards, twoPasses.billboards)) << "frame " << frame;
                ++shown;
            } else {
                ASSERT_EQ(fused.billboards.size(), 3u) << "frame " << frame;
                EXPECT_EQ(fused.billboards[2].center, Vec3(5));
                ++missed;
            }
        }
        EXPECT_GT(shown, 20u);
        EXPECT_GT(missed, 20u);
    }
}

TEST(ParticleQuads, UprightOnesPlacedFourAtATimeWriteWhatOrdinaryCodeDoesForEveryCount) {
    // Upright ones are placed four at a time, with the last one to three on their own or in four lanes: bursts of one
    // to nine, dying over a played clip, give every count of fours and leftovers. The billboards and the
    // bounds of the one pass must be, byte for byte, those of ordinary code, for each kind of step and emitter.
    using Emitter = ParticleSettings::Emitter;
    using Facing = ParticleSettings::Facing;
    struct Case {
        const char* name;
        Emitter emitter;
        Facing facing;
        float orbit, gravity, drag;
        bool worldSpace;
        float endSize;
    };
    const Case cases[] = {
        {"orbiting glitter from a column", Emitter::kColumn, Facing::kCamera, 140, 0, 0, false, 0.3f},
        {"orbiting back from a sphere, falling", Emitter::kSphere, Facing::kCamera, -75, 3, 0, false, 1},
        {"rising from a cone, growing", Emitter::kCone, Facing::kCamera, 0, 0, 0, false, 2.5f},
        {"slowed and falling from a box, lying flat", Emitter::kBox, Facing::kUp, 30, 2, 1.5f, false, 0.5f},
        {"orbiting in the world from a ring", Emitter::kRing, Facing::kCamera, 90, 1, 0, true, 0.3f},
        {"slowed in the world", Emitter::kSphere, Facing::kCamera, 0, 0, 2, true, 1},
    };
    const Mat4 look = glm::lookAt(Vec3(2, 5, -8), Vec3(0, 1, 0), Vec3(0, 1, 0));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<bool> seen(10);
        for (int count = 1; count <= 9; ++count) {
            SCOPED_TRACE(count);
            ParticleSettings settings = ShrinkingTintedSparks(test.facing, {}, {}, test.orbit, test.gravity);
            settings.emitter = test.emitter;
            settings.radius = 0.4f;
            settings.extent = Vec3(0.6f, 0.2f, 0.4f);
            settings.speed = {0.3f, 1.5f};
            settings.size = {0.1f, 0.5f};
            settings.lifetime = {0.2f, 1.4f};
            settings.drag = test.drag;
            settings.worldSpace = test.worldSpace;
            settings.endSize = test.endSize;
            settings.rate = 0;
            settings.loop = false;
            settings.burst = count;
            Particles particles(settings, 50 + count);
            particles.Start();
            Mat4 emitter = glm::scale(glm::translate(Mat4(1), Vec3(-1, 0.5f, 2)), Vec3(1.3f));
            for (int frame = 0; frame < 200; ++frame) {
                emitter = glm::rotate(glm::translate(emitter, Vec3(0.05f, 0.01f, 0)), 0.03f, Vec3(0, 1, 0));
                particles.Advance(frame % 7 == 0 ? 0.02f : 1 / 120.0f, emitter);
                if (particles.Count() == 0) break;
                seen[particles.Count()] = true;
                DrawList fast{.view = look}, portable = fast;
                // What the list held before stays, and the new ones follow it.
                fast.billboards.assign(3, Billboard{Vec3(5)});
                portable.billboards = fast.billboards;
                const Bounds bounds = particles.AppendBillboardsAndBounds(fast, emitter);
                const Bounds portableBounds = particles.AppendPortableBillboards(portable, emitter);
                ASSERT_EQ(std::memcmp(&bounds, &portableBounds, sizeof bounds), 0) << "frame " << frame;
                ASSERT_EQ(fast.billboards.size(), 3 + particles.Count()) << "frame " << frame;
                ASSERT_TRUE(SameBytes(fast.billboards, portable.billboards)) << "frame " << frame;
            }
        }
        for (int alive = 1; alive <= 9; ++alive) EXPECT_TRUE(seen[alive]) << alive << " alive";
    }
}

TEST(ParticleQuads, ColoursBecomeBytesAsASaturatingCastMakesThem) {
    const float kInfinity = std::numeric_limits<float>::infinity();
    for (const float value : {-kInfinity, -1.0f, -0.0f, 0.0f, 0.001f, 0.002f, 0.5f, 0.998f, 0.999f, 1.0f, 1.001f, 7.0f,
                              kInfinity, std::numeric_limits<float>::quiet_NaN()}) {
        const auto expected = SaturatingCast<uint8_t>(value * 255 + 0.5f);
        EXPECT_EQ(ToRgba8(Color(value, 0, 1, value)), Rgba8(expected, 0, 255, expected)) << value;
    }
}

TEST(ParticlePlaces, EachKeepsItsOwnNumbersWhileOthersAreBornAndDie) {
    // From one short step to the next every survivor moves, grows and turns only a little, and keeps its place in
    // the order, while the newborn follow them close to the emitter. A particle that took another's clock, motion,
    // turn or birthplace when the store grew or dropped the spent ones would jump.
    struct Case {
        const char* name;
        float orbit, gravity;
        FloatRange angle, spin;
        bool worldSpace = false;
    };
    const Case cases[] = {
        {"orbiting glitter", 140, 0, {}, {}},
        {"turned, spinning and falling", 0, 3, {-30, 60}, {-90, 200}},
        {"in the world, behind a moving emitter", 30, 1, {}, {}, true},
    };
    // A survivor moves by at most its speed, the emitter's step and its orbit's arc in a step.
    constexpr float kStep = 1 / 120.0f, kNear = 0.15f;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ParticleSettings settings;
        settings.rate = 60;
        settings.radius = 1;
        settings.lifetime = {0.3f, 1};
        settings.speed = {0.5f, 1.5f};
        settings.size = {0.2f, 0.5f};
        settings.endSize = 0.5f;
        settings.orbit = test.orbit;
        settings.gravity = test.gravity;
        settings.angle = test.angle;
        settings.spin = test.spin;
        settings.worldSpace = test.worldSpace;
        Particles particles(settings, 21);
        particles.Start();
        Mat4 emitter = glm::translate(Mat4(1), Vec3(2, 1, -3));
        const auto corners = [&] {
            DrawList list{.view = glm::lookAt(Vec3(3, 6, -9), Vec3(0), Vec3(0, 1, 0))};
            particles.AppendQuads(list, emitter);
            std::vector<std::array<Vec3, 4>> quads(list.quadVertices.size() / 4);
            for (size_t i = 0; i < list.quadVertices.size(); ++i) quads[i / 4][i % 4] = list.quadVertices[i].position;
            return quads;
        };
        std::vector<std::array<Vec3, 4>> before;
        size_t most = 0, deathsAmongSurvivors = 0;
        for (int step = 0; step < 240; ++step) {
            emitter = glm::translate(emitter, Vec3(0.01f, 0, 0));
            particles.Advance(kStep, emitter);
            const auto after = corners();
            ASSERT_EQ(after.size(), particles.Count());
            size_t from = 0, kept = 0;
            for (; kept < after.size(); ++kept) {
                const auto close = [&](const std::array<Vec3, 4>& quad) {
                    for (int k = 0; k < 4; ++k) {
                        if (glm::distance(quad[k], after[kept][k]) > kNear) return false;
                    }
                    return true;
                };
                size_t match = from;
                while (match < before.size() && !close(before[match])) ++match;
                if (match == before.size()) break;
                deathsAmongSurvivors += match != from;
                from = match + 1;
            }
            ASSERT_LE(after.size() - kept, 3u) << "step " << step << ": survivors lost their numbers";
            for (size_t i = kept; i < after.size(); ++i) {
                const Vec3 centre = (after[i][0] + after[i][2]) / 2.0f;
                ASSERT_LT(glm::distance(centre, Vec3(emitter[3])), settings.radius + kNear)
                    << "step " << step << ": one born far from the emitter";
            }
            most = std::max(most, after.size());
            before = after;
        }
        EXPECT_GT(most, 40u) << "the store grew several times";
        EXPECT_GT(deathsAmongSurvivors, 10u) << "ones died between survivors";
    }
}

TEST(ParticlePlaces, EachDiesInTheStepThatSpendsItsLifeWhereverItLies) {
    // With an end size of none a billboard's half width is (1 - age / life) / 2: above none while the particle lives,
    // and none or below for one kept past its life. Steps age the clocks a few at a time, so every count of them puts
    // the one that dies next at each place of such a group, and at the odd one after them.
    ParticleSettings settings;
    settings.rate = 0;
    settings.loop = false;
    settings.lifetime = {0.05f, 0.9f};
    settings.size = {1};
    settings.endSize = 0;
    for (int count = 1; count <= 11; ++count) {
        SCOPED_TRACE(count);
        settings.burst = count;
        Particles particles(settings, 40 + count);
        particles.Start();
        size_t deaths = 0, last = 0;
        for (int step = 0; step < 100; ++step) {
            particles.Advance(1 / 97.0f, Mat4(1));
            DrawList list;
            particles.AppendBillboards(list, Mat4(1));
            ASSERT_EQ(list.billboards.size(), step == 0 ? size_t(count) : particles.Count());
            for (const Billboard& billboard : list.billboards) {
                ASSERT_GT(glm::dot(billboard.right, list.Right()), 0) << "step " << step << ": one outlived its life";
            }
            if (step > 0) deaths += last - particles.Count();
            last = particles.Count();
        }
        EXPECT_EQ(deaths, size_t(count));
    }
}

TEST(ParticlePlaces, BoundsFollowTheEndSize) {
    ParticleSettings settings;
    settings.rate = 40;
    settings.speed = {0};
    settings.size = {1};
    Particles particles(settings, 3);
    particles.Start();
    particles.Advance(0.5f, Mat4(1));
    EXPECT_TRUE(Near(particles.WorldBounds(Mat4(1)).max, Vec3(1)));
    settings.endSize = 3;
    EXPECT_TRUE(Near(particles.WorldBounds(Mat4(1)).max, Vec3(3)));
    particles.Clear();
    EXPECT_TRUE(particles.WorldBounds(Mat4(1)).IsEmpty());
}

TEST(ParticlePlaces, RoughBoundsHoldTheTrueOnesOrGiveUp) {
    using Emitter = ParticleSettings::Emitter;
    struct Case {
        const char* name;
        Emitter emitter;
        float orbit, gravity, endSize;
        FloatRange size;
        Mat4 place;
    };
    const Mat4 turned = glm::rotate(glm::translate(Mat4(1), Vec3(3, -1, 2)), 2.3f, glm::normalize(Vec3(1, 2, -1)));
    // Stretched unevenly, then turned: the axes of the emitter are no longer square to each other in the world.
    const Mat4 sheared = glm::rotate(Mat4(1), 0.6f, Vec3(0, 0, 1)) * glm::scale(Mat4(1), Vec3(3, 0.2f, 1));
    const Case cases[] = {
        {"orbiting glitter", Emitter::kColumn, 140, 0, 0.3f, {0.32f}, glm::translate(Mat4(1), Vec3(-7, 0.06f, 12))},
        {"a falling cone, turned", Emitter::kCone, 0, 9, 2, {0.1f, 0.5f}, turned},
        {"rising, sheared", Emitter::kSphere, -60, -4, 1, {0.2f}, sheared},
        {"a box of negative sizes, far off",
         Emitter::kBox,
         30,
         3,
         0.5f,
         {-0.4f, -0.1f},
         glm::translate(Mat4(1), Vec3(4000, -2500, 9000))},
        {"a ring, mirrored", Emitter::kRing, 500, 1, 4, {0.05f, 0.6f}, glm::scale(turned, Vec3(-1, 1, 1))},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ParticleSettings settings;
        settings.emitter = test.emitter;
        settings.rate = 25;
        settings.burst = 8;
        settings.radius = 0.6f;
        settings.extent = Vec3(1, 2, 0.5f);
        settings.speed = {0.3f, 4};
        settings.lifetime = {0.2f, 1.4f};
        settings.orbit = test.orbit;
        settings.gravity = test.gravity;
        settings.endSize = test.endSize;
        settings.size = test.size;
        Particles particles(settings, 9);
        EXPECT_TRUE(particles.RoughWorldBounds(test.place)->IsEmpty()) << "with none alive";
        particles.Start();
        Mat4 emitter = test.place;
        size_t checked = 0;
        for (int frame = 0; frame < 90; ++frame) {
            particles.Advance(frame % 7 == 0 ? 0.1f : 1 / 60.0f, emitter);
            emitter = glm::rotate(glm::translate(emitter, Vec3(0.05f, 0, 0.02f)), 0.03f, Vec3(0, 1, 0));
            const Bounds exact = particles.WorldBounds(emitter);
            const std::optional<Bounds> rough = particles.RoughWorldBounds(emitter);
            ASSERT_TRUE(rough.has_value()) << "frame " << frame;
            if (exact.IsEmpty()) continue;
            ASSERT_TRUE(glm::all(glm::lessThanEqual(rough->min, exact.min)) &&
                        glm::all(glm::lessThanEqual(exact.max, rough->max)))
                << "frame " << frame;
            ++checked;
        }
        EXPECT_GT(checked, 60u);
    }

    // In the world, slowed, or with a number that is none, there is no rough box.
    for (const auto& change : std::vector<std::function<void(ParticleSettings&)>>{
             [](ParticleSettings& settings) { settings.worldSpace = true; },
             [](ParticleSettings& settings) { settings.drag = 2; },
             [](ParticleSettings& settings) { settings.speed = {std::numeric_limits<float>::quiet_NaN()}; },
             [](ParticleSettings& settings) { settings.gravity = std::numeric_limits<float>::infinity(); }}) {
        ParticleSettings settings;
        settings.rate = 30;
        change(settings);
        Particles particles(settings, 4);
        particles.Start();
        particles.Advance(0.2f, Mat4(1));
        ASSERT_GT(particles.Count(), 0u);
        EXPECT_FALSE(particles.RoughWorldBounds(Mat4(1)).has_value());
    }
}

TEST(ParticlePlaces, RoughBoundsHoldTheTrueOnesAmongNumbersOutOfTheOrdinary) {
    // Code changes the settings between bursts: a fast spark, one of no speed at all, then a slow one.
    ParticleSettings settings;
    settings.rate = 0;
    settings.burst = 1;
    settings.lifetime = {10};
    settings.speed = {100};
    Particles particles(settings, 3);
    particles.Start();
    particles.Advance(0, Mat4(1));
    settings.speed = {std::numeric_limits<float>::quiet_NaN()};
    particles.Advance(1, Mat4(1));
    settings.speed = {1};
    particles.Advance(1, Mat4(1));
    ASSERT_EQ(particles.Count(), 3u);
    const Bounds exact = particles.WorldBounds(Mat4(1));
    ASSERT_FALSE(exact.IsEmpty());
    if (const std::optional<Bounds> rough = particles.RoughWorldBounds(Mat4(1))) {
        EXPECT_TRUE(glm::all(glm::lessThanEqual(rough->min, exact.min)) &&
                    glm::all(glm::lessThanEqual(exact.max, rough->max)));
    }

    // An emitter at the end of the numbers: the rounding's slack takes the near side of its box beyond them, which a
    // view's planes cannot weigh, while its particles are all finite.
    const auto isFinite = [](const Bounds& box) {
        return std::isfinite(box.min.x + box.min.y + box.min.z) && std::isfinite(box.max.x + box.max.y + box.max.z);
    };
    const Mat4 edge = glm::translate(Mat4(1), Vec3(-3.4028e38f, 0, 0));
    particles.Clear();
    particles.Advance(1, edge);
    ASSERT_EQ(particles.Count(), 1u);
    ASSERT_TRUE(isFinite(particles.WorldBounds(edge)));
    if (const std::optional<Bounds> rough = particles.RoughWorldBounds(edge)) {
        EXPECT_TRUE(isFinite(*rough));
    }
}

/// A skinned cube on one bone.
std::shared_ptr<ModelData> SkinnedCube() {
    auto data = std::make_shared<ModelData>();
    data->nodes.push_back(
        {.name = "Mesh", .mesh = ShapeMesh(Shape::kCube), .materials = {std::make_shared<Material>()}, .skin = 0});
    data->nodes.push_back({.name = "Bone", .position = {0, 0.5f, 0}});
    data->skins.push_back({.joints = {1}, .inverseBindMatrices = {Mat4(1)}});
    return data;
}

testing::AssertionResult SameItems(const std::vector<DrawItem>& actual, const std::vector<DrawItem>& expected) {
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure() << actual.size() << " items, not " << expected.size();
    }
    for (size_t i = 0; i < actual.size(); ++i) {
        const DrawItem &a = actual[i], &e = expected[i];
        const bool same = a.mesh == e.mesh && a.part.first == e.part.first && a.part.count == e.part.count &&
                          a.surface == e.surface && a.queue == e.queue &&
                          std::bit_cast<uint32_t>(a.distance) == std::bit_cast<uint32_t>(e.distance) &&
                          a.firstMatrix == e.firstMatrix && a.matrixCount == e.matrixCount && a.skinned == e.skinned &&
                          a.mirrored == e.mirrored && a.castsShadow == e.castsShadow && a.billboards == e.billboards &&
                          a.particles == e.particles;
        if (!same) return testing::AssertionFailure() << "item " << i << " differs";
    }
    return testing::AssertionSuccess();
}

bool IsWithin(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* ancestor = &object; ancestor; ancestor = ancestor->Parent()) {
        if (ancestor == &root) return true;
    }
    return false;
}

TEST_F(Rendering, CullingFromTheRecordsPlansWhatAskingEachRendererPlans) {
    Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0" cullingMask="7"/>
            <Camera depth="1" clear="depth" position="3 4 -8" rotation="10 30 0" cullingMask="12"/>
            <Light shadowStrength="1"/>)");
    std::mt19937 random(7);
    const auto uniform = [&](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
    const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    SceneObject& holder = SceneObject::Create("Holder");
    std::vector<Ref<SceneObject>> objects;
    const auto place = [&](SceneObject& object) {
        object.SetPosition({uniform(-30, 30), uniform(-3, 6), uniform(-25, 40)});
        object.SetEuler({0, uniform(-180, 180), 0});
        object.SetLayerRecursively(std::uniform_int_distribution<int>(0, 4)(random));
    };
    const auto add = [&] {
        SceneObject* object = nullptr;
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
            case 0:
                object = &Layouts::LoadText(R"(<ParticleSystem rate="40" speed="1"/>)", &holder);
                break;
            case 1:
                object = &Layouts::LoadText(R"(<LineRenderer points="0 0 0 1 2 0 2 0 1" startWidth="0.3"/>)", &holder);
                break;
            case 2:
            case 3:
            case 4: {
                object = &SceneObject::Create("Figure", &holder);
                object->Add<Model>().SetData(SkinnedCube());
                break;
            }
            default:
                object = &Layouts::LoadText(R"(<MeshRenderer shape="cube"/>)", &holder);
                break;
        }
        place(*object);
        objects.emplace_back(object);
    };
    for (int i = 0; i < 60; ++i) add();

    size_t seen = 0, unseenCasters = 0;
    // Planned again in its own room each step, now and then without shadows in between: it must come out as a fresh
    // plan does.
    FramePlan kept;
    for (int step = 0; step < 80; ++step) {
        for (int change = 0; change < 12; ++change) {
            std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object; });
            if (objects.empty() || chance(15)) {
                add();
                continue;
            }
            SceneObject& object = *objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(random)];
            switch (std::uniform_int_distribution<int>(0, 10)(random)) {
                case 0:
                    object.DestroyNow();
                    break;
                case 6: {
                    // Into the overlay, or under another object, which may lie in the overlay.
                    SceneObject& other = *objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(random)];
                    if (chance(30)) {
                        RenderScene::Get().overlayRoots.emplace_back(&object);
                        ++RenderScene::Get().overlayVersion;
                    } else if (!IsWithin(other, object)) {
                        object.SetParent(&other, true);
                    }
                    break;
                }
                case 1:
                    object.SetActive(!object.IsActive());
                    break;
                case 2:
                    for (Renderer* renderer : object.GetAllInChildren<Renderer>()) {
                        renderer->SetEnabled(!renderer->IsEnabled());
                    }
                    break;
                case 3:
                    object.SetLayerRecursively(std::uniform_int_distribution<int>(0, 4)(random));
                    break;
                case 4:
                    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
                        renderer->castShadows = !renderer->castShadows;
                    }
                    break;
                case 5:
                    if (SceneObject* bone = object.Find("Bone")) {
                        bone->SetLocalPosition({0, uniform(0, 2), 0});
                        break;
                    }
                    [[fallthrough]];
                default:
                    object.SetPosition(object.Position() + Vec3(uniform(-4, 4), 0, uniform(-4, 4)));
                    break;
            }
        }
        RunFrames(1);
        const FramePlan expected = RenderScene::Get().PlanByAsking(Quality{.shadowMapSize = 512}, 40);
        const FramePlan actual = RenderScene::Get().Plan(Quality{.shadowMapSize = 512}, 40);
        if (step % 4 == 3) RenderScene::Get().Plan(Quality{.shadowMapSize = 512}, 0, kept);
        RenderScene::Get().Plan(Quality{.shadowMapSize = 512}, 40, kept);
        ASSERT_EQ(actual.views.size(), 2u);
        ASSERT_EQ(expected.views.size(), 2u);
        ASSERT_EQ(kept.views.size(), 2u);
        for (size_t v = 0; v < 2; ++v) {
            const ViewPlan &a = actual.views[v], &e = expected.views[v], &k = kept.views[v];
            ASSERT_TRUE(SameItems(k.list.items, a.list.items)) << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(k.list.matrixRows, a.list.matrixRows)) << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(k.list.quadVertices, a.list.quadVertices)) << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(k.list.billboards, a.list.billboards)) << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(k.list.particleClocks, a.list.particleClocks)) << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(k.list.particleMotions, a.list.particleMotions))
                << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(k.list.particleRuns, a.list.particleRuns)) << "view " << v << " at step " << step;
            EXPECT_EQ(k.list.quadMatrix, a.list.quadMatrix) << "view " << v << " at step " << step;
            ASSERT_EQ(k.shadows.has_value(), a.shadows.has_value());
            if (k.shadows) {
                EXPECT_TRUE(SameItems(k.shadows->unseenCasters, a.shadows->unseenCasters)) << "at step " << step;
            }
            ASSERT_TRUE(SameItems(a.list.items, e.list.items)) << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(a.list.matrixRows, e.list.matrixRows)) << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(a.list.quadVertices, e.list.quadVertices)) << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(a.list.billboards, e.list.billboards)) << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(a.list.particleClocks, e.list.particleClocks)) << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(a.list.particleMotions, e.list.particleMotions))
                << "view " << v << " at step " << step;
            EXPECT_TRUE(SameBytes(a.list.particleRuns, e.list.particleRuns)) << "view " << v << " at step " << step;
            ASSERT_EQ(a.shadows.has_value(), e.shadows.has_value());
            if (a.shadows) {
                EXPECT_TRUE(SameItems(a.shadows->unseenCasters, e.shadows->unseenCasters)) << "at step " << step;
                unseenCasters += e.shadows->unseenCasters.size();
            }
            seen += e.list.items.size();
        }
    }
    // The scenes show some renderers, leave out others and throw shadows from outside the view.
    EXPECT_GT(seen, 500u);
    EXPECT_GT(unseenCasters, 50u);
}

TEST_F(Rendering, ASkinnedMeshIsCulledWhereItsModelStandsAndWhereItsObjectStandsOnceTheModelIsGone) {
    Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0"/>)");
    SceneObject& figure = SceneObject::Create("Figure");
    Model& model = figure.Add<Model>();
    model.SetData(SkinnedCube());
    SkinnedMeshRenderer& renderer = *figure.GetInChildren<SkinnedMeshRenderer>();
    // Each frame plans by the records and by asking each renderer, which must agree; what it draws of the cube is
    // returned, or null when it is culled.
    const auto planCube = [&]() -> std::optional<DrawItem> {
        RunFrames(1);
        const FramePlan expected = RenderScene::Get().PlanByAsking(Quality{}, 0);
        const FramePlan actual = RenderScene::Get().Plan(Quality{}, 0);
        EXPECT_TRUE(SameItems(actual.views.at(0).list.items, expected.views.at(0).list.items));
        EXPECT_TRUE(SameBytes(actual.views.at(0).list.matrixRows, expected.views.at(0).list.matrixRows));
        for (const DrawItem& item : actual.views.at(0).list.items) {
            if (item.mesh == renderer.GetMesh().get()) return item;
        }
        return std::nullopt;
    };
    const auto ownBounds = [&] { return renderer.GetMesh()->bounds.Transformed(renderer.Object().WorldMatrix()); };

    const std::optional<DrawItem> skinned = planCube();
    ASSERT_TRUE(skinned);
    EXPECT_TRUE(skinned->skinned);
    const Bounds reach = renderer.WorldBounds();
    // The reach holds the cube in any pose, and moves, turns and grows with the model's object, not the bone's.
    EXPECT_TRUE(reach.min.x < -0.5f && reach.max.y > 1);
    figure.SetPosition({-60, 0, 0});
    EXPECT_FALSE(planCube());
    EXPECT_TRUE(Near(renderer.WorldBounds().Center(), reach.Center() + Vec3(-60, 0, 0)));
    figure.SetPosition({0, 0, 0});
    figure.SetEuler({0, 90, 0});
    figure.SetLocalScale(Vec3(2));
    ASSERT_TRUE(planCube());
    EXPECT_TRUE(Near(renderer.WorldBounds().Size(), Vec3(reach.Size().z, reach.Size().y, reach.Size().x) * 2.0f));
    // A copy follows its own model, not the original's.
    SceneObject& copy = figure.Copy();
    copy.SetPosition({0, 0, 60});
    figure.SetPosition({0, 0, 30});
    const SkinnedMeshRenderer& copied = *copy.GetInChildren<SkinnedMeshRenderer>();
    EXPECT_TRUE(Near(copied.WorldBounds().Center(), renderer.WorldBounds().Center() + Vec3(0, 0, 30)));
    copy.DestroyNow();

    // Without its model the mesh is drawn whole where its own object stands, which the bone no longer moves.
    model.Remove();
    const std::optional<DrawItem> plain = planCube();
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->skinned);
    EXPECT_EQ(plain->matrixCount, 1u);
    EXPECT_TRUE(Near(renderer.WorldBounds().min, ownBounds().min) && Near(renderer.WorldBounds().max, ownBounds().max));
    renderer.Object().SetLocalPosition({0, -80, 0});
    EXPECT_FALSE(planCube());
    EXPECT_TRUE(Near(renderer.WorldBounds().Center(), ownBounds().Center()));
}

TEST_F(Rendering, AMeshsItemsFollowEveryChangeToItsMaterialsItsListOfThemAndItsMesh) {
    SceneObject& stage = Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0"/>
                                 <MeshRenderer name="Cube" shape="cube"/>
                                 <MeshRenderer name="Plane" shape="plane" position="2 0 0"/>)");
    MeshRenderer& cube = *stage.Find("Cube")->Get<MeshRenderer>();
    MeshRenderer& plane = *stage.Find("Plane")->Get<MeshRenderer>();
    const auto shared = std::make_shared<Material>();
    cube.SetSharedMaterials({shared});
    plane.SetSharedMaterials({shared});
    // The items of one renderer in this frame's plan, told apart by their meshes.
    const auto itemsOf = [&](const MeshRenderer& renderer) {
        RunFrames(1);
        const FramePlan plan = RenderScene::Get().Plan(Quality{}, 0);
        std::vector<DrawItem> items;
        for (const DrawItem& item : plan.views.at(0).list.items) {
            if (item.mesh == renderer.GetMesh().get()) items.push_back(item);
        }
        return items;
    };
    const auto wholeMesh = [](const MeshRenderer& renderer) {
        return static_cast<uint32_t>(renderer.GetMesh()->indices.size());
    };

    for (int frame = 0; frame < 2; ++frame) {
        for (const MeshRenderer* renderer : {&cube, &plane}) {
            const std::vector<DrawItem> items = itemsOf(*renderer);
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0].surface, &shared->Resolve());
            EXPECT_EQ(items[0].queue, Material::kOpaqueQueue);
            EXPECT_TRUE(items[0].castsShadow);
        }
    }
    // A change to a shared material shows in the items of every renderer that draws with it.
    shared->SetRenderQueue(2100);
    EXPECT_EQ(itemsOf(cube).at(0).queue, 2100);
    EXPECT_EQ(itemsOf(plane).at(0).queue, 2100);
    shared->SetShader(Shader::Find("OutlineMask"));
    EXPECT_FALSE(itemsOf(cube).at(0).castsShadow);
    shared->SetRenderQueue(-1);
    EXPECT_EQ(itemsOf(plane).at(0).queue, 3100);
    // So does a material assigned over it.
    *shared = Material("Transparent");
    EXPECT_EQ(itemsOf(cube).at(0).queue, Material::kTransparentQueue);
    EXPECT_FALSE(itemsOf(cube).at(0).castsShadow);
    *shared = Material();
    EXPECT_TRUE(itemsOf(cube).at(0).castsShadow);

    // Another list of materials: a further one draws the whole mesh again, without a shadow, and so do more than
    // two.
    const auto second = std::make_shared<Material>("Unlit");
    cube.SetSharedMaterials({shared, second});
    std::vector<DrawItem> items = itemsOf(cube);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].surface, &second->Resolve());
    EXPECT_EQ(items[1].part.count, wholeMesh(cube));
    EXPECT_FALSE(items[1].castsShadow);
    cube.SetSharedMaterials({second, shared, second});
    items = itemsOf(cube);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].surface, &second->Resolve());
    EXPECT_EQ(items[1].surface, &shared->Resolve());
    EXPECT_EQ(items[2].part.count, wholeMesh(cube));
    // The renderer's own copy of its materials, and the field that turns its shadow off.
    cube.SetSharedMaterials({shared});
    Material& own = cube.GetMaterial();
    EXPECT_EQ(itemsOf(cube).at(0).surface, &own.Resolve());
    EXPECT_EQ(itemsOf(plane).at(0).surface, &shared->Resolve());
    cube.castShadows = false;
    EXPECT_FALSE(itemsOf(cube).at(0).castsShadow);
    EXPECT_TRUE(itemsOf(plane).at(0).castsShadow);
    // Another mesh, of other parts.
    cube.SetMesh(ShapeMesh(Shape::kQuad));
    items = itemsOf(cube);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].part.count, wholeMesh(cube));
    EXPECT_EQ(items[0].surface, &own.Resolve());
}

TEST_F(Rendering, ASkinnedMeshThatAClipCarriesFarFromItsRestPoseIsDrawnWhereverTheClipTakesIt) {
    Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0"/>)");
    // The clip carries the bone 30 across and holds it there; the model stands 30 the other way, out of view, so
    // that only the posed cube lies in view.
    auto data = SkinnedCube();
    data->clips.push_back(ModelClip{"reach",
                                    2,
                                    false,
                                    {{1,
                                      ClipTrack::Property::kPosition,
                                      false,
                                      {0, 1, 2},
                                      {{0, 0.5f, 0, 0}, {30, 0.5f, 0, 0}, {30, 0.5f, 0, 0}}}}});
    SceneObject& figure = SceneObject::Create("Figure");
    figure.SetPosition({-30, 0, 0});
    figure.Add<Model>().SetData(data);
    Animation& clips = figure.Add<Animation>();
    const SkinnedMeshRenderer& renderer = *figure.GetInChildren<SkinnedMeshRenderer>();
    const auto planCube = [&]() -> std::optional<DrawItem> {
        RunFrames(1);
        const FramePlan expected = RenderScene::Get().PlanByAsking(Quality{}, 0);
        const FramePlan actual = RenderScene::Get().Plan(Quality{}, 0);
        EXPECT_TRUE(SameItems(actual.views.at(0).list.items, expected.views.at(0).list.items));
        for (const DrawItem& item : actual.views.at(0).list.items) {
            if (item.mesh == renderer.GetMesh().get()) return item;
        }
        return std::nullopt;
    };
    const auto holds = [](const Bounds& outer, const Bounds& inner) {
        return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
               glm::all(glm::greaterThanEqual(outer.max, inner.max));
    };

    // The cube at rest lies out of view; the clip brings it in.
    const Camera& camera = *RenderScene::Get().cameras.at(0);
    ASSERT_FALSE(camera.Sees({{-30.5f, 0, -0.5f}, {-29.5f, 1, 0.5f}}));
    ASSERT_TRUE(camera.Sees({{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}));
    clips.Play("reach");
    clips.SetTime("reach", 1.5f);
    // The cube now stands at the origin, where the camera looks: it must be drawn, and its box must hold it.
    const std::optional<DrawItem> far = planCube();
    ASSERT_TRUE(far);
    EXPECT_TRUE(far->skinned);
    EXPECT_TRUE(holds(renderer.WorldBounds(), {{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}));
    // Halfway it is drawn too, and the box moves with the model's object.
    clips.SetTime("reach", 0.5f);
    figure.SetPosition({-15, 0, 0});
    ASSERT_TRUE(planCube());
    EXPECT_TRUE(holds(renderer.WorldBounds(), {{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}));
}

/// A looping clip of a second that turns the bone at `root` by an angle of the file's own, and slides the bone after
/// it, so that the files of a crowd pose apart.
ModelClip SwayClip(int file, int root) {
    const float turn = 0.2f + 0.1f * static_cast<float>(file);
    return ModelClip{"sway",
                     1,
                     true,
                     {{root,
                       ClipTrack::Property::kRotation,
                       false,
                       {0, 0.5f, 1},
                       {{0, 0, 0, 1}, {0, std::sin(turn), 0, std::cos(turn)}, {0, 0, 0, 1}}},
                      {root + 1,
                       ClipTrack::Property::kPosition,
                       false,
                       {0, 1},
                       {{0, 0.5f, 0, 0}, {static_cast<float>(file), 1, 0, 0}}}}};
}

TEST_F(Rendering, ACrowdOfSeveralModelFilesPosedByClipsGetsTheRowsOfEachOfItsOwnModels) {
    Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0"/>)");
    // Files of two bones each, which differ in their binds and clips; models of each file stand among those of the
    // others, so that each file's models are placed apart, and each plays its clip from its own time.
    std::vector<std::shared_ptr<ModelData>> files;
    for (int f = 0; f < 3; ++f) {
        auto data = std::make_shared<ModelData>();
        data->nodes.push_back(
            {.name = "Mesh", .mesh = ShapeMesh(Shape::kCube), .materials = {std::make_shared<Material>()}, .skin = 0});
        data->nodes.push_back({.name = "Root", .position = {0, 0.5f, 0}});
        data->nodes.push_back({.name = "Tip", .parent = 1, .position = {0, 0.5f + 0.25f * f, 0}});
        data->skins.push_back({.joints = {1, 2},
                               .inverseBindMatrices = {glm::translate(Mat4(1), Vec3(0, -0.5f, 0)),
                                                       glm::translate(Mat4(1), Vec3(0.1f * f, -1.0f - 0.25f * f, 0))}});
        data->clips.push_back(SwayClip(f, 1));
        files.push_back(std::move(data));
    }
    std::vector<Model*> models;
    for (int i = 0; i < 12; ++i) {
        SceneObject& figure = SceneObject::Create("Figure");
        figure.SetPosition({1.5f * (i % 6) - 4, 0, 2.0f * (i / 6)});
        Model& model = figure.Add<Model>();
        model.SetData(files[i % 3]);
        Animation& clips = figure.Add<Animation>();
        clips.Play("sway");
        clips.SetTime("sway", 0.07f * i);
        models.push_back(&model);
    }
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        // One model's bone is asked for, which makes its pose at once, as code that reads a bone does.
        if (frame == 1) {
            ASSERT_TRUE(models[4]->Object().Find("Root"));
        }
        const FramePlan expected = RenderScene::Get().PlanByAsking(Quality{}, 0);
        const FramePlan actual = RenderScene::Get().Plan(Quality{}, 0);
        const DrawList& list = actual.views.at(0).list;
        ASSERT_TRUE(SameItems(list.items, expected.views.at(0).list.items)) << "frame " << frame;
        EXPECT_TRUE(SameBytes(list.matrixRows, expected.views.at(0).list.matrixRows)) << "frame " << frame;
        // Each model's skin is among the items, with the rows of its own pose: rows that went to another model's
        // place would leave some model unmatched.
        std::vector<bool> matched(list.items.size());
        size_t skinned = 0;
        for (const Model* model : models) {
            const std::span<const Mat4> skin = model->SkinMatrices(0);
            for (size_t i = 0; i < list.items.size(); ++i) {
                const DrawItem& item = list.items[i];
                if (!item.skinned || matched[i] || item.matrixCount != skin.size()) continue;
                bool same = true;
                for (size_t j = 0; j < skin.size(); ++j) {
                    for (int row = 0; row < 3; ++row) {
                        const Vec4 expectedRow(skin[j][0][row], skin[j][1][row], skin[j][2][row], skin[j][3][row]);
                        same = same && glm::all(glm::epsilonEqual(list.matrixRows[3 * (item.firstMatrix + j) + row],
                                                                  expectedRow, 1e-4f));
                    }
                }
                if (same) {
                    matched[i] = true;
                    ++skinned;
                    break;
                }
            }
        }
        EXPECT_EQ(skinned, models.size()) << "frame " << frame;
    }
}

TEST_F(Rendering, SkinnedMeshesSeenByTwoCamerasOrOnlyByTheirShadowsGetTheRowsOfTheirOwnModelsPoses) {
    Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0"/>
            <Camera depth="1" clear="depth" position="3 4 -8" rotation="10 30 0"/>
            <Light shadowStrength="1"/>)");
    std::vector<std::shared_ptr<ModelData>> files;
    for (int f = 0; f < 3; ++f) {
        auto data = std::make_shared<ModelData>();
        // Two meshes on one skin, but for the last file, whose second mesh has a skin of its own.
        data->nodes.push_back(
            {.name = "Mesh", .mesh = ShapeMesh(Shape::kCube), .materials = {std::make_shared<Material>()}, .skin = 0});
        data->nodes.push_back({.name = "Mesh2",
                               .mesh = ShapeMesh(Shape::kCube),
                               .materials = {std::make_shared<Material>()},
                               .skin = f == 2 ? 1 : 0});
        data->nodes.push_back({.name = "Root", .position = {0, 0.5f, 0}});
        data->nodes.push_back({.name = "Tip", .parent = 2, .position = {0, 0.5f + 0.25f * f, 0}});
        data->skins.push_back({.joints = {2, 3},
                               .inverseBindMatrices = {glm::translate(Mat4(1), Vec3(0, -0.5f, 0)),
                                                       glm::translate(Mat4(1), Vec3(0.1f * f, -1.0f, 0))}});
        if (f == 2) data->skins.push_back({.joints = {3}, .inverseBindMatrices = {Mat4(1)}});
        data->clips.push_back(SwayClip(f, 2));
        files.push_back(std::move(data));
    }
    std::vector<Model*> models;
    for (int i = 0; i < 15; ++i) {
        SceneObject& figure = SceneObject::Create("Figure");
        // Some stand behind the camera, so that only their shadows fall into view.
        figure.SetPosition({1.5f * (i % 5) - 4, 0, i >= 10 ? -20.0f : 2.0f * (i / 5)});
        Model& model = figure.Add<Model>();
        model.SetData(files[i % 3]);
        Animation& clips = figure.Add<Animation>();
        clips.Play("sway");
        clips.SetTime("sway", 0.07f * i);
        models.push_back(&model);
    }
    // A weapon on a bone of one figure.
    SceneObject& weapon = Layouts::LoadText(R"(<MeshRenderer shape="cube"/>)", models[4]->Object().Find("Tip"));
    weapon.SetLocalPosition({0, 0.3f, 0});
    // Each skinned item holds the rows of one skin of one of the models as it is posed now: rows left unwritten, or
    // written for another model or another view, match none.
    const auto check = [&](const DrawList& list, const std::vector<DrawItem>& items, int frame) {
        size_t skinned = 0;
        for (const DrawItem& item : items) {
            if (!item.skinned) continue;
            ++skinned;
            bool any = false;
            for (const Model* model : models) {
                for (size_t s = 0; s < model->Data()->skins.size() && !any; ++s) {
                    const std::span<const Mat4> skin = model->SkinMatrices(s);
                    if (skin.size() != item.matrixCount) continue;
                    bool same = true;
                    for (size_t j = 0; j < skin.size(); ++j) {
                        for (int row = 0; row < 3; ++row) {
                            const Vec4 e(skin[j][0][row], skin[j][1][row], skin[j][2][row], skin[j][3][row]);
                            same = same && glm::all(glm::epsilonEqual(list.matrixRows[3 * (item.firstMatrix + j) + row],
                                                                      e, 1e-4f));
                        }
                    }
                    any = same;
                }
            }
            EXPECT_TRUE(any) << "frame " << frame << " item at " << item.firstMatrix;
        }
        return skinned;
    };
    size_t total = 0, shadowed = 0;
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames(1);
        if (frame == 2) weapon.SetLocalPosition({0, 0.4f, 0});
        const FramePlan plan = RenderScene::Get().Plan(Quality{.shadowMapSize = 512}, 40);
        ASSERT_EQ(plan.views.size(), 2u);
        for (const ViewPlan& view : plan.views) {
            total += check(view.list, view.list.items, frame);
            if (view.shadows) shadowed += check(view.list, view.shadows->unseenCasters, frame);
        }
    }
    EXPECT_GT(total, 40u);
    EXPECT_GT(shadowed, 4u);
}

TEST_F(Rendering, ASkinnedMeshIsPlacedByItsOwnModelThroughCopiesNewDataAndTheModelsEnd) {
    Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0"/>)");
    SceneObject& figure = SceneObject::Create("Figure");
    figure.SetPosition({-2, 0, 0});
    Model& model = figure.Add<Model>();
    model.SetData(SkinnedCube());
    RunFrames(1);
    SceneObject& copy = figure.Copy();
    copy.SetPosition({2, 0, 0});
    Model& copiedModel = *copy.Get<Model>();
    const auto raiseBone = [](Model& posed, float height) {
        const int bone = 1;
        const BoneTransform pose{.position = {0, height, 0}};
        std::vector<uint8_t> which(posed.Locals().size());
        which[bone] = 1;
        posed.SetLocals({&bone, 1}, {&pose, 1}, which);
    };
    // Each cube drawn, as where its first matrix puts the mesh's origin and how many matrices it has; the plan that
    // asks each renderer must agree.
    struct Drawn {
        float x, y;
        uint32_t matrices;
        bool skinned;
        bool operator==(const Drawn&) const = default;
    };
    const auto drawn = [&] {
        RunFrames(1);
        const FramePlan expected = RenderScene::Get().PlanByAsking(Quality{}, 0);
        const FramePlan plan = RenderScene::Get().Plan(Quality{}, 0);
        const DrawList& list = plan.views.at(0).list;
        EXPECT_TRUE(SameItems(list.items, expected.views.at(0).list.items));
        EXPECT_TRUE(SameBytes(list.matrixRows, expected.views.at(0).list.matrixRows));
        std::vector<Drawn> cubes;
        for (const DrawItem& item : list.items) {
            const Vec4* rows = list.matrixRows.data() + 3 * size_t{item.firstMatrix};
            cubes.push_back({rows[0].w, rows[1].w, item.matrixCount, item.skinned});
        }
        std::ranges::sort(cubes, {}, &Drawn::x);
        return cubes;
    };

    // A copy's renderer follows the copy's model, not the original's, from its first frame on.
    raiseBone(model, 1.5f);
    raiseBone(copiedModel, -0.5f);
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{-2, 1.5f, 1, true}, {2, -0.5f, 1, true}}));
    raiseBone(copiedModel, 0.25f);
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{-2, 1.5f, 1, true}, {2, 0.25f, 1, true}}));

    // New data on a live model: its new renderer draws the new skin, of two bones here.
    auto twoBones = SkinnedCube();
    twoBones->nodes[1].position = {0, 2.5f, 0};
    twoBones->nodes.push_back({.name = "Tip", .parent = 1, .position = {0, 1, 0}});
    twoBones->skins[0] = {.joints = {1, 2}, .inverseBindMatrices = {Mat4(1), Mat4(1)}};
    copiedModel.SetData(twoBones);
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{-2, 1.5f, 1, true}, {2, 2.5f, 2, true}}));

    // A renderer given a skin of a model that did not make it is placed by that model too.
    SceneObject& outside = SceneObject::Create("Outside");
    outside.SetPosition({0, -1, 0});
    auto& borrowed = outside.Add<SkinnedMeshRenderer>();
    borrowed.SetMesh(ShapeMesh(Shape::kCube));
    borrowed.SetSharedMaterials({std::make_shared<Material>()});
    borrowed.SetSkin(copiedModel, 0, Bounds{Vec3(-4), Vec3(4)});
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{-2, 1.5f, 1, true}, {2, 2.5f, 2, true}, {2, 2.5f, 2, true}}));

    // A model that ends before its renderers leaves them drawing their meshes whole where their own objects stand.
    model.Remove();
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{-2, 0, 1, false}, {2, 2.5f, 2, true}, {2, 2.5f, 2, true}}));
    copiedModel.Remove();
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{-2, 0, 1, false}, {0, -1, 1, false}, {2, 0, 1, false}}));
}

/// Does what it is given when it ends.
class EndWatcher : public Component {
    VOSK_COMPONENT(EndWatcher, Component)

public:
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
    std::function<void()> onDestroy;
};

void EndWatcher::Declare(ClassInfo&) {}

TEST_F(Rendering, ASkinnedMeshWhoseModelEndsWhileItIsAskedForDrawsWholeAfterwards) {
    Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0"/>)");
    SceneObject& figure = SceneObject::Create("Figure");
    Model& model = figure.Add<Model>();
    model.SetData(SkinnedCube());
    RunFrames(1);
    auto& renderer = *figure.GetInChildren<SkinnedMeshRenderer>();
    // The renderer's object is taken out of the model's tree, so that it outlives the model.
    SceneObject& keeper = SceneObject::Create("Keeper");
    renderer.Object().SetParent(&keeper);
    // What ends with the model, after it, asks for the renderer's bounds, and so for the model that is ending.
    figure.Add<EndWatcher>().onDestroy = [&] { (void)renderer.WorldBounds(); };
    figure.DestroyNow();
    RunFrames(2);

    const FramePlan plan = RenderScene::Get().Plan(Quality{}, 0);
    const FramePlan expected = RenderScene::Get().PlanByAsking(Quality{}, 0);
    const DrawList& list = plan.views.at(0).list;
    EXPECT_TRUE(SameItems(list.items, expected.views.at(0).list.items));
    const auto item = std::ranges::find(list.items, renderer.GetMesh().get(), &DrawItem::mesh);
    ASSERT_NE(item, list.items.end());
    EXPECT_FALSE(item->skinned);
    EXPECT_EQ(item->matrixCount, 1u);
    const Bounds own = renderer.GetMesh()->bounds.Transformed(renderer.Object().WorldMatrix());
    EXPECT_TRUE(Near(renderer.WorldBounds().min, own.min) && Near(renderer.WorldBounds().max, own.max));
}

TEST_F(Rendering, EveryItemOfARendererCarriesItsPlacementAndOnlyItsOwnPartsThrowShadows) {
    Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0"/>)");
    // A cube skinned to two bones and a plain one, each mirrored, with a material for the cube's part and two more,
    // which draw the whole mesh again; a list with particles in it first, so that their matrix comes before.
    SceneObject& figure = SceneObject::Create("Figure");
    figure.SetPosition({-2, 0, 0});
    figure.SetLocalScale({-1, 1, 1});
    auto twoBones = SkinnedCube();
    twoBones->nodes.push_back({.name = "Tip", .parent = 1, .position = {0, 1, 0}});
    twoBones->skins[0] = {.joints = {1, 2}, .inverseBindMatrices = {Mat4(1), Mat4(1)}};
    figure.Add<Model>().SetData(twoBones);
    RunFrames(1);
    auto& skinned = *figure.GetInChildren<SkinnedMeshRenderer>();
    auto& plain = SceneObject::Create("Plain").Add<MeshRenderer>();
    plain.SetMesh(ShapeMesh(Shape::kCube));
    plain.Object().SetPosition({2, 0, 0});
    plain.Object().SetLocalScale({1, 1, -1});
    const auto materials = [](const MaterialPtr& first) {
        return std::vector<MaterialPtr>{first, std::make_shared<Material>("Additive"), std::make_shared<Material>()};
    };
    skinned.SetSharedMaterials(materials(skinned.SharedMaterials()[0]));
    plain.SetSharedMaterials(materials(plain.SharedMaterials()[0]));
    auto& particles = SceneObject::Create("Sparks").Add<ParticleSystem>();
    particles.rate = 100;
    RunFrames(3);
    ASSERT_GT(particles.ParticleCount(), 0u);

    DrawList list = RenderScene::PlanList(*Camera::Main(), std::vector<Renderer*>{&particles});
    const size_t first = list.items.size();
    ASSERT_EQ(first, 1u);
    skinned.AddTo(list, skinned.WorldBounds());
    plain.AddTo(list, plain.WorldBounds());
    ASSERT_EQ(list.items.size(), first + 6);
    for (const bool isSkinned : {true, false}) {
        const MeshRenderer& renderer = isSkinned ? static_cast<const MeshRenderer&>(skinned) : plain;
        const Mesh& mesh = *renderer.GetMesh();
        const DrawItem* items = list.items.data() + first + (isSkinned ? 0 : 3);
        SCOPED_TRACE(isSkinned ? "skinned" : "plain");
        EXPECT_EQ(items[0].firstMatrix, isSkinned ? 1u : 3u);
        for (int i = 0; i < 3; ++i) {
            const DrawItem& item = items[i];
            const Material& material = *renderer.SharedMaterials()[i];
            EXPECT_EQ(item.mesh, &mesh);
            EXPECT_EQ(item.surface, &material.Resolve());
            EXPECT_EQ(item.queue, material.RenderQueue());
            EXPECT_EQ(std::bit_cast<uint32_t>(item.distance),
                      std::bit_cast<uint32_t>(list.DistanceTo(renderer.WorldBounds().Center())));
            EXPECT_EQ(item.firstMatrix, items[0].firstMatrix);
            EXPECT_EQ(item.matrixCount, isSkinned ? 2u : 1u);
            EXPECT_EQ(item.skinned, isSkinned);
            EXPECT_TRUE(item.mirrored);
            EXPECT_FALSE(item.billboards);
            const Mesh::Part whole{0, static_cast<uint32_t>(mesh.indices.size())};
            const Mesh::Part part = i == 0 ? mesh.parts.at(0) : whole;
            EXPECT_EQ(std::pair(item.part.first, item.part.count), std::pair(part.first, part.count));
            EXPECT_EQ(item.castsShadow, i == 0);
        }
    }
}

TEST_F(Rendering, AnItemIsMirroredExactlyWhenItsPlaceTurnsSpaceInsideOut) {
    Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0"/>)");
    // Flips in one or three axes mirror, in two they turn; a flat axis, of either sign, mirrors nothing; a shear
    // that a parent's skew makes, and scales so near to flat that the products round, as glm's determinant would.
    struct Case {
        const char* name;
        Vec3 parentScale, euler, scale;
    };
    const Case cases[] = {
        {"plain", Vec3(1), {0, 0, 0}, Vec3(1)},
        {"one flip", Vec3(1), {10, 20, 30}, {-1, 1, 1}},
        {"two flips", Vec3(1), {10, 20, 30}, {-1, -1, 1}},
        {"three flips", Vec3(1), {0, 90, 0}, {-2, -0.5f, -3}},
        {"flat", Vec3(1), {0, 0, 0}, {0, 1, 1}},
        {"flat, negative zero", Vec3(1), {0, 0, 0}, {-0.0f, 1, 1}},
        {"flat and flipped", Vec3(1), {30, 0, 0}, {0, -1, 1}},
        {"skewed by a parent", {1, -3, 0.5f}, {35, 40, 10}, {2, 1, 1}},
        {"tiny", Vec3(1), {45, 45, 0}, {1e-13f, 1e-13f, -1e-13f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& parent = SceneObject::Create("Parent");
        parent.SetLocalScale(c.parentScale);
        SceneObject& figure = SceneObject::Create("Figure", &parent);
        figure.SetLocalRotation(FromEuler(c.euler));
        figure.SetLocalScale(c.scale);
        figure.Add<Model>().SetData(SkinnedCube());
        auto& plain = SceneObject::Create("Plain", &figure).Add<MeshRenderer>();
        plain.SetMesh(ShapeMesh(Shape::kCube));
        RunFrames(1);
        const auto& skinned = *figure.GetInChildren<SkinnedMeshRenderer>();
        const bool expected = glm::determinant(glm::mat3(figure.WorldMatrix())) < 0;
        ASSERT_EQ(glm::determinant(glm::mat3(plain.Object().WorldMatrix())) < 0, expected);
        DrawList list = RenderScene::PlanList(*Camera::Main(), std::vector<Renderer*>{});
        skinned.AddTo(list, skinned.WorldBounds());
        plain.AddTo(list, plain.WorldBounds());
        ASSERT_EQ(list.items.size(), 2u);
        EXPECT_EQ(list.items[0].mirrored, expected);
        EXPECT_EQ(list.items[1].mirrored, expected);
        parent.DestroyNow();
    }
}

TEST_F(Rendering, ParticlesCulledByTheirRoughBoundsAreThoseThatTheirTrueBoundsCull) {
    Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0"/>
            <Camera depth="1" clear="depth" position="3 4 -8" rotation="10 50 0"/>)");
    // Glitter that orbits and rises, the same turned, and bursts that fall, whose oldest sparks come close to the
    // farthest that any spark reaches, on a field wider than either view, so that some lie inside, some outside, and
    // some on the edges, as they walk. The turned glitter is placed on the CPU and culled by its true bounds; the
    // others, which the device places, are drawn wherever their rough boxes touch a view, so that none that their true
    // bounds keep is left out, and a few that those would leave out are drawn.
    SceneObject& field = SceneObject::Create("Field");
    std::vector<SceneObject*> walkers;
    for (int i = 0; i < 96; ++i) {
        const char* layouts[] = {
            R"(<ParticleSystem rate="7" emitter="column" radius="0.35" speed="0.9" lifetime="0.6 0.9" orbit="140"
                               size="0.32" endSize="0.3"/>)",
            R"(<ParticleSystem rate="60" speed="2" lifetime="1" gravity="3" size="0.1 0.4" endSize="2"/>)",
            R"(<ParticleSystem rate="7" emitter="column" radius="0.35" speed="0.9" lifetime="0.6 0.9" orbit="140"
                               size="0.32" endSize="0.3" angle="10 350"/>)"};
        SceneObject& walker = SceneObject::Create("Walker", &field);
        Layouts::LoadText(layouts[i % 3], &walker);
        walker.SetPosition({(i % 12) * 3.4f - 18, (i / 48) * 3.0f, (i / 12 % 4) * 6.0f - 10});
        walkers.push_back(&walker);
    }
    size_t drawn = 0, culled = 0, onTheCpu = 0, keptByRoughBoxes = 0;
    for (int step = 0; step < 40; ++step) {
        for (size_t i = 0; i < walkers.size(); ++i) {
            const float way = (step / 10 + i) % 2 ? 0.4f : -0.4f;
            walkers[i]->SetPosition(walkers[i]->Position() + Vec3(way, 0, way * 0.5f));
        }
        RunFrames(1);
        const FramePlan expected = RenderScene::Get().PlanByAsking(Quality{}, 0);
        const FramePlan actual = RenderScene::Get().Plan(Quality{}, 0);
        ASSERT_EQ(actual.views.size(), 2u);
        for (size_t v = 0; v < 2; ++v) {
            const DrawList &a = actual.views[v].list, &e = expected.views[v].list;
            ASSERT_TRUE(SameItems(a.items, e.items)) << "view " << v << " at step " << step;
            ASSERT_TRUE(SameBytes(a.quadVertices, e.quadVertices)) << "view " << v << " at step " << step;
            ASSERT_TRUE(SameBytes(a.billboards, e.billboards)) << "view " << v << " at step " << step;
            ASSERT_TRUE(SameBytes(a.particleClocks, e.particleClocks)) << "view " << v << " at step " << step;
            ASSERT_TRUE(SameBytes(a.particleMotions, e.particleMotions)) << "view " << v << " at step " << step;
            ASSERT_TRUE(SameBytes(a.particleRuns, e.particleRuns)) << "view " << v << " at step " << step;
            drawn += e.items.size();
            culled += walkers.size() - e.items.size();
            // Of those that the device places, the plan draws those whose rough boxes touch the view, and so all whose
            // true bounds do.
            const Frustum frustum(a.projection * a.view);
            size_t byDevice = 0, touchingRoughly = 0, touchingTruly = 0;
            for (const SceneObject* walker : walkers) {
                const auto& system = *walker->GetInChildren<ParticleSystem>();
                if (!system.IsDrawnByRoughBounds() || !system.ParticleCount()) continue;
                touchingRoughly += frustum.Touches(*system.RoughWorldBounds());
                touchingTruly += frustum.Touches(system.WorldBounds());
            }
            for (const DrawItem& item : a.items) byDevice += item.particles;
            EXPECT_EQ(byDevice, touchingRoughly) << "view " << v << " at step " << step;
            EXPECT_LE(touchingTruly, touchingRoughly) << "view " << v << " at step " << step;
            onTheCpu += a.items.size() - byDevice;
            keptByRoughBoxes += touchingRoughly - touchingTruly;
        }
    }
    EXPECT_GT(drawn, 700u);
    EXPECT_GT(culled, 700u);
    EXPECT_GT(onTheCpu, 200u);
    EXPECT_GT(keptByRoughBoxes, 0u);
}

TEST_F(Rendering, WhatCullingKeptOfARendererInOneFrameIsNotLentToTheOneInItsPlaceTheNext) {
    Load(R"(<Camera tag="MainCamera" position="0 6 -14" rotation="20 0 0"/>
            <Light shadowStrength="1"/>)");
    // A wall, which throws shadows and so brings them into the view, and sparks in front of it, which do not.
    SceneObject& wall = Layouts::LoadText(R"(<MeshRenderer shape="cube"/>)");
    SceneObject& sparks = Layouts::LoadText(R"(<ParticleSystem rate="40" speed="0.5" lifetime="2"/>)");
    sparks.SetPosition({0, 1, -2});
    const Quality quality{.shadowMapSize = 512};
    const auto expectPlanned = [&](const char* when) {
        const FramePlan expected = RenderScene::Get().PlanByAsking(quality, 40);
        const FramePlan actual = RenderScene::Get().Plan(quality, 40);
        ASSERT_EQ(actual.views.size(), 1u) << when;
        ASSERT_TRUE(SameItems(actual.views[0].list.items, expected.views[0].list.items)) << when;
        EXPECT_EQ(actual.views[0].shadows.has_value(), expected.views[0].shadows.has_value()) << when;
    };
    RunFrames(10);
    expectPlanned("with the wall");
    // The sparks alone: nothing in view throws a shadow, whatever stood in their place among the renderers before.
    wall.SetActive(false);
    RunFrames(1);
    expectPlanned("without the wall");
    EXPECT_FALSE(RenderScene::Get().Plan(quality, 40).views[0].shadows.has_value());
    EXPECT_FALSE(RenderScene::Get().Plan(quality, 40).views[0].list.items.empty());
    wall.SetActive(true);
    RunFrames(1);
    expectPlanned("with the wall again");
}

TEST_F(Rendering, ShadowTexelsStandStillWhileTheCameraMoves) {
    Load(R"(<Camera tag="MainCamera" position="0 10 0" rotation="50 45 0"/>)");
    const Camera& camera = *Camera::Main();
    const auto placeInTexel = [&] {
        const DrawList list{camera.ViewMatrix(), camera.ProjectionMatrix()};
        const Vec4 place = FitShadowMap(list, Lighting().sunDirection, 40, 0, 1024).viewProjection * Vec4(6, 0, 6, 1);
        EXPECT_LT(glm::length(Vec2(place)), 1);
        return glm::fract(Vec2(place) * 512.0f);
    };
    const Vec2 before = placeInTexel();
    camera.Object().SetPosition({0.731f, 10, 0.377f});
    EXPECT_LT(glm::distance(placeInTexel(), before), 0.01f);
}

TEST_F(Rendering, UnknownAssetsAreLayoutErrors) {
    for (const char* element : {R"(<Model source="none.glb"/>)", R"(<MeshRenderer texture="none"/>)",
                                R"(<MeshRenderer shader="none"/>)", R"(<LineRenderer points="1 2"/>)"}) {
        EXPECT_THROW(Load(element), std::exception) << element;
    }
}

}  // namespace
}  // namespace vosk::test
