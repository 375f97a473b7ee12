/*
 * Chooses the wording of a cool-down: 1500 goes to the duration parser, 500 becomes the
 * Time_Seconds text with 0.5, and -1 gives nothing.
 */
#include "combat/skills/SkillTimes.h"

#include "foundation/util/SystemUtil.h"
#include "ui/shared/Messages.h"

namespace vosk {

std::optional<std::string> DelayText(int32_t milliseconds) {
    const float seconds = static_cast<float>(milliseconds) / 1000;
    if (seconds < 0) return std::nullopt;
    if (seconds >= 1) return SystemUtil::TimeMilliSecondsStringParse(milliseconds);
    return GetText("Time_Seconds", seconds);
}

}  // namespace vosk
