#pragma once

namespace vosk {

/// The layer of a map's structures: they may fade, and taps pass through them.
inline constexpr int kWallObjectLayer = 8;
/// Players and NPCs, and monsters: all that sleep mode still draws.
inline constexpr int kCharacterLayer = 9;
inline constexpr int kMonsterLayer = 10;

}  // namespace vosk
