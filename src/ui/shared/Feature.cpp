/*
 * Adds the shared scene components to the registry; plain helper classes such as BookPages are not
 * listed.
 */
#include "engine/scene/Registry.h"
#include "ui/shared/Accordion.h"
#include "ui/shared/CostView.h"
#include "ui/shared/DragScrollSlotPanel.h"
#include "ui/shared/GuideButton.h"

namespace vosk {

VOSK_FEATURE(ui_shared) { registry.Add<Accordion, CostView, DragScrollSlotPanel, GuideButton>(); }

}  // namespace vosk
