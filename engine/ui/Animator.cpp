/*
 * Chooses the sprite the node's Image shows from a clip and the time spent in it. Awake loads the
 * frames and enters the animator in a shared list; the frame callback then runs StepAll, which
 * moves each shown animator on by the clock time since its last step. Play, SetBool and OnEnable
 * change or restart the clip, Step turns time into a frame number and ShowFrame hands over the
 * sprite. NextChangeMs works out the reverse, the instant of the next frame, so that the idle loop
 * can wake for it.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

std::vector<ComponentRef<Animator>>& Live() {
    static std::vector<ComponentRef<Animator>> live;
    return live;
}

void EnsureHook() {
    // One callback serves all animators, so it is added only when the first one wakes.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    // Animations catch up from the clock on the next frame, so they never ask
    // for frames of their own: a test can skip hours of game time at once.
    App::AddFrameCallback([] { Animator::StepAll(); }, {}, [] { return Animator::NextFrameChangeMs(); });
}

}  // namespace

void Animator::StepAll() {
    auto& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(), [](const ComponentRef<Animator>& a) { return !a; }),
               live.end());
    const int64_t now = NowMs();
    // Walks a copy: an animator that wakes during a step appends to the live list, which could
    // invalidate the iteration.
    auto snapshot = live;
    for (auto& ref : snapshot) {
        Animator* a = ref.get();
        if (!a || !a->node() || !a->node()->activeInHierarchy()) continue;
        // A negative value means not stepped since shown. The first step then has a length of 0,
        // and time spent hidden is not added.
        if (a->lastStepMs_ < 0) a->lastStepMs_ = now;
        double dt = static_cast<double>(now - a->lastStepMs_) / 1000.0;
        a->lastStepMs_ = now;
        RunGuarded("animator", [&] { a->Step(dt); });
    }
}

std::optional<int64_t> Animator::NextFrameChangeMs() {
    std::optional<int64_t> next;
    for (const auto& ref : Live()) {
        const Animator* a = ref.get();
        if (!a || !a->node() || !a->node()->activeInHierarchy()) continue;
        if (auto t = a->NextChangeMs(); t && (!next || *t < *next)) next = t;
    }
    return next;
}

std::optional<int64_t> Animator::NextChangeMs() const {
    const AnimationClip* clip = ClipNamed(current_);
    if (!clip) return std::nullopt;
    auto it = frames_.find(current_);
    const int n = it == frames_.end() ? 0 : static_cast<int>(it->second.size());
    // The picture changes by itself only with two or more frames, a positive rate and a positive
    // finite speed. The negated comparisons reject NaN as well.
    if (n < 2 || !(clip->frameRate > 0) || !(speed > 0) || !std::isfinite(speed)) return std::nullopt;
    if (lastStepMs_ < 0) return NowMs();  // not stepped since shown
    const double index = std::floor(time_ * clip->frameRate);
    // A clip that does not loop rests on its last frame.
    if (!clip->loop && index >= n - 1) return std::nullopt;
    const double seconds = ((index + 1) / clip->frameRate - time_) / speed;
    // At 12 frames a second, speed 1 and time 0.1, the index is 1 and frame 2 begins at 0.1667, so
    // the wait is 66.7 ms, rounded up to 67. Rounding down would wake the loop before the change,
    // and the minimum of 1 ms keeps the instant later than the last step.
    return lastStepMs_ + std::max<int64_t>(1, static_cast<int64_t>(std::ceil(seconds * 1000.0)));
}

const AnimationClip* Animator::ClipNamed(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animator::HasClip(const std::string& clipName) const { return ClipNamed(clipName) != nullptr; }

void Animator::AddClip(const std::string& clipName, std::vector<Sprite> frames, float frameRate, bool loop) {
    // The old clip goes first, as ClipNamed returns the first match and would keep finding it.
    clips.erase(std::remove_if(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name == clipName; }),
                clips.end());
    AnimationClip c;
    c.name = clipName;
    c.frameRate = frameRate;
    c.loop = loop;
    clips.push_back(std::move(c));
    frames_[clipName] = std::move(frames);
}

void Animator::Awake() {
    for (const auto& c : clips) {
        // Frames already given, for example by AddClip, are kept and not loaded from the assets.
        if (frames_.count(c.name)) continue;
        std::vector<Sprite> sprites;
        std::vector<std::string> paths = c.frames;
        // Listed frames take precedence; the folder is read only when there are none.
        if (paths.empty() && !c.folder.empty())
            for (const AssetEntry* e : Resources::Instance().List(c.folder, AssetKind::Image)) paths.push_back(e->path);
        for (const auto& p : paths) {
            Sprite s = LoadSprite(p);
            // A placeholder stands in for an image that did not load, so the clip keeps its frame
            // count and timing.
            sprites.push_back(s ? s : PlaceholderSprite());
        }
        frames_[c.name] = std::move(sprites);
    }
    Live().push_back(ComponentRef<Animator>(this));
    EnsureHook();
}

void Animator::OnEnable() {
    // Shown again: the state's clip from the start, as the scene would begin it.
    lastStepMs_ = -1;
    std::string clip = ClipForState();
    if (!clip.empty() && HasClip(clip)) {
        current_ = clip;
        time_ = 0;
        frame_ = 0;
        ShowFrame();
    }
}

std::string Animator::ClipForState() const {
    // The order of boolClips is the priority: with "play=ring" before "walk=step" and both true,
    // ring is chosen. Entries without "=" are skipped.
    for (const auto& pair : boolClips) {
        auto eq = pair.find('=');
        if (eq == std::string::npos) continue;
        auto it = bools_.find(pair.substr(0, eq));
        if (it != bools_.end() && it->second) return pair.substr(eq + 1);
    }
    return defaultClip;
}

void Animator::SetBool(const std::string& name, bool value) {
    bool before = GetBool(name);
    bools_[name] = value;
    // A parameter never set counts as false, so setting it to false at first changes no clip.
    if (before == value) return;
    std::string clip = ClipForState();
    // If the state still gives the current clip, it plays on without a restart.
    if (clip != current_ && !clip.empty() && HasClip(clip)) {
        current_ = clip;
        time_ = 0;
        frame_ = 0;
        ShowFrame();
    }
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::Play(const std::string& clipName) {
    if (!HasClip(clipName)) {
        Log::Error("Animator on " + (node() ? node()->name() : std::string("?")) + " has no clip " + clipName);
        return false;
    }
    current_ = clipName;
    time_ = 0;
    frame_ = 0;
    ShowFrame();
    return true;
}

void Animator::SetTime(float seconds) {
    time_ = std::max(0.0f, seconds);
    // A step of 0 keeps the time just set and only works out the frame again.
    Step(0);
}

void Animator::Step(double seconds) {
    const AnimationClip* clip = ClipNamed(current_);
    if (!clip) return;
    // A step or speed that is not finite leaves the time alone. The floor of 0 keeps the frame
    // number from going negative when speed is negative.
    if (std::isfinite(seconds) && std::isfinite(speed)) time_ = std::max(0.0, time_ + seconds * speed);
    const auto& frames = frames_[current_];
    int n = static_cast<int>(frames.size());
    if (n == 0) return;
    int index = static_cast<int>(std::floor(time_ * std::max(0.0f, clip->frameRate)));
    // At 10 frames a second and time 0.5 the index is 5; with 4 frames a looping clip shows frame
    // 1, any other stays on frame 3.
    frame_ = clip->loop ? index % n : std::min(index, n - 1);
    ShowFrame();
}

void Animator::ShowFrame() {
    auto it = frames_.find(current_);
    if (it == frames_.end() || it->second.empty() || !node()) return;
    // A node without an Image still has its time and frame number advance; there is just no sprite
    // to set.
    if (auto* image = node()->GetComponent<Image>())
        image->sprite =
            it->second[static_cast<std::size_t>(std::clamp(frame_, 0, static_cast<int>(it->second.size()) - 1))];
}

void Animator::OnCloned(const Component& source, const CloneMap&) {
    const auto& a = static_cast<const Animator&>(source);
    // The current clip and its time are not taken over, so the copy does not start in the middle
    // of the source's clip.
    frames_ = a.frames_;
    bools_ = a.bools_;
}

}  // namespace engine
