/*
 * Gives each hub test a fresh game, a scripted ad network, scripted random numbers and a toast
 * list, and puts the shared state back afterwards. Tests hang their screens under the root node,
 * move time with the driver, and read money, stamina and toasts through the helpers. The game
 * tables and the installed network are process-wide, so a derived fixture must call this SetUp
 * before its own work and this TearDown after it.
 */
#pragma once
// The hub's screens built in code in an otherwise empty world, played by the
// driver on its manual clock, with the offline ad network answering fast and a
// recording of every ad request; the toast list is a real one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/shell/RenderMessage.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/GamerData.h"
#include "game/state/JsonData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"
#include "platform/ad/OfflineAdSdk.h"
#include "tests/support/NewGameState.h"

// The offline network, remembering what each ad was asked for.
class RecordingAdSdk final : public platform::ad::PlazoAdSdk {
public:
    bool IsInitialized() const override { return inner.IsInitialized(); }
    void Init(const platform::ad::AdConfig& config, std::shared_ptr<platform::ad::PrivacyController> c) override {
        inner.Init(config, std::move(c));
    }
    // Noted before it is passed on, so a request counts even when the network then has no ad to
    // give.
    std::shared_ptr<platform::ad::RewardAd> CreateRewardAd(const platform::ad::RewardAdRequest& request) override {
        requests.push_back(request);
        return inner.CreateRewardAd(request);
    }
    void RequestPermissionIfNecessary() override { inner.RequestPermissionIfNecessary(); }

    // Public so that a test can change the script between two ads, for example to a skipped video
    // or to no fill.
    platform::ad::OfflineAdSdk inner;
    std::vector<platform::ad::RewardAdRequest> requests;
};

class HubFixture : public ::testing::Test {
protected:
    // The network is installed before any screen exists, and the tables are copied before a test
    // can replace them.
    void SetUp() override {
        sdk.inner.script.initMs = 50;
        sdk.inner.script.answerMs = 50;
        // With these times a whole ad takes about 50 + 50 + 1000 + 1000 = 2100 ms including the
        // screen's wait, which fits in the 3000 ms that WatchVideo advances.
        sdk.inner.script.videoSeconds = 1;
        platform::ad::PlazoAdSdk::Install(&sdk);
        driver = std::make_unique<engine::testing::Driver>();
        testsupport::StartNewGame(50);
        savedTables_ =
            std::make_unique<Tables>(Tables{JsonData::Instance().Reads, JsonData::Instance().Learns,
                                            JsonData::Instance().Orders, JsonData::Instance().PlayerGamerDatas});
        // Hands out the address of a member, so TearDown must take it back before the fixture is
        // destroyed.
        game::shell::ScreenRandom::Use(&rng);
        root = &engine::SceneManager::Root().AddChild("Hub");
        BuildToasts();
    }
    // The driver goes while the recording network is still installed; the network is uninstalled
    // last because it is a member of this object.
    void TearDown() override {
        game::shell::ScreenRandom::Use(nullptr);
        auto& t = JsonData::Instance();
        t.Reads = savedTables_->reads;
        t.Learns = savedTables_->learns;
        t.Orders = savedTables_->orders;
        t.PlayerGamerDatas = savedTables_->games;
        driver.reset();
        platform::ad::PlazoAdSdk::Install(nullptr);
    }

    // Time on, running frames, timers, routines and the network's answers.
    void Advance(int64_t ms) { driver->advance(ms); }
    // A load, the screen's 1 s wait and a watched one-second video.
    void WatchVideo() { Advance(3000); }

    static float Money() { return Assets::Script::World::World_Data::Instance().Money->Value(); }
    static void SetMoney(float v) { Assets::Script::World::World_Data::Instance().Money->Value(v); }
    static float Knowledge() { return Assets::Script::World::World_Data::Instance().knowledge->Value(); }
    static float Stamina() { return Assets::Script::GamerData::Instance().Game.Physical->Value(); }
    static void SetStamina(float v) { Assets::Script::GamerData::Instance().Game.Physical->Value(v); }
    // The index must be within the attribute list: there is no check here, and the cast would turn
    // a negative one into a huge index.
    static int Attribute(int i) {
        return Assets::Script::GamerData::Instance().Game.Attributes[static_cast<std::size_t>(i)].value;
    }
    // Sets the clock text directly without running a frame, so what watches the timer can be
    // checked straight after the call.
    static void Tick(const std::string& clock) { Assets::Script::World_Timer::Instance().Timer->Value(clock); }

    // The shown toasts, oldest first.
    std::vector<std::string> Toasts() const {
        // Counts what a player could see: an inactive list gives none, and inactive items are
        // skipped. The text is read from child 0, which matches the template made in BuildToasts.
        std::vector<std::string> shown;
        if (!toastList->activeInHierarchy()) return shown;
        for (const auto& item : toastContent->children())
            if (item->activeSelf()) shown.push_back(item->child(0)->GetComponent<engine::Text>()->text());
        return shown;
    }
    std::string LastToast() const {
        auto all = Toasts();
        // No toast gives an empty string, so a comparison with an expected message fails instead
        // of reading past the list.
        return all.empty() ? "" : all.back();
    }

    RecordingAdSdk sdk;
    std::unique_ptr<engine::testing::Driver> driver;
    engine::ScriptedRng rng;
    // The scene owns this node and the two below; these are plain pointers for the tests to use.
    engine::Node* root = nullptr;
    engine::Node* toastList = nullptr;
    engine::Node* toastContent = nullptr;

private:
    // The template is a sibling of Content, not a child, so it is not among the items that Toasts
    // walks. It is inactive, as it is a pattern and not a message.
    void BuildToasts() {
        toastList = &root->AddChild("MessageList");
        auto& toasts = toastList->AddComponent<Assets::Script::Rendering::RenderMessage>();
        toastContent = &toastList->AddChild("Content");
        toastContent->AddComponent<engine::VerticalLayout>();
        engine::Node& templ = toastList->AddChild("Template");
        templ.AddChild("Text").AddComponent<engine::Text>();
        templ.SetActive(false);
        toasts.messageTemplate = &templ;
        toasts.contentParent = toastContent;
    }

    // Whole copies of the four tables, not references, so nothing a test does to the live ones can
    // reach them.
    struct Tables {
        std::vector<::Read> reads;
        std::vector<::Learn> learns;
        std::vector<::Orders> orders;
        std::vector<Assets::Script::app::PlayerGameData> games;
    };
    std::unique_ptr<Tables> savedTables_;
};
