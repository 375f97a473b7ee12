/*
 * Moves a body by one fixed step: gravity and gathered forces change the velocity, then the body
 * goes up or down, and then sideways from the height it reached. Each of the two moves is limited
 * by a single ray from the body's middle. What stops a move also clears that part of the velocity.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace vosk {
namespace {

/// How far a body keeps from what it meets, so that the next step does not start inside it.
constexpr float kSkin = 0.001f;

}  // namespace

void Rigidbody::Declare(ClassInfo& type) { VOSK_FIELDS(velocity, mass, useGravity); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3) { AddForce(force); }

std::pair<Vec3, Vec3> Rigidbody::Extent() const {
    const Collider* collider = Object().Get<Collider>();
    if (!collider) return {Vec3(0), Vec3(0)};
    Bounds local = collider->ShapeBounds();
    // The shape's bounds are measured from `center`, which has to be added before they go into the
    // world.
    local = {local.min + collider->center, local.max + collider->center};
    const Bounds world = local.Transformed(Object().WorldMatrix());
    const Vec3 middle = (world.min + world.max) * 0.5f;
    return {(world.max - world.min) * 0.5f, middle - Object().Position()};
}

void Rigidbody::OnFixedUpdate() {
    const float step = Time::kFixedDelta;
    if (useGravity) velocity.y += kGravity * step;
    // Taking the force empties it, so that it acts for one step.
    if (mass > 0) velocity += std::exchange(_force, Vec3(0)) / mass * step;
    if (!std::isfinite(velocity.x + velocity.y + velocity.z)) velocity = Vec3(0);

    const auto [half, offset] = Extent();
    Vec3 middle = Object().Position() + offset;
    // Casts start in the body's middle, which no ray of its own shape hits.
    const auto advance = [&](Vec3 direction, float reach, float distance) {
        if (distance <= 0) return distance;
        const std::optional<RaycastHit> hit = Physics::Raycast({middle, direction}, reach + distance);
        // With a reach of 0.5 and 0.2 to go, a hit at 0.6 allows 0.099. A body already touching
        // gets 0, not a push back.
        return hit ? std::max(hit->distance - reach - kSkin, 0.0f) : distance;
    };

    const float rise = velocity.y * step;
    const float climbed = advance({0, rise > 0 ? 1.0f : -1.0f, 0}, half.y, std::abs(rise));
    // Without this a body at rest would gather falling speed step after step.
    if (climbed < std::abs(rise)) velocity.y = 0;
    middle.y += rise > 0 ? climbed : -climbed;

    const Vec3 flat(velocity.x * step, 0, velocity.z * step);
    const float length = glm::length(flat);
    if (length > 0) {
        const Vec3 direction = flat / length;
        // How far the bounds extend along the direction: halves of 0.5 reach 0.5 along an axis and
        // about 0.707, the corner, along the diagonal.
        const float reach = std::abs(direction.x) * half.x + std::abs(direction.z) * half.z;
        const float moved = advance(direction, reach, length);
        if (moved < length) velocity.x = velocity.z = 0;
        middle += direction * moved;
    }
    Object().SetPosition(middle - offset);
}

}  // namespace vosk
