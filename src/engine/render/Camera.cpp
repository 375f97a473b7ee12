/*
 * Keeps the list of running cameras and converts points between world, viewport and screen. The
 * conversions and the projection share `HalfExtent`, while the pose matrices and the frustum are
 * cached and rebuilt only when what they are made from changes.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderScene.h"
#include "platform/Window.h"

namespace vosk {

void Camera::Declare(ClassInfo& type) {
    VOSK_FIELDS(fieldOfView, orthographic, depth, cullingMask, background, draws, postProcessing, allowHDR);
    type.Field("near", &Camera::nearPlane);
    type.Field("far", &Camera::farPlane);
    type.Field("size", &Camera::orthographicSize);
    type.Enum("clear", &Camera::clear, {"sky", "color", "depth"});
}

void Camera::OnEnable() { RenderScene::Get().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(RenderScene::Get().cameras, this); }

Camera* Camera::Main() {
    for (Camera* camera : RenderScene::Get().cameras) {
        if (camera->Object().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

Camera* Camera::ForLayer(int layer) {
    Camera* found = nullptr;
    for (Camera* camera : RenderScene::Get().cameras) {
        // The first camera that does not draw wins and is never replaced; without one, the first
        // that draws stays.
        if (camera->ShowsLayer(layer) && (!found || (found->draws && !camera->draws))) found = camera;
    }
    return found;
}

void Camera::RefreshPose() const {
    const uint32_t version = Object().TransformVersion();
    // Stores the new version while comparing the old one. The empty optional equals no version, so
    // the first call always computes.
    if (std::exchange(_poseVersion, version) == version) return;
    const Quat rotation = Object().Rotation();
    const Vec3 position = Object().Position();
    _toWorld = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
    // The inverse of `_toWorld` without a general inversion: move by the negated position, then
    // turn back by the conjugate.
    _view = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Mat4 Camera::ViewMatrix() const {
    RefreshPose();
    return _view;
}

Vec2 Camera::HalfExtent(float distance) const {
    // Perspective grows with distance: 60 degrees at 10 gives 10 * tan(30°), about 5.77.
    // Orthographic ignores the distance.
    const float height =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) / 2);
    return {height * Screen::Width() / Screen::Height(), height};
}

Mat4 Camera::ProjectionMatrix() const {
    // A perspective near plane at 0 would have no extent to project onto.
    const float closest = orthographic ? nearPlane : std::max(nearPlane, 0.001f);
    const Vec2 half = HalfExtent(closest);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, closest, farPlane)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, closest, farPlane);
}

bool Camera::Sees(const Bounds& bounds) const {
    RefreshPose();
    // Has to hold every input of the two matrices; one left out would leave a stale frustum after
    // it changes. `RefreshPose` comes first so that `_poseVersion` is set.
    const View view{.poseVersion = *_poseVersion,
                    .width = Screen::Width(),
                    .height = Screen::Height(),
                    .fieldOfView = fieldOfView,
                    .nearPlane = nearPlane,
                    .farPlane = farPlane,
                    .orthographicSize = orthographicSize,
                    .orthographic = orthographic};
    if (_frustumView != view) {
        _frustum = Frustum(ProjectionMatrix() * ViewMatrix());
        _frustumView = view;
    }
    return _frustum.Touches(bounds);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = ViewMatrix() * Vec4(point, 1);
    const Vec2 half = HalfExtent(local.z);
    // Perspective has no extent at the camera's own plane, and dividing by it would give
    // infinities or NaN.
    if (half.y == 0) return Vec3(0);
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    RefreshPose();
    return _toWorld * Vec4((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z, 1);
}

// The factor of 1 leaves z as a distance while x and y become pixels.
Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Two points under the same pixel, 100 apart in depth, give the direction for both
    // projections; orthographic rays come out parallel.
    const Vec3 origin = ScreenToWorldPoint({point, nearPlane});
    return {origin, glm::normalize(ScreenToWorldPoint({point, nearPlane + 100}) - origin)};
}

}  // namespace vosk
