#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vosk {

class TableLayout;
class Toggle;
class Widget;

/// A row of a list whose header opens the rows under it, as the scenario's chapters and the dungeon window's groups
/// do: `<Accordion name="_accordion">header</Accordion>`, with the rows in its `Table_List`.
class Accordion : public Component {
    VOSK_COMPONENT(Accordion, Component)

public:
    bool IsOpen() const;
    /// Switches the header on or off, which tells the owner when it changes.
    void SetOpen(bool open);
    /// Closes it without telling, so that the next opening tells again.
    void Close();
    TableLayout& Rows() const;

    /// What the owner does on each change, such as laying its list out again.
    std::function<void()> onChange;

private:
    void OnChange_Extention();

    Ref<Toggle> Toggle_Extention;
    Ref<Widget> Obj_Extention;
    Ref<TableLayout> Table_List;
};

}  // namespace vosk
