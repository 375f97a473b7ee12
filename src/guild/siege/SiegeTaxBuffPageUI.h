#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The second tab of the siege window: the tax that the lord guild sets and collects, and its buffs for holding the
/// castle.
class SiegeTaxBuffPageUI : public Component {
    VOSK_COMPONENT(SiegeTaxBuffPageUI, Component)

public:
    void Show();
    void Hide();
    /// The time left in which the lord guild may change the tax; below 0 once it is over.
    void SiegeTimeSetting(int64_t Time);
};

}  // namespace vosk
