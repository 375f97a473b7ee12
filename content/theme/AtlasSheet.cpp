/*
 * Packs the sprites of one atlas into a single image and writes a text index of where each one
 * lies. Sprites with a picture get padded cells, which are laid out in rows before the sheet is
 * allocated, since the layout decides its size. Pasting then fills each cell, padding included.
 * Aliases take no space: they copy the index entry of the sprite they name.
 */
#include "content/theme/AtlasSheet.h"

#include <bit>

namespace vosk::content {
namespace {

/// Each sprite's edge is repeated this far, and cells are aligned to twice that, so that smaller mipmaps do not mix
/// neighbours.
constexpr int kPadding = 4;

// The size includes the padding, and the corner is that of the padded cell, not of the picture in
// it.
struct Cell {
    const BakedSprite* sprite;
    glm::ivec2 size{};
    glm::ivec2 corner{};
};

// Adds the padding on both sides and rounds up to a multiple of 8: 20 pixels need 28 and get 32,
// while 24 need exactly 32.
int CellSide(int pixels) { return (pixels + 4 * kPadding - 1) / (2 * kPadding) * (2 * kPadding); }

/// Shelves, tallest cells first. Returns the size of the sheet.
glm::ivec2 Arrange(std::vector<Cell>& cells) {
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.size.y > b.size.y; });
    double area = 0;
    int width = 0;
    for (const Cell& cell : cells) {
        area += cell.size.x * cell.size.y;
        width = std::max(width, cell.size.x);
    }
    // Aims at a roughly square sheet whose width is a power of two: an area of 1,000,000 gives
    // about 700, hence 1024. A wider cell widens the sheet, so any cell fits on a fresh shelf.
    width = std::max(width, static_cast<int>(std::bit_ceil(SaturatingCast<unsigned>(std::sqrt(area) * 0.7))));

    glm::ivec2 pen(0);
    int height = 0;
    for (Cell& cell : cells) {
        // A new shelf starts below everything placed so far. Its first cell is its tallest because
        // of the sorting.
        if (pen.x + cell.size.x > width) pen = {0, height};
        cell.corner = pen;
        pen.x += cell.size.x;
        height = std::max(height, pen.y + cell.size.y);
    }
    return {width, height};
}

/// Filtering reads the colour of transparent pixels too, so they take that of the sprite's faintest parts.
std::array<uint8_t, 4> FringeOf(const Image& image) {
    glm::dvec4 sum(0);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const uint8_t* pixel = &image.pixels[i];
        // Dividing by alpha makes a pixel of alpha 1 weigh 255 times as much as an opaque one. The
        // fourth component sums the weights for the mean below, and stays 0 for a wholly
        // transparent image.
        if (pixel[3] > 0) sum += glm::dvec4(pixel[0], pixel[1], pixel[2], 1) / static_cast<double>(pixel[3]);
    }
    const glm::u8vec4 mean(sum.w > 0 ? sum / sum.w : sum);
    return {mean.r, mean.g, mean.b, 0};
}

void Paste(const Cell& cell, Image& sheet) {
    const Image& image = cell.sprite->image;
    const auto fringe = FringeOf(image);
    for (int y = 0; y < cell.size.y; ++y) {
        for (int x = 0; x < cell.size.x; ++x) {
            // Clamping repeats the border pixels over the padding, and over the extra space that
            // rounding adds at the right and bottom.
            const uint8_t* pixel =
                image.At(std::clamp(x - kPadding, 0, image.width - 1), std::clamp(y - kPadding, 0, image.height - 1));
            std::copy_n(pixel[3] ? pixel : fringe.data(), 4, sheet.At(cell.corner.x + x, cell.corner.y + y));
        }
    }
}

std::string Describe(const Cell& cell) {
    const auto& [drawing, image] = *cell.sprite;
    const Edges& border = drawing->border;
    // The position skips the padding, so the index points at the picture itself.
    return fmt::format("{} {} {} {} {} {} {} {} {} {}", cell.corner.x + kPadding, cell.corner.y + kPadding, image.width,
                       image.height, drawing->scale, drawing->outset, border.top, border.right, border.bottom,
                       border.left);
}

}  // namespace

AtlasSheet AtlasSheet::Of(const std::vector<const BakedSprite*>& sprites) {
    std::set<std::string_view> names;
    std::vector<Cell> cells;
    std::vector<const Drawing*> aliases;
    for (const BakedSprite* sprite : sprites) {
        if (!names.insert(sprite->drawing->name).second) continue;
        if (sprite->drawing->aliasOf.empty()) {
            cells.push_back({sprite, {CellSide(sprite->image.width), CellSide(sprite->image.height)}});
        } else {
            aliases.push_back(sprite->drawing);
        }
    }

    const glm::ivec2 size = Arrange(cells);
    AtlasSheet sheet{Image(size.x, size.y), fmt::format("{} {}\n", size.x, size.y)};
    std::map<std::string, std::string> entries;
    for (const Cell& cell : cells) {
        Paste(cell, sheet.image);
        entries[cell.sprite->drawing->name] = Describe(cell);
    }
    // Runs after all cells have their entries, so an alias may be listed before its sprite. An
    // alias of another alias works if that one comes earlier in the list.
    for (const Drawing* alias : aliases) {
        const auto original = entries.find(alias->aliasOf);
        if (original == entries.end()) {
            throw std::runtime_error(fmt::format("Sprite {}: its atlas has no {}", alias->name, alias->aliasOf));
        }
        entries[alias->name] = original->second;
    }
    for (const auto& [name, entry] : entries) sheet.index += fmt::format("{} {}\n", name, entry);
    return sheet;
}

}  // namespace vosk::content
