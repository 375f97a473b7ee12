/*
 * Drives a body and a view from named actions, read through KeyBindings in every update.
 * Player_Move turns the axes into a velocity along the object's own directions; Player_Look turns
 * the parent sideways and tilts only its own object.
 */
#include "tools/bindings/TestControllers.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "tools/bindings/KeyBindingManager.h"

namespace vosk {
namespace {

constexpr float kMoveGravity = 7;
constexpr float kLookGravity = 1;
constexpr float kLowestLook = -80;
constexpr float kHighestLook = 60;

}  // namespace

void Player_Move::Declare(ClassInfo& type) { VOSK_FIELDS(canMove, moveSpeed, jumpForce, distToGround); }

void Player_Move::OnStart() { _body = Object().Get<Rigidbody>(); }

bool Player_Move::IsGrounded() const {
    const Ray down{Object().Position() + Vec3(0, 0.5f, 0), Vec3(0, -1, 0)};
    // The ray starts 0.5 above the object's position, so the default length of 0.6 reaches 0.1
    // below it.
    return Physics::Raycast(down, distToGround + 0.1f).has_value();
}

void Player_Move::OnUpdate() {
    if (!canMove || !_body) return;
    const Vec3 local(moveSpeed * KeyBindings::GetAxis("Right", "Left", kMoveGravity), 0,
                     moveSpeed * KeyBindings::GetAxis("Forward", "Backward", kMoveGravity));
    const Vec3 world = Object().Rotation() * local;
    // The vertical speed is kept, so walking does not cancel a jump or a fall.
    _body->velocity = Vec3(world.x, _body->velocity.y, world.z);
    if (KeyBindings::GetKeyDown("Jump") && IsGrounded())
        _body->AddForceAtPosition(Vec3(0, jumpForce, 0), Vec3(0, 1, 0));
}

void Player_Look::Declare(ClassInfo& type) { VOSK_FIELDS(inverted, speedX, speedY, xrot, yrot); }

void Player_Look::OnUpdate() {
    // One action serves as both ends, since a mouse-bound axis returns before any key is asked.
    const float across = KeyBindings::GetAxis("MouseX", "MouseX", kLookGravity);
    if (SceneObject* parent = Object().Parent()) parent->SetEuler(parent->Euler() + Vec3(0, across * speedX, 0));
    xrot = Object().Euler().y;
    const float along = KeyBindings::GetAxis("MouseY", "MouseY", kLookGravity) * speedY;
    yrot = std::clamp(inverted ? yrot + along : yrot - along, kLowestLook, kHighestLook);
    Object().SetEuler(Vec3(yrot, xrot, 0));
}

}  // namespace vosk
