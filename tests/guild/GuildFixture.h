#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/Director.h"
#include "tests/support/game/GameTest.h"
#include "wire/CPacket.h"

namespace vosk::test {

/// A new character in the sandbox with the director on it, whose game requests the test reads as the sandbox got them.
class GuildFixture : public SandboxJourney {
protected:
    void SetUp() override;

    /// Brings the character to level 20 and into the townsperson's guild with that grade, and waits for the client to
    /// know; what was heard until then is dropped.
    void Join(uint8_t grade, bool attendedYesterday = false, int64_t prevWeeklyPoint = 0);
    /// Opens the guild window from the HUD's extended menu.
    void OpenFromHud();
    /// Taps the guild window's side tab once no request waits.
    void OpenTab(int tab);

    /// The side tabs of the guild window that show, in their order.
    static std::vector<int> Strip();

    std::optional<sandbox::Director> director;
};

}  // namespace vosk::test
