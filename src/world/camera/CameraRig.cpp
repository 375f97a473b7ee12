/*
 * Finds the scene's camera rig, places it behind an actor and fades the walls in the line of
 * sight. Find has to succeed before the other methods have an effect, and SetLens also needs it to
 * have found a camera. FadeWallsBefore reads the camera's present position, so it belongs after
 * Follow.
 */
#include "world/camera/CameraRig.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "world/camera/RayCheckObject.h"

namespace vosk {
namespace {

constexpr char kRigTag[] = "CameraGroup";
constexpr float kFadedAlpha = 0.2f;

}  // namespace

bool CameraRig::Find() {
    if (!_mainCameraObj) _mainCameraObj = SceneObject::FindWithTag(kRigTag);
    if (!_mainCameraObj) _mainCameraObj = SceneObject::FindActive("Main Camera_group");
    if (!_mainCameraObj) return false;
    _cameraAni = _mainCameraObj->GetInChildren<Animation>();
    _camera = _mainCameraObj->GetInChildren<Camera>();
    // A rig found by its name gets the tag, so that later lookups by tag find it too.
    if (_mainCameraObj->Tag() != kRigTag) {
        _mainCameraObj->SetTag(kRigTag);
        if (_camera) _camera->Object().SetTag("MainCamera");
    }
    return true;
}

void CameraRig::SetLens(bool isTown, float fieldOfView) {
    _camera->Object().SetLocalPosition(isTown ? Vec3(0, -3.7f, 3.7f) : Vec3(0));
    _camera->Object().SetLocalEuler({isTown ? -30 : 0, 0, 0});
    _camera->fieldOfView = fieldOfView;
}

void CameraRig::Follow(Vec3 actor, float yaw, float pitch, float zoom) {
    if (!_mainCameraObj) return;
    const Quat rotation = FromEuler({pitch, yaw, 0});
    _mainCameraObj->SetRotation(rotation);
    // The arm turns about a point half a unit above the actor. With no rotation and a zoom of -10,
    // an actor at (5, 0, 5) puts the rig at (5, 0.5, -5).
    _mainCameraObj->SetPosition(rotation * Vec3(0, 0, zoom) + actor + Vec3(0, 0.5f, 0));
}

void CameraRig::FadeWallsBefore(Vec3 actor) {
    if (!_camera) return;
    const Vec3 eye = _camera->Object().Position();
    const Vec3 sight = actor + Vec3(0, 1, 0) - eye;
    std::vector<Ref<RayCheckObject>> walls;
    for (const RaycastHit& hit :
         Physics::RaycastAll({eye, glm::normalize(sight)}, glm::length(sight), 1u << kWallObjectLayer)) {
        if (auto* wall = hit.collider->Object().GetInParents<RayCheckObject>()) walls.emplace_back(wall);
    }
    // Walls of the last call that the ray no longer meets get their look back. A wall that was
    // destroyed meanwhile leaves a null here.
    for (RayCheckObject* wall : _fadedWalls) {
        const auto isSame = [wall](const RayCheckObject* other) { return other == wall; };
        if (wall && std::none_of(walls.begin(), walls.end(), isSame)) wall->SetAlpha(1);
    }
    for (RayCheckObject* wall : walls) wall->SetAlpha(kFadedAlpha);
    _fadedWalls = std::move(walls);
}

void CameraRig::PlayAnimation(std::string_view clip) {
    if (_cameraAni) _cameraAni->Play(clip);
}

}  // namespace vosk
