/*
 * Runs the engine one frame at a time on a clock that the test moves. load, click and type act on
 * the scene at once and then run a frame, so their effects are in place when they return. advance
 * steps the clock from one due instant to the next and runs a frame at each. Objects are looked up
 * by name through find on every call, so no node is kept between calls.
 */
#include "engine/testing/Driver.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/WidgetAccess.h"
#include "engine/time/TimerService.h"

namespace engine::testing {

namespace {
// Frames at one instant before the driver moves on: work that keeps posting
// itself must not hang a test.
constexpr int kMaxFramesPerInstant = 1000;
}  // namespace

Driver::Driver() {
    // The clock goes in first, so whatever the reset and the App read as the time is already
    // manual time.
    InstallClock(&clock_);
    MainThread::MarkCurrent();
    ResetWorld();
    app_ = std::make_unique<App>();
}

Driver::~Driver() {
    ResetWorld();
    SceneManager::SetLayoutReader({});
    // The global pointer must let go of clock_ before that member is destroyed.
    InstallClock(nullptr);
}

void Driver::frame() { app_->Frame(); }

bool Driver::load(const std::string& sceneName) {
    bool ok = SceneManager::LoadNow(sceneName);
    frame();
    return ok;
}

Node* Driver::find(const std::string& objectName) {
    // Two passes, so a hidden node earlier in the tree does not mask a shown one of the same name.
    if (Node* n = SceneManager::Find(objectName, FindMode::Shown)) return n;
    return SceneManager::Find(objectName, FindMode::IncludeHidden);
}

bool Driver::shown(const std::string& objectName) {
    Node* n = find(objectName);
    return n && n->activeInHierarchy();
}

bool Driver::click(const std::string& objectName) {
    Node* n = find(objectName);
    if (!n) {
        Log::Error("Driver: nothing named \"" + objectName + "\" to click.");
        return false;
    }
    bool ok = ClickButton(*n);
    frame();
    return ok;
}

bool Driver::type(const std::string& objectName, const std::string& text) {
    Node* n = find(objectName);
    if (!n) {
        Log::Error("Driver: nothing named \"" + objectName + "\" to type into.");
        return false;
    }
    bool ok = TypeInto(*n, text);
    frame();
    return ok;
}

std::string Driver::text(const std::string& objectName) {
    Node* n = find(objectName);
    if (!n) return "";
    if (auto t = TextOf(*n)) return *t;
    // A button's or a panel's label sits below it.
    std::vector<Node*> stack{n};
    // Children go to the front of the stack in their own order, which makes the walk depth-first.
    // A label with empty text still ends the search.
    while (!stack.empty()) {
        Node* at = stack.front();
        stack.erase(stack.begin());
        if (at != n)
            if (auto t = TextOf(*at)) return *t;
        std::vector<Node*> kids;
        for (const auto& ch : at->children()) kids.push_back(ch.get());
        stack.insert(stack.begin(), kids.begin(), kids.end());
    }
    return "";
}

void Driver::advance(int64_t ms) {
    if (ms < 0) ms = 0;
    const int64_t target = clock_.NowMs() + ms;
    int sameInstant = 0;
    int64_t lastFrame = app_->lastFrameMs();
    while (true) {
        const int64_t now = clock_.NowMs();
        int64_t next = std::numeric_limits<int64_t>::max();
        if (App::WorkPending()) next = now;
        if (auto t = TimerService::Instance().NextDue()) next = std::min(next, *t);
        if (auto r = RoutineRunner::Instance().NextDue()) next = std::min(next, *r);
        if (App::AnyWantsFrames()) next = std::min(next, lastFrame + App::kFrameMs);
        // Work due exactly at the target still runs in the loop. With frames wanted, the last one
        // at 0 and advance(40), frames run at 16 and 32; 48 is past the target, so the closing
        // frame runs at 40.
        if (next > target) break;
        if (next <= now) {
            next = now;
            if (++sameInstant > kMaxFramesPerInstant) {
                // Something keeps itself due: let time move on by a millisecond.
                if (now + 1 > target) break;
                next = now + 1;
                sameInstant = 0;
            }
        } else {
            sameInstant = 0;
        }
        clock_.Set(next);
        frame();
        lastFrame = next;
    }
    clock_.Set(target);
    frame();
}

bool Driver::screenshot(const std::string& path, int width, int height) {
    return CaptureWorld(SceneManager::World(), path, width, height);
}

}  // namespace engine::testing
