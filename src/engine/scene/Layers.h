#pragma once

namespace vosk {

/// The layer of a map's structures: they may fade, and taps pass through them.
inline constexpr int kWallObjectLayer = 8;

}  // namespace vosk
