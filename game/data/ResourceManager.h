#pragma once
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/json/Fields.h"
#include "engine/picture/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/scene/Component.h"
#include "game/data/ResourceType.h"

// Reads shipped tables and images. Every request is answered exactly once,
// before the call returns; a failure is logged with a fixed text and answered
// with an absent value. Images come back as engine sprites (the "texture").
// It belongs to the current scene: a scene change makes a new one.
class ResourceManager : public engine::Component {
public:
    template <class T>
    using Callback = std::function<void(std::optional<T>)>;
    using Texture = engine::Sprite;

    static ResourceManager& Instance();

    void Awake() override;

    // Reads from the shared asset index, or from `store` (tests, fixtures).
    ResourceManager() = default;
    explicit ResourceManager(const engine::Resources& store) : store_(&store) {}

    template <class T>
    void StartLoading(ResourceType resourceType, const std::string& path, Callback<T> onComplete) {
        LoadResourceAsync<T>(resourceType, path, std::move(onComplete));
    }
    template <class T>
    void StartLoading(ResourceType, const std::string& path, const std::string& key, Callback<T> onComplete) {
        LoadJsonAsync<T>(path, key, std::move(onComplete));
    }

    template <class T>
    void LoadResourceAsync(ResourceType resourceType, const std::string& path, Callback<T> onComplete) {
        switch (resourceType) {
            case ResourceType::Json:
                if constexpr (std::is_same_v<T, Texture>) {
                    engine::Log::Error("Failed to parse JSON: an image is not a table: " + path);
                    onComplete(std::nullopt);
                } else {
                    LoadJsonAsync<T>(path, std::move(onComplete));
                }
                return;
            case ResourceType::Image:
                LoadImageAsync(path, [cb = std::move(onComplete)](Texture texture) {
                    if constexpr (std::is_same_v<T, Texture>) {
                        cb(texture ? std::optional<T>(texture) : std::nullopt);
                    } else {
                        if (!texture) return cb(std::nullopt);
                        throw std::invalid_argument("Specified cast is not valid.");
                    }
                });
                return;
        }
        engine::Log::Error("Unsupported resource type.");
    }

    // One member of a table's top-level object, read as a T. The table is
    // fetched and parsed again for every key.
    template <class T>
    void LoadJsonAsync(const std::string& path, const std::string& key, Callback<T> onComplete) {
        auto text = Store().ReadText(path);
        if (!text) {
            engine::Log::Error("Failed to load JSON data: " + path);
            onComplete(std::nullopt);
            return;
        }
        onComplete(ParseJson<T>(*text, key));
    }

    std::vector<Texture> LoadCoverImages(const std::vector<std::string>& paths);
    Texture LoadCoverImage(const std::string& path);

    const engine::Resources& Store() const { return store_ ? *store_ : engine::Resources::Instance(); }

private:
    template <class T>
    void LoadJsonAsync(const std::string& path, Callback<T> onComplete) {
        auto text = Store().ReadText(path);
        if (!text) {
            engine::Log::Error("Failed to load JSON data: " + path);
            onComplete(std::nullopt);
            return;
        }
        onComplete(ParseJson<T>(*text));
    }

    template <class T>
    static std::optional<T> ParseJson(const std::string& jsonText, const std::string& key);
    template <class T>
    static std::optional<T> ParseJson(const std::string& jsonText);

    // The image request's one step runs at once; an error raised by the
    // answer is logged and goes no further than the request.
    void LoadImageAsync(const std::string& path, const std::function<void(Texture)>& onComplete);
    Texture LoadTexture(const std::string& path);

    const engine::Resources* store_ = nullptr;
};

template <class T>
std::optional<T> ResourceManager::ParseJson(const std::string& jsonText) {
    if (jsonText.empty()) {
        engine::Log::Error("Failed to parse JSON: JSON string is null or empty.");
        return std::nullopt;
    }
    try {
        auto j = engine::json::ParseText(jsonText);
        T value{};
        engine::json::Read(j, value);
        return value;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed to parse JSON: ") + e.what());
        return std::nullopt;
    }
}

template <class T>
std::optional<T> ResourceManager::ParseJson(const std::string& jsonText, const std::string& key) {
    if (jsonText.empty()) {
        engine::Log::Error("Failed to parse JSON: JSON string is null or empty.");
        return std::nullopt;
    }
    try {
        auto j = engine::json::ParseText(jsonText);
        if (!j.is_object()) throw std::runtime_error("the top level is not an object");
        auto member = j.find(key);  // the exact key
        if (member == j.end()) {
            engine::Log::Error("Failed to find key '" + key + "' in JSON.");
            return std::nullopt;
        }
        if constexpr (std::is_same_v<T, engine::json::Json>) {
            return *member;
        } else {
            T value{};
            engine::json::Read(*member, value);
            return value;
        }
    } catch (const std::exception& e) {
        engine::Log::Error("Failed to parse JSON with key '" + key + "': " + e.what());
        return std::nullopt;
    }
}
