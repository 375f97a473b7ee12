#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace vosk {

struct AssetFile;

struct Sampling {
    bool repeat = false;
    bool mipmaps = false;
    bool smooth = true;
};

/// An image that can be drawn. It holds no graphics resource itself: the device uploads it when it is first drawn,
/// so it costs nothing with drawing off and may outlive a run of the client. Always owned by a `TexturePtr`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Image image, Sampling sampling = {}) : _image(std::move(image)), _sampling(sampling) {}
    virtual ~Texture() = default;

    static constexpr std::string_view kAssetExtensions = ".png .jpg";
    /// Textures from bundles are smooth, with no mipmaps, and repeat only where a material scales or shifts them.
    static std::shared_ptr<Texture> LoadAsset(AssetFile& file);

    int Width() const { return _image.width; }
    int Height() const { return _image.height; }
    const Image& Pixels() const { return _image; }
    Sampling GetSampling() const { return _sampling; }

    /// The pixels, to be changed or replaced; they are uploaded again before the next use.
    Image& Edit() {
        ++_revision;
        return _image;
    }
    uint64_t Revision() const { return _revision; }

protected:
    /// The pixels, changed without being uploaded again until `Edit` is called.
    Image& Unapplied() { return _image; }

private:
    Image _image;
    Sampling _sampling;
    uint64_t _revision = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace vosk
