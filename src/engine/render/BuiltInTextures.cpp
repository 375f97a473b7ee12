/*
 * Paints small white textures whose shape lies in the alpha channel alone, each from a formula in
 * a table. `BuiltInTexture` finds the recipe by name, paints it on the first request and hands out
 * the same texture afterwards.
 */
#include "engine/render/BuiltInTextures.h"

#include "platform/RunState.h"

namespace vosk {
namespace {

/// 1 at 0, falling smoothly to 0 at 1.
float Falloff(float distance) {
    // The clamp keeps distances beyond 1 at 0. Squaring makes the sign irrelevant, which the ring
    // and the beam rely on; 0.5 gives 0.75 cubed, about 0.42.
    const float rest = std::max(1 - distance * distance, 0.0f);
    return rest * rest * rest;
}

struct Recipe {
    std::string_view name;
    int side;
    /// The alpha at a point between (-1, -1) and (1, 1).
    float (*alpha)(Vec2);
};

constexpr Recipe kRecipes[] = {
    {"glow", 64, [](Vec2 p) { return Falloff(glm::length(p)); }},
    {"disc", 64, [](Vec2 p) { return glm::smoothstep(0.0f, 0.12f, 0.98f - glm::length(p)); }},
    {"ring", 128,
     [](Vec2 p) {
         const float off = glm::length(p) - 0.86f;
         // A narrow bright line plus a faint glow that reaches 0.45 inwards but only 0.13
         // outwards, so that it ends at 0.99, just inside the border.
         return Falloff(off / 0.08f) + 0.35f * Falloff(off / (off < 0 ? 0.45f : 0.13f));
     }},
    {"star", 64,
     [](Vec2 p) {
         const float rays = std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y));
         return 2 * std::max(1.05f - rays, 0.0f) * Falloff(glm::length(p) * 0.8f) +
                0.5f * Falloff(glm::length(p) * 1.8f);
     }},
    {"smoke", 64,
     [](Vec2 p) {
         const float lumps = std::sin(p.x * 5 + 2 * std::sin(p.y * 4)) * std::sin(p.y * 6 + 2 * std::cos(p.x * 3));
         // `lumps` stays within -1 and 1, so the smoke ends between radius 0.83 and 1.
         return Falloff(glm::length(p) * (1.1f - 0.1f * lumps)) * (1.1f + 0.25f * lumps);
     }},
    {"beam", 32, [](Vec2 p) { return Falloff(p.y); }},
};

RunState<std::array<TexturePtr, std::size(kRecipes)>> g_textures;

TexturePtr Paint(const Recipe& recipe) {
    Image image(recipe.side, recipe.side, 1);
    for (int y = 0; y < recipe.side; ++y) {
        for (int x = 0; x < recipe.side; ++x) {
            // Maps the first pixel to -1 and the last to exactly 1: with a side of 64, x = 63
            // gives 63 * 2 / 63 - 1.
            image.SetPixel(x, y, {1, 1, 1, recipe.alpha(Vec2(x, y) * (2.0f / (recipe.side - 1)) - 1.0f)});
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

}  // namespace

TexturePtr BuiltInTexture(std::string_view name) {
    for (size_t i = 0; i < std::size(kRecipes); ++i) {
        if (kRecipes[i].name != name) continue;
        TexturePtr& texture = (*g_textures)[i];
        if (!texture) texture = Paint(kRecipes[i]);
        return texture;
    }
    return nullptr;
}

}  // namespace vosk
