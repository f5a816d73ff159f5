#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// A clip of sprite frames shown one after another on the node's Image.
struct AnimationClip {
    std::string name;
    std::vector<std::string> frames;  // image asset paths, in order
    std::string folder;               // or: every image of this asset folder, by name
    float frameRate = 12;
    bool loop = true;
    static constexpr auto Fields() {
        return std::make_tuple(json::Field("name", &AnimationClip::name), json::Field("frames", &AnimationClip::frames),
                               json::Field("folder", &AnimationClip::folder),
                               json::Field("frameRate", &AnimationClip::frameRate),
                               json::Field("loop", &AnimationClip::loop));
    }
};

// Plays sprite-frame clips on the Image of its node. Clips are played by
// name; the default clip plays from the start. Bool parameters switch clips:
// while a parameter listed in boolClips is true its clip plays, and when it
// turns false the default clip comes back (the phone rings while "play" is
// set). speed scales time; 0 freezes the current frame.
class Animator : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string defaultClip;
    // "parameter=clip" pairs, e.g. "play=ring".
    std::vector<std::string> boolClips;
    float speed = 1.0f;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Starts the named clip from its first frame; false (logged) when there is none.
    bool Play(const std::string& clipName);
    void Play() { Play(defaultClip); }
    bool HasClip(const std::string& clipName) const;
    // A clip made from sprites the game already holds (replaces one of that name).
    void AddClip(const std::string& clipName, std::vector<Sprite> frames, float frameRate = 12, bool loop = true);
    const std::string& currentClip() const { return current_; }
    int currentFrame() const { return frame_; }
    // Time into the current clip, in seconds.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    void Awake() override;
    void OnEnable() override;
    // One frame of `seconds` (the frame loop calls it with the real frame time).
    void Step(double seconds);

    // Registered animators are stepped by the frame loop.
    static void StepAll();
    // When a shown animator will next show another frame, if any will: the
    // idle frame loop wakes for it.
    static std::optional<int64_t> NextFrameChangeMs();
    std::optional<int64_t> NextChangeMs() const;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("clips", &Animator::clips),
                               json::Field("defaultClip", &Animator::defaultClip),
                               json::Field("boolClips", &Animator::boolClips), json::Field("speed", &Animator::speed));
    }

private:
    const AnimationClip* ClipNamed(const std::string& name) const;
    void ShowFrame();
    std::string ClipForState() const;

    std::map<std::string, bool> bools_;
    std::map<std::string, std::vector<Sprite>> frames_;
    std::string current_;
    double time_ = 0;
    int frame_ = 0;
    int64_t lastStepMs_ = -1;

    // Code-set state (not a layout field) goes with a template copy too.
    void OnCloned(const Component& source, const CloneMap& map) override;
};

}  // namespace engine
