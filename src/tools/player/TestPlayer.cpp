/*
 * Runs a player actor on a map with no server behind it. OnStart makes the actor and applies the
 * camera preset; from then on each fixed update walks the actor while the mouse is held, moves the
 * camera after it and fades walls in between. Everything hangs on _playerCharacter, which stays
 * empty without Res_Character, and then the fixed update does nothing. The mouse methods only set
 * a flag that the next fixed update reads.
 */
#include "tools/player/TestPlayer.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "platform/Input.h"
#include "platform/Settings.h"
#include "platform/Window.h"
#include "tools/camera/OrbitCamera.h"
#include "widgets/Label.h"
#include "world/actor/Character.h"
#include "world/camera/RayCheckObject.h"

namespace vosk {
namespace {

constexpr float kFadedAlpha = 0.2f;

struct CameraPreset {
    float pitch;
    float zoom;
};
// Indexed by _camNumber - 1, so the bounds in UpdateChangeCam and the wrap in OnClick_ChangeCam
// must change with the number of rows.
constexpr CameraPreset kPresets[] = {{40, -10}, {45, -20}, {50, -25}, {50, -30}};

/// Walking moves the actor from cell to cell.
Vec3 CellOf(Vec3 point) { return {std::floor(point.x), 0, std::floor(point.z)}; }

}  // namespace

void TestPlayer::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_CamNumber, Res_Character, _mainCameraObj, _cameraX, _cameraY, _cameraZoom, _characterSpeed,
                _camNumber);
    VOSK_METHODS(OnClick_ChangeCam, OnMousePress, OnMouseRelease);
}

void TestPlayer::OnCreate() {
    // The last test player to wake is the one that answers, not the first.
    Instance = *this;
    if (!_mainCameraObj && Camera::Main()) _mainCameraObj = Camera::Main()->Object();
    // The two masks are complements: one ray sees only walls, the other everything but walls.
    _wallObjectLayer = 1u << kWallObjectLayer;
    _mouseRayLayer = ~_wallObjectLayer;
}

void TestPlayer::OnStart() {
    // The camera may come later in the scene than this component.
    if (!_mainCameraObj && Camera::Main()) _mainCameraObj = Camera::Main()->Object();
    CreatePlayerCharacter();
    // This replaces the pitch and zoom that the fields started with: _camNumber 2 gives pitch 45
    // and zoom -20.
    UpdateChangeCam();
}

void TestPlayer::CreatePlayerCharacter() {
    if (!Res_Character) return;
    Character& actor = Res_Character->Copy().Add<Character>();
    actor.SetPosition(CellOf(Object().Position()));
    actor.SetCharacterType(CharacterTypeEnum::kPlayer, 1, 1);
    actor.GetNavMeshAgent().SetSpeed(static_cast<float>(_characterSpeed));
    actor.DisableCapsuleCollider();
    _playerCharacter = actor;
}

void TestPlayer::UpdateChangeCam() {
    if (_camNumber < 1 || _camNumber > 4) return;
    _cameraY = kPresets[_camNumber - 1].pitch;
    _cameraZoom = kPresets[_camNumber - 1].zoom;
}

void TestPlayer::OnClick_ChangeCam() {
    // Counts 1, 2, 3, 4 and back to 1.
    _camNumber = _camNumber >= 4 ? 1 : _camNumber + 1;
    if (Label_CamNumber) Label_CamNumber->SetText(std::to_string(_camNumber));
    UpdateChangeCam();
    Settings::SetInt(kCamNumKey, _camNumber);
    Settings::Save();
}

void TestPlayer::OnMousePress() { _isMouseDown = true; }

void TestPlayer::OnMouseRelease() { _isMouseDown = false; }

// The order matters: the camera is moved before FadeWalls measures from it, so the faded walls
// suit the view of this step.
void TestPlayer::OnFixedUpdate() {
    if (_playerCharacter && _isMouseDown) Walk();
    if (_mainCameraObj && _playerCharacter) FollowActor();
    if (_playerCharacter) FadeWalls();
}

void TestPlayer::Walk() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Walls are left out of the ray, so a click on a wall that hides the actor reaches the ground
    // behind it.
    const auto hit =
        Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), Physics::kUnlimited, _mouseRayLayer);
    // No hit reads as the origin, so a hit there counts as none.
    if (!hit || hit->point == Vec3(0)) return;
    _playerCharacter->GetNavMeshAgent().SetDestination(hit->point);
    // The agent heads for the exact point, the actor for its cell: a hit at (3.7, 2, -1.2) gives
    // the cell (3, 0, -2).
    _playerCharacter->Move(CellOf(hit->point));
}

void TestPlayer::FollowActor() {
    const OrbitCamera orbit{_cameraX, _cameraY, _cameraZoom, {}};
    orbit.Place(*_mainCameraObj, _playerCharacter->Object().Position());
}

void TestPlayer::FadeWalls() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 centre(Screen::Width() / 2, Screen::Height() / 2);
    const Vec3 eye = camera->ScreenToWorldPoint(Vec3(centre, 0));
    // The ray ends at the actor's distance, so walls behind the actor are not faded.
    const float reach = glm::distance(eye, _playerCharacter->Object().Position());
    for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(centre), reach, _wallObjectLayer)) {
        if (hit.point == Vec3(0)) continue;
        if (auto* wall = hit.collider->Object().Get<RayCheckObject>()) wall->SetAlpha(kFadedAlpha);
    }
}

}  // namespace vosk
