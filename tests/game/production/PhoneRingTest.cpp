// The phone calls for the player the moment an offer reaches the message
// list: the ring plays, the phone shakes and the red dot shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "PanelRig.h"
#include "ProductionFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Animator.h"

namespace {

// Adds a sound source and an animator to the rig's phone node, which has neither by itself, so
// that the tests can watch the ring and the shake.
class PhoneRingTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        rig_ = std::make_unique<PanelRig>(*root_);
        engine::Node* phone = rig_->panel->MobilePhone->node();
        ring_ = &phone->AddComponent<engine::AudioSource>();
        ring_->clip = engine::AudioClip::LoadFromFile(std::filesystem::path(CC_FIXTURES_DIR) / "render" / "tone.mp3");
        // Looping matters for the last check: a clip played once could end before the 3000 run
        // out.
        ring_->loop = true;
        shake_ = &phone->AddComponent<engine::Animator>();
        TimerManager::Instance().StartAllTimers();
    }
    bool Calling() const { return ring_->isPlaying() && shake_->GetBool("play") && rig_->redDot->activeSelf(); }
    // Not the opposite of Calling(): when just one or two of the three signs are on, both return
    // false.
    bool Silent() const { return !ring_->isPlaying() && !shake_->GetBool("play") && !rig_->redDot->activeSelf(); }

    std::unique_ptr<PanelRig> rig_;
    engine::AudioSource* ring_ = nullptr;
    engine::Animator* shake_ = nullptr;
};

// A chapter a tick: the house's offer opens volume 2 of a three-chapter
// scale; the platform's comes at chapter 15 of a longer one.
TEST_F(PhoneRingTest, EachKindOfOfferStartsTheRingTheShakeAndTheDot) {
    struct Case {
        int chapters;
        const char* post;
    };
    for (const Case c : {Case{3, "出版社:"}, Case{20, "平台:星河"}}) {
        SCOPED_TRACE(c.post);
        ASSERT_NE(ring_->clip, nullptr);
        // The first case leaves the phone calling, so the three signs are switched off by hand
        // before the second.
        ring_->Stop();
        shake_->SetBool("play", false);
        rig_->redDot->SetActive(false);
        rig_->board->posts.clear();
        Comic() = ComicType{};
        Comic().word = 1;
        Comic().vol = 1;
        Comic().e_Book.terrace.Name = "星河";
        Comic().scalePairing = {"", c.chapters};
        Player().Attributes[4].value = 1000;
        Player().Physical->Value(100);
        rig_->StartSerial(Comic());
        // Stops at the first post, with 40 ticks as a limit so that a serial without offers fails
        // instead of running forever. Silence is checked before each tick, which catches a ring
        // that starts early.
        for (int i = 0; i < 40 && rig_->board->posts.empty(); ++i) {
            EXPECT_TRUE(Silent()) << "no offer yet, at tick " << i;
            Run(300);
        }
        ASSERT_FALSE(rig_->board->posts.empty());
        // Compares the start of the post alone, since the name of the house is not fixed here.
        EXPECT_EQ(rig_->board->posts.front().rfind(c.post, 0), 0u) << rig_->board->posts.front();
        EXPECT_TRUE(ring_->isPlaying());
        EXPECT_TRUE(shake_->GetBool("play"));
        EXPECT_TRUE(rig_->redDot->activeSelf());
        Run(3000);
        EXPECT_TRUE(Calling()) << "it keeps calling while the offer waits";
        // Ends the serial and removes a recovery timer if there is one, so that no timer of this
        // case runs on into the next.
        game::rules::ComicProduction::EndSerial(TimerManager::Instance());
        if (TimerManager::Instance().IsTimerExist(game::time::kRecoveryTimer))
            TimerManager::Instance().UnregisterTimer(game::time::kRecoveryTimer);
    }
}

}  // namespace
