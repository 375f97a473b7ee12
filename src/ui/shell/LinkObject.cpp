/*
 * Looks up the shared atlases once, in OnCreate, and keeps them for other features to read.
 * Numbered families become lists through NumberedAtlases, and GetIllustrationAtlas picks from one
 * list by a number counted from 1.
 */
#include "ui/shell/LinkObject.h"

#include <algorithm>

#include "widgets/Atlas.h"

namespace vosk {
namespace {

/// "Item", then "Item2", "Item3" and so on, as far as they exist.
std::vector<AtlasPtr> NumberedAtlases(const std::string& name) {
    std::vector<AtlasPtr> atlases;
    // With one atlas found the next name asked for ends in 2. The first name missing ends the
    // search, so a gap hides the atlases after it.
    for (AtlasPtr next = Atlas::Find(name); next; next = Atlas::Find(name + std::to_string(atlases.size() + 1))) {
        atlases.push_back(next);
    }
    return atlases;
}

}  // namespace

void LinkObject::Declare(ClassInfo& type) {
    VOSK_OPTIONAL_FIELDS(Res_NicknameUI, Res_ChatBubbleUI, Res_DropItemNameUI, Res_CharacterUIFx_Miss,
                         Res_CharacterUIFx_Critical, Res_MailBoxUI);
}

void LinkObject::OnCreate() {
    UIVosk_Atlas = Atlas::Find(Atlas::kInterface);
    MagicDoll_Atlas = Atlas::Find("Doll");
    TransformCard_Atlas = Atlas::Find("Card");
    SkillIcon_Atlas = Atlas::Find("Skill");
    ItemIcon_Atlas = NumberedAtlases("Item");
    Shop_Atlas = NumberedAtlases("Shop");
    ScenarioIllust_Atlas = NumberedAtlases("Portrait");
    ScenarioBg_Atlas = NumberedAtlases("Backdrop");
    // Both places are kept even if a lookup gives null, so number 2 stays "Portrait".
    Illustration_Atlas = {Atlas::Find("Actors"), Atlas::Find("Portrait")};
    EventBg_Atlas = NumberedAtlases("Backdrop");
}

AtlasPtr LinkObject::GetIllustrationAtlas(int num) const {
    // Empty until OnCreate has run; the clamp below needs at least one entry.
    if (Illustration_Atlas.empty()) return nullptr;
    // With two entries, 0 gives index 0 and 7 gives index 1.
    return Illustration_Atlas[std::clamp<int64_t>(num, 1, std::ssize(Illustration_Atlas)) - 1];
}

}  // namespace vosk
