/*
 * Makes single-coloured textures whose pixels can be changed later, and puts one on a renderer's
 * material when a canvas is created.
 */
#include "engine/render/WritableTexture.h"

#include "engine/render/Renderer.h"

namespace vosk {
namespace {

Image Filled(int width, int height, Color fill) {
    // Checked before the image is made, so a zero or negative side is refused here.
    if (width < 1 || height < 1) throw std::invalid_argument("a texture needs at least one pixel");
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.SetPixel(x, y, fill);
    return image;
}

}  // namespace

WritableTexture::WritableTexture(int width, int height, Color fill)
    : Texture(Filled(width, height, fill), {.repeat = false, .mipmaps = false, .smooth = false}) {}

void TextureCanvas::Declare(ClassInfo& type) { VOSK_FIELDS(width, height, fill); }

void TextureCanvas::OnCreate() {
    Renderer* renderer = Object().Get<Renderer>();
    // The renderer has to be on the object before the canvas is created.
    if (!renderer) throw std::logic_error("a texture canvas needs a renderer on its object");
    renderer->GetMaterial().SetTexture("_MainTex", std::make_shared<WritableTexture>(width, height, fill));
}

}  // namespace vosk
