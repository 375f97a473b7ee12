#include "engine/scene/Registry.h"
#include "widgets/Canvas.h"
#include "widgets/Panel.h"
#include "widgets/VisibleWidgets.h"

namespace vosk {

VOSK_FEATURE(widgets) {
    registry.Add<Widget, Stack, Row, Column, Panel, Canvas>();
    registry.AddStep(FramePhase::kLayout, RunLayoutPass);
}

}  // namespace vosk
