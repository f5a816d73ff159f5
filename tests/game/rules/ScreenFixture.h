/*
 * Adds a scene root to the fresh game state, under which tests create buttons whose image colour
 * they can read back through ColorOf. The fixture owns the root, and the root owns the buttons, so
 * references from NewButton end with the test.
 */
#pragma once
// A bare screen root with tinted buttons, for the character screens' tests.
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/rules/RulesFixture.h"

class ScreenFixture : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        root_ = engine::Node::NewRoot("Screen");
    }
    void TearDown() override {
        root_.reset();
        // Clears nodes still queued for destruction, so that none are left for the next test.
        engine::Node::FlushDestroyed();
    }
    engine::Button& NewButton(const std::string& name, engine::Color color = {0.5f, 0.5f, 0.5f, 1}) {
        engine::Node& n = root_->AddChild(name);
        n.AddComponent<engine::Image>().SetColor(color);
        return n.AddComponent<engine::Button>();
    }
    static engine::Color ColorOf(engine::Button& b) { return b.node()->GetComponent<engine::Image>()->color; }

    std::unique_ptr<engine::Node> root_;
};
