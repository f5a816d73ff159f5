/*
 * Answers image requests by loading a sprite inside a guarded step and handing it to a callback.
 * The cover loaders rely on that step having finished when LoadImageAsync returns.
 */
#include "game/data/ResourceManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instance.h"

ResourceManager& ResourceManager::Instance() { return engine::Instance<ResourceManager>("ResourceManager"); }

void ResourceManager::Awake() { engine::ClaimInstance(*this, /*survivesLoads=*/false); }

ResourceManager::Texture ResourceManager::LoadTexture(const std::string& path) {
    return engine::LoadSprite(path, Store());  // logs its own failure
}

void ResourceManager::LoadImageAsync(const std::string& path, const std::function<void(Texture)>& onComplete) {
    engine::RunGuarded("LoadTextureRoutine", [&] {
        Texture texture = LoadTexture(path);
        onComplete(texture);
    });
}

std::vector<ResourceManager::Texture> ResourceManager::LoadCoverImages(const std::vector<std::string>& paths) {
    std::vector<Texture> textures;
    textures.reserve(paths.size());
    // The lambda may hold `textures` by reference because it runs before this call returns.
    // Whatever LoadTexture gives is pushed, even an empty sprite, so a failed path doesn't shift
    // the images after it.
    for (const auto& path : paths) LoadImageAsync(path, [&](Texture t) { textures.push_back(t); });
    return textures;
}

ResourceManager::Texture ResourceManager::LoadCoverImage(const std::string& path) {
    Texture result;
    LoadImageAsync(path, [&](Texture t) { result = t; });
    return result;
}

ENGINE_REGISTER_COMPONENT(ResourceManager)
