#include "platform/StoreSettings.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace platform {

bool StoreSettings::ReadText(const std::string& text, StoreSettings& out) {
    try {
        out = engine::json::Parse<StoreSettings>(text);
        return true;
    } catch (const std::exception&) {
        // The reader's message may quote a value, and this file holds keys.
        return false;
    }
}

const StoreSettings& StoreSettings::Get() {
    static const StoreSettings settings = [] {
        StoreSettings s;
        auto text = engine::Resources::Instance().ReadText(kAssetPath);
        if (!text) {
            engine::Log::Error(std::string("Store settings missing: ") + kAssetPath + "; the stores have no ids.");
        } else if (!ReadText(*text, s)) {
            engine::Log::Error(std::string("Store settings unreadable: ") + kAssetPath + "; the stores have no ids.");
        }
        return s;
    }();
    return settings;
}

}  // namespace platform
