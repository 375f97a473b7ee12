#pragma once

#include "ui/shell/LinkObject.h"

namespace vosk {

struct ItemTableData;

/// The atlas of an item's icon, from `LinkObject`'s; null when it does not exist.
AtlasPtr GetItemSubTypeAtlas(const ItemTableData& data);
/// The same, except that currencies come from the interface's own atlas.
AtlasPtr GetItemSubTypePopupAtlas(const ItemTableData& data);

}  // namespace vosk
