/*
 * Shares fixed numbers for scaling, timing, windows, screen size and sight; being `inline
 * constexpr`, they can be included in many source files without clashing.
 */
#pragma once

namespace vosk::GlobalConst {

inline constexpr float kPercentBase = 100.0f;
inline constexpr float kTableFloatBase = 100.0f;
inline constexpr float kGlobalCoolTime = 3.0f;
inline constexpr int kWindowPanelDepth = 1000;
inline constexpr float kWindowPanelPositionZ = -1000.0f;
inline constexpr int kDefaultScreenWidth = 1280;
inline constexpr int kDefaultScreenHeight = 720;
inline constexpr float kPlayerMaxSightDistance = 100.0f;

}  // namespace vosk::GlobalConst
