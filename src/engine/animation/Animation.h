#pragma once

#include <memory>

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

    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view clip) const;
    /// Whether the playing clip starts again at its end, and so plays on until it is stopped.
    bool IsLooping() const;
    bool HasClip(std::string_view clip) const { return Find(clip) != nullptr; }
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

private:
    struct ClipState {
        const ModelClip* clip;
        /// Null for a clip of the model.
        const ObjectClip* objects;
        float speed = 1;
        double time = 0;
        size_t nextEvent = 0;
        /// Whether `Find` gives this one for its name.
        bool isFirstOfItsName = true;
    };

    void ReadClip(const XmlNode& element);
    void PlayNamed(std::string_view clip) { clip.empty() ? Play() : Play(clip); }
    std::vector<ClipState>& States() const;
    ClipState* Find(std::string_view clip) const;
    void Advance();
    /// False when a receiver has changed what is playing.
    bool SendEvents(ClipState& state);
    void Show(const ClipState& state, bool evenIfUnseen);
    /// Poses an unseen model whose bone is asked for.
    static void CatchUp(Component& player);
    /// Makes the pose that was put off until it is read.
    static void PoseWhenRead(Component& player);

    // What every frame reads comes first, so that a crowd's players take few cache lines: a frame of a clip whose pose
    // waits to be read reads no further than the model's data, and posing reads the poser after it.
    ClipState* _playing = nullptr;
    /// The name that `IsPlaying` answers to, kept beside `_playing` so that asking costs no look at the clip's state:
    /// null unless a clip plays that `Find` gives for its name.
    const std::string* _playingName = nullptr;
    /// Changes whenever playback is stopped or jumps.
    uint32_t _interruptions = 0;
    bool _needsPose = false;
    float _blendLength = 0;
    float _blendTime = 0;
    struct PutOff {
        const ModelClip* clip = nullptr;
        float time = 0;
        float weight = 1;
    } _putOff;
    // Gathered at the first use, which may come before this component is created.
    mutable Ref<Model> _model;
    mutable std::shared_ptr<const ModelData> _modelData;
    BonePoser _poser;
    mutable std::vector<ClipState> _states;

    std::string _defaultClip;
    bool _autoPlay = true;
    float _blend = 0.12f;
    std::vector<std::shared_ptr<const ObjectClip>> _objectClips;
};

}  // namespace vosk
