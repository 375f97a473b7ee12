/*
 * Decodes an asset's bytes into a shared texture with default sampling.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Asset.h"

namespace vosk {

TexturePtr Texture::LoadAsset(AssetFile& file) {
    return std::make_shared<Texture>(Image::Decode(file.bytes, file.name));
}

}  // namespace vosk
