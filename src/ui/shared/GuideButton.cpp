/*
 * Loads a tooltip on one tap and destroys it on the next, while the static _showing lets a newly
 * tapped button close the previous one's.
 */
#include "ui/shared/GuideButton.h"

#include "engine/scene/Layouts.h"
#include "ui/shared/Messages.h"
#include "ui/shell/ToolTip.h"

namespace vosk {

void GuideButton::Declare(ClassInfo& type) {
    type.Field("info", &Self::_infoKey);
    VOSK_METHODS(OnClick_Guide);
}

void GuideButton::OnClick_Guide() {
    if (_toolTip) return CloseToolTip();
    if (_showing) _showing->CloseToolTip();
    _showing = this;
    _toolTip = Layouts::Load("ToolTip.xml", &Object()).Get<ToolTip>();
    _toolTip->Show(&Object(), GetText(_infoKey), {24, 16}, RepositionPvt_LeftCenter);
}

void GuideButton::CloseToolTip() {
    // _toolTip is not reset, as OnClick_Guide relies on it testing false once destroyed.
    if (_toolTip) _toolTip->Object().DestroyNow();
}

}  // namespace vosk
