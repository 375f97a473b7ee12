#pragma once

#include "items/data/ItemTable.h"
#include "platform/Log.h"

namespace vosk {

/// An owned item. Holders share it as a `std::shared_ptr`.
class ClientItemInfo {
public:
    const ItemTableData* TableData() const {
        VOSK_UNBUILT();
        return nullptr;
    }
    int64_t Count() const {
        VOSK_UNBUILT();
        return 0;
    }
    std::string GetName() const {
        VOSK_UNBUILT();
        return {};
    }
};

}  // namespace vosk
