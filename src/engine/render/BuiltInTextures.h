#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace vosk {

/// One of the white shapes that effects are made of, or null for another name.
TexturePtr BuiltInTexture(std::string_view name);

}  // namespace vosk
