/*
 * Parses an atlas index into named sprite frames at once, but leaves the picture until the first
 * GetTexture. IndexReader hands the constructor one word at a time, and the numbers must come in
 * the index's order, since nothing but position tells them apart. The picture is an asset of its
 * own, found under "atlases/" and the atlas's name.
 */
#include "widgets/Atlas.h"

#include <charconv>

#include "engine/assets/Bundle.h"
#include "engine/render/Texture.h"

namespace vosk {
namespace {

/// The picture of an atlas. Unlike other textures it has mipmaps, since it is mostly drawn smaller.
struct AtlasImage {
    static constexpr std::string_view kAssetExtensions = ".png";
    static std::shared_ptr<AtlasImage> LoadAsset(AssetFile& file) {
        auto texture = std::make_shared<Texture>(Image::Decode(file.bytes, file.name), Sampling{.mipmaps = true});
        return std::make_shared<AtlasImage>(AtlasImage{std::move(texture)});
    }

    TexturePtr texture;
};

class IndexReader {
public:
    explicit IndexReader(std::string_view text) : _rest(text) {}

    /// Empty at the end.
    std::string_view Word() {
        // At the end find_first_not_of gives npos, which the min turns into the remaining length,
        // so Word returns an empty view rather than throwing.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \r\n"), _rest.size()));
        const std::string_view word = _rest.substr(0, _rest.find_first_of(" \r\n"));
        _rest.remove_prefix(word.size());
        return word;
    }

    float Number(float least = 0) {
        const std::string_view word = Word();
        // A word that is no number leaves -1, which is below each minimum used here and so is
        // refused.
        float value = -1;
        std::from_chars(word.data(), word.data() + word.size(), value);
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(value >= least && value <= Image::kMaxSide)) {
            throw std::runtime_error(fmt::format("\"{}\" is not a size", word));
        }
        return value;
    }

    // Braces make the two reads run left to right; as arguments in parentheses their order would
    // be unspecified.
    Vec2 Pair(float least = 0) { return {Number(least), Number(least)}; }

private:
    std::string_view _rest;
};

}  // namespace

AtlasPtr Atlas::LoadAsset(AssetFile& file) { return std::make_shared<Atlas>(file.Stem(), file.Text()); }

AtlasPtr Atlas::Find(std::string_view name) { return Assets::Find<Atlas>(name); }

Atlas::Atlas(std::string name, std::string_view index) : _name(std::move(name)) {
    IndexReader reader(index);
    const Vec2 sheet = reader.Pair(1);
    for (std::string_view sprite; !(sprite = reader.Word()).empty();) {
        const Vec2 corner = reader.Pair(), pixels = reader.Pair(1);
        const float scale = reader.Number(0.01f), outset = reader.Number();
        const Edges border{reader.Number(), reader.Number(), reader.Number(), reader.Number()};
        // On a 1024 by 1024 sheet, a sprite at 256, 0 of 128 by 64 pixels, with scale 2 and outset
        // 3, spans 0.25, 0 to 0.375, 0.0625 and measures 58 by 26 units. Of two lines with one
        // name, the first stays.
        _frames.emplace(sprite, SpriteFrame{corner / sheet, (corner + pixels) / sheet, pixels / scale - 2 * outset,
                                            border, outset});
    }
}

const SpriteFrame* Atlas::Frame(std::string_view sprite) const {
    const auto found = _frames.find(sprite);
    return found == _frames.end() ? nullptr : &found->second;
}

const Texture* Atlas::GetTexture() {
    // An empty optional means not tried yet; a null inside it means the picture was not found, so
    // the search is not repeated for each draw.
    if (!_texture) {
        const auto image = Assets::Find<AtlasImage>("atlases/" + _name);
        _texture = image ? image->texture : nullptr;
    }
    return _texture->get();
}

}  // namespace vosk
