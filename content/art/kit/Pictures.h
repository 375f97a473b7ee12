#pragma once

#include "content/packer/Generator.h"
#include "engine/render/Image.h"

namespace vosk::content {

/// Packs the pictures as the sprites of a new atlas.
void AddAtlas(Pack& pack, std::string_view atlas, const std::map<std::string, Image>& pictures);

}  // namespace vosk::content
