#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/Image.h"

namespace vosk {

class Painter;
class SceneObject;
struct FramePlan;

/// The renderer's settings and its frame. While the application has a `Window` open, each frame of the engine is
/// drawn into it and presented; without one nothing is drawn until a picture is taken.
class Graphics {
public:
    static constexpr int kLowQuality = 0;
    static constexpr int kMediumQuality = 1;
    static constexpr int kHighQuality = 2;
    /// The cheapest, for a game that is left running unwatched.
    static constexpr int kSleepQuality = 3;

    static int QualityLevel();
    /// Clamped to the levels above.
    static void SetQualityLevel(int level);

    static bool HasShadows();
    static void SetShadows(bool on);
    static float ShadowDistance();
    /// From the camera; 0 shows no shadows.
    static void SetShadowDistance(float distance);

    /// The fog switch of the `Environment` in force.
    static bool HasFog();
    static void SetFog(bool on);

    /// Whether frames are drawn as they run.
    static bool IsDrawing();

    /// `action` runs before each frame or picture is drawn: the place for work that only the eye needs.
    static void AddBeforeDrawing(std::function<void()> action);
    /// `paint` draws over what the cameras drew.
    static void SetOverlay(std::function<void(Painter&)> paint);
    /// Hides the renderers below `root` from the cameras and offers them to the overlay.
    static void AddOverlayRoot(SceneObject& root);

    /// Draws the present state off screen, at the `Screen` size. Throws when there is no OpenGL ES 3.
    static Image TakePicture();
    /// The same into a PNG file. Throws when that cannot be written.
    static void TakePicture(const std::filesystem::path& file);

    /// The calls to the graphics driver that drew the last frame or picture.
    static int DrawCalls();

    /// The main thread's share of drawing the world: posing, culling and sorting. The plan is planned again, in the
    /// same room, by the next call, and lasts until then; a copy lasts as long as what it points into.
    static const FramePlan& PlanFrame();
    /// The engine's drawing step.
    static void RunFrame();
};

}  // namespace vosk
