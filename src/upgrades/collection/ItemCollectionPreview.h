#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemCollectionPreview : public WindowUI {
    VOSK_COMPONENT(ItemCollectionPreview, WindowUI)

public:
    static inline Ref<ItemCollectionPreview> Instance;
    using WindowUI::Show;
    void Show(const std::vector<int32_t>& tableIDs) { VOSK_UNBUILT(); }
};

inline void ItemCollectionPreview::Declare(ClassInfo&) {}

}  // namespace vosk
