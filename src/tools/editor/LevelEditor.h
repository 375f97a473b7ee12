#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "tools/camera/OrbitCamera.h"

namespace vosk {

class Camera;

/// Lays a grid of collision cubes over a map by hand (F1 rebuilds it) and orbits a camera about a target that a right
/// click moves; the wheel zooms.
class LevelEditor : public Component {
    VOSK_COMPONENT(LevelEditor, Component)

public:
    static constexpr int kGridSide = 256;
    static constexpr float kCellSize = 0.5f;

    void OnUpdate() override;
    void OnLateUpdate() override;
    /// Puts one new cube in every cell, in place of the one that was there.
    void RebuildGrid();

    float _cameraX = 45;
    float _cameraY = 30;
    float _cameraZoom = -15;
    Ref<SceneObject> CameraTarget;
    Ref<SceneObject> _mainCameraObj;
    Ref<SceneObject> Res_CollisionCube;
    /// The cube of cell (i, j) at i * `kGridSide` + j.
    std::vector<Ref<SceneObject>> ColiderObj;

private:
    /// The holder of the cubes of the last build.
    Ref<SceneObject> _grid;
};

/// On a camera: while the left button is held, blackens the texel under the pointer on a mesh whose texture can be
/// written.
class TerrainEditor : public Component {
    VOSK_COMPONENT(TerrainEditor, Component)

public:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Camera> cam;
};

}  // namespace vosk
