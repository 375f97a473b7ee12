#pragma once

#include "engine/Ray.h"
#include "engine/render/Bounds.h"
#include "engine/render/FramePlan.h"
#include "engine/scene/Component.h"

namespace vosk {

/// Looks along its object's +z; the object's scale plays no part. It always covers the whole screen.
/// Screen points are pixels and viewport points run from 0 to 1, both from the lower left; their z is the distance
/// in front of the camera.
class Camera : public Component {
    VOSK_COMPONENT(Camera, Component)

public:
    static constexpr uint32_t kEveryLayer = ~0u;

    /// The first running camera tagged "MainCamera", or null.
    static Camera* Main();
    /// A running camera whose mask has the layer, or null. One that does not draw, the interface's, comes first.
    static Camera* ForLayer(int layer);

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    bool ShowsLayer(int layer) const { return cullingMask >> (layer & 31) & 1; }
    bool Sees(const Bounds& bounds) const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 200;
    bool orthographic = false;
    /// Half the height that an orthographic camera shows.
    float orthographicSize = 1;
    /// Cameras draw in ascending order of this.
    float depth = 0;
    uint32_t cullingMask = kEveryLayer;
    ClearMode clear = ClearMode::kSky;
    Color background{0, 0, 0, 1};
    /// False for a camera that only converts points.
    bool draws = true;
    /// Whether a `PostProcessVolume` on or below the camera applies.
    bool postProcessing = true;
    /// Lets light beyond white feed the bloom.
    bool allowHDR = false;

private:
    /// Half the width and height that the camera shows at a distance.
    Vec2 HalfExtent(float distance) const;
    void RefreshPose() const;

    /// What the frustum of `Sees` is made from.
    struct View {
        uint32_t poseVersion;
        int width, height;
        float fieldOfView, nearPlane, farPlane, orthographicSize;
        bool orthographic;
        bool operator==(const View&) const = default;
    };

    mutable std::optional<uint32_t> _poseVersion;
    mutable Mat4 _toWorld{1};
    mutable Mat4 _view{1};
    /// The frustum as of `_frustumView`, which every visibility test of a frame shares.
    mutable std::optional<View> _frustumView;
    mutable Frustum _frustum{Mat4(1)};
};

}  // namespace vosk
