#pragma once

#include "widgets/Widget.h"

namespace vosk {

/// An unseen widget that takes all the room it is offered; its children lie over each other.
class Stack : public Widget {
    VOSK_COMPONENT(Stack, Widget)

public:
    explicit Stack(Flow flow = Flow::kStack) { SetDefaults(Stretch::kBoth, flow); }
};

class Row : public Stack {
    VOSK_COMPONENT(Row, Stack)

public:
    Row() : Stack(Flow::kRow) {}
};

class Column : public Stack {
    VOSK_COMPONENT(Column, Stack)

public:
    Column() : Stack(Flow::kColumn) {}
};

}  // namespace vosk
