#include "widgets/Canvas.h"

#include "platform/RunState.h"
#include "platform/Window.h"

namespace vosk {
namespace {

RunState<std::vector<Canvas*>> canvases;

}  // namespace

void Canvas::Declare(ClassInfo&) {}

Vec2 Canvas::Size() { return {float(std::max(1, Screen::Width())) / PixelsPerUnit(), kHeight}; }

float Canvas::PixelsPerUnit() { return float(std::max(1, Screen::Height())) / kHeight; }

const std::vector<Canvas*>& Canvas::All() { return *canvases; }

void Canvas::FitToScreen() {
    for (Canvas* canvas : *canvases) canvas->SetSize(Size());
}

void Canvas::OnBuild() { Object().SetLocalScale(Vec3(1 / kUnitsPerWorldUnit)); }

void Canvas::OnEnable() {
    Stack::OnEnable();
    canvases->push_back(this);
    SetSize(Size());
}

void Canvas::OnDisable() { std::erase(*canvases, this); }

}  // namespace vosk
