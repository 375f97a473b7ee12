#pragma once

#include "content/packer/Generator.h"

namespace vosk::content {

/// Actors, dolls and drops with their templates, and the atlas of portraits.
void PackModels(Pack& pack);
void PackEffects(Pack& pack);
/// Scenes, grids, the atlas of minimaps and the list of places for a server.
void PackMaps(Pack& pack);
void PackSounds(Pack& pack);

}  // namespace vosk::content
