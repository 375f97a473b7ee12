#pragma once

#include <optional>
#include <string_view>

#include "engine/navigation/NavMeshData.h"
#include "engine/scene/SceneObject.h"

namespace vosk {

class GameSettingUI;
struct GlobalTableData;
template <class T>
class NamedRow;

/// What an actor reads of the rest of the game. Any of it may be missing, and the actor then does without.
namespace surroundings {

const GameSettingUI* GameSettings();

/// The number of a global parameter.
std::optional<int32_t> Parameter(std::string_view name);
/// The same for a caller that reads it often, through a row it keeps.
std::optional<int32_t> Parameter(const NamedRow<GlobalTableData>& parameter);

/// A copy of a display template in the HUD's layer of name plates; null without the HUD or the template.
SceneObject* AddToPlateLayer(const Ref<SceneObject>& displayTemplate);

/// A copy of a model or an effect from the bundles; null when there is none.
SceneObject* CopyTemplate(const std::string& path, SceneObject* parent = nullptr);

/// The middle of a cell, on the ground when there is any. The hint, kept by one asker, spares most searches.
Vec3 CellPoint(Vec3 cell);
Vec3 CellPoint(Vec3 cell, NavMeshData::GroundHint& hint);
/// The same for an asker that paces between two cells and asks about each in turn: the hint of the cell before the
/// last is kept in `former`, so that a step back asks for no search, which off the ground is a wide one. `hint` holds
/// the last cell's answer, as with one hint.
Vec3 CellPoint(Vec3 cell, NavMeshData::GroundHint& hint, NavMeshData::GroundHint& former);

/// Lets others walk on a cell again.
void FreeCell(Vec3 cell);

}  // namespace surroundings
}  // namespace vosk
