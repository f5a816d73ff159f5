/*
 * Gives each test three fresh offline SDKs, installed as the ones the game code finds, and takes
 * them out again afterwards. A test changes a store's script, calls AgreeOnFirstScene, clicks and
 * advances the driver, then reads the store's state, Scene() and Quits().
 */
#pragma once
// The first scene over offline stores that a test scripts, on the manual
// clock of the driver, with the local time of day set by the test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/services/ComplianceVerification.h"
#include "game/services/LoadGate.h"
#include "game/shell/Exit.h"
#include "platform/ad/OfflineAdSdk.h"
#include "platform/plazo/OfflinePlazoSdk.h"
#include "platform/zento/OfflineZentoSdk.h"

namespace storetest {

using Assets::Script::User_Permissions::ComplianceVerification;
using Assets::Script::User_Permissions::LoadGate;

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        plazo = std::make_unique<platform::plazo::OfflinePlazoSdk>(platform::PlazoStandIn{});
        zento = std::make_unique<platform::zento::OfflineZentoSdk>(platform::ZentoStandIn{});
        ads = std::make_unique<platform::ad::OfflineAdSdk>(platform::AdStandIn{});
        platform::plazo::PlazoSdk::Install(plazo.get());
        platform::zento::ZentoSdk::Install(zento.get());
        platform::ad::PlazoAdSdk::Install(ads.get());
        // The clock reads localTime at each call, so a test may change the time midway. It holds
        // this, which is why TearDown has to replace it.
        ComplianceVerification::SetLocalClock([this] { return localTime; });
        ComplianceVerification::Instance().prompt.reset();
        LoadGate::Reopen();
        quitsBefore = Assets::Script::Exit::QuitRequests();
    }
    // Runs before the members are destroyed, so no installed pointer outlives the store it points
    // to.
    void TearDown() override {
        ComplianceVerification::SetLocalClock({});
        ComplianceVerification::Instance().prompt.reset();
        platform::plazo::PlazoSdk::Install(nullptr);
        platform::zento::ZentoSdk::Install(nullptr);
        platform::ad::PlazoAdSdk::Install(nullptr);
    }
    // The request count runs on across tests; the difference gives this test's share.
    int Quits() const { return Assets::Script::Exit::QuitRequests() - quitsBefore; }
    const std::string& Scene() const { return engine::SceneManager::Current(); }
    // The first scene, agreed to: the login panel shows and the stores start.
    void AgreeOnFirstScene() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(driver.load("Login"));
        ASSERT_TRUE(driver.click("AgreeButton"));
        ASSERT_TRUE(driver.shown("LoginPanel"));
    }

    // Declared first and so destroyed last, after the stores.
    engine::testing::Driver driver;
    std::unique_ptr<platform::plazo::OfflinePlazoSdk> plazo;
    std::unique_ptr<platform::zento::OfflineZentoSdk> zento;
    std::unique_ptr<platform::ad::OfflineAdSdk> ads;
    ComplianceVerification::LocalTime localTime{20, 30};
    int quitsBefore = 0;
};

}  // namespace storetest
