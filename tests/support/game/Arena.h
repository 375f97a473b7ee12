#pragma once

#include "world/actor/Character.h"

/// A meadow of the sample game with its models and effects, and no server: actors are made and driven directly.
namespace vosk::test::arena {

/// A cell with open ground all around, in the middle of the view.
inline constexpr Vec3 kCentre{53, 0, 26};

/// Needs the interface scene.
void Open();

/// A knight who stands that many cells from the centre.
CharacterMoveInfo MoveRecord(int64_t uid, std::string name, int x, int z);

Character& AddPlayer(const CharacterMoveInfo& record, bool isOwn = false);
/// A monster or an NPC, as its row says.
Character& AddFromRow(int32_t npcID, int64_t uid, int x, int z);

}  // namespace vosk::test::arena
