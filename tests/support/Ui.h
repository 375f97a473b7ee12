#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "platform/KeyCode.h"

namespace vosk::test {

/// Plays the interface through real input and hit-testing. Whatever a player could not do throws, and says why.
class Ui {
public:
    /// An object, or the name of an active one. In "a/b", b lies anywhere below a; "b#2" is the third b.
    class Target {
    public:
        Target(const char* path) : _path(path) {}
        Target(std::string path) : _path(std::move(path)) {}
        Target(SceneObject& object) : _object(&object) {}
        Target(const Component& component);

        /// Throws when it is not active.
        SceneObject& Resolve() const;

    private:
        std::string _path;
        SceneObject* _object = nullptr;
    };

    explicit Ui(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    /// Null when no such object is active.
    static SceneObject* Find(std::string_view path);
    static bool IsShown(std::string_view path) { return Find(path) != nullptr; }
    /// The text of an input field, or of the active labels on and below the object, a line each, without markup.
    static std::string Text(const Target& target);
    /// The active objects below the target, or of all scenes, with their texts and boxes.
    static std::string Tree(const Target& target);
    static std::string Tree();

    /// Runs frames until the object is active.
    SceneObject& Wait(std::string_view path, double seconds = 30);

    /// These scroll the target into view first. A label or icon stands for the control that holds it.
    void Tap(const Target& target) { Hold(target, 0); }
    void Hold(const Target& target, double seconds);
    /// Taps the first reachable control that shows exactly this text.
    void TapText(std::string_view text);
    /// Drags from the target by that many canvas units, y up, and rests before letting go.
    void Drag(const Target& target, Vec2 by);
    /// Replaces the text of an input field by typing; `Key(KeyCode::Return)` then submits it.
    void Type(const Target& target, std::string text);
    void Key(KeyCode key);

    /// Points are pixels from the lower left.
    void TapAt(Vec2 point, double seconds = 0);
    void DragBetween(Vec2 from, Vec2 to);
    /// A point at which a touch reaches the target, after scrolling to it.
    static Vec2 PointOf(const Target& target);

    /// What is wrong with a shown window at 4:3, 16:9 and 21:9, a line each: widgets off the screen or spilling out of
    /// their row or column, text that overflows, unknown sprites, controls that no tap reaches or that something from
    /// elsewhere is drawn over, and with `runFrame` widgets of the window drawn over a name plate. Empty when sound.
    /// `runFrame` runs a frame at each shape first, so that what follows the camera, such as name plates, has moved.
    static std::string LayoutFaults(const Target& window, const std::function<void()>& runFrame = {});
    /// Whether the drawn boxes of two shown widgets meet, as laid out now.
    static bool Overlap(const Target& one, const Target& other);

private:
    void RunFor(double seconds);

    std::function<void()> _runFrame;
};

}  // namespace vosk::test
