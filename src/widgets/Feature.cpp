/*
 * Registers the widget component types and hooks the module into the frame: touches are routed in
 * the input phase and widgets are laid out in the layout phase. The set-up step passes
 * NoteObjectChange to the scene as its listener, so changes to objects reach the widget code
 * without each caller reporting them.
 */
#include "engine/scene/Registry.h"
#include "widgets/Button.h"
#include "widgets/CachedLayer.h"
#include "widgets/Canvas.h"
#include "widgets/HitBox.h"
#include "widgets/InputField.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/Skin.h"
#include "widgets/Slider.h"
#include "widgets/TableLayout.h"
#include "widgets/TextList.h"
#include "widgets/Toggle.h"
#include "widgets/Tween.h"
#include "widgets/UIParticleWidget.h"
#include "widgets/VisibleWidgets.h"

namespace vosk {

VOSK_FEATURE(widgets) {
    registry.Add<Widget, Stack, Row, Column, Panel, Canvas, TableLayout, ScrollView, DragScrollView, CachedLayer>();
    registry.Add<HitBox, Button, ButtonMessage, Toggle, ToggleGroup, Skin, InputField, TextList>();
    registry
        .Add<UIParticleWidget, ProgressBar, Slider, ScrollBar, TweenPosition, TweenScale, TweenRotation, TweenAlpha>();
    registry.AddStep(FramePhase::kInput, Pointer::Route, 100);
    registry.AddStep(FramePhase::kLayout, RunLayoutPass);
    registry.AddSetUp([] { SceneObject::ListenForChanges(NoteObjectChange); });
}

}  // namespace vosk
