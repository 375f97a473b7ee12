#pragma once

#include "engine/scene/Component.h"
#include "wire/GuildLightSearchInfo.h"

namespace vosk {

class Label;
class Toggle;

/// One allied guild that alliance lines can go to, with its tick.
class ChatAllianceSlotUI : public Component {
    VOSK_COMPONENT(ChatAllianceSlotUI, Component)

public:
    /// `idx` is the number shown, from 1.
    void SetSlotInfo(const GuildLightSearchInfo& info, int idx, bool ticked);
    /// The one slot of a player without allies.
    void SetNullAllianceSlot();

    GuildLightSearchInfo _info;
    bool _isSelected = false;
    int64_t _guildUID = -1;
    int _slotIdx = 0;

private:
    void OnChangeToggle();

    Ref<Toggle> Toggle_Select;
    std::vector<Ref<Label>> Label_GuildName;
};

}  // namespace vosk
