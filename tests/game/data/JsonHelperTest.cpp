/*
 * Writes records and sprites out through JsonHelper, reads them back and compares. Load and save
 * failures do not reach the caller as exceptions: a failed load answers a default record and
 * leaves an Error line, and a failed save leaves just the line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/picture/Sprite.h"
#include "game/data/JsonHelper.h"
#include "game/state/MappingTable.h"
#include "support/TempPath.h"

namespace {

TEST(JsonHelper, RecordsRoundTripThroughAFile) {
    engine::LogCapture log;
    auto file = testsupport::ProcessTempPath("jsonhelper-test.json");
    // A leftover from an earlier run would turn the missing-file case into a successful load.
    std::filesystem::remove(file);
    EXPECT_EQ(JsonHelper::LoadFromJSON<MappingTable>(file.string()).name, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Save file not found!"));

    JsonHelper::SaveToJSON(MappingTable{4, "悬疑"}, file.string());
    auto back = JsonHelper::LoadFromJSON<MappingTable>(file.string());
    EXPECT_EQ(back.id, 4);
    EXPECT_EQ(back.name, "悬疑");

    JsonHelper::SaveToJSON(MappingTable{}, "/nonexistent-dir/x.json");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error saving to JSON: "));
    { std::ofstream(file) << "[1, 2"; }
    // The array is cut off before its closing bracket, so the load falls back to id 0 and not to
    // the 4 saved earlier.
    EXPECT_EQ(JsonHelper::LoadFromJSON<MappingTable>(file.string()).id, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error loading from JSON: "));
    std::filesystem::remove(file);
}

TEST(JsonHelper, SpritesRoundTripThroughPngBytes) {
    EXPECT_FALSE(JsonHelper::SpriteToBytes(nullptr).has_value());
    EXPECT_EQ(JsonHelper::BytesToSprite(std::nullopt, 0.5f, 0.5f, 100), nullptr);
    auto bytes = JsonHelper::SpriteToBytes(engine::SolidSprite(256, 128, 0x336699ffu));
    ASSERT_TRUE(bytes.has_value());
    auto sprite = JsonHelper::BytesToSprite(bytes, 0.5f, 0.5f, 100);
    ASSERT_NE(sprite, nullptr);
    // Width and height differ, so a swap of the two on the way through PNG would show.
    EXPECT_EQ(sprite->width, 256);
    EXPECT_EQ(sprite->height, 128);
}

}  // namespace
