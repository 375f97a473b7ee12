/*
 * Casts rays at box, sphere, capsule and mesh colliders and checks what they hit, how far away and
 * in which order. Colliders come from layout text or are built in code, then a single ray or a
 * list of all hits is asked for. No test runs a frame in between, so queries must see new, moved
 * and disabled colliders at once.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "tests/support/EngineTest.h"

namespace vosk::test {
namespace {

struct Rays : EngineTest {
    Rays() { StartEngine(); }

    // A miss becomes -1, so hits and misses can share one table of expected distances.
    static float Distance(Vec3 origin, Vec3 direction, float limit = Physics::kUnlimited) {
        const std::optional<RaycastHit> hit = Physics::Raycast({origin, direction}, limit);
        return hit ? hit->distance : -1;
    }
};

TEST_F(Rays, HitEachShapeOnItsSurface) {
    // The sphere of radius 5 centred at z = 1 is met at x = 3, where its half depth is 4: the
    // surface is at z = -3, which is 7 from z = -10. A ray that starts inside a box must miss it.
    const struct {
        const char* layout;
        Vec3 origin{};
        float distance;
    } cases[] = {
        {"<BoxCollider size='2 2 4'/>", {0.9f, 0.9f, -10}, 8},
        {"<BoxCollider size='2 2 4' rotation='0 90 0' scale='3 1 1'/>", {1.9f, 0, -10}, 7},
        {"<BoxCollider size='2 2 0'/>", {0, 0, -10}, 10},
        {"<BoxCollider size='2'/>", {1.02f, 0, -10}, -1},
        {"<BoxCollider size='2'/>", {0, 0, 0}, -1},
        {"<BoxCollider scale='0'/>", {0, 0, -10}, -1},
        {"<SphereCollider radius='5' center='0 0 1'/>", {3, 0, -10}, 7},
        {"<SphereCollider/>", {0, 0, 3}, -1},
        {"<CapsuleCollider center='0 1 0' isTrigger='true'/>", {0, 1.4f, -2000}, 1999.5f},
        {"<CapsuleCollider center='0 1 0'/>", {0, 1.9f, -10}, 9.7f},
        {"<CapsuleCollider center='0 1 0'/>", {0.4f, 1.9f, -10}, -1},
    };
    for (const auto& [layout, origin, distance] : cases) {
        SceneObject& object = Layouts::LoadText(layout);
        // The direction is 3 long, yet the expected distances are in world units.
        EXPECT_NEAR(Distance(origin, {0, 0, 3}), distance, 0.02f) << layout;
        // Left alive, this shape could stop the next case's ray.
        object.DestroyNow();
    }
}

TEST_F(Rays, HitTheGroundFromAfar) {
    SceneObject& ground = SceneObject::Create("ground");
    ground.Add<MeshCollider>().SetMesh(
        std::make_shared<CollisionMesh>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 500}, {500, 0, 0}}));
    ground.SetPosition({0, 2, 0});
    // Falls 20, from y = 22 to the ground at y = 2, while z goes from 80 to 100.
    const std::optional<RaycastHit> hit = Physics::Raycast({{100, 22, 80}, {0, -1, 1}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(glm::distance(hit->point, Vec3(100, 2, 100)), 0, 0.001f);
    EXPECT_NEAR(hit->normal.y, 1, 0.001f);
    // Here x + z is 800, beyond the triangle's slanted edge at 500.
    EXPECT_EQ(Distance({400, 9, 400}, {0, -1, 0}), -1);
    EXPECT_EQ(Distance({1, 9, 1}, {0, 0, 0}), -1);
}

TEST_F(Rays, RespectOrderLayersLengthAndChangesOfThisFrame) {
    SceneObject& far = Layouts::LoadText("<BoxCollider name='far' layer='31' position='0 0 9'/>");
    SceneObject& near = Layouts::LoadText("<CapsuleCollider name='near' layer='3' position='0 0 4'/>");
    const auto names = [](float limit, uint32_t layers) {
        std::string list;
        for (const RaycastHit& hit : Physics::RaycastAll({}, limit, layers))
            list += hit.collider->Object().Name() + ' ';
        return list;
    };
    // The far one was made first, so this order can only come from distance.
    EXPECT_EQ(names(100, Physics::kAllLayers), "near far ");
    EXPECT_EQ(names(8, Physics::kAllLayers), "near ");
    EXPECT_EQ(names(100, 1u << 31), "far ");
    near.SetPosition({0, 0, 20});
    EXPECT_EQ(names(100, Physics::kAllLayers), "far near ");
    near.Get<Collider>()->SetEnabled(false);
    far.SetActive(false);
    EXPECT_EQ(names(100, Physics::kAllLayers), "");
}

}  // namespace
}  // namespace vosk::test
