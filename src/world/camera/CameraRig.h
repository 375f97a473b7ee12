#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace vosk {

class Animation;
class Camera;
class RayCheckObject;
class SceneObject;

/// The map's camera on its arm: it follows the player, and fades the structures that come between the two.
class CameraRig {
public:
    /// Takes the rig of the scene that is shown. False while there is none.
    bool Find();
    const Ref<Camera>& GetCamera() const { return _camera; }

    /// In towns the camera sits lower on the arm, and looks further ahead.
    void SetLens(bool isTown, float fieldOfView);
    /// The angles are degrees. A negative `zoom` is behind the actor.
    void Follow(Vec3 actor, float yaw, float pitch, float zoom);
    void FadeWallsBefore(Vec3 actor);
    void PlayAnimation(std::string_view clip);

private:
    Ref<SceneObject> _mainCameraObj;
    Ref<Camera> _camera;
    Ref<Animation> _cameraAni;
    std::vector<Ref<RayCheckObject>> _fadedWalls;
};

}  // namespace vosk
