#pragma once
// Steps of the road of one comic shared by the road tests: picking from the
// form's option lists, running the game until something happens, and
// counting the offers on the phone.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"

namespace roadsteps {

// Opens the option list, clicks its n-th entry and confirms it.
inline void PickOption(engine::testing::Driver& d, const char* list, std::size_t n) {
    ASSERT_TRUE(d.click(list));
    engine::Node* content = d.find("OptionList")->FindPath("Content");
    ASSERT_NE(content, nullptr);
    ASSERT_GT(content->childCount(), n);
    ASSERT_TRUE(content->child(n)->GetComponent<engine::Button>()->Click());
    d.frame();
    ASSERT_TRUE(d.click("SureButton"));
}

// Runs the game until the condition holds; false when it never did.
inline bool RunUntil(engine::testing::Driver& d, const std::function<bool()>& done, int64_t limitMs,
                     int64_t stepMs = 300) {
    for (int64_t t = 0; t < limitMs; t += stepMs) {
        if (done()) return true;
        d.advance(stepMs);
    }
    return done();
}

// The offer rows in the phone's message list.
inline std::size_t OfferRows(engine::testing::Driver& d) {
    std::size_t rows = 0;
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        if (n.name() == "消息" && !n.destroyed()) ++rows;
        for (const auto& c : n.children()) walk(*c);
    };
    if (engine::Node* phone = d.find("PhoneArea")) walk(*phone);
    return rows;
}

}  // namespace roadsteps
