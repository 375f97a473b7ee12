#include "engine/animation/Animation.h"

#include <array>
#include <bit>
#include <span>

#include "engine/animation/ObjectClip.h"
#include "engine/render/Model.h"
#include "engine/scene/FetchAhead.h"
#include "engine/scene/RunningSet.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

/// Absorbs the rounding in sums of frame times, so that a clip of n frames' length takes n frames.
constexpr double kTimeTolerance = 1e-5;
/// Bounds the work that an absurd speed can ask of a looping clip in one frame.
constexpr double kMostLoopsPerFrame = 8;

/// The passes whose steps are kept for those that rest: each of them takes the steps that it owes at least this often.
constexpr uint64_t kRestingPasses = 16;

struct Players {
    /// Those that do not rest.
    RunningSet<Animation> running;
    /// Those that rest, which the passes do not call: pass n takes the steps owed by those of list n modulo their
    /// number, the list of the pass in which each began to rest, so that none owes more steps than are kept.
    std::array<std::vector<Animation*>, kRestingPasses> resting;
    uint32_t restingCount = 0;
    /// The passes counted while any player rested, with the steps of the latest: pass n's is at n modulo their number.
    uint64_t passes = 0;
    std::array<float, kRestingPasses> deltas{};
};
RunState<Players> players;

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
    players->running.Add(*this);
    if (_autoPlay && !_defaultClip.empty() && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    if (_model) _model->SettlePose();
    // One that rested comes back into the passes, and leaves them with the others.
    EndRest();
    players->running.Remove(*this);
    Stop();
}

/// The first clip of each name among a model's data's clips, looked up by a hash of the name: a crowd's players of one
/// model find a clip in this one table instead of each in its own list.
struct Animation::ClipNames {
    std::weak_ptr<const ModelData> data;
    struct Slot {
        size_t hash = 0;
        /// Into the data's clips; `kNoClip` for an empty slot.
        uint32_t clip = kNoClip;
    };
    /// A power of two, at most half full.
    std::vector<Slot> slots;
    /// The number of clips that the data had, which it keeps unless code adds to it.
    size_t count = 0;

    explicit ClipNames(const std::shared_ptr<const ModelData>& of) : data(of), count(of->clips.size()) {
        const std::vector<ModelClip>& clips = of->clips;
        slots.resize(std::bit_ceil(2 * clips.size() + 2));
        for (uint32_t clip = 0; clip < clips.size(); ++clip) {
            const std::string& name = clips[clip].name;
            Slot& slot = Probe(clips, name, std::hash<std::string_view>{}(name));
            if (slot.clip == kNoClip) slot = {std::hash<std::string_view>{}(name), clip};
        }
    }

    /// An index into `clips`, or `kNoClip`.
    uint32_t Find(const std::vector<ModelClip>& clips, std::string_view name) const {
        return Probe(clips, name, std::hash<std::string_view>{}(name)).clip;
    }

private:
    /// The slot of `name`, or the empty one where it would go.
    Slot& Probe(const std::vector<ModelClip>& clips, std::string_view name, size_t hash) const {
        const size_t mask = slots.size() - 1;
        for (size_t index = hash & mask;; index = (index + 1) & mask) {
            const Slot& slot = slots[index];
            if (slot.clip == kNoClip || (slot.hash == hash && clips[slot.clip].name == name))
                return const_cast<Slot&>(slot);
        }
    }
};

namespace {

RunState<std::vector<std::shared_ptr<const void>>> clipNames;

}  // namespace

bool Animation::HasClips() const {
    if (!_states.empty()) return true;
    _model = ModelOf(Object());
    _modelData = _model ? _model->Data() : nullptr;
    const size_t modelClips = _modelData ? _modelData->clips.size() : 0;
    _states.resize(_objectClips.size() + modelClips);
    if (modelClips > 0) {
        std::vector<std::shared_ptr<const void>>& tables = *clipNames;
        const auto isOf = [&](const std::shared_ptr<const void>& table) {
            const auto& names = *static_cast<const ClipNames*>(table.get());
            return !names.data.owner_before(_modelData) && !_modelData.owner_before(names.data);
        };
        const auto found = std::ranges::find_if(tables, isOf);
        if (found != tables.end() && static_cast<const ClipNames*>(found->get())->count == modelClips) {
            _clipNames = std::static_pointer_cast<const ClipNames>(*found);
        } else {
            std::erase_if(tables, [&](const std::shared_ptr<const void>& table) {
                return isOf(table) || static_cast<const ClipNames*>(table.get())->data.expired();
            });
            _clipNames = std::make_shared<const ClipNames>(_modelData);
            tables.push_back(_clipNames);
        }
    }
    return !_states.empty();
}

uint32_t Animation::Find(std::string_view clip) const {
    if (!HasClips()) return kNoClip;
    for (uint32_t index = 0; index < _objectClips.size(); ++index) {
        if (_objectClips[index]->timing.name == clip) return index;
    }
    if (!_clipNames) return kNoClip;
    const uint32_t found = _clipNames->Find(_modelData->clips, clip);
    return found == kNoClip ? kNoClip : static_cast<uint32_t>(_objectClips.size()) + found;
}

const ModelClip& Animation::ClipAt(uint32_t index) const {
    return index < _objectClips.size() ? _objectClips[index]->timing : _modelData->clips[index - _objectClips.size()];
}

bool Animation::IsPlaying(std::string_view clip) const { return _isPlaying && _playing.clip->name == clip; }

bool Animation::IsLooping() const { return _isPlaying && _playing.clip->loop; }

void Animation::Play() {
    if (HasClips()) Play(_defaultClip.empty() ? std::string_view(ClipAt(0).name) : _defaultClip);
}

void Animation::CrossFade(std::string_view clip, float seconds) {
    const uint32_t index = Find(clip);
    if (index == kNoClip || (_isPlaying && index == _playingIndex)) return;
    Stop();
    // The clip's state stands rewound while it plays, as it will when it stops.
    ClipState& state = _states[index];
    _playing = {&ClipAt(index), state.time, state.speed, state.nextEvent};
    _playingObjects = index < _objectClips.size() ? _objectClips[index].get() : nullptr;
    _playingIndex = index;
    state.time = 0;
    state.nextEvent = 0;
    _isPlaying = true;
    _needsPose = true;
    _blendLength = seconds;
    _blendTime = 0;
    _poser.BeginBlend(_model, _playing.clip);
    TellPlayChange();
}

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::TellPlayChangesTo(Component& listener, void (*told)(Component&)) {
    _playListener = listener;
    _toldOfPlay = told;
}

void Animation::TellPlayChange() {
    _playChanges.Tell();
    if (!_toldOfPlay) return;
    if (Component* listener = _playListener.Get()) _toldOfPlay(*listener);
}

void Animation::OnDestroy() {
    EndRest();
    // The model holds its player without a reference; a model that goes first has let go of it already.
    if (Model* model = _model.Get()) model->ForgetPoseKeeper(*this);
    TellPlayChange();
}

void Animation::Stop() {
    EndRest();
    if (!_isPlaying) return;
    _isPlaying = false;
    _states[_playingIndex].speed = _playing.speed;
    ++_interruptions;
    TellPlayChange();
}

float Animation::Length(std::string_view clip) const {
    const uint32_t index = Find(clip);
    return index == kNoClip ? 0 : ClipAt(index).length;
}

float Animation::Speed(std::string_view clip) const {
    const uint32_t index = Find(clip);
    if (index == kNoClip) return 1;
    return _isPlaying && index == _playingIndex ? _playing.speed : _states[index].speed;
}

void Animation::SetSpeed(std::string_view clip, float speed) {
    const uint32_t index = Find(clip);
    if (index == kNoClip) return;
    EndRest();
    // The playing clip's speed is kept beside the player's other hot fields, and its state takes it when it stops: a
    // walker that changes its pace reads nothing else.
    const float kept = speed >= 0 ? speed : 1;
    if (_isPlaying && index == _playingIndex) {
        _playing.speed = kept;
    } else {
        _states[index].speed = kept;
    }
}

float Animation::TimeOf(std::string_view clip) const {
    const uint32_t index = Find(clip);
    if (index == kNoClip) return 0;
    // Catching up changes nothing that can be seen from outside: the time is that which the passes would have made.
    if (_isResting) const_cast<Animation*>(this)->CatchUpRest();
    return static_cast<float>(_isPlaying && index == _playingIndex ? _playing.time : _states[index].time);
}

void Animation::SetTime(std::string_view clip, float time) {
    const uint32_t index = Find(clip);
    if (index == kNoClip) return;
    EndRest();
    const ModelClip& timing = ClipAt(index);
    const double at = time > 0 ? std::min(time, timing.length) : 0;
    const auto nextEvent =
        static_cast<uint32_t>(std::ranges::count_if(timing.events, [&](const ClipEvent& e) { return e.time < at; }));
    if (!_isPlaying || index != _playingIndex) {
        _states[index].time = at;
        _states[index].nextEvent = nextEvent;
        return;
    }
    _playing.time = at;
    _playing.nextEvent = nextEvent;
    ++_interruptions;
    _needsPose = true;
    _blendLength = 0;
}

void Animation::AdvanceAll() {
    Players& all = *players;
    if (all.restingCount > 0) {
        // Those that rest owe this pass's step from its start; the players of one list, the oldest owers, take theirs
        // now, which changes nothing but their own numbers.
        const uint64_t pass = ++all.passes;
        all.deltas[pass % kRestingPasses] = Time::Delta();
        // Those that stopped resting left gaps, which close up here, as the list is read in any case.
        std::vector<Animation*>& due = all.resting[pass % kRestingPasses];
        size_t kept = 0;
        for (Animation* player : due) {
            if (!player) continue;
            player->CatchUpRest();
            player->_restIndex = static_cast<uint32_t>(kept);
            due[kept++] = player;
        }
        due.resize(kept);
    }
    all.running.Run(&Animation::Advance);
}

void Animation::Advance() {
    if (_isPlaying) Step();
}

void Animation::Step() {
    Playing& state = _playing;
    const double length = state.clip->length;
    const float delta = Time::Delta();
    _blendTime += delta;
    if (delta > 0) state.time += std::min<double>(delta * state.speed, length * kMostLoopsPerFrame);

    // Most clips send no events, and a clip's events are read only in a step that reaches the next one.
    const std::vector<ClipEvent>& events = state.clip->events;
    const auto isEventDue = [&] {
        return state.nextEvent < events.size() &&
               events[state.nextEvent].time <= std::min(state.time, length) + kTimeTolerance;
    };
    if (isEventDue() && !SendEvents()) return;
    while (state.clip->loop && length > kTimeTolerance && state.time + kTimeTolerance >= length) {
        state.time -= length;
        state.nextEvent = 0;
        if (isEventDue() && !SendEvents()) return;
    }

    const bool hasEnded = !state.clip->loop && state.time + kTimeTolerance >= length;
    if (hasEnded) {
        state.time = length;
        _blendLength = 0;
    }
    const uint32_t interruptions = _interruptions;
    Show(std::exchange(_needsPose, false) || hasEnded);
    if (_poseWaits && _putOff.clip == state.clip && state.clip->loop && events.empty() && length > kTimeTolerance) {
        // A clip that plays on and sends nothing then has only its time to move on, which can wait for a reader, as
        // long as its pose waits. It leaves the passes until then: they would read it only to count its steps.
        Players& all = *players;
        ++all.restingCount;
        _isResting = true;
        _restedFrom = all.passes;
        std::vector<Animation*>& list = all.resting[_restedFrom % kRestingPasses];
        _restList = static_cast<uint8_t>(_restedFrom % kRestingPasses);
        _restIndex = static_cast<uint32_t>(list.size());
        list.push_back(this);
        // A step is only ever taken in a pass, whose place of this player is known.
        all.running.RemoveStepping();
    }
    if (hasEnded && interruptions == _interruptions) Stop();
}

void Animation::CatchUpRest() {
    // The steps of `Step` for such a clip, one by one on the same numbers, so that the time comes out the same.
    const Players& steps = *players;
    Playing& state = _playing;
    const double length = state.clip->length, most = length * kMostLoopsPerFrame;
    const float speed = state.speed;
    double time = state.time;
    float blendTime = _blendTime;
    for (uint64_t pass = _restedFrom + 1, last = steps.passes; pass <= last; ++pass) {
        const float delta = steps.deltas[pass % kRestingPasses];
        blendTime += delta;
        if (delta > 0) time += std::min<double>(delta * speed, most);
        while (time + kTimeTolerance >= length) time -= length;
    }
    state.time = time;
    _blendTime = blendTime;
    _restedFrom = steps.passes;
    _putOff.time = static_cast<float>(time);
    _putOff.weight = _blendTime < _blendLength ? _blendTime / _blendLength : 1;
}

void Animation::EndRest() {
    if (!_isResting) return;
    CatchUpRest();
    _isResting = false;
    Players& all = *players;
    --all.restingCount;
    // A gap, which touches no other player.
    all.resting[_restList][_restIndex] = nullptr;
    // Back in the passes from the next; one that is being disabled leaves them again at once.
    all.running.Add(*this);
}

bool Animation::SendEvents() {
    Playing& state = _playing;
    const std::vector<ClipEvent>& events = state.clip->events;
    const double reached = std::min<double>(state.time, state.clip->length) + kTimeTolerance;
    const uint32_t interruptions = _interruptions;
    while (state.nextEvent < events.size() && events[state.nextEvent].time <= reached) {
        const ClipEvent& event = events[state.nextEvent++];
        // A receiver may add or remove components, so the event goes to those that were there when it fired; their
        // memory lasts until the end of the frame.
        const std::span<Component* const> listed = EventReceivers();
        constexpr size_t kUsual = 8;
        std::array<Component*, kUsual> usual;
        std::vector<Component*> more;
        std::span<Component*> receivers;
        if (listed.size() <= kUsual) {
            std::ranges::copy(listed, usual.begin());
            receivers = std::span(usual).first(listed.size());
        } else {
            more.assign(listed.begin(), listed.end());
            receivers = more;
        }
        for (Component* receiver : receivers) {
            if (!receiver->IsDestroyed()) receiver->CallByName(event.method, event.argument, this);
        }
        if (interruptions != _interruptions) return false;
    }
    return true;
}

std::span<Component* const> Animation::EventReceivers() {
    const SceneObject& object = Object();
    if (_hasReceivers && _receiversStamp == object.ComponentsStamp()) return _receivers;
    // Only a class with methods can answer one by name; the others are left out once, not asked at each event.
    _receivers.clear();
    for (Component* component : object.Components()) {
        if (component->Class().HasMethods()) _receivers.push_back(component);
    }
    _receiversStamp = object.ComponentsStamp();
    _hasReceivers = true;
    return _receivers;
}

void Animation::Show(bool evenIfUnseen) {
    const Playing& state = _playing;
    const auto time = static_cast<float>(state.time);
    const float weight = _blendTime < _blendLength ? _blendTime / _blendLength : 1;
    // A pose that moves no object is seen only through the model, which asks for it when it is read: a model that is
    // not drawn, as one in a window in a frame that is not drawn, costs no posing. It waits even where an unseen
    // model's pose must not lag, as when a clip begins or ends, since whatever reads it gets it as of now. The clip's
    // pose that waits still moves no object: no node has been handed out since. It waits on, for this time. The model
    // tells when it gives the pose up, and its data cannot change before that, so this reads nothing of the model.
    if (_playingObjects) {
        for (const ObjectTrack& track : _playingObjects->tracks) track.Apply(Object(), time);
    } else if (_poseWaits && _putOff.clip == state.clip) {
        _putOff = {state.clip, time, weight};
    } else if (_model && _model->Data() == _modelData) {
        if (_putOff.clip == state.clip && _model->IsPoseWaitingFor(*this)) {
            _putOff = {state.clip, time, weight};
            _poseWaits = true;
            return;
        }
        _poser.Note(*_model, *state.clip);
        if (!_model->HasObjectAmong(_poser.Animated(), _poser.AnimatedSet())) {
            _putOff = {state.clip, time, weight};
            static constexpr Model::PoseCalls kCalls{&Animation::PoseWhenRead, &Animation::PoseDropped,
                                                     &Animation::FetchForPose};
            _model->PoseWhenRead(*this, kCalls);
            _poseWaits = true;
            return;
        }
        _poseWaits = false;
        if (evenIfUnseen || _model->IsVisible()) {
            _poser.Pose(*_model, *state.clip, time, weight);
        } else {
            _model->LagBehind(*this, &Animation::CatchUp);
        }
    }
}

void Animation::CatchUp(Component& player) {
    auto& self = static_cast<Animation&>(player);
    self.EndRest();
    if (self._isPlaying && !self._playingObjects) self.Show(true);
}

void Animation::PoseWhenRead(Component& player, Model& model) {
    auto& self = static_cast<Animation&>(player);
    if (self._isResting) self.CatchUpRest();
    if (self._putOff.clip && model.Data() == self._modelData) {
        self._poser.Pose(model, *self._putOff.clip, self._putOff.time, self._putOff.weight);
    }
    // A pose lent to the chain or to a copy waits on; one that was settled, or set some other way, no longer does,
    // and a player that rested steps again from the next pass.
    self._poseWaits = model.IsPoseWaitingFor(self);
    if (!self._poseWaits) self.EndRest();
}

void Animation::FetchForPose(const Component& player) {
    const auto& self = static_cast<const Animation&>(player);
    // The player's two lines that catching up reads, and the poser's that the pose reads.
    FetchLines(&self._isPlaying, sizeof(self._isPlaying));
    FetchLines(&self._putOff, sizeof(self._putOff));
    self._poser.Fetch();
}

void Animation::PoseDropped(Component& player) {
    auto& self = static_cast<Animation&>(player);
    self._poseWaits = false;
    self.EndRest();
}

}  // namespace vosk
