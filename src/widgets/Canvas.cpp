/*
 * Keeps the list of active canvases and derives the canvas's size from the screen, the height
 * being fixed. OnEnable and OnDisable maintain the list, which FitToScreen walks and whose first
 * entry supplies the interface camera.
 */
#include "widgets/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "platform/RunState.h"
#include "platform/Window.h"

namespace vosk {
namespace {

RunState<std::vector<Canvas*>> canvases;

}  // namespace

void Canvas::Declare(ClassInfo& type) { type.State(&Canvas::_camera); }

Camera* Canvas::InterfaceCamera() { return canvases->empty() ? nullptr : canvases->front()->_camera.Get(); }

// A screen of 2560 by 1440 pixels has 2 pixels to the unit, so the canvas is 1280 by 720. The
// floor of 1 pixel avoids a division by zero when the screen reports no size.
Vec2 Canvas::Size() { return {float(std::max(1, Screen::Width())) / PixelsPerUnit(), kHeight}; }

float Canvas::PixelsPerUnit() { return float(std::max(1, Screen::Height())) / kHeight; }

const std::vector<Canvas*>& Canvas::All() { return *canvases; }

void Canvas::FitToScreen() {
    for (Canvas* canvas : *canvases) canvas->SetSize(Size());
}

void Canvas::OnBuild() {
    Object().SetLocalScale(Vec3(1 / kUnitsPerWorldUnit));
    _camera = SceneObject::Create("InterfaceCamera", &Object()).Add<Camera>();
    _camera->orthographic = true;
    // It serves conversions and is not to render by itself.
    _camera->draws = false;
    // It sits in the plane of the widgets, so that the points it converts lie there too.
    _camera->nearPlane = -10;
    _camera->farPlane = 10;
}

void Canvas::OnCreate() {
    Graphics::AddOverlayRoot(Object());
    Object().ReportChanges();
}

void Canvas::OnEnable() {
    Stack::OnEnable();
    Object().ReportChanges();
    canvases->push_back(this);
    SetSize(Size());
}

void Canvas::OnDisable() { std::erase(*canvases, this); }

}  // namespace vosk
