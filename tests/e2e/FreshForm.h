#pragma once
// What the new-comic form shows when an empty comic is in production: no
// name (the placeholder stands), no cover in the preview and no tile marked,
// and every picker at "未选择".
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace freshform {

inline void ExpectFreshForm(engine::testing::Driver& d) {
    engine::Node* form = d.find("NewComicForm");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->activeInHierarchy());
    auto* name = form->FindPath("NameInput")->GetComponent<engine::InputField>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "");
    EXPECT_FALSE(name->placeholder.empty());
    auto* cover = form->FindPath("Preview/Cover")->GetComponent<engine::Image>();
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->sprite);
    EXPECT_TRUE(form->FindPath("Preview/PromptText")->activeInHierarchy());
    for (const char* row : {"Row0/Value", "Row1/Value", "Row2/Value", "Row3/Value"})
        EXPECT_EQ(form->FindPath(row)->GetComponent<engine::Text>()->text(), "未选择") << row;
    engine::Node* tiles = form->FindPath("CoverTiles/Content");
    ASSERT_NE(tiles, nullptr);
    for (const auto& tile : tiles->children()) {
        if (engine::Node* border = tile->FindPath("边框")) {
            EXPECT_FALSE(border->activeSelf()) << tile->name();
        }
    }
}

}  // namespace freshform
