#pragma once
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Fields.h"
#include "engine/picture/Sprite.h"
#include "engine/save/AtomicFile.h"

// File and byte conversions for records and sprites.
class JsonHelper {
public:
    // Writes the record as indented JSON, replacing the file as one whole.
    template <class T>
    static void SaveToJSON(const T& data, const std::string& filePath) {
        try {
            std::string error;
            if (!engine::AtomicFile::Write(filePath, engine::json::Write(data).dump(4), &error))
                engine::Log::Error("Error saving to JSON: " + error);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Error saving to JSON: ") + e.what());
        }
    }

    // The record in the file, or T's default when it is missing or unreadable.
    template <class T>
    static T LoadFromJSON(const std::string& filePath) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(filePath, ec)) {
            engine::Log::Error("Save file not found!");
            return T{};
        }
        try {
            std::ifstream in(filePath, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            return engine::json::Parse<T>(text.str());
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Error loading from JSON: ") + e.what());
            return T{};
        }
    }

    // The sprite's picture as PNG bytes; absent for no sprite.
    static std::optional<std::vector<unsigned char>> SpriteToBytes(const engine::Sprite& sprite);
    // A sprite from PNG or JPEG bytes; null for no bytes or bytes that do not
    // decode. Our sprites always span the whole picture, centred, so the pivot
    // and scale are not kept.
    static engine::Sprite BytesToSprite(const std::optional<std::vector<unsigned char>>& bytes, float pivotX,
                                        float pivotY, float pixelsPerUnit);
};
