/*
 * Drives tweens, sprite animation and audio playback on a clock the tests move by hand, so results
 * depend on frame counts and not on real time. The fixture installs the clock, and each step sets
 * a new time before it runs one app frame, which is when the running things see the time change.
 * Tweens, the installed clock and the audio groups are reached through static calls and outlive a
 * single test, so they are cleared around the tests that use them. The mixer test needs no frames
 * and stands outside the fixture.
 */
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/audio/AudioGroups.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"

namespace engine {
namespace {

// Frames every 16 ms on a manual clock.
class Frames : public ::testing::Test {
protected:
    void SetUp() override {
        InstallClock(&clock_);
        Tween::KillAll();
    }
    void TearDown() override {
        // Order matters here: the tweens go first, one more frame runs while the manual clock is
        // still installed, and then the clock is taken out, because the installed pointer refers
        // to a member that dies with the fixture.
        Tween::KillAll();
        app_.Frame();
        InstallClock(nullptr);
    }
    void Run(int64_t ms) {
        const int64_t end = clock_.NowMs() + ms;
        while (clock_.NowMs() < end) {
            // The last step is cut to land on the end time, so exactly the requested time passes.
            // Run(100) makes six steps of 16 ms and one of 4 ms.
            clock_.Set(std::min(end, clock_.NowMs() + App::kFrameMs));
            app_.Frame();
        }
    }
    ManualClock clock_;
    App app_;
};

TEST_F(Frames, RollUpEndsExactlyOnItsEndValue) {
    auto root = Node::NewRoot("Root");
    auto& label = root->AddChild("Money").AddComponent<Text>();
    std::vector<float> seen;
    // The callback holds references to the label and the vector, so both must outlive the tween.
    // It lasts 2 s and the run 2.5 s, which leaves time to see that it ends and stops asking for
    // frames.
    Tween::Float(label, 0, 1500, 2.0f, [&](float v) {
        seen.push_back(v);
        label.SetText(NumberText::Float(v) + "%");
    });
    EXPECT_TRUE(App::AnyWantsFrames());
    Run(2500);
    ASSERT_GT(seen.size(), 10u);
    // Compared exactly, not nearly: the last call must carry the end value itself, or the label
    // would stop just short of 1500%.
    EXPECT_EQ(seen.back(), 1500.0f);
    EXPECT_EQ(label.text(), "1500%");
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(Tween::ActiveCount(), 0u);
    EXPECT_FALSE(App::AnyWantsFrames());
}

TEST_F(Frames, TwoTweensOnOneLabelRunSideBySideAndDieWithTheTarget) {
    auto root = Node::NewRoot("Root");
    Node& n = root->AddChild("Label");
    auto& label = n.AddComponent<Text>();
    int a = 0, b = 0;
    Tween::Float(label, 0, 10, 1.0f, [&](float) { ++a; });
    // One tween is tied to the component and the other to its node, so destroying the node has to
    // end both.
    Tween::Float(n, 0, 10, 1.0f, [&](float) { ++b; });
    Run(200);
    EXPECT_GT(a, 0);
    EXPECT_EQ(a, b);
    n.Destroy();
    Node::FlushDestroyed();
    // The count is taken after the flush, so a single later callback would make it differ.
    int before = a;
    Run(2000);
    EXPECT_EQ(a, before);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(Frames, ZeroDurationAndKill) {
    float last = -1;
    Tween::Float({}, false, 3, 7, 0, [&](float v) { last = v; });
    Run(16);
    // With no duration there is nothing to interpolate, yet the callback must still deliver the
    // end value 7.
    EXPECT_EQ(last, 7);
    auto h = Tween::Float({}, false, 0, 1, 1, [&](float v) { last = v; });
    Tween::Kill(h);
    Run(100);
    // The kill comes before the first frame, so the second tween never writes and the 7 of the
    // first one stays.
    EXPECT_EQ(last, 7);
    EXPECT_FALSE(Tween::IsActive(h));
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::Linear, 0, 10, 0.5f), 5);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of 10 is 7.5.
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::OutQuad, 0, 10, 0.5f), 7.5f);
}

TEST_F(Frames, AnimatorFramesFollowTimeSpeedZeroFreezes) {
    auto root = Node::NewRoot("Root");
    Node& phone = root->AddChild("MobilePhone");
    auto& image = phone.AddComponent<Image>();
    auto& anim = phone.AddComponent<Animator>();
    Sprite idle = SolidSprite(1, 1, 0xffffffff);
    std::vector<Sprite> ring{SolidSprite(1, 1, 0xff0000ff), SolidSprite(1, 1, 0x00ff00ff),
                             SolidSprite(1, 1, 0x0000ffff)};
    anim.AddClip("idle", {idle}, 10);
    anim.AddClip("ring", ring, 10);  // 100 ms a frame
    anim.defaultClip = "idle";
    // Ties the bool parameter play to the clip ring; clearing it later falls back to the default
    // clip.
    anim.boolClips = {"play=ring"};
    anim.Play();
    EXPECT_EQ(image.sprite, idle);
    anim.SetBool("play", true);
    EXPECT_EQ(anim.currentClip(), "ring");
    EXPECT_EQ(image.sprite, ring[0]);
    // At 100 ms a frame, 160 ms lies in the second picture. The frozen 500 ms add nothing, so the
    // next 100 ms reach 260 ms and the third picture, and another 100 ms reach 360 ms, which wraps
    // past 300 to the first.
    Run(160);
    EXPECT_EQ(image.sprite, ring[1]);
    anim.speed = 0;
    Run(500);
    EXPECT_EQ(image.sprite, ring[1]);
    anim.speed = 1;
    Run(100);
    EXPECT_EQ(image.sprite, ring[2]);
    Run(100);
    EXPECT_EQ(image.sprite, ring[0]);  // loops
    anim.SetBool("play", false);
    EXPECT_EQ(anim.currentClip(), "idle");
    EXPECT_EQ(image.sprite, idle);
    EXPECT_FALSE(anim.Play("missing"));
}

TEST_F(Frames, AudioSourcePlaysForTheClipLengthAndStops) {
    AudioDevice::Ensure();
    auto clip = AudioClip::LoadFromFile(std::filesystem::path(CC_FIXTURES_DIR) / "render" / "tone.mp3");
    ASSERT_TRUE(clip);
    auto root = Node::NewRoot("Root");
    auto& src = root->AddChild("Ring").AddComponent<AudioSource>();
    src.Play();  // no clip: nothing
    EXPECT_FALSE(src.isPlaying());
    src.clip = clip;
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    // The cast drops the fraction of a millisecond; the extra 20 ms cover that and more than one
    // whole frame.
    Run(static_cast<int64_t>(clip->length() * 1000) + 20);
    EXPECT_FALSE(src.isPlaying());
    src.loop = true;
    src.Play();
    Run(2000);
    EXPECT_TRUE(src.isPlaying());
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
}

TEST(AudioMixer, ExposesMusicAndSoundffectInDecibels) {
    auto root = Node::NewRoot("Root");
    auto& mixer = root->AddChild("Mixer").AddComponent<AudioMixer>();
    // Gives 0, 20 and -80 dB in this order. The last one stays set, and the silence check further
    // down relies on it.
    for (float slider : {0.0f, 1.0f, -4.0f}) {
        EXPECT_TRUE(mixer.SetFloat("Music", slider * 20));
        // Starts at a number none of the three settings produces, so a read that wrote nothing
        // would be noticed.
        float db = 1;
        ASSERT_TRUE(mixer.GetFloat("Music", db));
        EXPECT_EQ(db, slider * 20);
    }
    EXPECT_TRUE(mixer.SetFloat("Soundffect", -6));
    // A gain is 10 to the power of dB / 20, so -6 dB gives about 0.501.
    EXPECT_NEAR(AudioGroups::Gain("Soundffect"), 0.501f, 0.001f);
    EXPECT_EQ(AudioGroups::Gain("Music"), 0.0f);  // -80 dB is silence
    EXPECT_FALSE(mixer.SetFloat("SoundEffect", 0));
    // The groups are shared by the whole process, so the reset both proves the return to 0 dB and
    // keeps the silence out of later tests.
    AudioGroups::Reset();
    EXPECT_EQ(mixer.GetFloat("Music"), 0.0f);
}

}  // namespace
}  // namespace engine
