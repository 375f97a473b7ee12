#pragma once

#include "engine/scene/Component.h"
#include "wire/BuffInfo.h"

namespace vosk {

class BuffIconGrid;
class Button;
class Label;
class Sprite;
struct BuffTableData;

/// Where an icon is shown: as a copy in a window, in the HUD, or in a reduced or a full party slot.
enum class BuffIconType { Buff_None, Buff_List, Buff_PartyReduce, Buff_PartyMain, Buff_End };

/// The icon of an active buff, with its remaining time. Its template is `BuffIconUI.xml`.
class BuffIconUI : public Component {
    VOSK_COMPONENT(BuffIconUI, Component)

public:
    static constexpr int32_t kEndless = -1;
    /// The seconds are shown from this many down.
    static constexpr float kShowLifeTimeSecond = 10;
    /// The size of a copy in a window.
    static constexpr float kCopySize = 76;

    void OnEnable() override;

    void SetBuffIcon(const BuffInfo& info, BuffIconType type);
    /// A large copy that shows no time and takes no taps.
    void SetBuffIcon(const BuffIconUI& cpy, BuffIconType type);
    /// The face that says that more buffs are hidden, or the normal one.
    void ShowExtendFace(bool extend);
    bool IsExtendFace() const { return Obj_Extend->IsActive(); }

    /// In real seconds, which also pass while the icon is hidden; `kEndless` for a buff without end, and at least 0
    /// for any other.
    float lifeTime() const;
    bool IsEndless() const { return _lifeTime == kEndless; }
    /// Takes over the remaining time of another icon of the same buff.
    void SetLifeTime(float seconds);
    BuffIconType Type() const { return eType; }

    BuffInfo _buffinfo;
    /// Null when the buff has no row.
    const BuffTableData* _tableData = nullptr;
    Ref<SceneObject> Obj_Skill, Obj_Extend;

private:
    void StartCountdown();
    void ShowLifeTime();
    Routine CheckLifeTIme();
    void OnClick_Slot();

    Ref<Sprite> Sprite_Icon, Sprite_LifeTime;
    Ref<Label> Label_LifeTime;
    Ref<Button> Btn_Icon;
    BuffIconType eType = BuffIconType::Buff_None;
    /// The remaining time at `_lastUpdateTime`, which is a `Time::RealNow`.
    float _lifeTime = 0;
    double _lastUpdateTime = 0;
    RoutineHandle Co_CheckLifeTime;
};

}  // namespace vosk
