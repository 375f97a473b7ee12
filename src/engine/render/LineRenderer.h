#pragma once

#include "engine/render/Renderer.h"

namespace vosk {

/// A ribbon through points that always faces the camera. Its texture's u runs along it.
class LineRenderer : public Renderer {
    VOSK_COMPONENT(LineRenderer, Renderer)

public:
    static constexpr int kMaxPoints = 4096;

    const std::vector<Vec3>& Points() const { return _points; }
    /// New points are at the origin.
    void SetPointCount(int count) { _points.resize(std::clamp(count, 0, kMaxPoints)); }
    /// An index out of range is ignored.
    void SetPoint(int index, Vec3 point);
    void SetWidth(float width) { startWidth = endWidth = width; }

    Bounds WorldBounds() const override;
    void AddTo(DrawList& list, const Bounds& bounds) const override;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// False when the points and widths are in the object's own space.
    bool worldSpace = false;

private:
    Material DefaultMaterial() const override;
    void ParsePoints(std::string_view text);
    Vec3 WorldPoint(size_t index) const;
    float WidthScale() const;

    std::vector<Vec3> _points;
};

}  // namespace vosk
