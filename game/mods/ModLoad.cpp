/*
 * Turns a folder of ".mod" files into ModOption values. LoadModOption drives the work: it takes
 * the sorted paths from GetModOptionPath, checks each file's place and size, reads its bytes, has
 * ReadModOption parse them as JSON and lets TrimToCounts cut the result. The song count is carried
 * from file to file, so the order of the files decides whose songs are kept. A file that fails a
 * step is logged and passed over, and the next one is still read. ParseModFile reads the separate
 * "key: value;" form with the small text helpers below.
 */
#include "game/mods/ModLoad.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/json/Fields.h"
#include "game/mods/ModPaths.h"

namespace Assets::Script::Mod::MusicPacks {

namespace fs = std::filesystem;

namespace {

// Each longer form moves six more bits into a continuation byte. U+20AC takes the three-byte
// branch: 0xE0|0x2, 0x80|0x02 and 0x80|0x2C give E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf16ToUtf8(const std::string& bytes, std::size_t start, bool bigEndian) {
    std::string out;
    // Reads the two bytes at i as one unit, so i + 1 must lie inside the text. The bytes 41 00
    // give 0x0041 in little-endian order and 0x4100 in big-endian order.
    auto unit = [&](std::size_t i) -> uint32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    // An odd byte left at the end is dropped, since a unit needs both of its bytes.
    for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
        uint32_t cp = unit(i);
        // The i + 3 test makes sure that the second unit of the pair is there in full before it is
        // read.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
            const uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + (0x3D << 10)
                // + 0x200 = 0x1F600. The extra step below, on top of the loop's own, passes the
                // second half.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                // Only the high half is replaced; the unit after it is read again as a character
                // of its own in the next turn.
                cp = 0xFFFD;
            }
        } else if (cp >= 0xD800 && cp < 0xE000) {
            // A high half at the very end of the text also lands here, because the test for a
            // following unit fails.
            cp = 0xFFFD;  // a lone surrogate
        }
        AppendUtf8(out, cp);
    }
    return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
// Letters, digits and '_', and every byte of a non-ASCII character.
bool IsWord(char c) {
    // The cast comes first because std::isalnum is undefined for negative values, which a signed
    // char gives for bytes from 0x80 up.
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalnum(u) || c == '_';
}

std::string Trim(const std::string& s, const char* chars) {
    const auto first = s.find_first_not_of(chars);
    // A text made up wholly of the trimmed characters, or an empty one, ends here; past this point
    // both searches find something.
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(chars) - first + 1);
}

constexpr const char* kSpaces = " \t\n\r\f\v";

// `(\w+)\s*:\s*(".*?"|\[.*?\]|[^;]+)` searched in one entry (which holds no
// ';'): the leftmost word followed by a colon, and its value.
bool MatchEntry(const std::string& entry, std::string& key, std::string& value) {
    std::size_t i = 0;
    while (i < entry.size()) {
        if (!IsWord(entry[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < entry.size() && IsWord(entry[end])) ++end;
        std::size_t p = end;
        while (p < entry.size() && IsSpace(entry[p])) ++p;
        if (p < entry.size() && entry[p] == ':') {
            std::size_t v = p + 1;
            while (v < entry.size() && IsSpace(entry[v])) ++v;
            // A colon with nothing but spaces after it is no match, and the search goes on behind
            // the word.
            if (v < entry.size()) {
                key = entry.substr(i, end - i);
                const char open = entry[v];
                if (open == '"' || open == '[') {
                    const char close = open == '"' ? '"' : ']';
                    // The closing mark must come on the same line, as '.' in the pattern does not
                    // match a line break. The search starts behind the opening mark so that a
                    // quote cannot close itself.
                    const std::size_t found = entry.find_first_of(std::string{close, '\n'}, v + 1);
                    if (found != std::string::npos && entry[found] == close) {
                        value = entry.substr(v, found - v + 1);
                        return true;
                    }
                }
                // A plain value, or one whose closing mark was not found, runs to the end of the
                // entry. A closed one stops at its mark, and whatever follows it is ignored.
                value = entry.substr(v);
                return true;
            }
        }
        // Goes on behind the whole word, so a key is never just the tail of a longer word.
        i = end;
    }
    return false;
}

// Spaces go first and quotes second, so spaces inside the quotes stay. The text `a, "b",,c` gives
// a, b and c: the empty piece between the two commas is left out.
std::vector<std::string> SplitList(const std::string& inner) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= inner.size()) {
        std::size_t comma = inner.find(',', start);
        if (comma == std::string::npos) comma = inner.size();
        if (comma > start) {
            std::string item = Trim(Trim(inner.substr(start, comma - start), " "), "\"");
            if (!item.empty()) items.push_back(std::move(item));
        }
        start = comma + 1;
    }
    return items;
}

}  // namespace

std::string ModLoad::ToUtf8(const std::string& bytes) {
    // The UTF-8 mark is three bytes long and the UTF-16 marks two, hence the different starts.
    // Text without a mark is passed on unchanged.
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes, 2, false);
    if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes, 2, true);
    return bytes;
}

std::vector<std::string> ModLoad::GetModOptionPath(const std::string& fathPath) {
    std::vector<std::string> paths;
    std::error_code ec;
    // The error_code forms report instead of throwing. A missing folder leaves the loop unentered,
    // and a failure midway keeps the paths found so far. increment overwrites an error left by
    // is_regular_file, so one bad entry does not end the listing.
    for (fs::directory_iterator it(fathPath, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        if (file.extension() != ".mod" || !it->is_regular_file(ec)) continue;
        paths.push_back(file.string());
    }
    if (ec) engine::Log::Error("Failed to list mod folder " + fathPath + ": " + ec.message());
    // Directory order is unspecified; sorting makes the cuts by count in LoadModOption fall on the
    // same files each time.
    std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
        return fs::path(a).filename() < fs::path(b).filename();
    });
    return paths;
}

std::optional<ModOption> ModLoad::ReadModOption(const std::string& text, const std::string& fileName) {
    std::optional<ModOption> option;
    try {
        // Parsing into an optional lets a JSON null come back as an empty value, which is told
        // apart from a parse error below.
        option = engine::json::Parse<std::optional<ModOption>>(ToUtf8(text));
    } catch (const std::exception& e) {
        engine::Log::Error("Failed to read mod description " + fileName + ": " + ModPaths::Shorten(e.what()));
        return std::nullopt;
    }
    if (!option) {
        engine::Log::Error("Mod description holds null: " + fileName);
        return std::nullopt;
    }
    // A missing name passes; only a name that is present has to be a single folder name, and a bad
    // one costs the whole description.
    if (option->name && !ModPaths::IsSingleComponent(*option->name)) {
        engine::Log::Error("Mod name is not a plain folder name in " + fileName + ": \"" +
                           ModPaths::Shorten(*option->name) + "\"");
        return std::nullopt;
    }
    return option;
}

// With 500 songs taken, two music-pack kinds and 10 names, room is (512 - 500) / 2 = 6. Six names
// stay and songs grows by 6 * 2 to 512, so the next description keeps no names but is not itself
// dropped.
void ModLoad::TrimToCounts(ModOption& option, std::size_t& songs, const std::string& file) {
    // The kinds are cut before packs is counted, so only kinds that are kept multiply the songs. A
    // description without a music-pack kind still counts its names once.
    if (option.type && option.type->size() > kMaxKinds) {
        engine::Log::Error("Mod description " + file + " lists " + std::to_string(option.type->size()) +
                           " kinds; only the first " + std::to_string(kMaxKinds) + " are kept.");
        option.type->resize(kMaxKinds);
    }
    // Each music-pack kind adds the songs once more when applied.
    const std::size_t packs = std::max<std::size_t>(
        1, option.type ? std::count(option.type->begin(), option.type->end(), ModType::MusicPacks) : 0);
    auto& names = option.crookedNames;
    // The comparison keeps the unsigned subtraction from wrapping round once the limit is reached.
    const std::size_t room = songs < kMaxSongNames ? (kMaxSongNames - songs) / packs : 0;
    if (names.size() > room) {
        engine::Log::Error("Mod description " + file + " names " + std::to_string(names.size() * packs) +
                           " songs; one reading takes " + std::to_string(kMaxSongNames) + " in all, so only " +
                           std::to_string(room * packs) + " are kept.");
        names.resize(room);
    }
    songs += names.size() * packs;
}

std::vector<ModOption> ModLoad::LoadModOption(const std::string& path) {
    std::vector<ModOption> options;
    std::vector<std::string> files = GetModOptionPath(path);
    if (files.size() > kMaxDescriptions) {
        engine::Log::Error("The mod folder holds " + std::to_string(files.size()) + " descriptions; only the first " +
                           std::to_string(kMaxDescriptions) + " are read.");
        files.resize(kMaxDescriptions);
    }
    // Runs across all files of this reading; descriptions that are refused add nothing to it.
    std::size_t songs = 0;
    for (const std::string& file : files) {
        // Checked before the file is measured or opened, since an entry in the folder may be a
        // link to somewhere else.
        if (!ModPaths::ResolveInside(path, file)) {
            engine::Log::Error("Mod description leads out of the mod folder: " + file);
            continue;
        }
        std::error_code ec;
        // Measured first, so that an oversized file is refused without being read into memory.
        const auto size = fs::file_size(file, ec);
        if (ec) {
            engine::Log::Error("Failed to read mod description: " + file);
            continue;
        }
        if (size > kMaxDescriptionBytes) {
            engine::Log::Error("Mod description is too large (" + std::to_string(size) + " bytes, at most " +
                               std::to_string(kMaxDescriptionBytes) + "): " + file);
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that could not be opened has its fail bit set without the end-of-file bit, and is
        // caught here.
        if (!in && !in.eof()) {
            engine::Log::Error("Failed to read mod description: " + file);
            continue;
        }
        text.resize(std::min<std::size_t>(text.size(), kMaxDescriptionBytes));  // grown since it was measured
        engine::Log::Info(ModPaths::Shorten(text));
        auto option = ReadModOption(text, file);
        if (!option) continue;
        TrimToCounts(*option, songs, file);
        options.push_back(std::move(*option));
    }
    return options;
}

// Entries are cut at every ';', even one inside quotes or brackets. A key that comes twice keeps
// its later value, and entries that do not match or name no field are ignored.
ModOption ModLoad::ParseModFile(const std::string& fileContent) {
    ModOption option;
    std::size_t start = 0;
    while (start <= fileContent.size()) {
        std::size_t semi = fileContent.find(';', start);
        if (semi == std::string::npos) semi = fileContent.size();
        const std::string entry = Trim(fileContent.substr(start, semi - start), kSpaces);
        // Moved on before the continue below, or an empty entry would be read again without end.
        start = semi + 1;
        std::string key, raw;
        if (entry.empty() || !MatchEntry(entry, key, raw)) continue;
        const std::string value = Trim(raw, kSpaces);
        // The size test keeps front() and back() off an empty value and makes the size() - 2 below
        // safe from wrapping.
        const bool isList = value.size() >= 2 && value.front() == '[' && value.back() == ']';
        // The form carries texts and lists of texts only: a key whose property
        // takes the other shape (and "type", a list of kinds) is skipped.
        bool assigned = false;
        // Walks the same field table that names the JSON keys and picks the assignment by the
        // member's type at compile time.
        std::apply(
            [&](const auto&... f) {
                (
                    [&](const auto& field) {
                        using M = typename std::decay_t<decltype(field)>::Member;
                        if (assigned || key != field.name) return;
                        if constexpr (std::is_same_v<M, std::optional<std::string>>) {
                            if (!isList) option.*(field.member) = Trim(value, "\"");
                        } else if constexpr (std::is_same_v<M, std::vector<std::string>>) {
                            if (isList) option.*(field.member) = SplitList(value.substr(1, value.size() - 2));
                        }
                        // Set even when the value had the wrong shape: the key has been found, so
                        // the remaining fields are passed over.
                        assigned = true;
                    }(f),
                    ...);
            },
            ModOption::Fields());
    }
    return option;
}

}  // namespace Assets::Script::Mod::MusicPacks
