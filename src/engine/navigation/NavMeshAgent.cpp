#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/scene/FetchAhead.h"
#include "engine/scene/Guard.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

constexpr float kArrivalTolerance = 1e-3f;
/// How far the ground may lie above or below the straight line between two corners.
constexpr float kGroundReach = 4;

float GroundDistance(Vec3 from, Vec3 to) { return glm::length(Vec2(to.x - from.x, to.z - from.z)); }

/// `std::remainder(degrees, 360)`, which is the angle itself within half a turn.
float Wrapped(float degrees) { return std::abs(degrees) <= 180 ? degrees : std::remainder(degrees, 360.0f); }

}  // namespace

/// The enabled agents, in the order in which they were enabled, and beside them whether each has a path: a frame's
/// step reads only those that walk, as a crowd's followers stand much of the time. They join in `OnEnable` and leave
/// in `OnDisable`, also during a step.
struct NavMeshAgent::Enabled {
    std::vector<NavMeshAgent*> agents;
    std::vector<uint8_t> walking;
    size_t gaps = 0;

    void Add(NavMeshAgent& agent) {
        agent._place = static_cast<uint32_t>(agents.size());
        agents.push_back(&agent);
        walking.push_back(agent.HasPath());
    }

    void Remove(NavMeshAgent& agent) {
        if (!Holds(agent)) return;
        agents[agent._place] = nullptr;
        walking[agent._place] = false;
        agent._place = kNoPlace;
        ++gaps;
    }

    void Note(const NavMeshAgent& agent) {
        if (Holds(agent)) walking[agent._place] = agent.HasPath();
    }

    void Step() {
        if (gaps > 0) CloseGaps();
        for (size_t i = 0, count = agents.size(); i < count; ++i) {
            // A step reads the first four lines of the agent.
            if (i + kFetchAhead < count && walking[i + kFetchAhead]) FetchLines(agents[i + kFetchAhead], 4 * 64);
            if (!walking[i]) continue;
            NavMeshAgent* agent = agents[i];
            Guarded(kClassName, [agent] { agent->Move(); });
        }
    }

private:
    bool Holds(const NavMeshAgent& agent) const {
        return agent._place < agents.size() && agents[agent._place] == &agent;
    }

    void CloseGaps() {
        size_t count = 0;
        for (size_t i = 0; i < agents.size(); ++i) {
            NavMeshAgent* agent = agents[i];
            if (!agent) continue;
            agent->_place = static_cast<uint32_t>(count);
            walking[count] = walking[i];
            agents[count++] = agent;
        }
        agents.resize(count);
        walking.resize(count);
        gaps = 0;
    }
};

RunState<NavMeshAgent::Enabled> NavMeshAgent::sEnabled;

void NavMeshAgent::Declare(ClassInfo& type) {
    type.Field("speed", &Self::_speed);
    type.Field("angularSpeed", &Self::_angularSpeed);
    type.Field("radius", &Self::_radius);
    type.Field("height", &Self::_height);
}

void NavMeshAgent::OnEnable() { sEnabled->Add(*this); }

void NavMeshAgent::OnDisable() {
    sEnabled->Remove(*this);
    ResetPath();
}

void NavMeshAgent::SetDestination(Vec3 point) {
    if (!IsWithinWorld(point)) return;
    // The path is found straight into the corners' room, and turned round there: the next corner is the last.
    if (const NavMeshData* ground = NavMesh::Current()) {
        ground->FindPath(Object().Position(), point, _ground, _goal, _corners);
    } else {
        _corners.clear();
    }
    std::reverse(_corners.begin(), _corners.end());
    if (_corners.size() > 1) _corners.pop_back();
    if (_corners.empty()) _corners.push_back(point);
    _destination = _corners.front();
    PathChanged();
}

void NavMeshAgent::ResetPath() {
    if (_corners.empty()) return;
    _corners.clear();
    PathChanged();
}

void NavMeshAgent::PathChanged() {
    if (HasPath()) _next = _corners.back();
    sEnabled->Note(*this);
    ++_leg;
    _pathChanges.Tell();
}

void NavMeshAgent::Warp(Vec3 point) {
    if (IsWithinWorld(point)) Object().SetPosition(point);
    ResetPath();
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Object().Position();
    for (auto corner = _corners.rbegin(); corner != _corners.rend(); from = *corner++) {
        distance += GroundDistance(from, *corner);
    }
    return distance;
}

std::vector<Vec3> NavMeshAgent::CalculatePath(Vec3 point) const {
    const NavMeshData* ground = NavMesh::Current();
    return ground ? ground->FindPath(Object().Position(), point, _ground, _goal) : std::vector<Vec3>();
}

void NavMeshAgent::MoveAll() {
    if (Time::Delta() > 0) sEnabled->Step();
}

void NavMeshAgent::Move() {
    if (!HasPath()) return;
    const Vec3 start = Object().Position();
    const uint32_t leg = _leg;
    Vec3 position = start;
    float stride = _speed >= 0 ? _speed * Time::Delta() : INFINITY;
    while (HasPath()) {
        const float distance = GroundDistance(position, _next);
        if (distance > stride + kArrivalTolerance) {
            position = glm::mix(position, _next, stride / distance);
            if (const std::optional<float> height =
                    NavMesh::HeightAlong(position, kGroundReach, _next, _ground, _stretch))
                position.y = *height;
            break;
        }
        stride = std::max(stride - distance, 0.0f);
        position = _next;
        _corners.pop_back();
        PathChanged();
    }
    Object().SetPosition(position);
    if (GroundDistance(start, position) > kArrivalTolerance) {
        TurnTowards(start, position, leg == _leg ? std::optional(leg) : std::nullopt);
    }
}

void NavMeshAgent::TurnTowards(Vec3 start, Vec3 end, std::optional<uint32_t> leg) {
    if (!(_angularSpeed > 0)) return;
    const Vec3 direction = end - start;
    const Quat rotation = Object().Rotation();
    // While its object keeps the rotation it set last, the heading it set stands; and a step along the same leg of
    // the path from where the last one ended goes the same way, to the rounding of the point it reached.
    const bool turnedLast = _facing && _facing->rotation == rotation;
    const bool onward = turnedLast && leg && _facing->leg == leg && _facing->end == start;
    if (onward && _facing->aimed) {
        _facing->end = end;
        return;
    }
    float heading;
    if (turnedLast) {
        heading = _facing->heading;
    } else {
        const Vec3 forward = rotation * Vec3(0, 0, 1);
        heading = glm::degrees(std::atan2(forward.x, forward.z));
    }
    const float aim = onward ? _facing->aim : glm::degrees(std::atan2(direction.x, direction.z));
    const float turn = Wrapped(aim - heading);
    const float limit = _angularSpeed * Time::Delta();
    const float next = heading + std::clamp(turn, -limit, limit);
    Object().SetRotation(YawRotation(next));
    _facing = Facing{.rotation = Object().Rotation(),
                     .heading = Wrapped(next),
                     .aim = aim,
                     .aimed = std::abs(turn) <= limit,
                     .leg = leg,
                     .end = end};
}

}  // namespace vosk
