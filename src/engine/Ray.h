/*
 * A start and a direction, which nothing here normalises.
 */
#pragma once

#include "engine/Math.h"

namespace vosk {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

}  // namespace vosk
