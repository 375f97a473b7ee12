#pragma once

#include <memory>
#include <span>

#include "engine/animation/BonePoser.h"
#include "engine/scene/Component.h"

namespace vosk {

struct ModelData;
struct ObjectClip;

/// The clip player: one clip at a time, out of its model's and those written in its layout (see docs/world.md).
/// A clip that it lacks has length 0, never plays, and is ignored by every setter.
class Animation : public Component {
    VOSK_COMPONENT(Animation, Component)

public:
    Animation();
    ~Animation() override;

    void OnBuild() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Stops any other clip. A clip that is playing already goes on; otherwise it starts at its time, normally 0.
    void Play(std::string_view clip) { CrossFade(clip, _blend); }
    /// Plays the default clip: the one the layout names, else the first.
    void Play();
    /// Like `Play`, with the bones taking that long to leave their present pose.
    void CrossFade(std::string_view clip, float seconds);
    /// Stops and rewinds the playing clip, leaving everything where it is.
    void Stop();

    bool IsPlaying() const { return _isPlaying; }
    bool IsPlaying(std::string_view clip) const;
    /// Whether the playing clip starts again at its end, and so plays on until it is stopped.
    bool IsLooping() const;
    bool HasClip(std::string_view clip) const { return Find(clip) != kNoClip; }
    /// In seconds at speed 1.
    float Length(std::string_view clip) const;
    float Speed(std::string_view clip) const;
    /// Lasts until it is set again. 0 pauses; a negative or undefined speed counts as 1.
    void SetSpeed(std::string_view clip, float speed);
    float TimeOf(std::string_view clip) const;
    /// Jumps there without blending and without the events in between.
    void SetTime(std::string_view clip, float time);

    /// The frame's step for all players.
    static void AdvanceAll();
    /// Told whenever a clip starts or stops playing.
    WakeSignal& PlayChanges() { return _playChanges; }
    /// From now on, and until another takes its place, `told(listener)` is called whenever a clip starts or stops
    /// playing and when the player goes, so that a listener that waits for another answer of `IsPlaying` need not
    /// ask in every frame.
    void TellPlayChangesTo(Component& listener, void (*told)(Component&));

    void OnDestroy() override;

private:
    /// What a clip keeps while it does not play: where it stands and its speed. Small, so that changing clips among a
    /// crowd reads one cache line of the clip that starts.
    struct ClipState {
        double time = 0;
        float speed = 1;
        uint32_t nextEvent = 0;
    };
    /// The playing clip's own state, kept beside the player's other hot fields so that a frame reads no `ClipState`.
    /// The clip's `ClipState` stands rewound while it plays, as a clip that stops is, and takes its speed when it
    /// stops. Which clip it is in `_states`, and its objects, lie apart, so that a pose made when it is read finds all
    /// that it reads of the player on two lines.
    struct Playing {
        const ModelClip* clip = nullptr;
        double time = 0;
        float speed = 1;
        uint32_t nextEvent = 0;
    };
    static constexpr uint32_t kNoClip = UINT32_MAX;
    struct ClipNames;

    void TellPlayChange();
    void ReadClip(const XmlNode& element);
    void PlayNamed(std::string_view clip) { clip.empty() ? Play() : Play(clip); }
    /// Gathers the clips at the first use, which may come before this component is created; false when it has none.
    bool HasClips() const;
    /// The first clip of that name, the layout's before the model's, as an index into `_states`; `kNoClip` if none.
    uint32_t Find(std::string_view clip) const;
    const ModelClip& ClipAt(uint32_t index) const;
    void Advance();
    /// False when a receiver has changed what is playing.
    bool SendEvents();
    /// The components that may answer an event, as of now.
    std::span<Component* const> EventReceivers();
    void Show(bool evenIfUnseen);
    /// The step of a player that does not rest.
    void Step();
    /// A player rests while its clip loops, sends no events and its pose waits, unread: it leaves the passes, and
    /// takes the steps that it owes when it is read or changed, or its pose is, or once in `kRestingPasses` passes.
    void CatchUpRest();
    /// Takes the steps owed, and the player back into the passes unless it is leaving them.
    void EndRest();
    /// Poses an unseen model whose bone is asked for.
    static void CatchUp(Component& player);
    /// Makes the pose that was put off until it is read, on the model that asks.
    static void PoseWhenRead(Component& player, Model& model);
    /// Asks the memory for what `PoseWhenRead` reads of the player.
    static void FetchForPose(const Component& player);
    /// The model gave up the pose that was put off.
    static void PoseDropped(Component& player);

    // What every frame reads comes first, so that a crowd's players take few cache lines: whether a clip plays and
    // which one share a line, and a pose made when it is read reads no further than the model's data and the start of
    // the poser after it, which the line after holds.
    bool _isPlaying = false;
    bool _needsPose = false;
    /// Whether the model still holds the pose put off in `_putOff`, unmade, so that a frame of a clip whose pose waits
    /// on reads nothing of the model. False whenever it is not known to.
    bool _poseWaits = false;
    bool _isResting = false;
    /// The playing clip's index into `_states`.
    uint32_t _playingIndex = 0;
    Playing _playing;
    float _blendLength = 0;
    float _blendTime = 0;
    struct PutOff {
        const ModelClip* clip = nullptr;
        float time = 0;
        float weight = 1;
    } _putOff;
    /// The pass over the players through which a resting player has stepped; it owes the steps of those since.
    uint64_t _restedFrom = 0;
    // Gathered at the first use.
    mutable std::shared_ptr<const ModelData> _modelData;
    BonePoser _poser;
    /// The playing clip's objects; null for a clip of the model.
    const ObjectClip* _playingObjects = nullptr;
    /// Changes whenever playback is stopped or jumps.
    uint32_t _interruptions = 0;
    mutable Ref<Model> _model;
    /// Where a resting player is listed: the list, and its place there.
    uint8_t _restList = 0;
    uint32_t _restIndex = 0;
    float _blend = 0.12f;
    bool _autoPlay = true;
    bool _hasReceivers = false;
    uint32_t _receiversStamp = 0;
    // A search by name reads the three that follow, which share a cache line, and nothing else of the player.
    /// The model's clips by name, shared by the players of its data.
    mutable std::shared_ptr<const ClipNames> _clipNames;
    /// One for each clip of the layout, then one for each of the model.
    mutable std::vector<ClipState> _states;
    /// The layout's own clips, which come before the model's.
    std::vector<std::shared_ptr<const ObjectClip>> _objectClips;
    /// Those of the object's components whose classes have methods, as of `_receiversStamp` of the object's list.
    std::vector<Component*> _receivers;

    std::string _defaultClip;
    WakeSignal _playChanges;
    /// Told after `_playChanges`, on the same cache line, which a player's size left unused before: a crowd's players
    /// are no larger for it, and a change that is told reads no memory of its own for the listener.
    Ref<Component> _playListener;
    void (*_toldOfPlay)(Component&) = nullptr;
};

}  // namespace vosk
