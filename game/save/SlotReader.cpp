/*
 * Turns a slot file into a snapshot that has passed the checks here, or into a reason for refusing
 * it. Read loads the JSON and hands it to FromObject, which runs ReadKey over SlotSnapshot::Fields
 * and then Check over the filled snapshot. The first failure stops the work and leaves its text in
 * the result's problem, with no snapshot. The values are not put into the game state here; the
 * platform and house tables and the image index are only looked up, so the outcome depends on what
 * they hold.
 */
#include "game/save/SlotReader.h"

#include <exception>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/save/SaveStore.h"
#include "game/save/SlotKeys.h"
#include "game/save/SlotRanges.h"
#include "game/state/JsonData.h"
#include "game/state/PublishingHouseData.h"
#include "game/time/ChangesInTimer.h"

namespace Assets::Script::Save {

using engine::json::Json;

namespace {

// Whether `original` (as read) has the shape of `rewritten` (the value read
// from it, written back): numbers where numbers are, texts (or null) where
// texts are, lists of the same length, every record key spelt as written.
// The lenient table reader would take "1000" for a number or "Woman" for an
// enum; a slot is only ever what the game wrote.
bool SameShape(const Json& original, const Json& rewritten, std::string& where) {
    switch (rewritten.type()) {
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return original.is_number();
        // Null passes for a text because SlotSnapshot::ToValues writes the name of an empty
        // CurrentComic as null.
        case Json::value_t::string: return original.is_string() || original.is_null();
        case Json::value_t::boolean: return original.is_boolean();
        case Json::value_t::null: return original.is_null();
        case Json::value_t::array:
            if (!original.is_array() || original.size() != rewritten.size()) return false;
            for (std::size_t i = 0; i < rewritten.size(); ++i) {
                std::string at = where + "[" + std::to_string(i) + "]";
                // The nested call may lengthen `at`, so the caller gets the path to the innermost
                // mismatch, such as HistoryComic[2].word.
                if (!SameShape(original[i], rewritten[i], at)) {
                    where = std::move(at);
                    return false;
                }
            }
            return true;
        case Json::value_t::object:
            if (!original.is_object()) return false;
            // Only the keys the game writes are looked up; an extra key in the file goes
            // unnoticed.
            for (auto it = rewritten.begin(); it != rewritten.end(); ++it) {
                std::string at = where + "." + it.key();
                auto found = original.find(it.key());
                if (found == original.end() || !SameShape(*found, it.value(), at)) {
                    where = std::move(at);
                    return false;
                }
            }
            return true;
        default: return false;
    }
}

template <class T>
bool ReadKey(const Json& object, const char* key, T& out, std::string& problem) {
    auto it = object.find(key);
    if (it == object.end()) {
        problem = std::string("the key \"") + key + "\" is missing";
        return false;
    }
    try {
        engine::json::Read(*it, out, key);
    } catch (const std::exception& e) {
        problem = e.what();
        return false;
    }
    std::string where = key;
    // Writing the value back shows what the reader made of it: a text "1000" read into Money comes
    // back as a number, and a text does not match a number. On failure `out` may already be
    // changed, so the caller must drop it.
    if (!SameShape(*it, engine::json::Write(out), where)) {
        problem = where + " does not hold the kind of value the game writes";
        return false;
    }
    return true;
}

bool ReadKey(const Json& object, const char* key, std::vector<std::shared_ptr<ComicType>>& out, std::string& problem) {
    // Read as plain records: a null entry is refused by the shape test.
    std::vector<ComicType> comics;
    if (!ReadKey<std::vector<ComicType>>(object, key, comics, problem)) return false;
    out.clear();
    out.reserve(comics.size());
    // Each pointer made here is non-null, which CheckComics relies on when it dereferences the
    // entries.
    for (auto& comic : comics) out.push_back(std::make_shared<ComicType>(std::move(comic)));
    return true;
}

bool KnownImage(const std::string& path) {
    return path.empty() || engine::Resources::Instance().Find(path, engine::AssetKind::Image) != nullptr;
}

// A record left at its defaults stands for "none chosen yet".
bool Unset(const Terrace& t) { return t.id == 0 && t.Name.empty() && t.img.empty(); }
bool Unset(const Publishing_house::PublishingHouseType& h) { return h.id == 0 && h.name.empty() && h.logo.empty(); }

bool CheckComic(const ComicType& comic, const std::string& where, std::string& problem) {
    const auto& terrace = comic.e_Book.terrace;
    const auto platforms = JsonData::Instance().Terraces.size();
    // An id is accepted when it is a position in the table: with 4 platforms, 0 to 3 pass and 4 is
    // refused. A record at its defaults passes even when the table is empty.
    if (!Unset(terrace) && (terrace.id < 0 || static_cast<std::size_t>(terrace.id) >= platforms)) {
        problem = where + ": the platform id " + std::to_string(terrace.id) + " is not in the table";
        return false;
    }
    const auto& house = comic.signingPhysicalComicBook.publishingHouse;
    const auto houses = Publishing_house::PublishingHouseData::Instance().publishingHouses.size();
    if (!Unset(house) && (house.id < 0 || static_cast<std::size_t>(house.id) >= houses)) {
        problem = where + ": the publishing house id " + std::to_string(house.id) + " is not in the table";
        return false;
    }
    for (const std::string* path : {&comic.cover, &terrace.img, &house.logo}) {
        if (!KnownImage(*path)) {
            problem = where + ": the picture \"" + *path + "\" is not one the game ships";
            return false;
        }
    }
    return true;
}

bool CheckComics(const std::vector<std::shared_ptr<ComicType>>& comics, const char* key, std::string& problem) {
    for (std::size_t i = 0; i < comics.size(); ++i)
        if (!CheckComic(*comics[i], std::string(key) + "[" + std::to_string(i) + "]", problem)) return false;
    return true;
}

bool Check(SlotSnapshot& s, std::string& problem) {
    if (!s.AllFinite()) {
        problem = "a number is not finite";
        return false;
    }
    if (!SlotRanges::Check(s, problem)) return false;
    // SameShape compares a list only with what was read from it, so it cannot tell that a list is
    // too short; the count is tested here.
    if (s.GamerData.Attributes.size() != 5) {
        problem = "the player has " + std::to_string(s.GamerData.Attributes.size()) + " attributes, not 5";
        return false;
    }
    auto clock = ChangesInTimer::SlotClockText(s.World_Timer.Timer);
    if (!clock) {
        problem = "the clock text \"" + s.World_Timer.Timer + "\" does not read";
        return false;
    }
    // A readable clock in another spelling is not refused: the snapshot takes the corrected text,
    // after the old one has gone into the warning.
    if (*clock != s.World_Timer.Timer) {
        engine::Log::Warning("SlotReader: the clock text \"" + s.World_Timer.Timer +
                             "\" is past the last hour; read as " + *clock + ".");
        s.World_Timer.Timer = std::move(*clock);
    }
    if (!KnownImage(s.GamerData.Avatar)) {
        problem = "the portrait \"" + s.GamerData.Avatar + "\" is not one the game ships";
        return false;
    }
    return CheckComic(s.CurrentComic, SlotKeys::kCurrentComic, problem) &&
           CheckComics(s.HistoryComic, SlotKeys::kHistoryComic, problem) &&
           CheckComics(s.WaitingSale, SlotKeys::kWaitingSale, problem);
}

}  // namespace

SlotReader::Result SlotReader::FromObject(const Json& object) {
    Result result;
    if (!object.is_object()) {
        result.problem = "the slot is not an object";
        return result;
    }
    SlotSnapshot s;
    std::string& problem = result.problem;
    // The && fold runs in Fields order and stops at the first key that fails, so `problem` holds
    // that key's text. The comic lists go to the ReadKey overload for shared pointers, the other
    // fields to the template.
    const bool read =
        std::apply([&](const auto&... f) { return (ReadKey(object, f.name, s.*(f.member), problem) && ...); },
                   SlotSnapshot::Fields());
    // `problem` is the result's own field, so this return carries the reason and an empty
    // snapshot, which makes the result false.
    if (!read || !Check(s, problem)) return result;
    result.snapshot = std::move(s);
    return result;
}

SlotReader::Result SlotReader::Read(const std::string& relPath) {
    Json object;
    try {
        // A standard exception from loading becomes a refused result, so the caller handles an
        // unreadable file and bad contents the same way.
        object = engine::SaveStore::LoadAll(relPath);
    } catch (const std::exception& e) {
        Result result;
        result.problem = e.what();
        return result;
    }
    return FromObject(object);
}

}  // namespace Assets::Script::Save
