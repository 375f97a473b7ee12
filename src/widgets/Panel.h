#pragma once

#include "widgets/Containers.h"

namespace vosk {

/// A layer of the interface. Its depth orders everything below it, for drawing and for touches, against all other
/// panels of all canvases. A panel without a depth stays in the layer of the one above it.
class Panel : public Stack {
    VOSK_COMPONENT(Panel, Stack)

public:
    int Depth() const { return _panelDepth.value_or(0); }
    void SetDepth(int depth) {
        if (std::exchange(_panelDepth, depth) != depth) NoteWidgetChange(*this);
    }
    std::optional<int> PanelDepth() const override { return _panelDepth; }

private:
    std::optional<int> _panelDepth;
};

}  // namespace vosk
