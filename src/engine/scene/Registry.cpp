/*
 * Looks classes up by name and keeps frame steps sorted by order across phases.
 */
#include "engine/scene/Registry.h"

#include <algorithm>

namespace vosk {

void Registry::Add(const ClassInfo& type) { _classes.emplace(type.Name(), &type); }

void Registry::AddStep(FramePhase phase, void (*run)(), int order) {
    // The insertion goes before the first greater order, so steps of equal order run as added.
    const auto later = std::find_if(_steps.begin(), _steps.end(), [&](const Step& step) { return step.order > order; });
    _steps.insert(later, {phase, order, run});
}

const ClassInfo* Registry::FindClass(std::string_view name) const {
    const auto found = _classes.find(name);
    return found == _classes.end() ? nullptr : found->second;
}

}  // namespace vosk
