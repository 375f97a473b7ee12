#pragma once

#include "engine/scene/Component.h"
#include "wire/DropItemInfo.h"

namespace vosk {

struct ItemTableData;

/// An item on the ground, with its name label and the glow of its grade. It leaves the world after a minute.
class DropItem : public Component {
    VOSK_COMPONENT(DropItem, Component)

public:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// Places the names of the drops in view over their drops, then lifts each name that would cover another, one
    /// lower on the screen, until it lies just above it, so that the names of drops lying close together all read.
    /// The frame's walk over the drops, once the camera has moved.
    static void LayOutNames();

    void SetDropItem(const DropItemInfo& info);
    void SetPosition(Vec3 cell);
    /// Null when the row or its template is missing, or the settings hide the effect.
    SceneObject* AddEffect(std::string_view effectID, bool attach);
    /// Fades with the distance from the own actor; it may lie outside 0 to 1.
    float GetSoundVolume() const;
    /// In real seconds.
    double Age() const { return Time::RealNow() - _createTime; }
    const SceneObject* NameLabel() const { return Obj_NameLabel.Get(); }
    /// The glow on the ground, the model's "Bottom".
    const SceneObject* GroundEffect() const { return _groundEffect.Get(); }

    DropItemInfo _info;
    const ItemTableData* _itemData = nullptr;
    Vec3 _curPos{0};

private:
    void CreateLabel();
    void ShowAndHideDropItemName();
    void ShowAndHideDropItemEffect();

    Ref<SceneObject> Obj_NameLabel;
    Ref<SceneObject> TopBone;
    Ref<SceneObject> _groundEffect;
    bool _facesAwayFromCamera = false;
    double _createTime = 0;
};

}  // namespace vosk
