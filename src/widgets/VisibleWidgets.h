#pragma once

#include <vector>

#include "widgets/Geometry.h"

namespace vosk {

class Widget;

/// Where and how one widget shows. Canvas units have their origin at the centre of the screen, y up.
struct VisibleWidget {
    Widget* widget;
    /// From the widget's own space (that of `Widget::LocalBox`) to canvas units.
    Affine toCanvas;
    /// The part of the canvas that it may draw on.
    Box clip;
    /// The product of its own alpha and those of the widgets above it.
    float alpha;
    int panelDepth;
    int depth;
};

/// Brings layout up to date and lists the active widgets of every canvas that are not clipped away, back to front.
/// Fully transparent ones are listed too, since they still take touches. The list holds until the next call.
const std::vector<VisibleWidget>& CollectVisibleWidgets();

/// Something has changed that the frame's layout step must look at.
void RequestLayoutPass();
/// The frame's layout step. It does nothing on an unchanged screen.
void RunLayoutPass();

}  // namespace vosk
