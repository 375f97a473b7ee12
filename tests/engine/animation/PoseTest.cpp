/*
 * Checks that bones get the same pose, mostly to the bit, whichever way it is reached. The first
 * tests hold fast kernels and key searches to plain ones. Many of the others run models in pairs:
 * one side takes a shortcut, such as sharing samples between files or putting a pose off until it
 * is read, the other does not, and the two are compared. Reading Locals or SkinMatrices makes a
 * waiting pose, so a check that a pose still waits has to come before such a read. The time scale
 * is shared state, which the tests that change it set back to 1.
 */
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <random>
#include <set>

#include "engine/animation/Animation.h"
#include "engine/animation/BonePoser.h"
#include "engine/animation/Keys.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/render/Pose.h"
#include "engine/scene/Time.h"
#include "tests/engine/render/SampleModels.h"
#include "tests/support/EngineTest.h"

namespace vosk::test {
namespace {

// The results are compared with memcmp, which is stricter than ==: it tells -0 from 0, so the two
// sets of kernels have to agree in the sign of a zero as well, and it can match NaNs, which ==
// cannot.
TEST(PoseKernels, TheFastOnesGiveThePortableBits) {
    std::mt19937 random(31);
    std::uniform_real_distribution<float> any(-3, 3);
    const auto vector = [&] { return Vec3(any(random), any(random), any(random)); };
    constexpr size_t kBones = Skin::kMaxJoints;
    std::vector<int> parents;
    std::vector<BoneTransform> locals;
    std::vector<Mat4> inverseBinds;
    std::vector<int> joints;
    for (size_t i = 0; i < kBones; ++i) {
        // A parent's index is lower than its child's, so one pass in order finds each parent's
        // world ready. Bone 0 and each ninth one after it are roots. Bone 1 gets random() % 1 = 0
        // and so hangs on bone 0.
        parents.push_back(i == 0 || i % 9 == 0 ? -1 : static_cast<int>(random() % i));
        locals.push_back(
            {vector(), glm::normalize(Quat(any(random), any(random), any(random), any(random))), vector() * 0.5f});
        // Quat takes w first, so Quat(1, 0, 0, 0) is no rotation: these binds undo a plain move
        // and nothing else.
        inverseBinds.push_back(glm::inverse(TransformMatrix(vector(), Quat(1, 0, 0, 0), Vec3(1))));
        joints.push_back(static_cast<int>(random() % kBones));
    }
    // Chains of poses as files have them, whose matrices are full of exact zeros, some of them negative: rest
    // rotations, quarter turns, mirroring and flattening scales, and binds that only move.
    const Quat quarter = FromEuler({0, 90, 0});
    const BoneTransform plain[] = {
        {},
        {{0, 1, 0}, Quat(1, -0.0f, 0, -0.0f), Vec3(1)},
        {{-0.0f, 0.5f, 2}, quarter, {-1, 1, 1}},
        {{1, 0, -1}, Quat(0, 0, 1, 0), {2, 0, -0.5f}},
        {{0, -0.0f, 0}, Quat(-quarter.w, 0, -quarter.y, 0), {-1, -1, -1}},
        {{0, 0, 0}, Quat(0.5f, -0.5f, 0.5f, -0.5f), Vec3(1)},
    };
    for (size_t i = 0; i < kBones; i += 3) {
        // Each of these that is no root hangs on the bone three before it: 3 on 0, 6 on 3, while 9
        // stays a root. That builds long chains and still points backwards, as the order of the
        // bones requires.
        if (parents[i] >= 0) parents[i] = static_cast<int>(i) - 3;
        locals[i] = plain[i % std::size(plain)];
        // Negating a position that holds plain zeros gives negative zeros, and that is how these
        // get into the binds.
        if (i % 2 == 0) inverseBinds[i] = TransformMatrix(-locals[i].position, Quat(1, 0, 0, 0), Vec3(1));
    }
    const Mat4 turned = TransformMatrix({10, -2, 7}, FromEuler({10, 200, 5}), {1.5f, 1.5f, -1.5f});

    for (const Mat4& root : {turned, Mat4(1)}) {
        // Goes from bones to rows by two routes: chain, skin and rows one after the other, and
        // skinRows straight from the worlds. Each step reads what an earlier one wrote, so the
        // order is fixed. A bone takes three rows, as the fourth row of a matrix that only moves,
        // turns and scales is 0, 0, 0, 1.
        const auto run = [&](const PoseKernels& kernels) {
            std::vector<Mat4> worlds(kBones, Mat4(1)), skin(kBones, Mat4(1));
            std::vector<Vec4> rows(3 * kBones), skinRows(3 * kBones);
            kernels.chain(parents.data(), locals.data(), kBones, root, worlds.data());
            kernels.skin(worlds.data(), joints.data(), inverseBinds.data(), kBones, skin.data());
            kernels.rows(skin.data(), kBones, rows.data());
            kernels.skinRows(worlds.data(), joints.data(), inverseBinds.data(), kBones, skinRows.data());
            return std::tuple(worlds, skin, rows, skinRows);
        };
        const auto [worlds, skin, rows, skinRows] = run(PoseKernels::Portable());
        const auto [fastWorlds, fastSkin, fastRows, fastSkinRows] = run(PoseKernels::Fast());
        EXPECT_EQ(std::memcmp(worlds.data(), fastWorlds.data(), kBones * sizeof(Mat4)), 0);
        EXPECT_EQ(std::memcmp(skin.data(), fastSkin.data(), kBones * sizeof(Mat4)), 0);
        EXPECT_EQ(std::memcmp(rows.data(), fastRows.data(), rows.size() * sizeof(Vec4)), 0);
        EXPECT_EQ(std::memcmp(skinRows.data(), fastSkinRows.data(), rows.size() * sizeof(Vec4)), 0);
        // Holds the short route to the long one for the portable kernels. With the two comparisons
        // above it, the same then holds for the fast ones.
        EXPECT_EQ(std::memcmp(rows.data(), skinRows.data(), rows.size() * sizeof(Vec4)), 0)
            << "the skin's rows at once";

        // The portable chain is what scene objects compute, and the rows are the draw list's.
        EXPECT_EQ(worlds[1], (parents[1] < 0 ? root : worlds[parents[1]]) *
                                 TransformMatrix(locals[1].position, locals[1].rotation, locals[1].scale));
        // Matrices are indexed by column first, so [c][1] over the four columns is the second row.
        // For bone 5 that row lies at 3 * 5 + 1 = 16.
        EXPECT_EQ(rows[3 * 5 + 1], Vec4(skin[5][0][1], skin[5][1][1], skin[5][2][1], skin[5][3][1]));
    }

    // Blends between the poses and from each pose to itself, to its rotation negated and to one turned a little, so
    // that the rotations take the long way round, the straight way and the spherical one; and to nothing at all.
    std::vector<BoneTransform> starts = locals, targets;
    std::vector<int> nodes;
    for (size_t i = 0; i < kBones; ++i) {
        // The pose's bone 0 starts from starts[1], and the last bone from starts[0]. A shift by
        // one names each start just once, so the line below that empties a start spoils no other
        // bone's pair.
        nodes.push_back(static_cast<int>((i + 1) % kBones));
        BoneTransform target = locals[(i * 7 + 3) % kBones];
        const Quat own = starts[nodes[i]].rotation;
        if (i % 5 == 1) target.rotation = own;
        // A quaternion and its negative are the same rotation, but their dot product is -1. A
        // blend that did not flip one of them would pass through zero here.
        if (i % 5 == 2) target.rotation = -own;
        if (i % 5 == 3) target.rotation = glm::normalize(own * FromEuler({0, 0.01f, 0}));
        // Two quaternions of zeros have no direction, and normalizing their blend would divide by
        // zero. Bones 4, 15, 26 and so on get such a pair, and the kernels have to agree there
        // too.
        if (i % 11 == 4) target.rotation = starts[nodes[i]].rotation = Quat(0, 0, 0, 0);
        targets.push_back(target);
    }
    for (const float weight : {0.0f, 0.001f, 0.4f, 0.999f}) {
        // blend works in place: the pose goes in as the target and comes out blended, so each call
        // below needs its own fresh copy of targets.
        std::vector<BoneTransform> portable = targets, fast = targets;
        PoseKernels::Portable().blend(starts.data(), nodes.data(), kBones, weight, portable.data());
        PoseKernels::Fast().blend(starts.data(), nodes.data(), kBones, weight, fast.data());
        EXPECT_EQ(std::memcmp(portable.data(), fast.data(), kBones * sizeof(BoneTransform)), 0) << "at " << weight;
        // The same starts kept in the pose's order, as a cross-fade keeps those of the nodes that it blends.
        std::vector<BoneTransform> inOrder, portableInOrder = targets, fastInOrder = targets;
        for (const int node : nodes) inOrder.push_back(starts[node]);
        // Null in place of the node list means that start i belongs to bone i, which is why the
        // starts were first copied in the order of nodes.
        PoseKernels::Portable().blend(inOrder.data(), nullptr, kBones, weight, portableInOrder.data());
        PoseKernels::Fast().blend(inOrder.data(), nullptr, kBones, weight, fastInOrder.data());
        EXPECT_EQ(std::memcmp(portable.data(), portableInOrder.data(), kBones * sizeof(BoneTransform)), 0);
        EXPECT_EQ(std::memcmp(fast.data(), fastInOrder.data(), kBones * sizeof(BoneTransform)), 0);
        // And without their scales, where these are all one.
        std::vector<float> unscaled;
        std::vector<BoneTransform> ofOne = inOrder, portableOfOne = targets;
        for (BoneTransform& start : ofOne) {
            start.scale = Vec3(1);
            // Reads the transform as a run of floats and takes the first kUnscaledFloats of them.
            // This relies on the scale being the last member, with no gaps before it: a member
            // moved or added in BoneTransform would put wrong floats into the packed starts.
            const auto* floats = reinterpret_cast<const float*>(&start);
            unscaled.insert(unscaled.end(), floats, floats + PoseKernels::kUnscaledFloats);
        }
        PoseKernels::Portable().blend(ofOne.data(), nullptr, kBones, weight, portableOfOne.data());
        for (const PoseKernels* kernels : {&PoseKernels::Portable(), &PoseKernels::Fast()}) {
            std::vector<BoneTransform> blended = targets;
            // The whole transform is compared, scale included, and the targets keep scales of
            // their own. The packed blend therefore has to act as if each start had a scale of
            // one, not leave the scale alone.
            kernels->blendUnscaled(unscaled.data(), kBones, weight, blended.data());
            EXPECT_EQ(std::memcmp(blended.data(), portableOfOne.data(), kBones * sizeof(BoneTransform)), 0)
                << "at " << weight;
        }
    }
}

// The expected worlds are written out as full matrix products, and the chain has to equal them
// whatever shorter way it takes for a root at the origin. EXPECT_EQ compares values and not bits
// here, so the sign of a zero may differ.
TEST(PoseKernels, ARootAtTheOriginTakesTheModelsPlaceAsTheProductWouldGiveIt) {
    // A root that stands at the origin, with its rotation's zeros negative as a file's often are, one a hair away from
    // it, and one that is turned, scaled or moved; each with a child, under a turned and mirrored place and a plain.
    const BoneTransform child{{0.2f, 0.7f, -0.1f}, glm::normalize(Quat(0.9f, 0.1f, -0.3f, 0.2f)), {1, 1.2f, 1}};
    const BoneTransform roots[] = {
        {},
        {{0, -0.0f, 0}, Quat(1, 0, -0.0f, -0.0f), Vec3(1)},
        {{0, 0, 1e-7f}, Quat(1, 0, 0, 0), Vec3(1)},
        {{}, FromEuler({0, 30, 0}), Vec3(1)},
        {{}, Quat(1, 0, 0, 0), {1, -1, 1}},
        {{1, 2, 3}, Quat(1, 0, 0, 0), Vec3(1)},
    };
    const int parents[] = {-1, 0};
    // The plain place is the one that shows whether the root at z = 1e-7 was taken for one at the
    // origin: its world z has to be 1e-7 and not 0. Under the other place, at z = 8, a step so
    // small is lost in rounding.
    for (const Mat4& place : {TransformMatrix({3, -1, 8}, FromEuler({10, 200, 5}), {1.5f, 1.5f, -1.5f}), Mat4(1)}) {
        for (const BoneTransform& root : roots) {
            const BoneTransform locals[] = {root, child};
            const Mat4 rootWorld = place * TransformMatrix(root.position, root.rotation, root.scale);
            const Mat4 childWorld = rootWorld * TransformMatrix(child.position, child.rotation, child.scale);
            for (const PoseKernels* kernels : {&PoseKernels::Portable(), &PoseKernels::Fast()}) {
                Mat4 worlds[2];
                kernels->chain(parents, locals, 2, place, worlds);
                EXPECT_EQ(worlds[0], rootWorld);
                EXPECT_EQ(worlds[1], childWorld);
            }
        }
    }
}

struct Rotations : EngineTest {
    Rotations() { StartEngine(); }
};

// Poses one bone along thirteen keys, 0.25 seconds apart from 0 to 3, and holds the result to a
// slerp worked out here. The loop goes on to 3.2, so times after the last key are sampled as well.
TEST_F(Rotations, BetweenKeysHaveTheBitsOfASphericalBlend) {
    // Keys far apart, on opposite sides of the sphere, and so near that the blend is straight.
    std::mt19937 random(25);
    std::uniform_real_distribution<float> any(-1, 1);
    std::vector<Quat> keys{glm::normalize(Quat(0.3f, 0.5f, -0.2f, 0.8f))};
    for (int i = 0; i < 12; ++i) {
        const Quat last = keys.back();
        // i % 3 picks the case: 0 gives a random rotation negated, 1 the last key turned by a
        // thousandth of a degree, 2 another random one. The near pair has to be built on the last
        // key, or the two would not be neighbours in time.
        const Quat next = i % 3 == 0   ? -glm::normalize(Quat(any(random), any(random), any(random), any(random)))
                          : i % 3 == 1 ? glm::normalize(last * FromEuler({0, 0.001f, 0}))
                                       : glm::normalize(Quat(any(random), any(random), any(random), any(random)));
        keys.push_back(next);
    }
    auto data = std::make_shared<ModelData>();
    data->nodes.push_back({.name = "Bone"});
    ClipTrack track{0, ClipTrack::Property::kRotation};
    for (size_t i = 0; i < keys.size(); ++i) {
        track.times.push_back(static_cast<float>(i) * 0.25f);
        // Tracks keep a rotation as x, y, z, w, while Quat's constructor takes w first. Mixing up
        // the two orders would still give unit quaternions, only wrong ones, so nothing but a
        // comparison like this would show it.
        track.values.emplace_back(keys[i].x, keys[i].y, keys[i].z, keys[i].w);
    }
    data->clips.push_back(ModelClip{"turn", 3, false, {track}});

    Model& model = SceneObject::Create("Figure").Add<Model>();
    model.SetData(data);
    BonePoser poser;
    for (float time = 0; time < 3.2f; time += 0.0371f) {
        poser.Pose(model, data->clips[0], time, 1);
        const KeySpan span = FindKeys(data->clips[0].tracks[0].times, time);
        const Quat from = keys[span.from], to = keys[span.to];
        // Where the share is 0 the key itself is expected, not a normalized copy, since
        // normalizing could change its last bits and the comparison is by bits.
        const Quat expected = span.share > 0 ? glm::normalize(glm::slerp(from, to, span.share)) : from;
        const Quat posed = model.Locals()[0].rotation;
        EXPECT_EQ(std::memcmp(&posed, &expected, sizeof posed), 0) << "at " << time;
    }
}

// The hint goes into FindKeysFrom by reference and comes back as the index of the first key after
// the time. In {0, 0.5, 0.5, 1, 2, 2, 3} the time 0.5 gives 3, -1 gives 0, and 4 gives 7, the size
// of the list. The keys found must not depend on the hint that went in.
TEST(Keys, FoundFromAnyStartTheyAreTheKeysOfTheSearch) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (const std::vector<float>& times : {std::vector<float>{0, 0.5f, 0.5f, 1, 2, 2, 3}, std::vector<float>{1}}) {
        for (const float time :
             {-inf, -1.0f, -0.0f, 0.0f, 1e-40f, 0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, inf, nan}) {
            const KeySpan expected = FindKeys(times, time);
            // For NaN each comparison time < key is false, so upper_bound runs to the end and next
            // is the size, just as for a time after the last key.
            const auto next = static_cast<uint32_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
            // Starts past the end are tried too, up to two beyond the size, and UINT32_MAX takes
            // the place of a second 0. A hint left over from a longer list can be such a number,
            // and the search has to cope with it.
            for (uint32_t start = 0; start <= times.size() + 2; ++start) {
                for (uint32_t hint : {start, start == 0 ? UINT32_MAX : start}) {
                    const KeySpan span = FindKeysFrom(times, time, hint);
                    EXPECT_EQ(span.from, expected.from) << time << " from " << start;
                    EXPECT_EQ(span.to, expected.to) << time << " from " << start;
                    // Compares bits, because a share that is NaN would not equal itself, and
                    // because the sign of a zero share should agree too.
                    EXPECT_EQ(std::bit_cast<uint32_t>(span.share), std::bit_cast<uint32_t>(expected.share)) << time;
                    EXPECT_EQ(hint, next) << time << " from " << start;
                }
            }
        }
    }
}

TEST_F(Rotations, RandomClipsPlayedOnBackAndByJumpsPoseAsAFreshSearchOfTheirKeys) {
    std::mt19937 random(47);
    std::uniform_real_distribution<float> any(-1, 1);
    const auto quat = [&] { return glm::normalize(Quat(any(random), any(random), any(random), any(random))); };
    auto data = std::make_shared<ModelData>();
    constexpr int kNodes = 7;
    for (int node = 0; node < kNodes; ++node) {
        // The nodes form one chain: node 0 has parent -1, node 3 has parent 2. The scale is a
        // single number between 0.5 and 1.5, so no node is flattened or mirrored.
        data->nodes.push_back({.name = "Bone" + std::to_string(node),
                               .parent = node - 1,
                               .position = {any(random), any(random), any(random)},
                               .rotation = quat(),
                               .scale = Vec3(1 + any(random) * 0.5f)});
    }
    // Two clips with as many tracks, so that one's keys are the other's poor start: tracks of every kind, some
    // stepped, of one key or many, with keys at one time, and rotations that turn the long way, the short way and
    // hardly at all. Half of them take the times of a track before them, as most of a file's tracks do, so that
    // tracks of any kind and of the same node search their keys together.
    for (const char* name : {"first", "second"}) {
        ModelClip& clip = data->clips.emplace_back(ModelClip{name, 4, true, {}});
        for (int i = 0; i < 16; ++i) {
            ClipTrack track{static_cast<int>(random() % kNodes), static_cast<ClipTrack::Property>(random() % 3),
                            random() % 5 == 0};
            // Points into a track that the clip already holds. It stays good while the new track
            // is filled, because that is pushed only at the end of the round; kept any longer, it
            // could dangle once the list grows.
            const std::vector<float>* shared = i > 0 && random() % 2 == 0 ? &clip.tracks[random() % i].times : nullptr;
            const size_t count = shared ? shared->size() : 1 + random() % 9;
            float time = any(random) * 0.5f;
            for (size_t key = 0; key < count; ++key) {
                track.times.push_back(shared ? (*shared)[key] : time);
                // In about one case of six the time stands still, and the next key falls on the
                // same moment; otherwise it moves on by 0.05 to 0.85 seconds. The times thus never
                // go down, which a search that halves the list depends on.
                if (random() % 6 != 0) time += 0.05f + (any(random) + 1) * 0.4f;
                if (track.property != ClipTrack::Property::kRotation) {
                    track.values.emplace_back(any(random), any(random), any(random), 0);
                    continue;
                }
                Quat value = quat();
                // About a third of the later rotation keys differ from the one before by a
                // thousandth of a degree, and half of those are negated: nearly the same rotation,
                // but on the other side of the sphere.
                if (key > 0 && random() % 3 == 0) {
                    const Vec4 last = track.values.back();
                    value = glm::normalize(Quat(last.w, last.x, last.y, last.z) * FromEuler({0, 0.001f, 0}));
                    if (random() % 2 == 0) value = -value;
                }
                track.values.emplace_back(value.x, value.y, value.z, value.w);
            }
            clip.tracks.push_back(std::move(track));
        }
    }
    std::vector<BoneTransform> rest;
    for (const ModelNode& node : data->nodes) rest.push_back({node.position, node.rotation, node.scale});
    // Works the pose out with no memory of earlier samples: the rest pose, then the tracks in the
    // order of the list. Where two tracks drive the same property of a node, the later one wins,
    // and the poser has to keep that rule. A node without a track stays at rest.
    const auto expected = [&](const ModelClip& clip, float time) {
        std::vector<BoneTransform> pose = rest;
        for (const ClipTrack& track : clip.tracks.Items()) {
            const KeySpan span = FindKeys(track.times, time);
            const Vec4 from = track.values[span.from], to = track.values[span.to];
            // A stepped track holds its earlier key until the next one is reached, whatever the
            // share between them.
            const float share = track.stepped ? 0 : span.share;
            BoneTransform& bone = pose[track.node];
            if (track.property == ClipTrack::Property::kRotation) {
                const Quat x(from.w, from.x, from.y, from.z), y(to.w, to.x, to.y, to.z);
                bone.rotation = share > 0 ? glm::normalize(glm::slerp(x, y, share)) : x;
            } else {
                (track.property == ClipTrack::Property::kPosition ? bone.position : bone.scale) =
                    glm::mix(from, to, share);
            }
        }
        return pose;
    };

    Model& model = SceneObject::Create("Figure").Add<Model>();
    Model& other = SceneObject::Create("Other").Add<Model>();
    model.SetData(data);
    other.SetData(data);
    BonePoser poser, otherPoser;
    const auto check = [&](const ModelClip& clip, float time, const char* how) {
        // Now and then the other model samples the moment first, so that this poser's keys are left behind.
        if (random() % 4 == 0) otherPoser.Pose(other, clip, time, 1);
        poser.Pose(model, clip, time, 1);
        const std::vector<BoneTransform> pose = expected(clip, time);
        for (int node = 0; node < kNodes; ++node) {
            EXPECT_EQ(std::memcmp(&model.Locals()[node], &pose[node], sizeof(BoneTransform)), 0)
                << how << " " << clip.name << " at " << time << ", node " << node;
        }
    };
    // Pose does not wrap the time, even for a looping clip: the search in expected gets the same
    // bare time, here from -1 to 6 for a clip of 4 seconds, and the two have to agree. The looping
    // run therefore folds its time into 0 to 4 itself, which sends the keys from the last back to
    // the first.
    for (float time = -1; time < 6; time += 0.0173f) check(data->clips[0], time, "forward");
    for (float time = 0; time < 12; time += 0.061f) check(data->clips[1], std::fmod(time, 4.0f), "looping");
    for (float time = 6; time > -1; time -= 0.047f) check(data->clips[0], time, "backward");
    for (int i = 0; i < 300; ++i) check(data->clips[random() % 2], any(random) * 5, "jumping");
}

/// A skinned arm: Mesh, and the bones Root > Upper > Lower > Tip, with Spare beside Upper. "swing" turns Upper from 0
/// to 90 degrees about z in one second; no clip moves Spare.
std::shared_ptr<ModelData> Arm() {
    auto arm = std::make_shared<ModelData>();
    arm->nodes.push_back(
        {.name = "Mesh", .mesh = ShapeMesh(Shape::kCube), .materials = {std::make_shared<Material>()}, .skin = 0});
    // At rest, measured in the model's space, Root stands at height 1, Upper at 1.5, Lower at 2.5
    // and Tip at 2.5 + 0.5 * 1 = 3, since Lower's scale halves the offset of its child. Spare
    // stands at (1, 1, 0). Places expected further down come from these numbers.
    arm->nodes.push_back({.name = "Root", .position = {0, 1, 0}});
    arm->nodes.push_back({.name = "Upper", .parent = 1, .position = {0, 0.5f, 0}});
    arm->nodes.push_back({.name = "Lower", .parent = 2, .position = {0, 1, 0}, .scale = Vec3(0.5f)});
    arm->nodes.push_back({.name = "Tip", .parent = 3, .position = {0, 1, 0}});
    arm->nodes.push_back({.name = "Spare", .parent = 1, .position = {1, 0, 0}});
    Skin& skin = arm->skins.emplace_back();
    // Joint 0 of the skin is node 1, because node 0 is the mesh. The binds are identities, so a
    // joint's skin matrix is its world matrix, and the last column of that is where the bone
    // stands.
    for (int joint = 1; joint <= 5; ++joint) {
        skin.joints.push_back(joint);
        skin.inverseBindMatrices.emplace_back(1);
    }
    const Quat quarter = FromEuler({0, 0, 90});
    arm->clips.push_back(ModelClip{"swing",
                                   1,
                                   false,
                                   {{2,
                                     ClipTrack::Property::kRotation,
                                     false,
                                     {0, 1},
                                     {{0, 0, 0, 1}, {quarter.x, quarter.y, quarter.z, quarter.w}}}}});
    return arm;
}

// Puts one arm at (2, 0, 1) in view of the camera, with a player that plays nothing until told.
// This arm is drawn along with whatever a test adds, so tests that look through the draw list have
// to allow for it.
struct Skeleton : EngineTest {
    Skeleton() {
        StartEngine();
        camera = Layouts::LoadText("<Camera position='0 1 -10'/>");
        SceneObject& object = Layouts::LoadText("<Model name='Arm' class='Animation' position='2 0 1' blend='0'/>");
        model = object.Get<Model>();
        model->SetData(Arm());
        player = object.Get<Animation>();
    }

    /// Where the skin puts the origin of node `node`'s space; it binds in the model's space.
    Vec3 Skinned(int node) const { return model->SkinMatrices(0)[node - 1][3]; }

    /// Another model of `data`, named `name`, whose own player plays `clip`.
    static Model& Playing(std::string_view name, const std::shared_ptr<ModelData>& data, std::string_view clip) {
        // The model stands at the origin and stays in the scene; a test that makes such models
        // round after round destroys them itself.
        SceneObject& object = Layouts::LoadText(fmt::format("<Model name='{}' class='Animation'/>", name));
        object.Get<Model>()->SetData(data);
        object.Get<Animation>()->Play(clip);
        return *object.Get<Model>();
    }

    Ref<SceneObject> camera;
    Ref<Model> model;
    Ref<Animation> player;
};

// Counts the scene's objects, since Find is what turns bones into them. Asking for Tip makes four:
// Root, Upper, Lower and Tip. The searches after that add none, neither those that find a bone
// which has its object nor those that find nothing, as the second count shows.
TEST_F(Skeleton, BonesBecomeObjectsOnlyWhenAskedForAndStandWhereTheSkinPutsThem) {
    const size_t objects = SceneObject::Count();
    EXPECT_TRUE(model->Nodes()[0]) << "the mesh has its renderer";
    EXPECT_FALSE(model->Nodes()[3]);
    EXPECT_EQ(model->Object().Children().size(), 1u);

    SceneObject* tip = model->Object().Find("Tip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(SceneObject::Count(), objects + 4) << "with its ancestors";
    EXPECT_EQ(tip->Path(), "Arm/Root/Upper/Lower/Tip");
    EXPECT_EQ(model->Nodes()[4].Get(), tip);
    EXPECT_EQ(model->Object().Find("Tip"), tip);
    // A path may leave out levels, as this one leaves out Lower, but it has to lead downwards:
    // Tip/Upper below finds nothing.
    EXPECT_EQ(model->Object().Find("Upper/Tip"), tip);
    EXPECT_EQ(model->Object().Find("Lower")->LocalScale(), Vec3(0.5f));
    EXPECT_FALSE(model->Object().Find("Nobody"));
    EXPECT_FALSE(model->Object().Find("Tip/Upper"));
    EXPECT_EQ(tip->Position(), Skinned(4));
    // The model's place (2, 0, 1) plus Tip's height of 3 at rest.
    EXPECT_EQ(tip->Position(), Vec3(2, 3, 1));
    EXPECT_EQ(SceneObject::Count(), objects + 4);

    model->Object().SetLocalRotation(FromEuler({0, 90, 0}));
    EXPECT_EQ(tip->Position(), Skinned(4)) << "the skin follows the model's object";
}

TEST_F(Skeleton, AnObjectOnABoneFollowsTheClipAndTheSkinFollowsCodeThatMovesABone) {
    SceneObject* upper = model->Object().Find("Upper");
    SceneObject& effect = SceneObject::Create("Effect", model->Object().Find("Tip"));
    player->Play("swing");
    RunSeconds(0.5);
    EXPECT_NEAR(upper->LocalEuler().z, 45, 0.01f);
    EXPECT_EQ(effect.Position(), Skinned(4));
    // Tip is 1 + 0.5 * 1 = 1.5 away from Upper, about which the arm turns. At 45 degrees that puts
    // it 1.5 * sin 45, about 1.06, to the side of x = 2.
    EXPECT_NEAR(effect.Position().x, 2 - 1.5f * std::sin(glm::radians(45.0f)), 1e-5f);
    ASSERT_EQ(model->Object().Find("Tip")->Children().size(), 1u);

    model->Object().Find("Spare")->SetLocalPosition({-1, 0, 0});
    // The model's (2, 0, 1), Root's height of 1 and Spare's new (-1, 0, 0) add up to (1, 1, 1). No
    // clip moves Spare, so the player has to leave it where code put it.
    EXPECT_EQ(Skinned(5), Vec3(1, 1, 1));
    EXPECT_EQ(model->Object().Find("Spare")->LocalPosition(), Vec3(-1, 0, 0));
}

TEST_F(Skeleton, AnUnseenModelIsPosedWhenABoneIsAskedFor) {
    const Ref<SceneObject> tip = model->Object().Find("Tip");
    camera->SetEuler({0, 180, 0});
    player->Play("swing");
    RunSeconds(0.5);
    EXPECT_LT(ToEuler(model->Locals()[2].rotation).z, 5) << "posed in the first frame only";
    EXPECT_NEAR(tip->Parent()->Parent()->LocalEuler().z, ToEuler(model->Locals()[2].rotation).z, 0.01f);
    EXPECT_NEAR(model->Object().Find("Spare")->Parent()->Find("Upper")->LocalEuler().z, 45, 0.01f);
    EXPECT_EQ(tip->Position(), Skinned(4));

    RunSeconds(0.3);
    EXPECT_LT(tip->Position().x, 1.5f) << "still the pose of half a second";
    EXPECT_NEAR(model->Object().Find("Tip")->Parent()->Parent()->LocalEuler().z, 72, 0.01f)
        << "a bone that has an object already";
}

/// The arm with a second clip, "lift", which turns Lower from 0 to -60 degrees about x in 0.8 seconds, and loops.
std::shared_ptr<ModelData> LiftingArm() {
    std::shared_ptr<ModelData> arm = Arm();
    const Quat bent = FromEuler({-60, 0, 0});
    // Lower's angle is -60 * t / 0.8: at 0.4 seconds it is -30 degrees, which ToEuler gives as
    // 330.
    arm->clips.push_back(ModelClip{
        "lift",
        0.8f,
        true,
        {{3, ClipTrack::Property::kRotation, false, {0, 0.8f}, {{0, 0, 0, 1}, {bent.x, bent.y, bent.z, bent.w}}}}});
    return arm;
}

TEST_F(Skeleton, ModelsOnOneClipAtOneTimeGetOnePoseAndANodeThatTheClipLeavesReturnsToRest) {
    const std::shared_ptr<ModelData> arm = LiftingArm(), wider = LiftingArm();
    // Gives this data alone a last key of half a turn about z. At 0.5 seconds that is 90 degrees
    // where the arm has 45, so a sample mistaken for the other model's would show.
    wider->clips[0].tracks.Edit()[0].values[1] = {0, 0, 1, 0};
    const auto make = [](const std::shared_ptr<ModelData>& data) -> Model& {
        Model& made = SceneObject::Create("Other").Add<Model>();
        made.SetData(data);
        return made;
    };
    Model &first = make(arm), &second = make(arm), &third = make(wider);
    BonePoser firstPoser, secondPoser, thirdPoser;
    firstPoser.Pose(first, arm->clips[1], 0.4f, 1);
    EXPECT_NEAR(ToEuler(first.Locals()[3].rotation).x, 330, 0.01f);
    // The same poser goes from "lift" to "swing", which has no track for Lower. Nothing but the
    // poser can bring that node back to rest, so it has to know what the last clip moved.
    firstPoser.Pose(first, arm->clips[0], 0.5f, 1);
    secondPoser.Pose(second, arm->clips[0], 0.5f, 1);
    thirdPoser.Pose(third, wider->clips[0], 0.5f, 1);
    EXPECT_EQ(first.Locals()[3].rotation, Quat(1, 0, 0, 0)) << "lift's node is at rest again";
    EXPECT_EQ(std::memcmp(first.Locals().data(), second.Locals().data(), sizeof(BoneTransform) * 6), 0);
    EXPECT_NEAR(ToEuler(first.Locals()[2].rotation).z, 45, 0.01f);
    EXPECT_NEAR(ToEuler(third.Locals()[2].rotation).z, 90, 0.01f) << "another model's clip at the same time";
    // The two models had one pose at 0.5 seconds. Moving the second to 0.25 gives it 22.5 degrees
    // and must not reach into the first, which stays at 45.
    secondPoser.Pose(second, arm->clips[0], 0.25f, 1);
    EXPECT_NEAR(ToEuler(second.Locals()[2].rotation).z, 22.5f, 0.01f);
    EXPECT_NEAR(ToEuler(first.Locals()[2].rotation).z, 45, 0.01f);
}

TEST_F(Skeleton, AClipWhoseTracksAreReplacedAfterItPlayedPosesAsItsNewTracksSay) {
    // "bend" turns and moves Upper; "both" turns Upper and Lower, with as many tracks. Once "bend" has played, it
    // takes tracks like those of "both": the very tracks of "both", which has played too, or a list of its own.
    const Quat quarter = FromEuler({0, 0, 90}), bent = FromEuler({-60, 0, 0});
    const auto turn = [](int node, Quat to) {
        return ClipTrack{node, ClipTrack::Property::kRotation, false, {0, 1}, {{0, 0, 0, 1}, {to.x, to.y, to.z, to.w}}};
    };
    // Builds new data at each call, because the test writes into the clips of what it gets, while
    // the reference has to keep tracks that nobody replaces.
    const auto clipped = [&] {
        std::shared_ptr<ModelData> data = Arm();
        data->clips = {
            ModelClip{"bend",
                      1,
                      false,
                      {turn(2, quarter),
                       {2, ClipTrack::Property::kPosition, false, {0, 1}, {{0, 0.5f, 0, 0}, {1, 0.5f, 0, 0}}}}},
            ModelClip{"both", 1, false, {turn(2, quarter), turn(3, bent)}}};
        return data;
    };
    const auto make = [](const std::shared_ptr<ModelData>& data) -> Model& {
        Model& made = SceneObject::Create("Other").Add<Model>();
        made.SetData(data);
        return made;
    };
    const std::shared_ptr<ModelData> fresh = clipped();
    Model& reference = make(fresh);
    BonePoser referencePoser;
    referencePoser.Pose(reference, fresh->clips[1], 0.5f, 1);
    ASSERT_NEAR(ToEuler(reference.Locals()[3].rotation).x, 330, 0.01f);
    for (const bool isShared : {true, false}) {
        const std::shared_ptr<ModelData> data = clipped();
        Model &replaced = make(data), &other = make(data);
        BonePoser poser, otherPoser;
        // Both clips are sampled at 0.5 before the tracks change, and at 0.5 again after. Clip,
        // time and number of tracks are then the same as before, so the tracks themselves are all
        // that shows that the old samples no longer hold.
        poser.Pose(replaced, data->clips[0], 0.5f, 1);
        otherPoser.Pose(other, data->clips[1], 0.5f, 1);
        RunFrames(1);
        // In the first round the clip takes the very list that "both" holds. In the second it gets
        // a new list, built from a copied vector: equal tracks that are shared with nobody.
        data->clips[0].tracks =
            isShared ? data->clips[1].tracks : SharedList<ClipTrack>(std::vector(fresh->clips[1].tracks.Items()));
        // And a model that first plays the clip now.
        Model& late = make(data);
        BonePoser latePoser;
        for (const auto& [posed, posing] : {std::pair{&replaced, &poser}, std::pair{&late, &latePoser}}) {
            posing->Pose(*posed, data->clips[0], 0.5f, 1);
            EXPECT_NEAR(ToEuler(posed->Locals()[3].rotation).x, 330, 0.01f) << isShared;
            EXPECT_EQ(std::memcmp(posed->Locals().data(), reference.Locals().data(), sizeof(BoneTransform) * 6), 0)
                << isShared;
        }
    }
}

TEST_F(Skeleton, ModelsOfFilesThatShareAClipArePosedAsBySeparateCopiesOfIt) {
    const std::shared_ptr<ModelData> first = LoadSample("simple_skin/simple_skin.gltf"),
                                     second = LoadSample("simple_skin/simple_skin.gltf");
    ASSERT_TRUE(first->clips[0].tracks.IsSharedWith(second->clips[0].tracks));
    // The same clip on a skeleton whose turning node rests elsewhere, and a copy of each with tracks of its own.
    auto moved = std::make_shared<ModelData>(*first);
    // Copying ModelData leaves the tracks shared between the two, as the assertion below confirms,
    // while the nodes are the copy's own. Here two files thus have one clip but different rest
    // poses.
    moved->nodes[2].position = Vec3(0, 2, 0);
    const auto apart = [](const std::shared_ptr<ModelData>& data) {
        auto copy = std::make_shared<ModelData>(*data);
        // Called for its effect alone: asking to edit gives the copy a list of its own, though
        // nothing in it is changed.
        copy->clips[0].tracks.Edit();
        return copy;
    };
    const std::shared_ptr<ModelData> datas[] = {first, second, moved, apart(first), apart(moved)};
    ASSERT_TRUE(moved->clips[0].tracks.IsSharedWith(first->clips[0].tracks));
    ASSERT_FALSE(datas[3]->clips[0].tracks.IsSharedWith(first->clips[0].tracks));
    std::vector<Model*> models;
    std::vector<BonePoser> posers(std::size(datas));
    for (const auto& data : datas) {
        models.push_back(&SceneObject::Create("Figure").Add<Model>());
        models.back()->SetData(data);
    }
    const auto same = [&](size_t a, size_t b) {
        return std::memcmp(models[a]->Locals().data(), models[b]->Locals().data(),
                           models[a]->Locals().size() * sizeof(BoneTransform)) == 0;
    };
    for (float time = 0; time < 6; time += 0.37f) {
        for (size_t i = 0; i < models.size(); ++i) posers[i].Pose(*models[i], models[i]->Data()->clips[0], time, 1);
        // Files 0, 1 and 3 rest alike, and 2 and 4 have the node moved. That 0 and 2 differ shows
        // that sharing the clip does not carry one file's rest position over to the other.
        EXPECT_TRUE(same(0, 3) && same(1, 3)) << time;
        EXPECT_TRUE(same(2, 4)) << time;
        EXPECT_FALSE(same(0, 2)) << time;
        RunFrames(1);
    }
}

TEST_F(Skeleton, ACrowdOfFilesThatShareClipsIsPosedAsBySeparateCopiesInAnyOrder) {
    // Seven files that carry the same clips: some rest alike, some differ on a node that a clip moves, one on a node
    // that no clip moves. More than a sample keeps in mind as alike, asked in a changing order.
    const std::shared_ptr<ModelData> arm = LiftingArm();
    std::vector<std::shared_ptr<ModelData>> shared, apart;
    for (int i = 0; i < 7; ++i) {
        auto data = std::make_shared<ModelData>(*arm);
        // Files 1 and 4 move Upper, which "swing" turns, by 0.25 and 1. File 5 scales Spare, which
        // no clip moves, and file 6 turns Lower, which "lift" turns. Files 0, 2 and 3 rest as the
        // arm does.
        if (i % 3 == 1) data->nodes[2].position.x = 0.25f * static_cast<float>(i);
        if (i == 5) data->nodes[5].scale = Vec3(2);
        if (i == 6) data->nodes[3].rotation = FromEuler({0, 30, 0});
        ASSERT_TRUE(data->clips[1].tracks.IsSharedWith(arm->clips[1].tracks));
        shared.push_back(data);
        auto copy = std::make_shared<ModelData>(*data);
        // Taking the tracks for editing parts each copy from the shared lists, so the references
        // cannot draw on samples of another file.
        for (ModelClip& clip : copy->clips) clip.tracks.Edit();
        apart.push_back(copy);
    }
    const auto make = [](const std::shared_ptr<ModelData>& data) {
        Model& made = SceneObject::Create("Figure").Add<Model>();
        made.SetData(data);
        return &made;
    };
    std::vector<Model*> models, references;
    for (size_t i = 0; i < shared.size(); ++i) {
        models.push_back(make(shared[i]));
        references.push_back(make(apart[i]));
    }
    std::vector<BonePoser> posers(models.size()), referencePosers(models.size());
    std::mt19937 random(5);
    std::vector<size_t> order(models.size());
    std::iota(order.begin(), order.end(), size_t{0});
    for (int frame = 0; frame < 40; ++frame) {
        std::ranges::shuffle(order, random);
        for (const size_t i : order) {
            // Neighbouring files play different clips and all of them change over every ten
            // rounds. File 3 runs 0.05 seconds ahead of the others, so one clip is asked for at
            // two different times within a round.
            const size_t clip = (i + frame / 10) % 2;
            const float time = 0.05f * static_cast<float>(frame % 7 + (i % 4 == 3 ? 1 : 0));
            posers[i].Pose(*models[i], shared[i]->clips[clip], time, 1);
            referencePosers[i].Pose(*references[i], apart[i]->clips[clip], time, 1);
        }
        for (size_t i = 0; i < models.size(); ++i) {
            EXPECT_EQ(std::memcmp(models[i]->Locals().data(), references[i]->Locals().data(),
                                  models[i]->Locals().size() * sizeof(BoneTransform)),
                      0)
                << "file " << i << " in frame " << frame;
        }
        // The engine moves on after one round in three, so rounds 1, 2 and 3, for example, fall
        // into a single frame though their times differ. Samples kept for a frame therefore have
        // to be told apart by time as well.
        RunFrames(frame % 3 == 0 ? 1 : 0);
    }
}

TEST_F(Skeleton, AFileThatSharedAnotherFilesSamplesSharesThemNoLongerOnceItsDataOrTracksChange) {
    // "alike" carries the arm's clips and rests as it does, but on Lower, which only "lift" turns; "apart" rests
    // otherwise on Upper, which "swing" turns. A poser of "alike" shares the arm's samples of "swing", until its model
    // takes "apart", and again once it is back, until "swing" takes the tracks of "lift".
    const std::shared_ptr<ModelData> arm = LiftingArm();
    const auto copied = [](const std::shared_ptr<ModelData>& data) { return std::make_shared<ModelData>(*data); };
    const auto own = [&](const std::shared_ptr<ModelData>& data) {
        std::shared_ptr<ModelData> copy = copied(data);
        for (ModelClip& clip : copy->clips) clip.tracks.Edit();
        return copy;
    };
    const std::shared_ptr<ModelData> alike = copied(arm), apart = copied(arm);
    alike->nodes[3].position.x = 0.5f;
    apart->nodes[2].position.x = 0.5f;
    // These copies are made after the nodes were changed, so each reference rests exactly as the
    // file that it stands for.
    const std::shared_ptr<ModelData> alikeAlone = own(alike), apartAlone = own(apart);
    const auto make = [](const std::shared_ptr<ModelData>& data) -> Model& {
        Model& made = SceneObject::Create("Figure").Add<Model>();
        made.SetData(data);
        return made;
    };
    Model &leader = make(arm), &follower = make(alike), &reference = make(alikeAlone);
    BonePoser leaderPoser, followerPoser, referencePoser;
    for (int frame = 0; frame < 10; ++frame) {
        // The follower keeps its poser while the data of its model is exchanged. Nobody tells the
        // poser: it has to notice the change from the model that it is handed.
        if (frame == 3 || frame == 5) {
            follower.SetData(frame == 3 ? apart : alike);
            reference.SetData(frame == 3 ? apartAlone : alikeAlone);
        }
        if (frame == 7) {
            // Writes into data that the follower's model already holds. The reference gets equal
            // tracks in a list of its own, so that its samples remain its own too.
            alike->clips[0].tracks = arm->clips[1].tracks;
            alikeAlone->clips[0].tracks = SharedList<ClipTrack>(std::vector(arm->clips[1].tracks.Items()));
        }
        const float time = 0.07f * static_cast<float>(frame + 1);
        // From frame 7 the leader plays "lift" itself, so samples of the same tracks at the same
        // time lie ready when the follower poses. Lower's position differs by 0.5 between the two
        // files, so taking over the leader's node whole would show. The times run from 0.07 to 0.7
        // seconds, inside both clips.
        leaderPoser.Pose(leader, arm->clips[frame < 7 ? 0 : 1], time, 1);
        followerPoser.Pose(follower, follower.Data()->clips[0], time, 1);
        referencePoser.Pose(reference, reference.Data()->clips[0], time, 1);
        ASSERT_EQ(follower.Locals().size(), reference.Locals().size());
        EXPECT_EQ(std::memcmp(follower.Locals().data(), reference.Locals().data(),
                              follower.Locals().size() * sizeof(BoneTransform)),
                  0)
            << "frame " << frame;
        RunFrames(1);
    }
}

TEST_F(Skeleton, PosersOfOneFileEachPoseTheNewTracksOfAClipWhicheverOfThemFirstPosesIt) {
    // Two models of "alike", which rests as the arm does on Upper but otherwise on Lower, play "swing" along with the
    // arm, sharing its samples; then "swing" takes the tracks of the arm's "lift". The first poser to pose it anew
    // lists its nodes, and the second must still take Lower as its own, and not the arm's samples of it, and bring
    // Upper back to rest.
    const std::shared_ptr<ModelData> arm = LiftingArm();
    const auto alike = std::make_shared<ModelData>(*arm);
    alike->nodes[3].position.x = 0.5f;
    const auto alone = std::make_shared<ModelData>(*alike);
    for (ModelClip& clip : alone->clips) clip.tracks.Edit();
    const auto make = [](const std::shared_ptr<ModelData>& data) -> Model& {
        Model& made = SceneObject::Create("Figure").Add<Model>();
        made.SetData(data);
        return made;
    };
    Model &leader = make(arm), &first = make(alike), &second = make(alike), &reference = make(alone);
    BonePoser leaderPoser, firstPoser, secondPoser, referencePoser;
    for (int frame = 0; frame < 6; ++frame) {
        if (frame == 3) {
            alike->clips[0].tracks = arm->clips[1].tracks;
            alone->clips[0].tracks = SharedList<ClipTrack>(std::vector(arm->clips[1].tracks.Items()));
        }
        const float time = 0.07f * static_cast<float>(frame + 1);
        // The order is part of the case: the leader samples first, then the two models of the one
        // file. In frame 3 it is thus firstPoser that meets the new tracks before secondPoser
        // does.
        leaderPoser.Pose(leader, arm->clips[frame < 3 ? 0 : 1], time, 1);
        firstPoser.Pose(first, alike->clips[0], time, 1);
        secondPoser.Pose(second, alike->clips[0], time, 1);
        referencePoser.Pose(reference, alone->clips[0], time, 1);
        for (const Model* posed : {&first, &second}) {
            ASSERT_EQ(posed->Locals().size(), reference.Locals().size());
            EXPECT_EQ(std::memcmp(posed->Locals().data(), reference.Locals().data(),
                                  posed->Locals().size() * sizeof(BoneTransform)),
                      0)
                << "frame " << frame << (posed == &first ? ", first" : ", second");
        }
        RunFrames(1);
    }
}

TEST_F(Skeleton, APoseThatNoObjectShowsIsMadeWhenReadAsItWouldHaveBeenAtOnce) {
    const std::shared_ptr<ModelData> arm = LiftingArm();
    const auto make = [&](std::string_view name) -> Model& {
        SceneObject& object =
            Layouts::LoadText(fmt::format("<Model name='{}' class='Animation' position='2 0 1'/>", name));
        object.Get<Model>()->SetData(arm);
        return *object.Get<Model>();
    };
    Model &atOnce = make("AtOnce"), &whenRead = make("WhenRead");
    ASSERT_TRUE(atOnce.Object().Find("Tip")) << "a bone's object needs its pose every frame";
    Animation &atOncePlayer = *atOnce.Object().Get<Animation>(), &whenReadPlayer = *whenRead.Object().Get<Animation>();
    for (Animation* player : {&atOncePlayer, &whenReadPlayer}) player->Play("swing");
    for (int frame = 0; frame < 60; ++frame) {
        // The models are read in frames divisible by three. The last reads before these changes
        // are in 18 and 39, so the pose of the frame just before, 19 or 40, is still unread when
        // the fade begins.
        if (frame == 20 || frame == 41) {
            for (Animation* player : {&atOncePlayer, &whenReadPlayer})
                player->CrossFade(frame == 20 ? "lift" : "swing", 0.2f);
        }
        RunFrames(1);
        // Read now and then, so that some poses wait for several frames and a blend starts from one that waited.
        if (frame % 3 != 0) continue;
        // The read makes the pose that waited. Equal bits with the model that was posed in each
        // frame show that neither the waiting nor the frames skipped in between have changed it.
        const std::span<const Mat4> expected = atOnce.SkinMatrices(0), skin = whenRead.SkinMatrices(0);
        ASSERT_EQ(std::memcmp(expected.data(), skin.data(), expected.size_bytes()), 0) << "in frame " << frame;
        EXPECT_EQ(std::memcmp(atOnce.Locals().data(), whenRead.Locals().data(), sizeof(BoneTransform) * 6), 0);
    }
    whenRead.Object().Find("Lower");
    EXPECT_EQ(whenRead.Object().Find("Lower")->LocalRotation(), atOnce.Object().Find("Lower")->LocalRotation());
}

TEST_F(Skeleton, APoseThatWaitsAndIsGivenUpByTheModelIsPutOffAnewInTheNextFrame) {
    const std::shared_ptr<ModelData> arm = LiftingArm();
    const BoneTransform bent{{0, 1, 0}, FromEuler({0, 0, -30}), Vec3(0.5f)};
    // What takes the waiting pose's place: the same data set again, which builds the nodes anew, and a pose that code
    // sets.
    const std::pair<const char*, std::function<void(Model&)>> cases[] = {
        {"new data", [&](Model& model) { model.SetData(arm); }},
        {"a pose set by code",
         [&](Model& model) {
             const int lower = 3;
             // One flag for each of the six nodes; the 1 at index 3 marks Lower, the node whose
             // transform is passed. That transform keeps Lower's rest position and scale, and
             // "lift" sets the rotation anew in the next frame, which is why the two models agree
             // again afterwards.
             const std::vector<uint8_t> which = {0, 0, 0, 1, 0, 0};
             model.SetLocals(std::span(&lower, 1), std::span(&bent, 1), which);
         }},
    };
    for (const auto& [what, giveUp] : cases) {
        Model &atOnce = Playing("AtOnce", arm, "lift"), &whenRead = Playing("WhenRead", arm, "lift");
        ASSERT_TRUE(atOnce.Object().Find("Lower"));
        Animation& whenReadPlayer = *whenRead.Object().Get<Animation>();
        RunFrames(3);
        // Asked before anything reads the model, since a read would make the pose and end the
        // wait. The check inside the loop stands before its reads for the same reason.
        ASSERT_TRUE(whenRead.IsPoseWaitingFor(whenReadPlayer)) << what;
        giveUp(whenRead);
        EXPECT_FALSE(whenRead.IsPoseWaitingFor(whenReadPlayer)) << what;
        for (int frame = 0; frame < 4; ++frame) {
            RunFrames(1);
            EXPECT_TRUE(whenRead.IsPoseWaitingFor(whenReadPlayer)) << what << ", in frame " << frame;
            const std::span<const Mat4> expected = atOnce.SkinMatrices(0), skin = whenRead.SkinMatrices(0);
            ASSERT_EQ(std::memcmp(expected.data(), skin.data(), expected.size_bytes()), 0)
                << what << ", in frame " << frame;
        }
        // Both go at once, so that the next case starts with two new models and none of this
        // one's.
        atOnce.Object().DestroyNow();
        whenRead.Object().DestroyNow();
    }
}

TEST_F(Skeleton, ALoopingClipWhosePoseWaitsManyFramesIsReadAsItWouldHaveBeenPosedInEach) {
    const std::shared_ptr<ModelData> arm = LiftingArm();
    Model &atOnce = Playing("AtOnce", arm, "lift"), &whenRead = Playing("WhenRead", arm, "lift");
    ASSERT_TRUE(atOnce.Object().Find("Lower")) << "a bone's object needs its pose every frame";
    Animation &atOncePlayer = *atOnce.Object().Get<Animation>(), &whenReadPlayer = *whenRead.Object().Get<Animation>();
    const auto both = [&](const auto& change) {
        for (Animation* player : {&atOncePlayer, &whenReadPlayer}) change(*player);
    };
    // Reads far apart, beyond the longest rest, and close together; steps of many lengths; a change of speed, a clip
    // stopped and played again, and the other clip, each while a pose waits.
    const std::set<int> reads = {1, 2, 9, 300, 301, 302, 560, 700, 713, 900};
    for (int frame = 0; frame <= 900; ++frame) {
        // The scale goes 0.37, 2.9 and 0 in turn, since 37 % 3 is 1 and 74 % 3 is 2. At speed 1 a
        // frame thus moves the clip by 0.0074 seconds, by 0.058 or not at all.
        if (frame % 37 == 0) Time::SetScale(frame % 3 == 0 ? 0.37f : frame % 3 == 1 ? 2.9f : 0);
        if (frame == 420) both([](Animation& player) { player.SetSpeed("lift", 1.7f); });
        if (frame == 610) both([](Animation& player) { player.Stop(); });
        if (frame == 620) both([](Animation& player) { player.Play("lift"); });
        if (frame == 800) both([](Animation& player) { player.CrossFade("swing", 0.3f); });
        if (frame == 880) both([](Animation& player) { player.Play("lift"); });
        RunFrames(1);
        if (frame == 450 || frame == 850) {
            // Time alone, read without the pose, which waits on.
            EXPECT_EQ(whenReadPlayer.TimeOf("lift"), atOncePlayer.TimeOf("lift")) << "in frame " << frame;
            // Asks whether the pose still waits after the time was read. At 450 the last read of
            // the pose is long past, at 302, and the next comes at 560.
            if (frame == 450) {
                EXPECT_TRUE(whenRead.IsPoseWaitingFor(whenReadPlayer));
            }
        }
        if (!reads.contains(frame)) continue;
        EXPECT_EQ(whenReadPlayer.TimeOf("lift"), atOncePlayer.TimeOf("lift")) << "in frame " << frame;
        ASSERT_EQ(whenRead.Locals().size(), atOnce.Locals().size());
        EXPECT_EQ(std::memcmp(atOnce.Locals().data(), whenRead.Locals().data(), sizeof(BoneTransform) * 6), 0)
            << "in frame " << frame;
    }
    Time::SetScale(1);
}

TEST_F(Skeleton, ACrowdThatRestsFromManyPassesAndWakesInAnyOrderKeepsTheTimesOfPlayersThatNeverRest) {
    // Pairs of a player whose bone is shown, and so never rests, and one whose pose waits. They begin over more passes
    // than a rest may owe, so that several share each list of those that rest, and leave their rest in a scrambled
    // order: changed, stopped, disabled, read or destroyed.
    const std::shared_ptr<ModelData> arm = LiftingArm();
    struct Pair {
        Ref<Model> atOnce, whenRead;
    };
    std::vector<Pair> pairs;
    std::mt19937 random(7);
    const auto both = [&](Pair& pair, const auto& change) {
        for (Model* model : {pair.atOnce.Get(), pair.whenRead.Get()}) change(*model, *model->Object().Get<Animation>());
    };
    for (int frame = 0; frame < 400; ++frame) {
        // Two pairs in each of the first 40 frames, 80 in all, so that the players set out at many
        // different moments.
        for (int more = 0; frame < 40 && more < 2; ++more) {
            Pair& pair = pairs.emplace_back(Pair{&Playing("AtOnce", arm, "lift"), &Playing("WhenRead", arm, "lift")});
            // "lift" turns Lower, so giving it an object keeps this model posed in each frame.
            // That makes it the measure for the other model of the pair, which gets no such
            // object.
            ASSERT_TRUE(pair.atOnce->Object().Find("Lower"));
        }
        if (frame % 23 == 0) Time::SetScale(frame % 2 == 0 ? 0.6f : 1.9f);
        if (frame > 50 && frame % 3 == 0) {
            Pair& pair = pairs[random() % pairs.size()];
            // The two models of a pair are destroyed together, so one empty reference speaks for
            // both.
            if (!pair.atOnce) continue;
            switch (random() % 5) {
                case 0:
                    both(pair, [&](Model&, Animation& player) { player.SetSpeed("lift", 0.5f + frame % 3); });
                    break;
                case 1:
                    both(pair, [](Model&, Animation& player) { player.Stop(), player.Play("lift"); });
                    break;
                case 2:
                    both(pair, [](Model& model, Animation&) { model.Object().SetActive(false); });
                    break;
                case 3:
                    // Reads one side only: making the pose that waited must leave the player's
                    // time where its partner's is.
                    pair.whenRead->Locals();
                    break;
                default:
                    both(pair, [](Model& model, Animation&) { model.Object().DestroyNow(); });
                    break;
            }
        }
        RunFrames(1);
        // Models disabled above are shown again after a single frame, both of a pair in the same
        // pass, so that the two miss the same step.
        for (Pair& pair : pairs) {
            if (pair.atOnce && !pair.atOnce->Object().IsActive()) {
                both(pair, [](Model& model, Animation&) { model.Object().SetActive(true); });
            }
        }
        // Times are compared in every ninth frame and in the last, poses less often: Locals makes
        // the pose, so reading it each time would leave few long waits to check.
        if (frame % 9 != 0 && frame != 399) continue;
        for (size_t i = 0; i < pairs.size(); ++i) {
            // Half of them are read seldom, so that they owe all the steps that are kept.
            if (!pairs[i].atOnce || (i % 2 == 1 && frame % 45 != 0 && frame != 399)) continue;
            const Animation &atOnce = *pairs[i].atOnce->Object().Get<Animation>(),
                            &whenRead = *pairs[i].whenRead->Object().Get<Animation>();
            ASSERT_EQ(whenRead.TimeOf("lift"), atOnce.TimeOf("lift")) << "pair " << i << " in frame " << frame;
            if (frame % 27 == 0) {
                ASSERT_EQ(std::memcmp(pairs[i].atOnce->Locals().data(), pairs[i].whenRead->Locals().data(),
                                      sizeof(BoneTransform) * 6),
                          0)
                    << "pair " << i << " in frame " << frame;
            }
        }
    }
    Time::SetScale(1);
}

/// Puts off a pose that it never makes: it counts the calls of the model.
class PoseKeeper : public Component {
    VOSK_COMPONENT(PoseKeeper, Component)

public:
    // The table of calls is static, so it still exists after this function returns, while the pose
    // waits. Its functions capture nothing and touch only the static counters, not the keeper.
    void PutOff(Model& model) {
        _model = model;
        static constexpr Model::PoseCalls kCalls{[](Component&, Model&) { ++made; }, [](Component&) { ++dropped; }};
        model.PoseWhenRead(*this, kCalls);
    }
    // Takes the pose back while the keeper still exists, so that the model has nobody left to
    // call. If the model went first, the reference is empty and there is nothing to take back.
    void OnDestroy() override {
        if (_model) _model->ForgetPoseKeeper(*this);
    }

    // Outside the keeper, whose memory is gone when the model might still call.
    static inline int made = 0, dropped = 0;

private:
    Ref<Model> _model;
};

void PoseKeeper::Declare(ClassInfo&) {}

TEST_F(Skeleton, APoseWhoseKeeperGoesIsNeverMadeAndOneWhoseModelGoesIsDroppedOnce) {
    for (const bool keeperGoesFirst : {true, false}) {
        SCOPED_TRACE(keeperGoesFirst ? "the keeper goes first" : "the model goes first");
        PoseKeeper::made = PoseKeeper::dropped = 0;
        SceneObject& arm = Layouts::LoadText("<Model name='Kept' position='2 0 1'/>");
        Model& kept = *arm.Get<Model>();
        kept.SetData(Arm());
        // A copy of the transforms, made before any pose is put off, to compare with once the
        // keeper is gone.
        const std::vector<BoneTransform> before = kept.Locals();
        PoseKeeper& keeper = SceneObject::Create("Keeper").Add<PoseKeeper>();
        keeper.PutOff(kept);
        ASSERT_TRUE(kept.IsPoseWaitingFor(keeper));
        if (keeperGoesFirst) {
            keeper.Object().DestroyNow();
            // Its memory is given back at the end of the frame; the model is drawn and read after that.
            RunFrames(2);
            // Planning a frame, copying the transforms and reading them all ask for the pose. With
            // its keeper gone there is none to make, so the transforms have to be those from
            // before. made stays at 0 through all this, as the count of 1 further down shows.
            Graphics::PlanFrame();
            std::vector<BoneTransform> copy;
            kept.CopyLocals(copy);
            EXPECT_EQ(std::memcmp(kept.Locals().data(), before.data(), sizeof(BoneTransform) * before.size()), 0);
            EXPECT_EQ(kept.SkinMatrices(0).size(), 5u);
            // Another keeper takes its place as on a fresh model.
            PoseKeeper& next = SceneObject::Create("Next").Add<PoseKeeper>();
            next.PutOff(kept);
            EXPECT_TRUE(kept.IsPoseWaitingFor(next));
            // Read for its effect: this makes the waiting pose, the one call that made counts in
            // this round.
            kept.Locals();
            EXPECT_EQ(PoseKeeper::made, 1) << "the pose of the keeper that stayed";
            next.Object().DestroyNow();
            arm.DestroyNow();
        } else {
            // The model goes while a pose waits, so its keeper is told once that the pose is
            // dropped. The keeper, destroyed a frame later, finds its reference empty and calls
            // nobody.
            arm.DestroyNow();
            RunFrames(1);
            keeper.Object().DestroyNow();
            RunFrames(1);
            EXPECT_EQ(PoseKeeper::made, 0);
        }
        // In the first round one keeper took its pose back and the other had its pose made, and
        // neither counts as a drop. Only a model that goes with a pose still waiting gives one.
        EXPECT_EQ(PoseKeeper::dropped, keeperGoesFirst ? 0 : 1);
    }
}

TEST_F(Skeleton, ABlendBegunWhileAPoseWaitsStartsFromItAndLeavesItWaiting) {
    // A node past the skin's last joint, which code moves, and which no clip does.
    const std::shared_ptr<ModelData> arm = LiftingArm();
    arm->nodes.push_back({.name = "Handle", .parent = 1, .position = {0, 0, 1}});
    const auto make = [&](std::string_view name) -> Model& {
        SceneObject& object = Layouts::LoadText(fmt::format("<Model name='{}' class='Animation'/>", name));
        object.Get<Model>()->SetData(arm);
        // Makes objects of Root and Handle, but not of Upper or Lower, which the clips turn, so
        // the pose can still wait. Handle leaves its rest at (0, 0, 1), and the player has to
        // respect that.
        object.Find("Handle")->SetLocalPosition({0, 2, 3});
        object.Get<Animation>()->Play("swing");
        return *object.Get<Model>();
    };
    Model &atOnce = make("AtOnce"), &whenRead = make("WhenRead");
    ASSERT_TRUE(atOnce.Object().Find("Lower"));
    Animation &atOncePlayer = *atOnce.Object().Get<Animation>(), &whenReadPlayer = *whenRead.Object().Get<Animation>();
    for (int frame = 0; frame < 50; ++frame) {
        // Reads come in frames divisible by four, the last ones before these fades in 8 and 28.
        // Both fades therefore begin while a pose is still unread.
        if (frame == 12 || frame == 30) {
            for (Animation* player : {&atOncePlayer, &whenReadPlayer})
                player->CrossFade(frame == 12 ? "lift" : "swing", 0.25f);
            EXPECT_TRUE(whenRead.IsPoseWaitingFor(whenReadPlayer)) << "a blend's start is no read, in frame " << frame;
        }
        RunFrames(1);
        if (frame == 12 || frame == 30) {
            EXPECT_TRUE(whenRead.IsPoseWaitingFor(whenReadPlayer)) << "a new clip's first pose waits too";
        }
        if (frame % 4 != 0) continue;
        const std::span<const Mat4> expected = atOnce.SkinMatrices(0), skin = whenRead.SkinMatrices(0);
        ASSERT_EQ(std::memcmp(expected.data(), skin.data(), expected.size_bytes()), 0) << "in frame " << frame;
        ASSERT_EQ(whenRead.Locals().size(), 7u);
        EXPECT_EQ(std::memcmp(atOnce.Locals().data(), whenRead.Locals().data(), sizeof(BoneTransform) * 7), 0)
            << "in frame " << frame;
    }
    // Neither the fades nor the poses made late may have put the node back to its rest at (0, 0,
    // 1).
    EXPECT_EQ(whenRead.Locals()[6].position, Vec3(0, 2, 3));
}

TEST_F(Skeleton, ABoneAskedForWhileAPoseWaitsFollowsTheClipInEveryFrameAfter) {
    const std::shared_ptr<ModelData> arm = LiftingArm();
    Model &atOnce = Playing("AtOnce", arm, "lift"), &whenRead = Playing("WhenRead", arm, "lift");
    const Ref<SceneObject> shown = atOnce.Object().Find("Lower");
    ASSERT_TRUE(shown);
    // The looping clip's pose waits over several frames, then a bone that it turns is asked for.
    RunFrames(4);
    const Ref<SceneObject> lower = whenRead.Object().Find("Lower");
    ASSERT_TRUE(lower);
    // The first comparison comes before another frame runs: the object has to stand in the clip's
    // present pose as soon as it is made, and then keep up with the clip frame by frame.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(lower->LocalRotation(), shown->LocalRotation()) << "in frame " << frame;
        RunFrames(1);
    }
    // Two bones left at rest would be equal as well, so this makes sure that the clip did turn
    // them.
    EXPECT_NE(lower->LocalRotation(), Quat(1, 0, 0, 0));
}

TEST_F(Skeleton, ABoneThatOnlyALaterClipMovesFollowsItWhenAskedForWhileThePoseWaits) {
    const std::shared_ptr<ModelData> arm = LiftingArm();
    Model &atOnce = Playing("AtOnce", arm, "lift"), &whenRead = Playing("WhenRead", arm, "lift");
    const Ref<SceneObject> shown = atOnce.Object().Find("Upper");
    ASSERT_TRUE(shown);
    // "lift" leaves Upper alone, so the pose of the model whose Upper is no object waits; "swing" then adds Upper to
    // the nodes that its player's clips have moved, and Upper, whose child Lower stays no object, is asked for while
    // that pose waits.
    RunFrames(3);
    for (Model* model : {&atOnce, &whenRead}) model->Object().Get<Animation>()->Play("swing");
    RunFrames(3);
    const Ref<SceneObject> upper = whenRead.Object().Find("Upper");
    ASSERT_TRUE(upper);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(upper->LocalRotation(), shown->LocalRotation()) << "in frame " << frame;
        RunFrames(1);
    }
    EXPECT_NE(upper->LocalRotation(), Quat(1, 0, 0, 0));
}

TEST_F(Skeleton, TheDrawListHoldsTheSkinsRowsWhileThePoseMovesAndOnceItStands) {
    player->Play("swing");
    // The clip ends after a second; the skin is read before the frame is planned now and then.
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames(1);
        std::vector<Vec4> expected(3 * 5);
        // In one frame of four the skin is read first, so the draw list meets a pose that is
        // already made; in the others it is planned before the read. The expected rows come from
        // SkinMatrices in both cases, so the list has to hold the same bits either way.
        if (frame % 4 == 1) PoseKernels::Portable().rows(model->SkinMatrices(0).data(), 5, expected.data());
        const FramePlan plan = Graphics::PlanFrame();
        const std::vector<DrawItem>& items = plan.views.at(0).list.items;
        // The fixture's arm is the one skinned model in this scene, so the first item with the
        // flag set is the arm.
        const auto skinned = std::ranges::find(items, true, &DrawItem::skinned);
        ASSERT_NE(skinned, items.end());
        ASSERT_EQ(skinned->matrixCount, 5u);
        if (frame % 4 != 1) PoseKernels::Portable().rows(model->SkinMatrices(0).data(), 5, expected.data());
        // firstMatrix counts matrices, and each takes three rows, hence the factor of 3.
        const Vec4* rows = plan.views.at(0).list.matrixRows.data() + 3 * skinned->firstMatrix;
        ASSERT_EQ(std::memcmp(rows, expected.data(), expected.size() * sizeof(Vec4)), 0) << "in frame " << frame;
    }
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Skeleton, ASkinWrittenWhileItsPoseWaitsHasTheBitsOfThePoseMadeLater) {
    model->SetData(LiftingArm());
    SceneObject* spare = model->Object().Find("Spare");
    spare->SetLocalPosition({-1, 0, 0});
    player->Play("swing");
    for (int frame = 0; frame < 60; ++frame) {
        // At 0.02 seconds a frame these fades last 15 and 10 frames. The list is thus written from
        // a clip alone as well as from a blend, and Spare is moved by code about when the first
        // fade ends.
        if (frame == 15) player->CrossFade("lift", 0.3f);
        if (frame == 40) player->CrossFade("swing", 0.2f);
        if (frame == 30) spare->SetLocalPosition({-2, 0.5f, 0});
        RunFrames(1);
        const FramePlan plan = Graphics::PlanFrame();
        const std::vector<DrawItem>& items = plan.views.at(0).list.items;
        const auto skinned = std::ranges::find(items, true, &DrawItem::skinned);
        ASSERT_NE(skinned, items.end());
        // Reading the skin now makes the pose that the draw list took while it waited.
        std::vector<Vec4> expected(3 * 5);
        PoseKernels::Portable().rows(model->SkinMatrices(0).data(), 5, expected.data());
        const Vec4* rows = plan.views.at(0).list.matrixRows.data() + 3 * skinned->firstMatrix;
        ASSERT_EQ(std::memcmp(rows, expected.data(), expected.size() * sizeof(Vec4)), 0) << "in frame " << frame;
    }
    // Spare's (-2, 0.5, 0) plus Root's height of 1, then the model's place (2, 0, 1): the bone
    // stands at (0, 1.5, 1). The clips and fades have left it alone.
    EXPECT_EQ(Skinned(5), Vec3(-2, 1.5f, 0) + Vec3(2, 0, 1)) << "the bone that code moved";
}

TEST_F(Skeleton, AFadeBegunDuringAnotherStartsFromThePoseAsItWasDrawn) {
    // Once both clips have played, a fade between them keeps the start of only the nodes that they move.
    model->SetData(LiftingArm());
    player->Play("swing");
    RunSeconds(0.3);
    player->CrossFade("lift", 0.1f);
    RunSeconds(0.3);
    // 0.2 of 0.4 seconds leaves this fade halfway, so the pose that is drawn next is a mix which
    // neither clip gives by itself.
    player->CrossFade("swing", 0.4f);
    RunSeconds(0.2);
    // Takes the rows from the plan and not from the model, since reading the model would end the
    // wait that is asserted below. They are copied out because the plan that owns them ends with
    // this function.
    const auto drawn = [] {
        const FramePlan plan = Graphics::PlanFrame();
        const std::vector<DrawItem>& items = plan.views.at(0).list.items;
        const auto skinned = std::ranges::find(items, true, &DrawItem::skinned);
        if (skinned == items.end()) return std::vector<Vec4>();
        const Vec4* rows = plan.views.at(0).list.matrixRows.data() + 3 * skinned->firstMatrix;
        return std::vector<Vec4>(rows, rows + 3 * 5);
    };
    const std::vector<Vec4> halfway = drawn();
    ASSERT_EQ(halfway.size(), 15u);
    ASSERT_TRUE(model->IsPoseWaitingFor(*player)) << "the fade that follows starts from a pose that waits";
    // With time standing still, the new fade stays at its start.
    Time::SetScale(0);
    player->CrossFade("lift", 0.4f);
    RunFrames(1);
    const std::vector<Vec4> started = drawn();
    Time::SetScale(1);
    ASSERT_EQ(started.size(), 15u);
    for (size_t i = 0; i < started.size(); ++i) {
        // The values may differ a little: the pose that was drawn has become the start of a new
        // blend, and that can change its last bits.
        for (int lane = 0; lane < 4; ++lane) EXPECT_NEAR(started[i][lane], halfway[i][lane], 1e-5f) << "row " << i;
    }
}

/// A small skinned creature whose skin has all its bones, in node order: Root > Top, and Mesh. "hop" moves both in
/// node order, "lean" moves both with Top first, "nod" moves Top alone.
std::shared_ptr<ModelData> Blob() {
    auto blob = std::make_shared<ModelData>();
    blob->nodes.push_back({.name = "Root", .position = {0, 0.5f, 0}});
    blob->nodes.push_back({.name = "Top", .parent = 0, .position = {0, 0.4f, 0}});
    blob->nodes.push_back(
        {.name = "Mesh", .mesh = ShapeMesh(Shape::kCube), .materials = {std::make_shared<Material>()}, .skin = 0});
    blob->skins.push_back({.joints = {0, 1}, .inverseBindMatrices = {Mat4(1), Mat4(1)}});
    const auto turn = [](Vec3 euler) {
        const Quat q = FromEuler(euler);
        return Vec4(q.x, q.y, q.z, q.w);
    };
    const ClipTrack rise{
        0, ClipTrack::Property::kPosition, false, {0, 0.3f, 0.6f}, {{0, 0.5f, 0, 0}, {0, 0.8f, 0, 0}, {0, 0.5f, 0, 0}}};
    const ClipTrack tilt{1,
                         ClipTrack::Property::kRotation,
                         false,
                         {0, 0.4f, 0.8f},
                         {turn({0, 0, 0}), turn({0, 0, 35}), turn({0, 0, 0})}};
    const ClipTrack bow{1,
                        ClipTrack::Property::kRotation,
                        false,
                        {0, 0.25f, 0.5f},
                        {turn({0, 0, 0}), turn({20, 0, 0}), turn({0, 0, 0})}};
    // "hop" lasts 0.6 seconds while the keys of tilt run to 0.8, so the loop cuts the tilt short
    // at 17.5 degrees, halfway back from 35. In "lean" it is rise whose keys end early, at 0.6 of
    // 0.8 seconds.
    blob->clips.push_back(ModelClip{"hop", 0.6f, true, {rise, tilt}});
    blob->clips.push_back(ModelClip{"lean", 0.8f, true, {tilt, rise}});
    blob->clips.push_back(ModelClip{"nod", 0.5f, true, {bow}});
    return blob;
}

TEST_F(Skeleton, ASkinOfBonesInNodeOrderWrittenWhileItsPoseWaitsHasTheBitsOfThePoseMadeLater) {
    // A crowd of them at times apart and alike, changing clips with and without blends, each drawn from the sample
    // or the blend that its pose waits in, or from the copy that a clip out of node order makes. Half of them walk,
    // and half stop playing late on, so that their poses stand. The skins are read after the frame is planned, and
    // now and then before, when the draw list takes the pose made then.
    const std::shared_ptr<ModelData> blob = Blob();
    std::vector<Ref<Model>> models;
    std::vector<Ref<Animation>> players;
    for (int i = 0; i < 8; ++i) {
        SceneObject& object = Layouts::LoadText(
            fmt::format("<Model name='Blob{}' class='Animation' position='{} 0 {}' blend='0'/>", i, i - 4, i % 3));
        object.Get<Model>()->SetData(blob);
        models.emplace_back(object.Get<Model>());
        players.emplace_back(object.Get<Animation>());
    }
    const std::string_view clips[] = {"hop", "lean", "nod"};
    for (int frame = 0; frame < 90; ++frame) {
        // Player i starts in frame 2 * (i % 6): 0 and 6 together in frame 0, 1 and 7 in frame 2,
        // and player 5 last, in frame 10. Players 3 and 7 begin with "nod".
        for (size_t i = 0; i < players.size(); ++i) {
            // Pairs start together, and so share their samples; the others start apart. Those that nod first have
            // their bones moved first out of node order.
            if (frame == static_cast<int>(i % 6) * 2) players[i]->Play(i % 4 == 3 ? "nod" : "hop");
            // From frame 13 to 69 each player changes its clip every 17 frames, on a frame set by
            // its index, so the changes do not all fall together. Even ones fade over 0.2 seconds,
            // odd ones switch without a fade.
            if (frame > 12 && frame < 70 && (frame + static_cast<int>(i)) % 17 == 0) {
                players[i]->CrossFade(clips[(frame / 17 + i) % 3], i % 2 == 0 ? 0.2f : 0);
            }
            if (frame == 70 && i % 2 == 1) players[i]->Stop();
            // Models 0, 1, 4 and 5 walk. Players 1 and 5 stop at frame 70 while their models walk
            // on, so their rows have to change although their poses stand.
            if (i % 4 < 2) models[i]->Object().SetPosition(models[i]->Object().Position() + Vec3(0.01f, 0, 0));
        }
        RunFrames(1);
        std::vector<std::vector<Vec4>> expected(models.size(), std::vector<Vec4>(3 * 2));
        const auto readSkins = [&] {
            for (size_t i = 0; i < models.size(); ++i) {
                PoseKernels::Portable().rows(models[i]->SkinMatrices(0).data(), 2, expected[i].data());
            }
        };
        if (frame % 3 == 0) readSkins();
        const FramePlan plan = Graphics::PlanFrame();
        if (frame % 3 != 0) readSkins();
        const DrawList& list = plan.views.at(0).list;
        std::vector<const DrawItem*> skinned;
        for (const DrawItem& item : list.items) {
            if (item.skinned && item.matrixCount == 2) skinned.push_back(&item);
        }
        ASSERT_EQ(skinned.size(), models.size()) << "the arm has five bones";
        for (size_t i = 0; i < models.size(); ++i) {
            // The order of the draw list need not be that of the models, so each model looks for
            // an item that holds its rows.
            const bool isDrawn = std::ranges::any_of(skinned, [&](const DrawItem* item) {
                const Vec4* rows = list.matrixRows.data() + 3 * item->firstMatrix;
                return std::memcmp(rows, expected[i].data(), expected[i].size() * sizeof(Vec4)) == 0;
            });
            ASSERT_TRUE(isDrawn) << "model " << i << " in frame " << frame;
        }
    }
}

TEST_F(Skeleton, ACopyOfACreatureLendsItsWaitingPoseToTheDrawListAndLeavesItWaitingAsTheOriginalDoes) {
    SceneObject& object = Layouts::LoadText("<Model name='Blob' class='Animation' position='0 0 0' blend='0'/>");
    object.Get<Model>()->SetData(Blob());
    object.Get<Animation>()->Play("hop");
    RunFrames(1);
    // Copied after one frame of "hop" in which nobody read the pose, so the original is still
    // waiting when the copy is made.
    SceneObject& copy = object.Copy();
    copy.SetPosition({1, 0, 0});
    copy.Get<Animation>()->Play("lean");
    const Ref<Model> models[] = {object.Get<Model>(), copy.Get<Model>()};
    const Ref<Animation> players[] = {object.Get<Animation>(), copy.Get<Animation>()};
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        const FramePlan plan = Graphics::PlanFrame();
        const DrawList& list = plan.views.at(0).list;
        std::vector<const DrawItem*> skinned;
        for (const DrawItem& item : list.items) {
            if (item.skinned && item.matrixCount == 2) skinned.push_back(&item);
        }
        ASSERT_EQ(skinned.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            // Asked after the frame is planned and before the skin is read: drawing must leave the
            // pose waiting. The read below does end the wait, and the next frame has to put off a
            // new pose.
            EXPECT_TRUE(models[i]->IsPoseWaitingFor(*players[i])) << "model " << i << " in frame " << frame;
            std::vector<Vec4> expected(3 * 2);
            PoseKernels::Portable().rows(models[i]->SkinMatrices(0).data(), 2, expected.data());
            const bool isDrawn = std::ranges::any_of(skinned, [&](const DrawItem* item) {
                const Vec4* rows = list.matrixRows.data() + 3 * item->firstMatrix;
                return std::memcmp(rows, expected.data(), expected.size() * sizeof(Vec4)) == 0;
            });
            ASSERT_TRUE(isDrawn) << "model " << i << " in frame " << frame;
        }
    }
}

TEST_F(Skeleton, ACopyWhosePoseWaitsDrawsTheBonesThatCodeMovedOnTheOriginalAndBackAgain) {
    SceneObject* spare = model->Object().Find("Spare");
    spare->SetLocalPosition({-1, 0, 0});
    // The copy is made after Spare was moved, and nobody asks the copy for that bone before frame
    // 20. Until then its drawing has to carry the moved bone without help.
    SceneObject& copy = model->Object().Copy();
    const Ref<Model> copied = copy.Get<Model>();
    copy.Get<Animation>()->Play("swing");
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 20) copy.Find("Spare")->SetLocalPosition({0, 2, 0});
        // Setting the bone to its rest position is a move by code like the one before. The drawing
        // has to follow it back, not keep the place from frame 20.
        if (frame == 30) copy.Find("Spare")->SetLocalPosition(model->Data()->nodes[5].position);
        RunFrames(1);
        const FramePlan plan = Graphics::PlanFrame();
        const std::vector<DrawItem>& items = plan.views.at(0).list.items;
        std::vector<const DrawItem*> skinned;
        for (const DrawItem& item : items) {
            if (item.skinned) skinned.push_back(&item);
        }
        ASSERT_EQ(skinned.size(), 2u);
        std::vector<Vec4> expected(3 * 5);
        PoseKernels::Portable().rows(copied->SkinMatrices(0).data(), 5, expected.data());
        // The two models stand at one place, so the list may hold them in either order.
        const auto isCopy = [&](const DrawItem* item) {
            const Vec4* rows = plan.views.at(0).list.matrixRows.data() + 3 * item->firstMatrix;
            return std::memcmp(rows, expected.data(), expected.size() * sizeof(Vec4)) == 0;
        };
        ASSERT_TRUE(isCopy(skinned[0]) || isCopy(skinned[1])) << "in frame " << frame;
    }
    // Joint 4 is node 5, Spare. Its rest (1, 0, 0), Root's height of 1 and the model's (2, 0, 1)
    // add up to (3, 1, 1).
    EXPECT_EQ(copied->SkinMatrices(0)[4][3], Vec4(model->Data()->nodes[5].position + Vec3(0, 1, 0) + Vec3(2, 0, 1), 1))
        << "the bone stands at rest again";
}

TEST_F(Skeleton, NewDataWithMoreSkinsLaysItsSkinsOutAnew) {
    // Reads the single skin first, so that the new data replaces a layout that has already been
    // used.
    EXPECT_EQ(model->SkinMatrices(0).size(), 5u);
    auto twoSkins = Arm();
    twoSkins->skins.push_back({.joints = {3, 4}, .inverseBindMatrices = {Mat4(1), Mat4(1)}});
    model->SetData(twoSkins);
    ASSERT_EQ(model->SkinMatrices(1).size(), 2u);
    // Tip is joint 1 of the second skin and joint 3 of the first. Both binds are identities, so
    // the two skins have to put it in the same place.
    EXPECT_EQ(model->SkinMatrices(1)[1][3], Vec4(Skinned(4), 1)) << "the second skin's last joint is the tip";
    EXPECT_EQ(model->SkinMatrices(0).size(), 5u);
}

TEST_F(Skeleton, EveryJointsSkinMatrixIsItsWorldTimesItsBindWhateverTheFirstBindIs) {
    // The first joint's bind as a rig's root has it, the same with negative zeros, as files write it, and two that
    // are not the identity; under a model that is turned, and with a bone turned by code.
    Mat4 signedZeros(1);
    // This matrix equals Mat4(1) by ==, since -0 equals 0, though its bits differ. Taken for the
    // identity or multiplied out, it has to give matrices that compare equal.
    signedZeros[0][1] = signedZeros[3][0] = signedZeros[3][2] = -0.0f;
    const Mat4 firstBinds[] = {Mat4(1), signedZeros, glm::translate(Mat4(1), Vec3(0, -1, 0)),
                               TransformMatrix({0.5f, 0, 0}, FromEuler({0, 40, 0}), Vec3(2))};
    const char* const paths[] = {"Root", "Root/Upper", "Root/Upper/Lower", "Root/Upper/Lower/Tip", "Root/Spare"};
    model->Object().SetRotation(FromEuler({0, 30, 0}));
    for (const Mat4& first : firstBinds) {
        auto arm = Arm();
        arm->skins[0].inverseBindMatrices[0] = first;
        // Undoes Lower's rest height of 1 + 0.5 + 1 = 2.5. A later joint thus has a bind that
        // matters even when the first one is the identity, so the first bind cannot speak for the
        // rest.
        arm->skins[0].inverseBindMatrices[2] = glm::translate(Mat4(1), Vec3(0, -2.5f, 0));
        model->SetData(arm);
        std::vector<SceneObject*> bones;
        // The paths are in the order of the skin's joints, so bones[j] is the object of joint j.
        // bones[1], which is turned below, is Upper.
        for (const char* path : paths) bones.push_back(model->Object().Find(path));
        bones[1]->SetLocalRotation(FromEuler({0, 0, 20}));
        RunFrames(1);
        const FramePlan plan = Graphics::PlanFrame();
        const std::vector<DrawItem>& items = plan.views.at(0).list.items;
        const auto skinned = std::ranges::find(items, true, &DrawItem::skinned);
        ASSERT_NE(skinned, items.end());
        const Vec4* rows = plan.views.at(0).list.matrixRows.data() + 3 * skinned->firstMatrix;
        const std::span<const Mat4> matrices = model->SkinMatrices(0);
        for (size_t j = 0; j < std::size(paths); ++j) {
            const Mat4 expected = bones[j]->WorldMatrix() * arm->skins[0].inverseBindMatrices[j];
            // The distance from the start of the array gives the entry's number. This works
            // because the loop takes each bind by reference and not as a copy.
            const size_t bind = &first - firstBinds;
            EXPECT_EQ(matrices[j], expected) << paths[j] << " under first bind " << bind;
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(rows[3 * j + row],
                          Vec4(expected[0][row], expected[1][row], expected[2][row], expected[3][row]))
                    << paths[j] << " row " << row << " under first bind " << bind;
            }
        }
    }
}

TEST_F(Skeleton, SkinsAndJointsThatCodeAddsToSharedDataAfterADrawAreLaidOutAsInAFreshModel) {
    const std::shared_ptr<ModelData> arm = Arm();
    model->SetData(arm);
    model->Object().Find("Lower")->SetLocalRotation(FromEuler({0, 0, 30}));
    RunFrames(1);
    // Draws the model once in its first layout, one item and five matrices, so that there is an
    // old layout which the changes below have to replace.
    ASSERT_EQ(Graphics::PlanFrame().views.at(0).list.items.size(), 1u);
    ASSERT_EQ(model->SkinMatrices(0).size(), 5u);

    // The model gets no SetData after this, so it has to notice by itself that its data has grown.
    // Lower becomes a joint for the second time, under another bind, which makes six, and a second
    // skin of three joints lists them out of node order.
    arm->skins[0].joints.push_back(3);
    arm->skins[0].inverseBindMatrices.push_back(glm::translate(Mat4(1), Vec3(0, -2, 0)));
    arm->skins.push_back({.joints = {4, 2, 5}, .inverseBindMatrices = {Mat4(1), Mat4(1), Mat4(1)}});
    Model& fresh = SceneObject::Create("Fresh").Add<Model>();
    fresh.Object().SetPosition(model->Object().Position());
    // This model gets the data after the change and so cannot have an old layout. Place and
    // Lower's rotation are set as on the other, to make the matrices comparable.
    fresh.SetData(arm);
    fresh.Object().Find("Lower")->SetLocalRotation(FromEuler({0, 0, 30}));
    // Drawn and read, then again once the pose moves.
    for (int round = 0; round < 2; ++round) {
        RunFrames(1);
        Graphics::PlanFrame();
        for (size_t skin = 0; skin < 2; ++skin) {
            const std::span<const Mat4> expected = fresh.SkinMatrices(skin), matrices = model->SkinMatrices(skin);
            ASSERT_EQ(matrices.size(), arm->skins[skin].joints.size());
            for (size_t i = 0; i < matrices.size(); ++i) EXPECT_EQ(matrices[i], expected[i]) << skin << " " << i;
        }
        // Scaling Tip at the end of the first round gives the second one a new pose, which has to
        // reach the joints of both skins that name this bone.
        for (Model* posed : {model.Get(), &fresh}) posed->Object().Find("Tip")->SetLocalScale(Vec3(2));
    }
}

TEST_F(Skeleton, ACopyHasItsOwnBones) {
    SceneObject* tip = model->Object().Find("Tip");
    // When the copy is made, Tip and its ancestors are objects and Spare is not. The two finds
    // below thus cover a bone that was copied and one that is first made on the copy.
    SceneObject& copy = model->Object().Copy();
    copy.SetPosition({-2, 0, 1});
    SceneObject* copiedTip = copy.Find("Tip");
    ASSERT_TRUE(copiedTip);
    EXPECT_NE(copiedTip, tip);
    EXPECT_TRUE(copiedTip->IsWithin(copy));
    EXPECT_EQ(copiedTip->Position(), Vec3(-2, 3, 1));
    SceneObject* copiedSpare = copy.Find("Spare");
    ASSERT_TRUE(copiedSpare);
    EXPECT_TRUE(copiedSpare->IsWithin(copy));
    EXPECT_FALSE(model->Nodes()[5]) << "the original's was not made";

    copy.Get<Animation>()->Play("swing");
    RunSeconds(1);
    EXPECT_EQ(tip->Position(), Vec3(2, 3, 1));
    // A quarter turn lays the 1.5 between Upper and Tip along -x, so -2 - 1.5 = -3.5. The original
    // plays nothing, and its tip stays where it was.
    EXPECT_NEAR(copiedTip->Position().x, -3.5f, 1e-5f);
}

TEST_F(Skeleton, AnObjectOnABoneOfAWideSkeletonFollowsTheClipAboveNodeSixtyFourAsBelowIt) {
    // Root and 68 bones beside each other under it, the skin on the first few: a clip turns one bone, whose object,
    // asked for before the clip plays, follows it in every frame, as one asked for while the pose waits does.
    auto wide = std::make_shared<ModelData>();
    wide->nodes.push_back(
        {.name = "Mesh", .mesh = ShapeMesh(Shape::kCube), .materials = {std::make_shared<Material>()}, .skin = 0});
    wide->nodes.push_back({.name = "Root"});
    // Nodes 2 to 69, which with the mesh and Root makes 70, enough to reach past node 64.
    for (int node = 2; node < 70; ++node) {
        wide->nodes.push_back({.name = fmt::format("Bone{}", node), .parent = 1, .position = {0, 1, 0}});
    }
    Skin& skin = wide->skins.emplace_back();
    // The skin has nodes 1 to 5. Of the bones that the clips turn, 5 is therefore a joint, while
    // 63 and 66 are outside the skin and still have to be followed.
    for (int joint = 1; joint <= 5; ++joint) {
        skin.joints.push_back(joint);
        skin.inverseBindMatrices.emplace_back(1);
    }
    const Quat quarter = FromEuler({0, 0, 90});
    // Node 66 lies above 64, 63 just below it and 5 far below. The three clips differ in nothing
    // but the node, so the three rounds have to behave alike.
    for (const int moved : {66, 63, 5}) {
        wide->clips.push_back(ModelClip{fmt::format("turn{}", moved),
                                        1,
                                        true,
                                        {{moved,
                                          ClipTrack::Property::kRotation,
                                          false,
                                          {0, 1},
                                          {{0, 0, 0, 1}, {quarter.x, quarter.y, quarter.z, quarter.w}}}}});
    }
    for (const int moved : {66, 63, 5}) {
        SCOPED_TRACE(moved);
        const std::string clip = fmt::format("turn{}", moved), bone = fmt::format("Bone{}", moved);
        Model &atOnce = Playing("AtOnce", wide, clip), &whenRead = Playing("WhenRead", wide, clip);
        const Ref<SceneObject> shown = atOnce.Object().Find(bone);
        // The other has an object, on a bone that no clip moves.
        ASSERT_TRUE(shown && whenRead.Object().Find("Bone3"));
        RunFrames(5);
        for (int frame = 0; frame < 20; ++frame) {
            // The first time this makes the bone's object, while the pose waits; in later frames
            // it finds the object that is already there.
            const Ref<SceneObject> asked = whenRead.Object().Find(bone);
            ASSERT_TRUE(asked);
            EXPECT_EQ(asked->LocalRotation(), shown->LocalRotation()) << "in frame " << frame;
            // The frames of a round add up to at most half of the clip's one second, so it has not
            // come round to its start, where the rotation would be none.
            EXPECT_NE(shown->LocalRotation(), Quat(1, 0, 0, 0)) << "in frame " << frame;
            RunFrames(1);
        }
        atOnce.Object().DestroyNow();
        whenRead.Object().DestroyNow();
    }
}

}  // namespace
}  // namespace vosk::test
