#pragma once

#include <optional>

#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Component.h"
#include "platform/RunState.h"

namespace vosk {

/// Walks its object to a destination at constant speed, following the ground. Where there is no navigation mesh it
/// walks in a straight line. Agents do not avoid each other.
class NavMeshAgent : public Component {
    VOSK_COMPONENT(NavMeshAgent, Component)

public:
    void OnEnable() override;
    void OnDisable() override;

    /// The path is there at once. A point that is not finite is ignored.
    void SetDestination(Vec3 point);
    /// Where the latest path ends, also after it was dropped; the position until there has been one.
    Vec3 Destination() const { return _destination.value_or(Object().Position()); }
    /// Jumps there and drops the path.
    void Warp(Vec3 point);
    void ResetPath();

    /// Until the frame of the arrival.
    bool HasPath() const { return !_corners.empty(); }
    /// The next corner of the path; the position when there is none.
    Vec3 SteeringTarget() const { return HasPath() ? _next : Object().Position(); }
    /// Along the path, as seen from above.
    float RemainingDistance() const;
    /// The corners of a walk from here, both ends included. It may stop short of `point`, or be empty.
    std::vector<Vec3> CalculatePath(Vec3 point) const;

    float Speed() const { return _speed; }
    /// In units a second. At a negative or undefined speed the agent arrives at once.
    void SetSpeed(float speed) { _speed = speed; }
    /// In degrees a second; 0 leaves the rotation alone.
    void SetAngularSpeed(float speed) { _angularSpeed = speed; }
    float Radius() const { return _radius; }
    float Height() const { return _height; }

    /// The frame's step for all agents.
    static void MoveAll();
    /// Told whenever the path changes, and so whether there is one.
    WakeSignal& PathChanges() { return _pathChanges; }

    void OnDestroy() override { _pathChanges.Tell(); }

private:
    /// The heading an agent last turned to, and the step it turned on.
    struct Facing {
        /// What it set; while its object still has it, the heading stands for the rotation.
        Quat rotation{1, 0, 0, 0};
        /// Degrees about y, in [-180, 180].
        float heading = 0;
        /// The heading of the way it walked, and whether it faces it.
        float aim = 0;
        bool aimed = false;
        /// The leg the step went along from start to end, when it did; and where it ended.
        std::optional<uint32_t> leg;
        Vec3 end{0};
    };

    struct Enabled;
    static RunState<Enabled> sEnabled;
    static constexpr uint32_t kNoPlace = UINT32_MAX;

    void Move();
    /// Towards a step from `start` to `end`; `leg` is the leg it went along all the way, if it reached no corner.
    void TurnTowards(Vec3 start, Vec3 end, std::optional<uint32_t> leg);
    /// The next corner, or whether there is one, changed.
    void PathChanged();

    // A step reads and writes only the first four cache lines: the component's own, the settings with the corners
    // and the leg, the way it last turned with the next corner, and the stretch of its leg. What a step on a stretch
    // needs not, such as the rest of the path and the hints of the searches, lies after them.
    float _speed = 3.5f;
    float _angularSpeed = 720;
    /// The next one is last. In the cache line of the settings, so that asking whether there is a path reads one line.
    std::vector<Vec3> _corners;
    /// Counts the changes of the next corner: each leg of each path has its own number.
    uint32_t _leg = 0;
    float _radius = 0.5f;
    std::optional<Facing> _facing;
    /// While there is a path, its next corner, as `_corners.back()`: a step reads the corners' room only when it
    /// reaches one.
    Vec3 _next{0};
    /// Spares the searches of the ground along the leg it walks.
    NavMeshData::Stretch _stretch;
    /// Where it found the ground last, which only spares searches; a step that the stretch answers leaves it alone.
    mutable NavMeshData::GroundHint _ground;
    std::optional<Vec3> _destination;
    WakeSignal _pathChanges;
    /// Its place among the enabled agents, which keep beside it whether it has a path; `kNoPlace` while disabled.
    /// Beside the signal, the one other field that a change of the path reads.
    uint32_t _place = kNoPlace;
    float _height = 2;
    /// Where the ground at the end of the latest path was found last, which only spares searches.
    mutable NavMeshData::GroundHint _goal;
};

}  // namespace vosk
