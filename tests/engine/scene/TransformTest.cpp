#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "tests/support/EngineTest.h"

namespace vosk::test {

/// Lets a test run the moves' counts up to their last value, which takes an object four billion moves.
struct MoveCounts {
    static void SetNext(uint32_t count) { SceneObject::sMoves = count - 1; }
    static uint32_t Next() { return SceneObject::sMoves + 1; }
};

namespace {

/// World matrices kept the plain way: a move marks the moved object and everything below it at once, and a look-up
/// makes each marked matrix from its parent's, from the top down. Every look-up of the scene must agree with it, in
/// the matrix's bits and in whether the matrix was made again since the last look, which its version tells.
class MarkedTree {
public:
    int Add(int parent) {
        _nodes.push_back({});
        const int node = static_cast<int>(_nodes.size()) - 1;
        Attach(node, parent);
        return node;
    }

    void SetLocal(int node, Vec3 position, Quat rotation, Vec3 scale) {
        Node& moved = _nodes[node];
        if (position == moved.position && rotation == moved.rotation && scale == moved.scale) return;
        moved.position = position;
        moved.rotation = rotation;
        moved.scale = scale;
        Mark(node);
    }

    void Detach(int node) {
        if (const int parent = std::exchange(_nodes[node].parent, -1); parent >= 0)
            std::erase(_nodes[parent].children, node);
    }

    void Attach(int node, int parent) {
        _nodes[node].parent = parent;
        if (parent >= 0) _nodes[parent].children.push_back(node);
        Mark(node);
    }

    const Mat4& World(int node) {
        Node& object = _nodes[node];
        if (!object.marked) return object.world;
        const Mat4 local = TransformMatrix(object.position, object.rotation, object.scale);
        object.world = object.parent >= 0 ? World(object.parent) * local : local;
        object.marked = false;
        ++object.made;
        return object.world;
    }

    uint32_t Made(int node) const { return _nodes[node].made; }
    int Parent(int node) const { return _nodes[node].parent; }
    const std::vector<int>& Children(int node) const { return _nodes[node].children; }

private:
    struct Node {
        int parent = -1;
        std::vector<int> children;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        bool marked = false;
        Mat4 world{1};
        uint32_t made = 0;
    };

    void Mark(int node) {
        if (_nodes[node].marked) return;
        _nodes[node].marked = true;
        for (const int child : _nodes[node].children) Mark(child);
    }

    std::vector<Node> _nodes;
};

/// The product of the local matrices from the top down, as a walk of the tree finds it now.
Mat4 WalkedWorld(const SceneObject& object) {
    const Mat4 local = TransformMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    return object.Parent() ? WalkedWorld(*object.Parent()) * local : local;
}

bool SameBits(const Mat4& a, const Mat4& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

constexpr float kInfinity = std::numeric_limits<float>::infinity(), kNaN = std::numeric_limits<float>::quiet_NaN();

/// A parent's placement, named for the trace.
struct Placement {
    const char* name;
    Vec3 position, euler, scale;
};

class Transforms : public EngineTest {
protected:
    Transforms() { StartEngine(); }
};

TEST_F(Transforms, LookUpsAfterRandomMovesReparentingAndRemovalsMatchTheMarkedTreeAndAPlainWalk) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
        std::mt19937 dice(seed);
        // The last runs over the end of the moves' counts, where they start again, some way into the steps.
        if (seed == 7) MoveCounts::SetNext(std::numeric_limits<uint32_t>::max() - 400);
        const auto below = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(dice); };
        const auto value = [&] { return static_cast<float>(below(7) - 3) * 0.5f; };

        MarkedTree model;
        std::vector<SceneObject*> objects;
        std::vector<bool> isLive;
        // Readers of the version compare it with the one they saw last: it must change exactly when the matrix was
        // made again since then.
        std::vector<std::pair<uint32_t, uint32_t>> lastSeen;
        const auto create = [&](int parent) {
            objects.push_back(&SceneObject::Create("node", parent >= 0 ? objects[parent] : nullptr));
            isLive.push_back(true);
            model.Add(parent);
            lastSeen.emplace_back(0, 0);
        };
        const auto live = [&] { return std::ranges::count(isLive, true); };
        // The first object stays at the top, so that there is always a live one.
        const auto pick = [&](bool liveOnly, bool spareFirst = false) {
            for (;;) {
                const int node = below(static_cast<int>(objects.size()));
                if ((!liveOnly || isLive[node]) && !(spareFirst && node == 0)) return node;
            }
        };
        const auto isWithin = [&](int node, int ancestor) {
            for (; node >= 0; node = model.Parent(node)) {
                if (node == ancestor) return true;
            }
            return false;
        };
        const auto look = [&](int node) {
            const SceneObject& object = *objects[node];
            // A look at the version alone brings the matrix up to date as well.
            const uint32_t versionFirst = below(2) == 0 ? object.TransformVersion() : 0;
            const Mat4& expected = model.World(node);
            ASSERT_TRUE(SameBits(object.WorldMatrix(), expected)) << "seed " << seed << ", object " << node;
            if (isLive[node]) {
                ASSERT_TRUE(SameBits(object.WorldMatrix(), WalkedWorld(object)))
                    << "seed " << seed << ", object " << node;
            }
            const auto seen = std::pair(object.TransformVersion(), model.Made(node));
            if (versionFirst != 0) {
                ASSERT_EQ(versionFirst, seen.first) << "seed " << seed << ", object " << node;
            }
            const auto [version, made] = std::exchange(lastSeen[node], seen);
            ASSERT_EQ(seen.first != version, seen.second != made) << "seed " << seed << ", object " << node;
        };

        create(-1);
        for (int step = 0; step < 3000; ++step) {
            const int roll = below(100);
            if (roll < 8 && objects.size() < 60) {
                create(below(4) == 0 ? -1 : pick(true));
            } else if (roll < 45) {
                const int node = pick(true);
                SceneObject& object = *objects[node];
                Vec3 position = object.LocalPosition(), scale = object.LocalScale();
                Quat rotation = object.LocalRotation();
                switch (below(4)) {
                    case 0:
                        position = {value(), value(), value()};
                        break;
                    case 1:
                        rotation = FromEuler({value() * 60, value() * 60, value() * 60});
                        break;
                    case 2:
                        scale = Vec3(value() + 2);
                        break;
                    default:
                        break;  // The same transform again moves nothing.
                }
                object.SetLocalTransform(position, rotation, scale);
                model.SetLocal(node, position, rotation, scale);
            } else if (roll < 55 && live() > 1) {
                const int node = pick(true, true);
                int parent = below(3) == 0 ? -1 : pick(true);
                if (parent >= 0 && isWithin(parent, node)) parent = -1;
                if (parent == model.Parent(node)) continue;
                // The object's own matrix is read first, for its place in the world, which it may keep.
                model.World(node);
                SceneObject& object = *objects[node];
                object.SetParent(parent >= 0 ? objects[parent] : nullptr, below(2) == 0);
                model.Detach(node);
                model.Attach(node, parent);
                model.SetLocal(node, object.LocalPosition(), object.LocalRotation(), object.LocalScale());
            } else if (roll < 58 && live() > 10) {
                // Taken out of the tree at once, the subtree can still be read until the end of the frame.
                const int node = pick(true, true);
                objects[node]->DestroyNow();
                model.Detach(node);
                std::vector<int> gone{node};
                while (!gone.empty()) {
                    const int next = gone.back();
                    gone.pop_back();
                    isLive[next] = false;
                    gone.insert(gone.end(), model.Children(next).begin(), model.Children(next).end());
                }
            } else {
                look(pick(false));
            }
            if (HasFatalFailure()) return;
        }
        for (size_t node = 0; node < objects.size(); ++node) look(static_cast<int>(node));
        if (HasFatalFailure()) return;
        for (size_t node = 0; node < objects.size(); ++node) {
            if (isLive[node] && !objects[node]->Parent()) objects[node]->DestroyNow();
        }
        RunFrames();
        if (seed == 7) {
            EXPECT_LT(MoveCounts::Next(), 1u << 20) << "the counts did not start again";
        }
    }
}

TEST_F(Transforms, AMoveInOneTreeLeavesTheOthersCurrentAndAnObjectFollowsTheTreeItJoins) {
    SceneObject& walker = SceneObject::Create("walker");
    SceneObject& body = SceneObject::Create("body", &walker);
    SceneObject& effect = SceneObject::Create("effect", &body);
    SceneObject& other = SceneObject::Create("other");
    SceneObject& otherChild = SceneObject::Create("child", &other);
    other.SetLocalPosition({5, 0, 0});
    body.SetLocalPosition({0, 1, 0});
    const uint32_t effectVersion = effect.TransformVersion();
    const uint32_t otherVersion = otherChild.TransformVersion();

    // The other tree moves: the effect's matrix stays as it was, and so does its version.
    other.SetLocalPosition({6, 0, 0});
    EXPECT_EQ(effect.TransformVersion(), effectVersion);
    EXPECT_NE(otherChild.TransformVersion(), otherVersion);
    EXPECT_TRUE(SameBits(otherChild.WorldMatrix(), WalkedWorld(otherChild)));

    // The walker moves: the effect, two steps below it, follows.
    walker.SetLocalPosition({1, 0, 2});
    EXPECT_NE(effect.TransformVersion(), effectVersion);
    EXPECT_TRUE(SameBits(effect.WorldMatrix(), WalkedWorld(effect)));

    // The body leaves the walker's tree, moves in a tree of its own, and comes back, while nothing of the walker's
    // tree moves: the effect below it must not take its matrix from before for current.
    body.SetParent(nullptr);
    body.SetLocalPosition({0, 3, 0});
    body.SetParent(&walker);
    EXPECT_TRUE(SameBits(effect.WorldMatrix(), WalkedWorld(effect)));

    // Put below the other tree, the body follows the moves of its new grandparent's tree and no longer those of the
    // walker.
    body.SetParent(&otherChild);
    EXPECT_TRUE(SameBits(effect.WorldMatrix(), WalkedWorld(effect)));
    const uint32_t joinedVersion = effect.TransformVersion();
    walker.SetLocalPosition({-4, 0, 0});
    EXPECT_EQ(effect.TransformVersion(), joinedVersion);
    other.SetLocalPosition({0, 0, 9});
    EXPECT_NE(effect.TransformVersion(), joinedVersion);
    EXPECT_TRUE(SameBits(effect.WorldMatrix(), WalkedWorld(effect)));
    EXPECT_EQ(effect.Position(), Vec3(0, 3, 9));

    // The counts go all the way round, and the count that the effect last saw comes again for the body's move: the
    // effect must still look again.
    MoveCounts::SetNext(1000);
    other.SetLocalPosition({0, 0, 8});
    EXPECT_EQ(effect.Position(), Vec3(0, 3, 8));
    SceneObject& spare = SceneObject::Create("spare");
    SceneObject::Create("child", &spare);
    spare.Position();
    MoveCounts::SetNext(std::numeric_limits<uint32_t>::max());
    spare.SetLocalPosition({0, 0, 1});
    spare.Position();
    spare.SetLocalPosition({0, 0, 2});
    EXPECT_LT(MoveCounts::Next(), 1000u) << "the counts did not start again";
    MoveCounts::SetNext(1000);
    body.SetLocalPosition({0, 4, 0});
    EXPECT_TRUE(SameBits(effect.WorldMatrix(), WalkedWorld(effect)));
    EXPECT_EQ(effect.Position(), Vec3(0, 4, 8));
}

TEST_F(Transforms, WhenTheCountsStartAgainWhatDidNotMoveStaysAndADestroyedObjectReadInThatFrameFollowsItsTop) {
    // The child looks at a low count, its top moves, and the top is destroyed: the child is out of the tree, out of
    // date and still read until the frame ends. Another tree stands still all along.
    MoveCounts::SetNext(10);
    SceneObject& still = SceneObject::Create("still");
    SceneObject& stillChild = SceneObject::Create("child", &still);
    still.SetLocalPosition({0, 0, 7});
    stillChild.SetLocalPosition({1, 0, 0});
    SceneObject& top = SceneObject::Create("top");
    SceneObject& child = SceneObject::Create("child", &top);
    child.SetLocalPosition({0, 1, 0});
    child.Position();
    const uint32_t seen = MoveCounts::Next() - 1;
    const uint32_t stillVersion = stillChild.TransformVersion();
    top.SetLocalPosition({5, 0, 0});
    top.DestroyNow();

    // The counts go all the way round in the same frame, and a third tree's moves bring them back to the one the
    // child saw last.
    SceneObject& spare = SceneObject::Create("spare");
    SceneObject::Create("child", &spare);
    spare.Position();
    MoveCounts::SetNext(std::numeric_limits<uint32_t>::max());
    float step = 0;
    do {
        spare.SetLocalPosition({0, 0, ++step});
        spare.Position();
    } while (MoveCounts::Next() <= seen);
    ASSERT_GT(step, 2) << "the counts did not start again";
    EXPECT_TRUE(SameBits(child.WorldMatrix(), WalkedWorld(child)));
    EXPECT_EQ(child.Position(), Vec3(5, 1, 0));
    EXPECT_EQ(stillChild.TransformVersion(), stillVersion) << "a matrix that nothing moved was made again";
    EXPECT_EQ(stillChild.Position(), Vec3(1, 0, 7));
}

TEST_F(Transforms, AnUnmovedChildTakesItsParentsMatrixTimesTheIdentityBitForBit) {
    // Parents whose matrices hold zeros of both signs, whole rows of negative numbers and zeros, and numbers that are
    // endless or none, whose products with the identity's zeros are none.
    const Placement cases[] = {
        {"unmoved", Vec3(0), Vec3(0), Vec3(1)},
        {"half a turn", Vec3(1, -2, 3), {0, 180, 0}, Vec3(1)},
        {"half a turn about each axis", Vec3(-0.0f), {180, 180, 180}, Vec3(1)},
        {"mirrored", Vec3(-1, -2, -3), {0, 90, 0}, {-1, -1, -1}},
        {"flattened to negative zeros", Vec3(-4, -0.0f, -5), {0, 270, 0}, {-0.0f, -2, -0.0f}},
        {"tilted and squashed", Vec3(0.3f, 7, -0.1f), {33, -71, 12}, {0.5f, 2, 3}},
        {"endlessly far", {kInfinity, 0, 1}, Vec3(0), Vec3(1)},
        {"endlessly large", Vec3(0), {0, 90, 0}, {1, kInfinity, 1}},
        {"none", Vec3(0), Vec3(0), {kNaN, 1, 1}},
    };
    for (const Placement& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& parent = SceneObject::Create("parent");
        parent.SetLocalTransform(test.position, FromEuler(test.euler), test.scale);
        SceneObject& child = SceneObject::Create("child", &parent);
        SceneObject& grandchild = SceneObject::Create("grandchild", &child);
        EXPECT_TRUE(SameBits(grandchild.WorldMatrix(), parent.WorldMatrix() * Mat4(1) * Mat4(1)));
        EXPECT_TRUE(SameBits(child.WorldMatrix(), WalkedWorld(child)));
        // A position of a negative zero is no default, and takes the full product.
        child.SetLocalPosition(Vec3(-0.0f, 0, 0));
        EXPECT_TRUE(SameBits(grandchild.WorldMatrix(), WalkedWorld(grandchild)));
        // After a move of the parent the children follow.
        parent.SetLocalTransform(-test.position, FromEuler(test.euler * 0.5f), test.scale);
        child.SetLocalPosition(Vec3(0));
        EXPECT_TRUE(SameBits(grandchild.WorldMatrix(), WalkedWorld(grandchild)));
        parent.DestroyNow();
    }
}

TEST_F(Transforms, AShiftedChildTakesTheFullProductsBitsAndLeavesTheShortcutWhenTurnedOrScaled) {
    // Parents as above, with children at offsets from their origins; each step changes what a child's matrix is made
    // from, so that a shortcut chosen by what the object was must not outlive it.
    const Placement parents[] = {
        {"unmoved", Vec3(0), Vec3(0), Vec3(1)},
        {"half a turn about each axis", Vec3(-0.0f), {180, 180, 180}, Vec3(1)},
        {"mirrored", Vec3(-1, -2, -3), {0, 90, 0}, {-1, -1, -1}},
        {"flattened to negative zeros", Vec3(-4, -0.0f, -5), {0, 270, 0}, {-0.0f, -2, -0.0f}},
        {"tilted and squashed", Vec3(0.3f, 7, -0.1f), {33, -71, 12}, {0.5f, 2, 3}},
        {"endlessly far", {kInfinity, 0, 1}, Vec3(0), Vec3(1)},
        {"none", Vec3(0), {0, 45, 0}, {kNaN, 1, 1}},
    };
    const Vec3 offsets[] = {
        {0, 0.06f, 0}, {-0.0f, 0, -0.0f}, {0.1f, -0.7f, 0.3f}, {1e-30f, -3, 1e30f}, {0, kInfinity, 0}};
    for (const Placement& test : parents) {
        for (const Vec3 offset : offsets) {
            // Under a parent of none an endless offset brings a second kind of none, and which of the two a sum keeps
            // is the compiler's choice of the order of its terms.
            if (std::isnan(test.scale.x) && std::isinf(offset.y)) continue;
            SCOPED_TRACE(::testing::Message()
                         << test.name << ", offset " << offset.x << " " << offset.y << " " << offset.z);
            SceneObject& parent = SceneObject::Create("parent");
            parent.SetLocalTransform(test.position, FromEuler(test.euler), test.scale);
            SceneObject& child = SceneObject::Create("child", &parent);
            SceneObject& grandchild = SceneObject::Create("grandchild", &child);
            child.SetLocalPosition(offset);
            grandchild.SetLocalPosition({0, 0.5f, 0});
            const auto expectWalked = [&](const char* step) {
                EXPECT_TRUE(SameBits(parent.WorldMatrix(), WalkedWorld(parent))) << step;
                EXPECT_TRUE(SameBits(child.WorldMatrix(), WalkedWorld(child))) << step;
                EXPECT_TRUE(SameBits(grandchild.WorldMatrix(), WalkedWorld(grandchild))) << step;
            };
            expectWalked("shifted");
            // The parent walks on: only a shift again.
            parent.SetLocalPosition(test.position + Vec3(0.25f, 0, -0.5f));
            expectWalked("after the parent walked");
            child.SetLocalRotation(FromEuler({0, 30, 0}));
            expectWalked("turned");
            // A turn of negative zeros is no default. (A rotation that compares equal keeps the bits it replaces.)
            child.SetLocalRotation(Quat(1, -0.0f, 0, -0.0f));
            expectWalked("turned by negative zeros");
            child.SetLocalRotation(FromEuler({0, 30, 0}));
            child.SetLocalRotation(Quat(1, 0, 0, 0));
            child.SetLocalScale({1, 2, 1});
            expectWalked("scaled");
            child.SetLocalScale(Vec3(1));
            expectWalked("shifted again");
            parent.SetLocalTransform(-test.position, FromEuler(test.euler * 0.5f), test.scale);
            expectWalked("after the parent turned");
            parent.DestroyNow();
        }
    }
}

}  // namespace
}  // namespace vosk::test
