#include <cstdlib>

#include "engine/text/TextLayout.h"

// The first bytes choose a box and the rest is the text. Every place in it must be answerable.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vosk;
    if (size < 3) return 0;
    const std::string source(data + 3, data + size);
    if (StripMarkup(source).size() > source.size()) std::abort();

    const TextBox box{
        .size = {data[0], data[1]}, .maxLines = data[2] & 3, .wrap = (data[2] & 4) != 0, .minScale = 0.6f};
    const TextLayout layout(ShapedText::Of(source, Typeface::kSans, data[2] & 8), box);
    const size_t length = layout.Text().styled.text.size();
    for (size_t byte = 0; byte <= length; byte += 1 + length / 16) {
        const Vec2 caret = layout.CaretAt(byte);
        layout.LinkAt(caret + 1.0f);
        if (!std::isfinite(caret.x + caret.y) || layout.ByteAt(caret) > length) std::abort();
    }
    return 0;
}
