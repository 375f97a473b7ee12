#pragma once

/// The kinds of minimap dot. A higher one is drawn above a lower one.
namespace vosk::MinimapDepth {

inline constexpr int Portal = 5;
inline constexpr int PC = 6;
inline constexpr int BossMonster = 7;
inline constexpr int Alliance_Guild = 8;
inline constexpr int My_Guild = 9;
inline constexpr int Enemy_Guild = 10;
inline constexpr int Party = 11;
inline constexpr int NPC = 12;
inline constexpr int Player = 13;

}  // namespace vosk::MinimapDepth
