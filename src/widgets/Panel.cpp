/*
 * Setting depth by attribute uses `SetDepth`, which notes the change.
 */
#include "widgets/Panel.h"

namespace vosk {

void Panel::Declare(ClassInfo& type) {
    type.Attribute("depth", &Panel::SetDepth);
    type.State(&Panel::_panelDepth);
}

}  // namespace vosk
