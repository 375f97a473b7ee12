#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/scene/RunningSet.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

constexpr float kArrivalTolerance = 1e-3f;
/// How far the ground may lie above or below the straight line between two corners.
constexpr float kGroundReach = 4;

RunState<RunningSet<NavMeshAgent>> agents;

float GroundDistance(Vec3 from, Vec3 to) { return glm::length(Vec2(to.x - from.x, to.z - from.z)); }

}  // namespace

void NavMeshAgent::Declare(ClassInfo& type) {
    type.Field("speed", &Self::_speed);
    type.Field("angularSpeed", &Self::_angularSpeed);
    type.Field("radius", &Self::_radius);
    type.Field("height", &Self::_height);
}

void NavMeshAgent::OnEnable() { agents->Add(*this); }

void NavMeshAgent::OnDisable() {
    agents->Remove(*this);
    ResetPath();
}

void NavMeshAgent::SetDestination(Vec3 point) {
    if (!IsWithinWorld(point)) return;
    const std::vector<Vec3> path = CalculatePath(point);
    _corners.assign(path.rbegin(), path.rend());
    if (_corners.size() > 1) _corners.pop_back();
    if (_corners.empty()) _corners.push_back(point);
    _destination = _corners.front();
    _pathChanges.Tell();
}

void NavMeshAgent::ResetPath() {
    if (_corners.empty()) return;
    _corners.clear();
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
    if (Time::Delta() > 0) agents->Run(&NavMeshAgent::Move);
}

void NavMeshAgent::Move() {
    if (!HasPath()) return;
    const Vec3 start = Object().Position();
    Vec3 position = start;
    float stride = _speed >= 0 ? _speed * Time::Delta() : INFINITY;
    while (HasPath()) {
        const float distance = GroundDistance(position, _corners.back());
        if (distance > stride + kArrivalTolerance) {
            position = glm::mix(position, _corners.back(), stride / distance);
            if (const std::optional<Vec3> ground = NavMesh::SamplePosition(position, kGroundReach, _ground))
                position.y = ground->y;
            break;
        }
        stride = std::max(stride - distance, 0.0f);
        position = _corners.back();
        _corners.pop_back();
        _pathChanges.Tell();
    }
    Object().SetPosition(position);
    if (GroundDistance(start, position) > kArrivalTolerance) TurnTowards(position - start);
}

void NavMeshAgent::TurnTowards(Vec3 direction) {
    if (!(_angularSpeed > 0)) return;
    const Vec3 forward = Object().Forward();
    const float heading = glm::degrees(std::atan2(forward.x, forward.z));
    const float turn = std::remainder(glm::degrees(std::atan2(direction.x, direction.z)) - heading, 360.0f);
    const float limit = _angularSpeed * Time::Delta();
    Object().SetEuler({0, heading + std::clamp(turn, -limit, limit), 0});
}

}  // namespace vosk
