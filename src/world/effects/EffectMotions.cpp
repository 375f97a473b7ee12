/*
 * Small motions for effect objects: spinning, facing the camera, lifting a marker, scattering
 * copies and swinging a bone. Each component works alone on its own object, from fields set in its
 * declaration and state it carries from frame to frame.
 */
#include "world/effects/EffectMotions.h"

#include "engine/render/Camera.h"
#include "platform/Random.h"

namespace vosk {
namespace {

constexpr float kDegreesPerSecond = 100;

Vec3 RandomBetween(Vec3 low, Vec3 high) {
    return {Random::Range(low.x, high.x), Random::Range(low.y, high.y), Random::Range(low.z, high.z)};
}

}  // namespace

void Rotate::Declare(ClassInfo& type) { VOSK_FIELDS(angle); }

void Rotate::OnUpdate() {
    // Wrapping keeps the angle small however long the effect runs: 358 plus 5 becomes 3.
    angle.y = std::fmod(angle.y + kDegreesPerSecond * Time::Delta(), 360.0f);
    Object().SetEuler(angle);
}

void FacingCamera::Declare(ClassInfo&) {}

void FacingCamera::OnUpdate() {
    if (const Camera* camera = Camera::Main()) Object().LookAt(camera->Object().Position());
}

void VectorToRotation::Declare(ClassInfo& type) { VOSK_FIELDS(ViewVector); }

void EffectScaleMatching::Declare(ClassInfo&) {}

void TargetEffect::Declare(ClassInfo&) {}

void TargetEffect::OnStart() {
    const SceneObject* bone = Object().Parent();
    if (!bone || Object().Children().empty()) return;
    // A bone turned by 270 degrees about x has its z pointing up. The angle comes back from a quaternion, inexactly.
    const bool isZUp = std::abs(bone->LocalEuler().x - 270) < 0.05f;
    Object().Children().front()->SetLocalPosition(isZUp ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
}

void MultipleObjectsMake::Declare(ClassInfo& type) {
    VOSK_FIELDS(m_makeObjs, m_startDelay, m_makeCount, m_makeDelay, m_randomPos, m_randomRot, m_randomScale);
}

void MultipleObjectsMake::OnUpdate() {
    const double now = Time::Now();
    // Both delays count from the start for the first batch, so with 1 and 3 seconds it comes after
    // 3. Later batches wait for the second delay only.
    if (now <= m_Time + m_startDelay || now <= m_Time2 + m_makeDelay || m_count >= m_makeCount) return;
    // One position and rotation are drawn for the whole batch, so its copies stay together; only
    // the added scale is drawn per copy.
    const Vec3 position = Object().Position() + RandomBetween(-m_randomPos, m_randomPos);
    const Quat rotation = Object().Rotation() * FromEuler(RandomBetween(-m_randomRot, m_randomRot));
    for (const Ref<SceneObject>& original : m_makeObjs) {
        SceneObject& copy = original->Copy(&Object());
        copy.SetPosition(position);
        copy.SetRotation(rotation);
        copy.SetLocalScale(original->LocalScale() + RandomBetween(Vec3(0), m_randomScale));
    }
    m_Time2 = now;
    ++m_count;
}

void JiggleBoneMax::Declare(ClassInfo& type) {
    VOSK_FIELDS(debugMode, boneAxis, targetDistance, bStiffness, bMass, bDamping, bGravity, SquashAndStretch,
                sideStretch, frontStretch);
}

void JiggleBoneMax::OnCreate() {
    // The axis is written as in the model file, whose x is mirrored on loading.
    _reach = boneAxis * Vec3(-1, 1, 1) * targetDistance;
    _dynamicPosition = Object().Position() + Object().Rotation() * _reach;
}

void JiggleBoneMax::OnLateUpdate() {
    const Vec3 target = Object().Position() + _reach;
    // A pull towards the target in proportion to the distance. At stiffness 0.1 a tip 2 units off
    // gets a force of 0.2; mass 0.9 and damping 0.75 then add about 0.056 to the velocity.
    const Vec3 force = (target - _dynamicPosition) * bStiffness - Vec3(0, bGravity / 10, 0);
    // A mass of zero would divide by zero; the tip then moves by the force without gaining
    // velocity.
    if (bMass > 0) _velocity += force / bMass * (1 - bDamping);
    _dynamicPosition += _velocity + force;
    Object().SetRotation(LookRotation(_dynamicPosition - Object().Position()) * FromEuler({0, 90, 0}));

    if (!SquashAndStretch) return;
    const float lag = glm::distance(_dynamicPosition, target);
    // Axes set in `boneAxis` grow with the lag and the others shrink. A lag of 0.5 with the
    // default factors gives 1.1 along the bone and 0.925 across it.
    const auto stretch = [&](float axis) { return axis != 0 ? 1 + lag * frontStretch : 1 - lag * sideStretch; };
    Object().SetLocalScale({stretch(boneAxis.x), stretch(boneAxis.y), stretch(boneAxis.z)});
}

}  // namespace vosk
