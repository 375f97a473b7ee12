#pragma once

#include "engine/scene/Component.h"
#include "wire/BuffInfo.h"

namespace vosk {

class Label;
class Sprite;
struct BuffTableData;

/// Where an icon is shown: as a copy in a window, in the HUD, or in a reduced or a full party slot.
enum class BuffIconType { Buff_None, Buff_List, Buff_PartyReduce, Buff_PartyMain };

/// The icon of an active buff, with its remaining time. Its template is `BuffIconUI.xml`.
class BuffIconUI : public Component {
    VOSK_COMPONENT(BuffIconUI, Component)

public:
    static constexpr int32_t kEndless = -1;

    void OnEnable() override { ShowLifeTime(); }

    void SetBuffIcon(const BuffInfo& info, BuffIconType type);
    /// A large copy that shows no time and takes no taps.
    void SetBuffIcon(const BuffIconUI& cpy, BuffIconType type);
    /// The face that says that more buffs are hidden, or the normal one.
    void ShowExtendFace(bool extend);

    /// In real seconds, which also pass while the icon is hidden; `kEndless` for a buff without end.
    float lifeTime() const;
    bool IsEndless() const { return _buffinfo.lifeTime == kEndless; }

    BuffInfo _buffinfo;
    /// Null when the buff has no row.
    const BuffTableData* _tableData = nullptr;
    Ref<SceneObject> Obj_Skill, Obj_Extend;

private:
    void ShowLifeTime();
    Routine CheckLifeTIme();
    void OnClick_Slot();

    Ref<Sprite> Sprite_Icon, Sprite_LifeTime;
    Ref<Label> Label_LifeTime;
    BuffIconType eType = BuffIconType::Buff_None;
    double _boundTime = 0;
    RoutineHandle Co_CheckLifeTime;
};

}  // namespace vosk
