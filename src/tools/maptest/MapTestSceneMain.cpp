/*
 * Drives a map test by hand and marks NPC spawn points. MapTestSceneMain reads clicks and keys in
 * OnUpdate, then places the camera in OnLateUpdate from the yaw, pitch and zoom kept in its
 * fields; onRightButtonDown carries the button's state from one to the other. ToolNPC works apart
 * from it and draws a line on its own object.
 */
#include "tools/maptest/MapTestSceneMain.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/scene/SceneObject.h"
#include "foundation/storage/SaveTypes.h"
#include "platform/BuildSettings.h"
#include "platform/Input.h"
#include "tools/bindings/KeyBindingManager.h"
#include "tools/camera/OrbitCamera.h"

namespace vosk {
namespace {

// Zoom is negative, so the nearest limit is the larger number.
constexpr OrbitLimits kMapTestLimits{
    .nearestZoom = -2, .farthestZoom = -30, .lowestPitch = 5, .highestPitch = 50, .armLift = 0};

}  // namespace

void MapTestSceneMain::Declare(ClassInfo& type) { VOSK_FIELDS(_x, _y, _zoom); }

void MapTestSceneMain::OnCreate() {
    SystemSaveType::Create(eSystemOption::TestOptionDisable);
    // The last map test to wake is the one that answers, not the first.
    Instance = *this;
    // The agent is optional: on an object without one a click moves nothing, while the camera
    // still works.
    _navMeshAgent = Object().Get<NavMeshAgent>();
}

void MapTestSceneMain::OnUpdate() {
    Camera* camera = Camera::Main();
    if (Input::GetKeyUp(KeyCode::Mouse0) && camera && _navMeshAgent) {
        if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition())))
            _navMeshAgent->SetDestination(hit->point);
    }
    if (Input::GetKeyDown(KeyCode::Mouse1)) onRightButtonDown = true;
    if (Input::GetKeyUp(KeyCode::Mouse1)) onRightButtonDown = false;
    if (CameraMotionBlur::Instance) {
        if (Input::GetKeyUp(KeyCode::F7)) CameraMotionBlur::Instance->blurAmount = 0;
        if (Input::GetKeyUp(KeyCode::F8)) CameraMotionBlur::Instance->blurAmount = kBlurOn;
    }
}

void MapTestSceneMain::OnLateUpdate() {
    // The orbit lives for one frame. It starts from the fields and is written back to them below,
    // so a turn or a zoom lasts only through _x, _y and _zoom.
    OrbitCamera orbit{_x, _y, _zoom, kMapTestLimits};
    orbit.Wheel(Input::Wheel());
    if (onRightButtonDown) orbit.Orbit(MouseAxes());
    _x = orbit.yaw;
    _y = orbit.pitch;
    _zoom = orbit.zoom;
    if (Camera* camera = Camera::Main()) orbit.Place(camera->Object(), Object().Position());
}

void ToolNPC::Declare(ClassInfo& type) { VOSK_FIELDS(_tableID, _genTime, _genCount, _genRange, _step, _linkID); }

void ToolNPC::OnLateUpdate() {
    // A live build returns before the line is made, so it never gets the extra child object.
    if (BuildSettings::Current().live) return;
    if (!_line) {
        SceneObject& holder = SceneObject::Create("GenRange", &Object());
        _line = holder.Add<LineRenderer>();
        _line->worldSpace = true;
        _line->SetWidth(0.1f);
        _line->GetMaterial().SetShader(Shader::Find("Unlit"));
        _line->GetMaterial().SetColor(Color(0, 1, 0, 1));
        _line->SetPointCount(2);
    }
    const Vec3 at = Object().LocalPosition();
    const auto range = static_cast<float>(_genRange);
    // A spawn point at (10, 0, 20) with range 15 gives a line from (-5, 1, 5) to (25, 1, 5).
    _line->SetPoint(0, Vec3(at.x - range, at.y + 1, at.z - range));
    _line->SetPoint(1, Vec3(at.x + range, at.y + 1, at.z - range));
}

void CreateXML::Declare(ClassInfo&) {}

}  // namespace vosk
