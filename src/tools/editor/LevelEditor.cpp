#include "tools/editor/LevelEditor.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WritableTexture.h"
#include "engine/scene/SceneObject.h"
#include "platform/Input.h"

namespace vosk {
namespace {

constexpr OrbitLimits kEditorLimits{
    .nearestZoom = -2, .farthestZoom = -1000, .lowestPitch = -90, .highestPitch = 90, .armLift = -0.5f};

/// What the pointer touches, as the tools see it: nothing gives the origin, so a hit there counts as none.
std::optional<Vec3> PointedAt(const Camera& camera) {
    const std::optional<RaycastHit> hit = Physics::Raycast(camera.ScreenPointToRay(Input::MousePosition()));
    if (!hit || hit->point == Vec3(0)) return std::nullopt;
    return hit->point;
}

}  // namespace

void LevelEditor::Declare(ClassInfo& type) {
    VOSK_FIELDS(_cameraX, _cameraY, _cameraZoom, CameraTarget, _mainCameraObj, Res_CollisionCube);
}

void LevelEditor::OnUpdate() {
    if (Input::GetKeyUp(KeyCode::F1)) RebuildGrid();
    if (Input::GetKeyDown(KeyCode::Mouse1) && CameraTarget && Camera::Main()) {
        if (const std::optional<Vec3> point = PointedAt(*Camera::Main())) CameraTarget->SetPosition(*point);
    }
}

void LevelEditor::OnLateUpdate() {
    OrbitCamera orbit{_cameraX, _cameraY, _cameraZoom, kEditorLimits};
    if (CameraTarget && _mainCameraObj) orbit.Place(*_mainCameraObj, CameraTarget->LocalPosition());
    orbit.Wheel(Input::Wheel());
    _cameraZoom = orbit.zoom;
}

void LevelEditor::RebuildGrid() {
    if (!Res_CollisionCube) return;
    // The cubes of one build share a holder, so that the cube of every cell goes with it at the end of the frame,
    // in one step rather than in one search of the scene for each.
    if (_grid) _grid->Destroy();
    SceneObject& grid = SceneObject::Create("CollisionGrid");
    ColiderObj.resize(kGridSide * kGridSide);
    for (int i = 0; i < kGridSide; ++i) {
        for (int j = 0; j < kGridSide; ++j) {
            Ref<SceneObject>& cell = ColiderObj[i * kGridSide + j];
            SceneObject& cube = Res_CollisionCube->Copy(&grid);
            cube.SetPosition(Vec3(kCellSize / 2 + kCellSize * i, 0, kCellSize / 2 + kCellSize * j));
            cube.SetRotation(Quat(1, 0, 0, 0));
            cell = cube;
        }
    }
    _grid = grid;
}

void TerrainEditor::Declare(ClassInfo&) {}

void TerrainEditor::OnStart() { cam = Object().Get<Camera>(); }

void TerrainEditor::OnUpdate() {
    if (!Input::GetKey(KeyCode::Mouse0) || !cam) return;
    const std::optional<RaycastHit> hit = Physics::Raycast(cam->ScreenPointToRay(Input::MousePosition()));
    if (!hit || hit->kind != ColliderKind::kMesh) return;
    Renderer* renderer = hit->collider->Object().Get<Renderer>();
    if (!renderer || renderer->SharedMaterials().empty() || !renderer->SharedMaterials().front()->GetTexture()) return;
    // Only a texture made to be written is painted; any other is left as it is.
    WritableTexture* texture = WritableTexture::From(renderer->GetMaterial().GetTexture().get());
    if (!texture) return;
    const auto x = SaturatingCast<int>(hit->textureCoord.x * static_cast<float>(texture->Width()));
    const auto y = SaturatingCast<int>(hit->textureCoord.y * static_cast<float>(texture->Height()));
    texture->SetPixel(x, y, Color(0, 0, 0, 1));
    texture->Apply();
}

}  // namespace vosk
