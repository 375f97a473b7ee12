#include "engine/animation/Animation.h"

#include <array>
#include <span>

#include "engine/animation/ObjectClip.h"
#include "engine/render/Model.h"
#include "engine/scene/RunningSet.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

/// Absorbs the rounding in sums of frame times, so that a clip of n frames' length takes n frames.
constexpr double kTimeTolerance = 1e-5;
/// Bounds the work that an absurd speed can ask of a looping clip in one frame.
constexpr double kMostLoopsPerFrame = 8;

RunState<RunningSet<Animation>> players;

Model* ModelOf(const SceneObject& object) {
    if (Model* own = object.Get<Model>()) return own;
    for (const SceneObject* child : object.Children()) {
        if (Model* model = child->Get<Model>(); model && !child->Get<Animation>()) return model;
    }
    return nullptr;
}

}  // namespace

void Animation::Declare(ClassInfo& type) {
    type.Field("clip", &Self::_defaultClip);
    type.Field("autoPlay", &Self::_autoPlay);
    type.Field("blend", &Self::_blend);
    type.Element("Clip", &Self::ReadClip);
    type.State(&Self::_objectClips);
    type.Method("PlayClip", &Self::PlayNamed);
    type.Method("StopClip", &Self::Stop);
}

void Animation::ReadClip(const XmlNode& element) {
    _objectClips.push_back(std::make_shared<ObjectClip>(ObjectClip::Read(element)));
}

void Animation::OnBuild() {
    for (const auto& clip : _objectClips) {
        for (const ObjectTrack& track : clip->tracks) track.Check(Object());
    }
}

void Animation::OnEnable() {
    players->Add(*this);
    if (_autoPlay && !_defaultClip.empty() && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    if (_model) _model->SettlePose();
    players->Remove(*this);
    Stop();
}

std::vector<Animation::ClipState>& Animation::States() const {
    if (!_states.empty()) return _states;
    for (const auto& clip : _objectClips) _states.push_back({&clip->timing, clip.get()});
    _model = ModelOf(Object());
    _modelData = _model ? _model->Data() : nullptr;
    if (_modelData) {
        for (const ModelClip& clip : _modelData->clips) _states.push_back({&clip, nullptr});
    }
    for (size_t i = 0; i < _states.size(); ++i) {
        const std::string& name = _states[i].clip->name;
        _states[i].isFirstOfItsName = std::none_of(_states.begin(), _states.begin() + static_cast<ptrdiff_t>(i),
                                                   [&](const ClipState& other) { return other.clip->name == name; });
    }
    return _states;
}

Animation::ClipState* Animation::Find(std::string_view clip) const {
    for (ClipState& state : States()) {
        if (state.clip->name == clip) return &state;
    }
    return nullptr;
}

bool Animation::IsPlaying(std::string_view clip) const { return _playingName && *_playingName == clip; }

bool Animation::IsLooping() const { return _playing && _playing->clip->loop; }

void Animation::Play() {
    if (!States().empty()) Play(_defaultClip.empty() ? States().front().clip->name : _defaultClip);
}

void Animation::CrossFade(std::string_view clip, float seconds) {
    ClipState* state = Find(clip);
    if (!state || state == _playing) return;
    Stop();
    _playing = state;
    _playingName = state->isFirstOfItsName ? &state->clip->name : nullptr;
    _needsPose = true;
    _blendLength = seconds;
    _blendTime = 0;
    _poser.BeginBlend(_model);
}

void Animation::Stop() {
    if (!_playing) return;
    _playing->time = 0;
    _playing->nextEvent = 0;
    _playing = nullptr;
    _playingName = nullptr;
    ++_interruptions;
}

float Animation::Length(std::string_view clip) const {
    const ClipState* state = Find(clip);
    return state ? state->clip->length : 0;
}

float Animation::Speed(std::string_view clip) const {
    const ClipState* state = Find(clip);
    return state ? state->speed : 1;
}

void Animation::SetSpeed(std::string_view clip, float speed) {
    if (ClipState* state = Find(clip)) state->speed = speed >= 0 ? speed : 1;
}

float Animation::TimeOf(std::string_view clip) const {
    const ClipState* state = Find(clip);
    return state ? static_cast<float>(state->time) : 0;
}

void Animation::SetTime(std::string_view clip, float time) {
    ClipState* state = Find(clip);
    if (!state) return;
    const std::vector<ClipEvent>& events = state->clip->events;
    state->time = time > 0 ? std::min(time, state->clip->length) : 0;
    state->nextEvent =
        std::count_if(events.begin(), events.end(), [&](const ClipEvent& e) { return e.time < state->time; });
    if (state != _playing) return;
    ++_interruptions;
    _needsPose = true;
    _blendLength = 0;
}

void Animation::AdvanceAll() { players->Run(&Animation::Advance); }

void Animation::Advance() {
    if (!_playing) return;
    ClipState& state = *_playing;
    const double length = state.clip->length;
    const float delta = Time::Delta();
    _blendTime += delta;
    if (delta > 0) state.time += std::min<double>(delta * state.speed, length * kMostLoopsPerFrame);

    // Most clips send no events.
    const bool hasEvents = !state.clip->events.empty();
    if (hasEvents && !SendEvents(state)) return;
    while (state.clip->loop && length > kTimeTolerance && state.time + kTimeTolerance >= length) {
        state.time -= length;
        state.nextEvent = 0;
        if (hasEvents && !SendEvents(state)) return;
    }

    const bool hasEnded = !state.clip->loop && state.time + kTimeTolerance >= length;
    if (hasEnded) {
        state.time = length;
        _blendLength = 0;
    }
    const uint32_t interruptions = _interruptions;
    Show(state, std::exchange(_needsPose, false) || hasEnded);
    if (hasEnded && interruptions == _interruptions) Stop();
}

bool Animation::SendEvents(ClipState& state) {
    const std::vector<ClipEvent>& events = state.clip->events;
    const double reached = std::min<double>(state.time, state.clip->length) + kTimeTolerance;
    const uint32_t interruptions = _interruptions;
    while (state.nextEvent < events.size() && events[state.nextEvent].time <= reached) {
        const ClipEvent& event = events[state.nextEvent++];
        // A receiver may add or remove components, so the event goes to those that were there when it fired; their
        // memory lasts until the end of the frame.
        const std::vector<Component*>& components = Object().Components();
        constexpr size_t kUsual = 16;
        std::array<Component*, kUsual> usual;
        std::vector<Component*> more;
        std::span<Component*> receivers;
        if (components.size() <= kUsual) {
            std::ranges::copy(components, usual.begin());
            receivers = std::span(usual).first(components.size());
        } else {
            more = components;
            receivers = more;
        }
        for (Component* receiver : receivers) {
            if (!receiver->IsDestroyed()) receiver->CallByName(event.method, event.argument, this);
        }
        if (interruptions != _interruptions) return false;
    }
    return true;
}

void Animation::Show(const ClipState& state, bool evenIfUnseen) {
    const auto time = static_cast<float>(state.time);
    if (state.objects) {
        for (const ObjectTrack& track : state.objects->tracks) track.Apply(Object(), time);
    } else if (_model && _model->Data() == _modelData) {
        const float weight = _blendTime < _blendLength ? _blendTime / _blendLength : 1;
        // A pose that moves no object is seen only through the model, which asks for it when it is read: a model
        // that is not drawn, as one in a window in a frame that is not drawn, costs no posing. It waits even where an
        // unseen model's pose must not lag, as when a clip begins or ends, since whatever reads it gets it as of now.
        // The clip's pose that waits still moves no object: no node has been handed out since. It waits on, for this
        // time.
        if (_putOff.clip == state.clip && _model->IsPoseWaitingFor(*this)) {
            _putOff = {state.clip, time, weight};
            return;
        }
        _poser.Note(*_model, *state.clip);
        if (!_model->HasObjectAmong(_poser.Animated())) {
            _putOff = {state.clip, time, weight};
            return _model->PoseWhenRead(*this, &Animation::PoseWhenRead);
        }
        if (evenIfUnseen || _model->IsVisible()) {
            _poser.Pose(*_model, *state.clip, time, weight);
        } else {
            _model->LagBehind(*this, &Animation::CatchUp);
        }
    }
}

void Animation::CatchUp(Component& player) {
    auto& self = static_cast<Animation&>(player);
    if (self._playing && !self._playing->objects) self.Show(*self._playing, true);
}

void Animation::PoseWhenRead(Component& player) {
    auto& self = static_cast<Animation&>(player);
    if (self._putOff.clip && self._model && self._model->Data() == self._modelData) {
        self._poser.Pose(*self._model, *self._putOff.clip, self._putOff.time, self._putOff.weight);
    }
}

}  // namespace vosk
