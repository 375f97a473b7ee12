/*
 * Lets an actor use the HUD, settings, global table, bundles and navigation without checking for
 * each itself. Most lookups turn a missing singleton, row or template into null or an empty
 * optional, so callers must test the result. The cell functions always give a point, since they
 * fall back to the cell's own height where no ground is found.
 */
#include "world/actor/Surroundings.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/navigation/NavMesh.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/GlobalTable.h"
#include "ui/hud/MainUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/SettingUI.h"
#include "world/manager/WorldManager.h"

namespace vosk::surroundings {

const GameSettingUI* GameSettings() {
    return SettingUI::Instance ? SettingUI::Instance->_gameSettingUI.Get() : nullptr;
}

std::optional<int32_t> Parameter(std::string_view name) {
    const GlobalTableData* row = GlobalTable::GetProperty(name);
    return row ? std::optional(row->Note) : std::nullopt;
}

std::optional<int32_t> Parameter(const NamedRow<GlobalTableData>& parameter) {
    const GlobalTableData* row = parameter.Get();
    return row ? std::optional(row->Note) : std::nullopt;
}

SceneObject* AddToPlateLayer(const Ref<SceneObject>& displayTemplate) {
    SceneObject* layer = MainUI::Instance ? MainUI::Instance->Obj_NicknameAttach.Get() : nullptr;
    return layer && displayTemplate ? &displayTemplate->Copy(layer) : nullptr;
}

SceneObject* CopyTemplate(const std::string& path, SceneObject* parent) {
    const auto found = ResourceManager::Instance->RetrieveObject<ObjectTemplate>(path);
    return found ? &found->Instantiate(parent) : nullptr;
}

Vec3 CellPoint(Vec3 cell) {
    NavMeshData::GroundHint hint;
    return CellPoint(cell, hint);
}

namespace {

constexpr float kGroundReach = 100;

/// The point that the ground of a cell is asked for.
Vec3 GroundQuestion(Vec3 cell) {
    // The cell's height is dropped, so one cell always asks the same question: (3, 2, 7) asks for
    // (3.5, 0, 7.5). The kept hints are matched on that.
    const Vec3 middle = cell + Vec3(0.5f, 0, 0.5f);
    return {middle.x, 0, middle.z};
}

}  // namespace

Vec3 CellPoint(Vec3 cell, NavMeshData::GroundHint& hint) {
    return NavMesh::SamplePosition(GroundQuestion(cell), kGroundReach, hint).value_or(cell + Vec3(0.5f, 0, 0.5f));
}

// Pacing A, B, A: asking for B moves A's hint to `former` before the search can overwrite it, and
// the second A swaps the two back.
Vec3 CellPoint(Vec3 cell, NavMeshData::GroundHint& hint, NavMeshData::GroundHint& former) {
    const Vec3 question = GroundQuestion(cell);
    const auto isFor = [&](const NavMeshData::GroundHint& kept) {
        return kept.point == question && kept.reach == kGroundReach;
    };
    // A kept hint of a mesh gone is answered by a search, as a single one is.
    if (!isFor(hint)) {
        if (isFor(former)) {
            std::swap(hint, former);
        } else {
            former = hint;
        }
    }
    return CellPoint(cell, hint);
}

void FreeCell(Vec3 cell) {
    if (WorldManager::Instance) WorldManager::Instance->_astar.SetCollision(cell, true);
}

}  // namespace vosk::surroundings
