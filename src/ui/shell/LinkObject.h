#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Atlas;

using AtlasPtr = std::shared_ptr<Atlas>;

/// The sprite atlases and display templates that features share. An atlas that does not exist is null. An item's
/// atlas is chosen by the items feature (`GetItemSubTypeAtlas`).
class LinkObject : public Component {
    VOSK_COMPONENT(LinkObject, Component)

public:
    static inline Ref<LinkObject> Instance;

    void OnCreate() override;

    /// Counted from 1, and clamped to those that exist.
    AtlasPtr GetIllustrationAtlas(int num) const;

    AtlasPtr UIVosk_Atlas, MagicDoll_Atlas, TransformCard_Atlas, SkillIcon_Atlas;
    std::vector<AtlasPtr> ItemIcon_Atlas, Shop_Atlas, ScenarioIllust_Atlas, ScenarioBg_Atlas, Illustration_Atlas,
        EventBg_Atlas;

    Ref<SceneObject> Res_NicknameUI, Res_ChatBubbleUI, Res_DropItemNameUI;
    Ref<SceneObject> Res_CharacterUIFx_Miss, Res_CharacterUIFx_Critical, Res_MailBoxUI;
};

}  // namespace vosk
