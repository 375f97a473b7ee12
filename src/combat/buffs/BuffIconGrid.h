#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class BuffIconUI;
struct BuffInfo;

/// The buffs of a reduced party slot, in columns of two. Collapsed, it shows `Window_LimitedNumb` icons, the last of
/// which stands for the rest.
class BuffIconGrid : public Component {
    VOSK_COMPONENT(BuffIconGrid, Component)

public:
    void OnCreate() override;

    /// Destroys the icons; whether the grid is extended stays.
    void ClearBuffList();
    /// Adds an icon. A buff without a row is skipped.
    void SetBuff(const BuffInfo& info, const Ref<BuffIconUI>& iconTemplate);
    void Reposition();
    void FilteringByLimitedNum();
    void Extend_Icon_Ctrl(bool shown);
    /// Collapses or extends the grid, when the icon is the one that stands for the rest.
    void OnClickIcon(const BuffIconUI& icon);
    const std::vector<Ref<BuffIconUI>>& Get_buffIconOriginList() const { return _buffIconList; }

    bool IsExtend = false;

private:
    void ToggleStyleBuffSlot();
    /// Collapsed: the last icon within the limit stands for the rest. Otherwise every icon shows its normal face.
    void ShowIcons(bool limited);
    bool IsOverLimit() const { return Window_LimitedNumb > 0 && std::ssize(_buffIconList) > Window_LimitedNumb; }

    std::vector<Ref<BuffIconUI>> _buffIconList;
    Vec2 vStartPosition{0};
    /// The steps between columns and between the two rows.
    Vec2 vOffset{0};
    int Window_LimitedNumb = 0;
};

}  // namespace vosk
