/*
 * Settles on one font file in stages: a path set by the program, then one from the environment,
 * then fontconfig's match for Chinese. Find copies the override under the mutex and lets go of it
 * before it checks the disk or queries fontconfig, so a thread in SetOverride never waits for that
 * slow work.
 */
#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::render {

namespace {
std::mutex g_mutex;
std::filesystem::path g_override;
}  // namespace

void FontLocator::SetOverride(std::filesystem::path file) {
    std::lock_guard lock(g_mutex);
    g_override = std::move(file);
}

FontFace FontLocator::QueryFontconfig() {
    FontFace face;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return face;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
    if (pattern) {
        // Both substitutions have to run before FcFontMatch, which expects a pattern already
        // completed by the configuration and the defaults.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        if (match) {
            FcChar8* file = nullptr;
            int index = 0;
            // fontconfig may fall back to a font without Chinese; only keep a
            // match that really covers the language.
            FcLangSet* langs = nullptr;
            bool covers = FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                          FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangDifferentLang;
            if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                // The string belongs to the match, so it is copied into the path before the
                // pattern is destroyed.
                face.file = reinterpret_cast<const char*>(file);
                if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return face;
}

FontFace FontLocator::Find() {
    std::filesystem::path chosen;
    {
        std::lock_guard lock(g_mutex);
        chosen = g_override;
    }
    // The variable is read only when no override is set: an override that names a missing file
    // goes straight to fontconfig.
    if (chosen.empty()) {
        if (const char* env = std::getenv("COMIC_CAREER_FONT"); env && *env) chosen = env;
    }
    if (!chosen.empty()) {
        std::error_code ec;
        // The error_code form reports a bad path as false instead of throwing. An explicit file is
        // used with face 0, even when it is a collection.
        if (std::filesystem::is_regular_file(chosen, ec)) return {chosen, 0};
        Log::Error("Font not found: " + chosen.string() + "; using the system's Chinese font");
    }
    FontFace face = QueryFontconfig();
    if (!face.Found()) Log::Error("No font for Chinese text found through fontconfig (lang zh-cn)");
    return face;
}

}  // namespace engine::render
