#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;

/// A title beside its text: `<ItemDetailInfoSlotUI name="InfoSlot"/>`. Both may hold several lines.
class ItemDetailInfoSlotUI : public Component {
    VOSK_COMPONENT(ItemDetailInfoSlotUI, Component)

public:
    void Set(std::string_view t1, std::string_view t2);

    Ref<Label> Label_Title, Label_Info;
};

}  // namespace vosk
