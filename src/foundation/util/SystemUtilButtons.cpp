/*
 * Shows a button's state on the sprites and labels below it, then sets the state itself. The two
 * methods differ in how they treat sprites and in which labels they spare.
 */
#include "foundation/util/SystemUtil.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

constexpr float kDimmed = 0.7f;
constexpr std::string_view kSelectionMark = "Selected";

void Tint(Widget& widget, bool enabled) {
    const float level = enabled ? 1 : kDimmed;
    // The level replaces the colour instead of scaling it, so dimming twice still gives 0.7 and
    // enabling gives full white. Alpha is read back to keep any fade.
    widget.SetColor({level, level, level, widget.GetColor().a});
}

}  // namespace

void SystemUtil::SetButtonEnable(Ref<Button> button, bool enableFlag) {
    for (Sprite* sprite : button->Object().GetAllInChildren<Sprite>())
        if (sprite->Object().Name() != kSelectionMark) Tint(*sprite, enableFlag);
    for (Label* label : button->Object().GetAllInChildren<Label>())
        if (label->Object().Name() != "Label_SlotAction") Tint(*label, enableFlag);
    button->SetEnabled(enableFlag);
}

void SystemUtil::SetButtonGrayEnable(Ref<Button> button, bool enableFlag) {
    for (Sprite* sprite : button->Object().GetAllInChildren<Sprite>())
        if (sprite->Object().Name() != kSelectionMark) sprite->GrayScale(!enableFlag);
    for (Label* label : button->Object().GetAllInChildren<Label>()) Tint(*label, enableFlag);
    button->SetEnabled(enableFlag);
}

}  // namespace vosk
