#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace vosk {

/// Where in the frame a step runs. The components' own callbacks lie between them:
/// input, (starts, fixed steps, updates, routines), animation, (late updates), layout, drawing, (end-of-frame
/// routines).
enum class FramePhase { kInput, kAnimation, kLayout, kDrawing };

/// The classes that layouts may name, and the steps that the frame loop runs.
class Registry {
public:
    struct Step {
        FramePhase phase;
        int order;
        void (*run)();
    };

    template <class... Classes>
    void Add() {
        (Add(ClassOf<Classes>()), ...);
    }
    void Add(const ClassInfo& type);
    /// Within a phase, lower orders run first.
    void AddStep(FramePhase phase, void (*run)(), int order = 0);
    /// Runs when an engine starts with this registry, before any scene loads.
    void AddSetUp(void (*run)()) { _setUps.push_back(run); }

    /// What the features declare to a lower layer that must not name them, one object of each type, made on first
    /// use: `registry.Declared<TableDeclarations>()`.
    template <class Declarations>
    Declarations& Declared() {
        std::shared_ptr<void>& slot = _declared[&KeyOf<Declarations>];
        if (!slot) slot = std::make_shared<Declarations>();
        return *static_cast<Declarations*>(slot.get());
    }

    const ClassInfo* FindClass(std::string_view name) const;
    const std::vector<Step>& Steps() const { return _steps; }
    const std::vector<void (*)()>& SetUps() const { return _setUps; }

private:
    template <class Declarations>
    static constexpr char KeyOf = 0;

    std::unordered_map<std::string_view, const ClassInfo*> _classes;
    std::unordered_map<const void*, std::shared_ptr<void>> _declared;
    std::vector<Step> _steps;
    std::vector<void (*)()> _setUps;
};

// The build generates one of these per layer, from the layer's Feature.cpp files.
void RegisterEngineFeatures(Registry& registry);
void RegisterWidgetFeatures(Registry& registry);
void RegisterGameFeatures(Registry& registry);

}  // namespace vosk

/// Opens a folder's registration function, named after its path below src/: `VOSK_FEATURE(items_inventory) { ... }`.
#define VOSK_FEATURE(folder) void RegisterFeature_##folder(::vosk::Registry& registry)
