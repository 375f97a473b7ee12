#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace vosk::test {
namespace {

struct Bodies : EngineTest {
    Bodies() { StartEngine(); }

    /// A box one unit wide whose feet are at the object's position, on a floor whose top is at 0.
    Rigidbody& Drop(Vec3 from) {
        Layouts::LoadText(R"(<BoxCollider name="Floor" position="0 -0.5 0" size="40 1 40"/>)");
        SceneObject& body = Layouts::LoadText(R"(<Object class="BoxCollider Rigidbody" center="0 0.5 0" size="1"/>)");
        body.SetPosition(from);
        return *body.Get<Rigidbody>();
    }
};

TEST_F(Bodies, FallAndComeToRestOnTheFloor) {
    Rigidbody& body = Drop({0, 3, 0});
    RunSeconds(0.2);
    const float falling = body.Object().Position().y;
    EXPECT_LT(falling, 3);
    EXPECT_LT(body.velocity.y, -1);
    RunSeconds(2);
    EXPECT_NEAR(body.Object().Position().y, 0, 0.01f);
    EXPECT_EQ(body.velocity.y, 0);
}

TEST_F(Bodies, AForceLiftsThemAndAWallStopsThem) {
    Rigidbody& body = Drop({0, 0, 0});
    RunSeconds(0.5);
    body.AddForceAtPosition({0, 300, 0}, {0, 1, 0});
    RunSeconds(0.1);
    EXPECT_GT(body.Object().Position().y, 0.3f);
    RunSeconds(2);
    EXPECT_NEAR(body.Object().Position().y, 0, 0.01f);

    Layouts::LoadText(R"(<BoxCollider name="Wall" position="3 1 0" size="1 2 10"/>)");
    body.velocity = {4, 0, 0};
    RunSeconds(0.2);
    EXPECT_GT(body.Object().Position().x, 0.5f);
    RunSeconds(2);
    // The wall's face is at 2.5 and the body reaches half a unit in front of its middle.
    EXPECT_NEAR(body.Object().Position().x, 2, 0.01f);
    EXPECT_EQ(body.velocity.x, 0);
}

TEST_F(Bodies, RaysTellTheTextureCoordinateAndTheKindOfWhatTheyHit) {
    Layouts::LoadText(R"(<Object class="MeshCollider" shape="quad" scale="4"/>)");
    const auto at = [](float x, float y) { return Physics::Raycast({{x, y, -5}, {0, 0, 1}}); };
    const std::optional<RaycastHit> middle = at(0, 0);
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->kind, ColliderKind::kMesh);
    EXPECT_NEAR(middle->textureCoord.x, 0.5f, 0.001f);
    EXPECT_NEAR(middle->textureCoord.y, 0.5f, 0.001f);
    // A quarter of the quad apart is a quarter of the texture apart, on each axis.
    const Vec2 across = at(1, 0)->textureCoord - middle->textureCoord;
    const Vec2 up = at(0, 1)->textureCoord - middle->textureCoord;
    EXPECT_NEAR(std::abs(across.x) + std::abs(across.y), 0.25f, 0.001f);
    EXPECT_NEAR(std::abs(up.x) + std::abs(up.y), 0.25f, 0.001f);
    EXPECT_NEAR(std::abs(glm::dot(across, up)), 0, 0.001f);

    Layouts::LoadText(R"(<BoxCollider position="0 0 -2"/>)");
    const std::optional<RaycastHit> box = at(0, 0);
    EXPECT_EQ(box->kind, ColliderKind::kBox);
    EXPECT_EQ(box->textureCoord, Vec2(0));
    EXPECT_THROW(Layouts::LoadText(R"(<Object class="MeshCollider" shape="cone"/>)"), std::exception);
}

}  // namespace
}  // namespace vosk::test
