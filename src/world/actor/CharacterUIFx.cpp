/*
 * Keeps a mark at a world point taken once from the actor, projecting it onto the canvas at each
 * late update.
 */
#include "world/actor/CharacterUIFx.h"

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "widgets/Canvas.h"
#include "world/actor/Character.h"

namespace vosk {

void CharacterUIFx::Declare(ClassInfo& type) { VOSK_METHODS(Finish); }

void CharacterUIFx::OnStart() {
    if (auto* clips = Object().Get<Animation>()) clips->Play();
}

void CharacterUIFx::SetCharacter(Character& actor) {
    // Already hidden, the mark has no later disabling to end it.
    if (!IsActiveInHierarchy()) return Finish();
    const SceneObject* bone = actor.TopBone();
    _dummyPos = (bone ? *bone : actor.Object()).Position();
    // Places it now, not at the next late update, so it never shows elsewhere first.
    OnLateUpdate();
}

void CharacterUIFx::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 point = camera->WorldToViewportPoint(_dummyPos);
    // Behind the camera, x and y would still give a misleading place.
    if (point.z <= 0) return Finish();
    Object().SetPosition(Canvas::ViewportToWorld(Vec2(point)));
}

}  // namespace vosk
