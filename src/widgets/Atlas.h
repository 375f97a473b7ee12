#pragma once

#include <map>
#include <memory>
#include <string>

#include "widgets/drawing/SpriteFrame.h"

namespace vosk {

class Atlas;
class Texture;
struct AssetFile;

using AtlasPtr = std::shared_ptr<Atlas>;

/// Named sprites on one texture. "Name.atlas" holds the texture's size in pixels, then a line for each sprite:
/// name, x, y, width and height in pixels, pixels to the unit, outset, and the borders clockwise from the top.
class Atlas {
public:
    static constexpr std::string_view kAssetExtensions = ".atlas";
    static AtlasPtr LoadAsset(AssetFile& file);

    /// The theme's own atlas.
    static constexpr std::string_view kInterface = "UI";
    /// Nothing when there is no such atlas.
    static AtlasPtr Find(std::string_view name);

    /// Throws for a damaged index.
    Atlas(std::string name, std::string_view index);

    const std::string& Name() const { return _name; }
    /// Nothing for an unknown name.
    const SpriteFrame* Frame(std::string_view sprite) const;
    /// Decoded when it is first drawn.
    const Texture* GetTexture();

private:
    std::string _name;
    std::map<std::string, SpriteFrame, std::less<>> _frames;
    std::optional<std::shared_ptr<Texture>> _texture;
};

}  // namespace vosk
