/*
 * Requests MP3 decodes by URL and checks what comes back, on which thread, and how many worker
 * threads that takes. Each test hands out callbacks that write into Answer objects, pumps the main
 * thread's queue until nothing is pending, and only then looks at the answers. The callbacks hold
 * plain references, so an Answer must stay in place until its request has completed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/Mp3Request.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {

// The path is joined on as it is, without percent-encoding.
std::string FixtureUrl(const char* name) {
    return "file://" + (std::filesystem::path(CC_FIXTURES_DIR) / "render" / name).string();
}

// Pumps the main thread until every request has called back (or 10 s).
void WaitForRequests() {
    // Makes the waiting thread the main one, so callbacks run by Drain see IsCurrent() as true.
    MainThread::MarkCurrent();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Running out of time is not reported here; the callers notice it through answers that were
    // never filled in.
    while (PendingAudioRequests() > 0 && std::chrono::steady_clock::now() < until) {
        MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The defaults mark a request that was never answered: zero calls and an outcome no test expects.
// Counting the calls also catches a callback that runs twice.
struct Answer {
    int calls = 0;
    RequestOutcome outcome = RequestOutcome::InProgress;
    std::string error;
    AudioClipPtr clip;
    bool onMainThread = false;
};

Mp3Callback Record(Answer& a) {
    return [&a](RequestOutcome o, const std::string& e, AudioClipPtr c) {
        ++a.calls;
        a.outcome = o;
        a.error = e;
        a.clip = std::move(c);
        a.onMainThread = MainThread::IsCurrent();
    };
}

TEST(Mp3Request, DecodesAFileUrlAndCompletesOnTheMainThread) {
    MainThread::MarkCurrent();
    Answer a;
    DecodeMp3Async(FixtureUrl("tone.mp3"), Record(a));
    WaitForRequests();
    ASSERT_EQ(a.calls, 1);
    EXPECT_EQ(a.outcome, RequestOutcome::Success);
    EXPECT_TRUE(a.onMainThread);
    ASSERT_TRUE(a.clip);
    EXPECT_EQ(a.clip->name(), "tone");
    // Accepts 0.2 to 0.4 s.
    EXPECT_NEAR(a.clip->length(), 0.3, 0.1);
}

TEST(Mp3Request, FailuresCompleteWithAnOutcomeAndAText) {
    struct Case {
        std::string url;
        RequestOutcome outcome;
    } cases[] = {
        {FixtureUrl("broken.mp3"), RequestOutcome::DataProcessingError},
        {FixtureUrl("no-such-song.mp3"), RequestOutcome::ConnectionError},
        {"http://example.invalid/song.mp3", RequestOutcome::ProtocolError},
    };
    // Sized before the first request, since growing the vector later would move the answers away
    // from the references in the callbacks.
    std::vector<Answer> answers(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) DecodeMp3Async(cases[i].url, Record(answers[i]));
    WaitForRequests();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(answers[i].calls, 1) << cases[i].url;
        EXPECT_EQ(answers[i].outcome, cases[i].outcome) << cases[i].url;
        EXPECT_FALSE(answers[i].clip) << cases[i].url;
        EXPECT_FALSE(answers[i].error.empty()) << cases[i].url;
    }
    EXPECT_EQ(OutcomeName(RequestOutcome::DataProcessingError), "DataProcessingError");
}

TEST(Mp3Request, ManyRequestsInFlightEachGetTheirOwnClip) {
    constexpr int kCount = 6;
    std::vector<Answer> answers(kCount);
    for (int i = 0; i < kCount; ++i) DecodeMp3Async(FixtureUrl(i % 2 ? "broken.mp3" : "tone.mp3"), Record(answers[i]));
    // Nothing has drained the queue yet, so requests still count as pending even if a worker has
    // finished decoding.
    EXPECT_GT(PendingAudioRequests(), 0);
    WaitForRequests();
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(answers[i].calls, 1);
        // Even indexes ask for the good file and odd ones for the broken one, so 0, 2 and 4 get a
        // clip and a failure next to them must not spill over.
        EXPECT_EQ(static_cast<bool>(answers[i].clip), i % 2 == 0);
    }
    // The same URL requested twice gives two separate clips.
    EXPECT_NE(answers[0].clip, answers[2].clip);
}

// Threads come with work, a few at most, and go once idle: none is kept
// waiting for a decode that may never come.
TEST(Mp3Request, DecodeThreadsStartWithTheWorkAndEndWhenIdle) {
    // With a short linger idle workers end well within the five seconds that settle() allows.
    SetDecodeWorkerLinger(std::chrono::milliseconds(50));
    auto settle = [] {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (LiveDecodeWorkers() > 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    // Workers left by earlier tests must be gone first, or they would be counted below.
    settle();
    EXPECT_EQ(LiveDecodeWorkers(), 0);
    std::vector<Answer> answers(8);
    for (auto& a : answers) DecodeMp3Async(FixtureUrl("tone.mp3"), Record(a));
    EXPECT_GE(LiveDecodeWorkers(), 1);
    // Eight requests are waiting, yet no more than three threads may serve them.
    EXPECT_LE(LiveDecodeWorkers(), 3);
    WaitForRequests();
    for (const auto& a : answers) EXPECT_EQ(a.outcome, RequestOutcome::Success);
    settle();
    EXPECT_EQ(LiveDecodeWorkers(), 0);
    // And they come back for the next request.
    Answer again;
    DecodeMp3Async(FixtureUrl("tone.mp3"), Record(again));
    WaitForRequests();
    EXPECT_EQ(again.outcome, RequestOutcome::Success);
    // The linger outlasts this test, so it is set to five seconds for those that follow.
    SetDecodeWorkerLinger(std::chrono::milliseconds(5000));
}

}  // namespace
}  // namespace engine
