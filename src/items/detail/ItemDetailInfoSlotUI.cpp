/*
 * Puts a title and a text into their labels; an empty title clears what the label showed before.
 */
#include "items/detail/ItemDetailInfoSlotUI.h"

#include "widgets/Label.h"

namespace vosk {

void ItemDetailInfoSlotUI::Declare(ClassInfo& type) { VOSK_FIELDS(Label_Title, Label_Info); }

void ItemDetailInfoSlotUI::Set(std::string_view t1, std::string_view t2) {
    Label_Title->SetText(t1);
    Label_Info->SetText(t2);
}

}  // namespace vosk
