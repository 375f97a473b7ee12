#pragma once

#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Component.h"

namespace vosk {

/// Puts a map's walkable ground in force. Of several, the one enabled last counts.
class NavMesh : public Component {
    VOSK_COMPONENT(NavMesh, Component)

public:
    void OnEnable() override;
    void OnDisable() override;

    void SetData(std::shared_ptr<NavMeshData> data) { _data = std::move(data); }

    /// The ground in force, or null.
    static const NavMeshData* Current();
    /// The ground straight above or below `point`, or else the nearest ground, within `maxDistance`.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, NavMeshData::GroundHint& hint);
    /// As `NavMeshData::HeightAlong`, on the ground in force.
    static std::optional<float> HeightAlong(Vec3 point, float maxDistance, Vec3 toward, NavMeshData::GroundHint& hint,
                                            NavMeshData::Stretch& stretch);

private:
    std::shared_ptr<NavMeshData> _data;
};

}  // namespace vosk
