#pragma once
#include <cstdint>
#include <string>

#include "engine/core/AsciiCase.h"
#include "engine/json/Fields.h"

namespace Assets::Script::Mod::MusicPacks {

// What a mod provides. A number outside the names is kept as read; applying
// the mod reports it.
enum class ModType : int32_t { MusicPacks = 0, ThemePacks = 1, TypePacks = 2 };

}  // namespace Assets::Script::Mod::MusicPacks

// By name (any letter case) or by any whole number.
template <>
struct engine::json::Traits<Assets::Script::Mod::MusicPacks::ModType> {
    using ModType = Assets::Script::Mod::MusicPacks::ModType;
    static void Read(const Json& j, ModType& out, const std::string& path) {
        static constexpr const char* names[] = {"MusicPacks", "ThemePacks", "TypePacks"};
        if (j.is_number_integer()) {
            int32_t v = 0;
            engine::json::Read(j, v, path);
            out = static_cast<ModType>(v);
            return;
        }
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            for (int i = 0; i < 3; ++i)
                if (engine::AsciiCase::Equal(s, names[i])) {
                    out = static_cast<ModType>(i);
                    return;
                }
            int32_t v = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec == std::errc() && p == s.data() + s.size()) {
                out = static_cast<ModType>(v);
                return;
            }
        }
        detail::Fail(path, "no such mod type: " + detail::Describe(j));
    }
    static Json Write(const ModType& v) { return static_cast<int64_t>(v); }
};
