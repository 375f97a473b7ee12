#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Atlas;
struct ItemTableData;

using AtlasPtr = std::shared_ptr<Atlas>;

/// The sprite atlases and display templates that features share. An atlas that does not exist is null.
class LinkObject : public Component {
    VOSK_COMPONENT(LinkObject, Component)

public:
    static inline Ref<LinkObject> Instance;

    void OnCreate() override;

    AtlasPtr GetItemSubTypeAtlas(const ItemTableData& data) const;
    /// The same, except that currencies come from the interface's own atlas.
    AtlasPtr GetItemSubTypePopupAtlas(const ItemTableData& data) const;
    /// Counted from 1, and clamped to those that exist.
    AtlasPtr GetIllustrationAtlas(int num) const;

    AtlasPtr UIVosk_Atlas, MagicDoll_Atlas, TransformCard_Atlas, SkillIcon_Atlas;
    std::vector<AtlasPtr> ItemIcon_Atlas, Shop_Atlas, ScenarioIllust_Atlas, ScenarioBg_Atlas, Illustration_Atlas,
        EventBg_Atlas;

    Ref<SceneObject> Res_NicknameUI, Res_ChatBubbleUI, Res_DropItemNameUI;
    Ref<SceneObject> Res_CharacterUIFx_Miss, Res_CharacterUIFx_Critical, Res_MailBoxUI;
};

}  // namespace vosk
