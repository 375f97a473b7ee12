/*
 * Keeps the rows' container in step with the header toggle: a tap or SetOpen changes the toggle,
 * whose handler shows or hides the container and then calls the owner.
 */
#include "ui/shared/Accordion.h"

#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"

namespace vosk {

void Accordion::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Extention, Obj_Extention, Table_List);
    VOSK_METHODS(OnChange_Extention);
}

TableLayout& Accordion::Rows() const { return *Table_List; }

bool Accordion::IsOpen() const { return Toggle_Extention->Value(); }

void Accordion::SetOpen(bool open) {
    // Also from another toggle's handler, such as a tab's that rebuilds the list.
    Toggle::ClearCurrent();
    Toggle_Extention->SetValue(open);
}

void Accordion::Close() {
    // The silent reset does not run OnChange_Extention, so the container is hidden by hand.
    Toggle_Extention->ResetSilently();
    Obj_Extention->SetActive(false);
}

void Accordion::OnChange_Extention() {
    Obj_Extention->SetActive(Toggle_Extention->Value());
    if (onChange) onChange();
}

}  // namespace vosk
