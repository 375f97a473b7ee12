#pragma once

namespace vosk {

/// Makes the connections' reports into the boxes, overlays and screens the player sees, and answers what the
/// connections ask of the interface.
void PresentConnections();

}  // namespace vosk
