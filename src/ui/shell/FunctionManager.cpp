/*
 * Sizes and places text bubbles, and compares a moment with the current time.
 */
#include "ui/shell/FunctionManager.h"

#include "platform/Clock.h"
#include "widgets/Label.h"

namespace vosk {

void FunctionManager::ResizeSpriteByLabel(Widget& sprite, Label& label, Vec2 AddSize) {
    sprite.SetSize(glm::trunc(label.PrintedSize() + AddSize));
}

Vec2 FunctionManager::RepositionSpriteAndLabel(Label& label, RepositionPvtType eType, Vec2 CustomPos) {
    // RepositionPvt_LeftCenter moves the point right by half the text's width; the other values
    // return CustomPos unchanged.
    return CustomPos + Vec2(eType == RepositionPvt_LeftCenter ? label.PrintedSize().x / 2 : 0, 0);
}

bool FunctionManager::DateTimeNowDiff(int64_t value, float Standardtime, bool IsAbs) {
    // Subtracted as doubles, because a float near 1.7 billion seconds moves in steps of 128.
    const auto ahead = static_cast<float>(static_cast<double>(value) - static_cast<double>(Clock::UnixSeconds()));
    return (IsAbs ? std::abs(ahead) : ahead) > Standardtime;
}

}  // namespace vosk
