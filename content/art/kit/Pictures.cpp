/*
 * Wraps each named picture as a sprite, has `AtlasSheet` lay them out together, and adds the
 * sheet's index and PNG to the pack.
 */
#include "content/art/kit/Pictures.h"

#include "content/theme/AtlasSheet.h"

namespace vosk::content {

void AddAtlas(Pack& pack, std::string_view atlas, const std::map<std::string, Image>& pictures) {
    // Deques keep items in place as they grow, so the pointers taken to them stay valid.
    std::deque<Drawing> drawings;
    std::deque<BakedSprite> sprites;
    std::vector<const BakedSprite*> members;
    for (const auto& [name, image] : pictures) {
        drawings.push_back({.name = name, .scale = 1});
        sprites.push_back({&drawings.back(), image});
        members.push_back(&sprites.back());
    }
    const AtlasSheet sheet = AtlasSheet::Of(members);
    pack.AddToPackage(fmt::format("atlases/{}.atlas", atlas), sheet.index);
    pack.AddToPackage(fmt::format("atlases/{}.png", atlas), sheet.image.EncodePng());
}

}  // namespace vosk::content
