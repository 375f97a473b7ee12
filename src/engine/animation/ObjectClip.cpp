/*
 * Turns clip elements into tracks and events, and sets a scene object's properties from a track at
 * a given time. Reading goes from clip to track to key and throws at the first malformed part, so
 * a track that was read has at least one key and its times never descend, which the key search
 * relies on. `Check` and `Apply` look names up in the same way, each time anew, so a track holds
 * no pointers into the scene.
 */
#include "engine/animation/ObjectClip.h"

#include <fmt/format.h>

#include "engine/animation/Keys.h"
#include "engine/text/Xml.h"

namespace vosk {
namespace {

using Ease = ObjectTrack::Ease;

// In the order of `ObjectTrack::Ease`, since `ReadTrack` casts a name's index to it.
constexpr std::string_view kEaseNames[] = {"linear", "in", "out", "smooth", "step"};
constexpr std::string_view kObjectProperties[] = {"position", "rotation", "scale", "active"};

// Bends the share `t` between two keys, from 0 to 1: at 0.5, `kIn` gives 0.25 and `kOut` 0.75.
// `kStep` stays at 0, so the earlier key holds until the next one is reached.
float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::kIn:
            return t * t;
        case Ease::kOut:
            return t * (2 - t);
        case Ease::kSmooth:
            return t * t * (3 - 2 * t);
        case Ease::kStep:
            return 0;
        default:
            return t;
    }
}

float ReadTime(std::string_view text) {
    const float time = Parsed<float>(text);
    if (!std::isfinite(time) || time < 0) throw std::invalid_argument(fmt::format("{} is no time", text));
    return time;
}

void ReadKey(std::string_view key, ObjectTrack& track) {
    const std::vector<std::string_view> halves = SplitValues(key, ":");
    if (halves.size() != 2) throw std::invalid_argument("a key is \"time: value\"");
    const float time = ReadTime(halves[0]);
    // Equal times pass and make a jump: with "0: 1; 1: 2; 1: 5" the value nears 2 and is 5 from
    // time 1 on.
    if (!track.times.empty() && time < track.times.back()) throw std::invalid_argument("the keys are out of order");
    track.times.push_back(time);

    if (halves[1].starts_with('#')) {
        const Color color = Parsed<Color>(halves[1]);
        track.values.emplace_back(color.r, color.g, color.b, color.a);
        track.width = 0;
        return;
    }
    const std::vector<std::string_view> numbers = SplitValues(halves[1], " ,");
    if (numbers.empty() || numbers.size() > 4) throw std::invalid_argument("a value is one to four numbers");
    // The first number fills all four places and later ones overwrite theirs, so a lone "2" scales
    // every axis alike.
    Vec4& value = track.values.emplace_back(Parsed<float>(numbers[0]));
    for (int i = 1; i < std::ssize(numbers); ++i) value[i] = Parsed<float>(numbers[i]);
    track.width = std::max(track.width, static_cast<int>(numbers.size()));
}

ObjectTrack ReadTrack(const XmlNode& element) {
    ObjectTrack track{std::string(element.Get("target")), std::string(element.Get("property"))};
    const auto* ease = std::find(std::begin(kEaseNames), std::end(kEaseNames),
                                 element.Get("ease", track.property == "active" ? "step" : "linear"));
    if (ease == std::end(kEaseNames)) element.Fail("unknown ease");
    track.ease = static_cast<Ease>(ease - kEaseNames);
    for (const std::string_view key : SplitValues(element.Get("keys"), ";")) ReadKey(key, track);
    if (track.times.empty()) element.Fail("a track needs keys");
    return track;
}

std::string ValueText(Vec4 value, int width) {
    if (width > 0) return fmt::format("{}", fmt::join(&value.x, &value.x + width, " "));
    const Rgba8 color = ToRgba8({value.r, value.g, value.b, value.a});
    return fmt::format("{:02x}", fmt::join(&color.x, &color.x + 4, ""));
}

// The first component with a parsable field of that name wins, so the order of components decides
// between equal names; a pair of nulls when there is none.
std::pair<Component*, const FieldInfo*> FindAttribute(const SceneObject& object, std::string_view name) {
    for (Component* component : object.Components()) {
        const FieldInfo* field = component->Class().FindField(name);
        if (field && field->parse) return {component, field};
    }
    return {};
}

}  // namespace

void ObjectTrack::Check(SceneObject& root) const {
    const SceneObject* object = target.empty() ? &root : root.Find(target);
    if (!object) throw std::invalid_argument("there is no object " + target);
    // The built-in names come before any attribute, here and in `Apply`, so a component's field
    // called "scale" is out of a track's reach.
    if (std::count(std::begin(kObjectProperties), std::end(kObjectProperties), property) == 0 &&
        !FindAttribute(*object, property).first) {
        throw std::invalid_argument(fmt::format("{} has no property {}", object->Name(), property));
    }
}

void ObjectTrack::Apply(SceneObject& root, float time) const {
    SceneObject* object = target.empty() ? &root : root.Find(target);
    if (!object) return;
    const KeySpan keys = FindKeys(times, time);
    // Keys "0: 0; 2: 10" at time 1 have a share of 0.5: linear gives 5, `kIn` 2.5.
    const Vec4 value = glm::mix(values[keys.from], values[keys.to], Eased(ease, keys.share));
    if (property == "position") {
        object->SetLocalPosition(value);
    } else if (property == "rotation") {
        object->SetLocalEuler(value);
    } else if (property == "scale") {
        object->SetLocalScale(value);
    } else if (property == "active") {
        object->SetActive(value.x >= 0.5f);
    } else if (const auto [component, field] = FindAttribute(*object, property); field) {
        // Going through the layout's own setters lets clips reach classes that the engine does not know.
        field->parse(*field, *component, ValueText(value, width));
        object->NoteChange();
    }
}

ObjectClip ObjectClip::Read(const XmlNode& element) {
    ObjectClip clip;
    ModelClip& timing = clip.timing;
    timing.name = element.Get("name");
    if (timing.name.empty()) element.Fail("a clip needs a name");
    timing.loop = Parsed<bool>(element.Get("loop", "false"));
    for (const XmlNode& child : element.children) {
        if (child.tag == "Track") {
            timing.length = std::max(timing.length, clip.tracks.emplace_back(ReadTrack(child)).times.back());
        } else if (child.tag == "Event") {
            timing.events.push_back(
                {ReadTime(child.Get("time")), std::string(child.Get("method")), std::string(child.Get("argument"))});
            timing.length = std::max(timing.length, timing.events.back().time);
        } else {
            child.Fail("a clip holds tracks and events");
        }
    }
    // A written length replaces the one gathered above even when it is shorter than the last key
    // or event, so this comes after the loop.
    if (const std::string* length = element.Find("length")) timing.length = ReadTime(*length);
    // Stable, so events at one time keep the order in which the layout lists them.
    std::stable_sort(timing.events.begin(), timing.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

}  // namespace vosk
