/*
 * Registers the label, sprite and picture components, and at set-up makes DrawWidgets the overlay
 * of the graphics.
 */
#include "engine/render/Graphics.h"
#include "engine/scene/Registry.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/drawing/WidgetDrawing.h"

namespace vosk {

VOSK_FEATURE(widgets_drawing) {
    registry.Add<Label, Sprite, Picture>();
    registry.AddSetUp([] { Graphics::SetOverlay(DrawWidgets); });
}

}  // namespace vosk
