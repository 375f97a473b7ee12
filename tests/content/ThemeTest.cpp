/*
 * Draws small sprites, packs them into an atlas sheet and reads them back through the atlas's text
 * index, then checks that faulty art, sheets, indexes and icon names throw instead of giving a
 * wrong picture.
 */
#include <gtest/gtest.h>

#include "content/theme/AtlasSheet.h"
#include "content/theme/IconFont.h"
#include "widgets/Atlas.h"

namespace vosk::content {
namespace {

TEST(Theme, VariantsAndAliasesReadBackFromTheirAtlas) {
    std::vector<Drawing> drawings = ReadArt(R"(<Art><Sprite name="Box_$kind" size="20 10" border="2 4" outset="3">
        <With kind="Red" color="#f00"/><With kind="Blue" color="#00f"/>
        <rect width="20" height="10" fill="$color"/></Sprite></Art>)");
    // Has to come before the addresses below are taken, since push_back may move the drawings that
    // the baked sprites point to.
    drawings.push_back({.name = "Other", .aliasOf = "Box_Blue"});
    const BakedSprite red{&drawings[0], Rasterize(drawings[0], "")}, blue{&drawings[1], Rasterize(drawings[1], "")};
    const BakedSprite alias{&drawings[2]};
    // The alias is passed ahead of the sprite it names, so its target must be found whatever the
    // order.
    const AtlasSheet sheet = AtlasSheet::Of({&alias, &red, &blue});

    const Atlas atlas("Test", sheet.index);
    for (const auto& [name, color] : {std::pair{"Box_Red", Color{1, 0, 0, 1}}, {"Other", Color{0, 0, 1, 1}}}) {
        const SpriteFrame* frame = atlas.Frame(name);
        ASSERT_TRUE(frame) << name;
        // The size is the one declared in the art; the outset of 3 does not add to it.
        EXPECT_EQ(frame->size, Vec2(20, 10));
        EXPECT_EQ(frame->border, (Edges{2, 4, 2, 4}));
        // The mean of the two corners, scaled from 0..1 to pixels, is the middle of the frame,
        // well inside the filled rectangle.
        const glm::ivec2 middle = (frame->uvMin + frame->uvMax) / 2.0f * Vec2(sheet.image.width, sheet.image.height);
        EXPECT_EQ(sheet.image.GetPixel(middle.x, middle.y), color);
    }
    // Without the blue sprite the alias has no target.
    EXPECT_THROW(AtlasSheet::Of({&alias, &red}), std::runtime_error);
    EXPECT_THROW(Atlas("Cut", sheet.index.substr(0, sheet.index.size() - 4)), std::runtime_error);
}

TEST(Theme, MistakesAreRefused) {
    // No With element gives $missing a value.
    EXPECT_THROW(ReadArt(R"(<Art><Sprite name="$missing" size="4 4"/></Art>)"), std::runtime_error);
    EXPECT_THROW(Rasterize({.name = "Sizeless"}, ""), std::runtime_error);
    const IconFont symbols("Material Design Icons"), emoji("Noto Color Emoji");
    EXPECT_THROW(symbols.Outline("no-such-icon"), std::runtime_error);
    EXPECT_THROW(emoji.Emoji("sword"), std::runtime_error);
}

}  // namespace
}  // namespace vosk::content
