#pragma once
// Steps of the road of one comic shared by the road tests: the new-comic
// form, the investment and submission, running the game until something
// happens, reading the toasts and counting the offers on the phone.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shell/ScreenText.h"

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

// The new-comic form filled: the first type, theme and manifestation, a
// medium scale (20 chapters a volume, four sale days), the first cover.
inline void FillForm(engine::testing::Driver& d, const std::string& name) {
    PickOption(d, "TypeButton", 0);
    PickOption(d, "ThemeButton", 0);
    PickOption(d, "ManifestationsButton", 0);
    PickOption(d, "ScaleButton", 1);
    ASSERT_TRUE(d.click("CoverButton"));
    ASSERT_TRUE(d.click("TileTemplate"));
    ASSERT_TRUE(d.type("NameInput", name));
}

// At the knowledge panel: three chapters of that option (the second
// investment unless told), then the first platform, submitted.
inline void InvestAndSubmit(engine::testing::Driver& d, const char* option = "Option2") {
    d.find("Slider")->GetComponent<engine::Slider>()->SetValue(3);
    d.frame();
    ASSERT_TRUE(d.click(option));
    ASSERT_TRUE(d.click("ConfirmButton"));
    ASSERT_TRUE(d.shown("PlatformPanel"));
    ASSERT_TRUE(d.click("平台0"));
    ASSERT_TRUE(d.click("SubmitButton"));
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

// The label of the clock button's face on screen ("(n faces)" unless one shows).
inline std::string ClockLabel(engine::testing::Driver& d) {
    std::string label;
    int faces = 0;
    for (const char* face : {"RunFace", "PauseFace"}) {
        engine::Node* n = d.find("ClockButton") ? d.find("ClockButton")->FindPath(face) : nullptr;
        if (!n || !n->activeInHierarchy()) continue;
        ++faces;
        if (engine::Node* text = n->FindPath("Label"))
            if (auto* t = text->GetComponent<engine::Text>()) label = t->text();
    }
    return faces == 1 ? label : std::string("(").append(std::to_string(faces)).append(" faces)");
}

// The toasts on screen now, oldest first.
inline std::vector<std::string> Toasts(engine::testing::Driver& d) {
    std::vector<std::string> texts;
    engine::Node* canvas = d.find("Canvas");
    engine::Node* content = canvas ? canvas->FindPath("MessageList/Content") : nullptr;
    if (!content || !content->activeInHierarchy()) return texts;
    for (const auto& item : content->children())
        if (item->activeInHierarchy())
            if (engine::Text* t = game::shell::ScreenText::First(item.get())) texts.push_back(t->text());
    return texts;
}

inline bool Toasted(engine::testing::Driver& d, const std::string& text) {
    for (const auto& t : Toasts(d))
        if (t == text) return true;
    return false;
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
