#pragma once

#include "widgets/Containers.h"

namespace vosk {

class Camera;

/// The root of a tree of widgets, covering the screen. It is 720 units high and as wide as the screen's shape makes it.
/// Canvas units start at the centre of the screen, y up; in world space, half the screen's height is one unit.
class Canvas : public Stack {
    VOSK_COMPONENT(Canvas, Stack)

public:
    static constexpr float kHeight = 720;
    static constexpr float kUnitsPerWorldUnit = kHeight / 2;

    static Vec2 Size();
    static Box Bounds() { return {Size() * -0.5f, Size() * 0.5f}; }
    static float PixelsPerUnit();

    /// Screen points are pixels from the lower left; viewport points run from 0 to 1.
    static Vec2 FromScreen(Vec2 pixels) { return pixels / PixelsPerUnit() - Size() * 0.5f; }
    static Vec2 ToScreen(Vec2 point) { return (point + Size() * 0.5f) * PixelsPerUnit(); }
    static Vec3 ScreenToWorld(Vec2 pixels) { return {FromScreen(pixels) / kUnitsPerWorldUnit, 0}; }
    static Vec3 ViewportToWorld(Vec2 point) { return {(point - 0.5f) * Size() / kUnitsPerWorldUnit, 0}; }
    static Vec2 WorldToScreen(Vec3 point) { return ToScreen(Vec2(point) * kUnitsPerWorldUnit); }

    /// The camera that makes the same conversions, and through which models among the widgets are seen.
    /// Null without an active canvas.
    static Camera* InterfaceCamera();

    /// The active canvases, oldest first.
    static const std::vector<Canvas*>& All();
    /// Lays every canvas out anew if the screen has changed its shape. Each frame does so by itself.
    static void FitToScreen();

    void OnBuild() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> _camera;
};

}  // namespace vosk
