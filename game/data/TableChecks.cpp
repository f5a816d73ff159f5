/*
 * Removes the rows that fail their checks from the loaded tables, in place. KeepPassing asks a
 * check about each row and rebuilds the table from those that pass, while a RowCheck made for that
 * row logs what failed and remembers it. Pairings take a longer path: CheckPairings collects the
 * numbers of failing pairing rows, and KeepPickable then drops the picker rows whose ids lead to
 * them. The tables must be filled before Run, since an empty one that others refer to counts as
 * not loaded.
 */
#include "game/data/TableChecks.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using Assets::Script::Publishing_house::PublishingHouseData;
using Assets::Script::Publishing_house::PublishingHouseType;

namespace {

// Drawing, story, storyboard, imagination, speed: what a course can raise.
constexpr std::size_t kPlayerAttributes = 5;

// At most six significant digits, and NaN or infinity come out as words, so the failing value can
// be put in a log line. The longest result, such as -1.23457e+308, fits the buffer easily.
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The checks of one row: each failure is logged with the row and its field,
// and any failure marks the row.
class RowCheck {
public:
    RowCheck(const char* table, std::size_t row, const char* outcome)
        : where_(std::string(table) + " row " + std::to_string(row) + ": "), outcome_(outcome) {}

    void Finite(const char* field, double v) {
        if (!std::isfinite(v)) Fail(field, Number(v) + " is not a finite number");
    }
    // Written as !(v >= min) so that NaN, which compares false with everything, fails too; v < min
    // would let it through. The bound itself passes.
    void AtLeast(const char* field, double v, double min) {
        if (!(v >= min)) Fail(field, Number(v) + " is below " + Number(min));
    }
    // Both ends pass and NaN fails, as in AtLeast: 0 and 1 are kept, 1.2 is logged.
    void Fraction(const char* field, double v) {
        if (!(v >= 0 && v <= 1)) Fail(field, Number(v) + " is outside 0..1");
    }
    // Ids that must name a row of a table of `size` rows; a table that did
    // not load (size 0) was logged already and holds nothing to check against.
    void Ids(const char* field, const std::vector<int>& ids, std::size_t size, const char* table) {
        if (size == 0) return;
        // Stops at the first bad id, so a field gives one log line at most. With size 8, the ids
        // 2, 8, 9 log "[1] 8 is not a row of" the table and the 9 is not looked at.
        for (std::size_t k = 0; k < ids.size(); ++k) {
            if (ids[k] < 0 || static_cast<std::size_t>(ids[k]) >= size) {
                Fail(field, std::string("[") + std::to_string(k) + "] " + std::to_string(ids[k]) + " is not a row of " +
                                table);
                return;
            }
        }
    }
    // Unlike Ids, this makes no exception for a size of 0: no id would pass. A size of 5 admits 0
    // to 4.
    void Id(const char* field, int id, std::size_t size, const char* table) {
        if (id < 0 || static_cast<std::size_t>(id) >= size)
            Fail(field, std::to_string(id) + " is not one of the " + std::to_string(size) + " " + table);
    }
    // There must be one value for each id. Two values for three ids log "holds 2 values for 3 in
    // styleMatchIds", and the values themselves are then not examined. Their range is not limited,
    // only that they are finite.
    void Values(const char* field, const std::vector<double>& values, std::size_t ids, const char* idsField) {
        if (values.size() != ids) {
            Fail(field,
                 "holds " + std::to_string(values.size()) + " values for " + std::to_string(ids) + " in " + idsField);
            return;
        }
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (!std::isfinite(values[k])) {
                Fail(field,
                     std::string("[") + std::to_string(k) + "] " + Number(values[k]) + " is not a finite number");
                return;
            }
        }
    }

    bool ok() const { return ok_; }

private:
    // Puts the message together from the parts set in the constructor, for example "Data/Terrace
    // row 3: Brokerage 1.2 is outside 0..1; the row is left out." Nothing sets ok_ back to true,
    // so one failure decides the row whatever later checks find.
    void Fail(const char* field, const std::string& what) {
        ok_ = false;
        engine::Log::Error(where_ + field + " " + what + "; " + outcome_ + ".");
    }

    std::string where_;
    const char* outcome_;
    bool ok_ = true;
};

constexpr const char* kLeftOut = "the row is left out";
constexpr const char* kPickerLeftOut = "its choice is left out of the picker";

// Rows that pass keep their order. The check sees a row before it is moved away, and gets its
// position in the table as it was on entry, so logged row numbers don't shift when earlier rows
// are dropped.
template <class T, class Check>
void KeepPassing(std::vector<T>& rows, Check check) {
    std::vector<T> kept;
    kept.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (check(rows[i], i)) kept.push_back(std::move(rows[i]));
    rows = std::move(kept);
}

// The picker rows of a choice whose pairing is the row at their id: a row
// whose pairing is missing or failed its checks is left out.
void KeepPickable(std::vector<MappingTable>& picker, const char* table, std::size_t pairings,
                  const std::set<std::size_t>& failed, const char* pairingTable) {
    if (pairings == 0) return;  // the pairing table did not load: logged, nothing to match
    KeepPassing(picker, [&](const MappingTable& row, std::size_t i) {
        // The match goes by id, not by the picker row's own position. With 6 pairings, id 5 is in
        // range and id 6 has no pairing. The result also chooses between the two log messages
        // below.
        const bool inTable = row.id >= 0 && static_cast<std::size_t>(row.id) < pairings;
        if (inTable && !failed.count(static_cast<std::size_t>(row.id))) return true;
        engine::Log::Error(std::string(table) + " row " + std::to_string(i) + ": id " + std::to_string(row.id) +
                           (inTable ? " pairs with a " + std::string(pairingTable) + " row that failed its checks"
                                    : " has no " + std::string(pairingTable) + " row") +
                           "; " + kPickerLeftOut + ".");
        return false;
    });
}

void CheckPairings(JsonData& json) {
    // Row numbers are collected rather than rows, because a picker row's id is compared with
    // exactly these numbers.
    std::set<std::size_t> badScales;
    for (std::size_t i = 0; i < json.ScalePairs.size(); ++i) {
        RowCheck check("Data/ScalePairing", i, kPickerLeftOut);
        check.AtLeast("costMultiplier", json.ScalePairs[i].costMultiplier, 1);
        if (!check.ok()) badScales.insert(i);
    }
    std::set<std::size_t> badTypes;
    for (std::size_t i = 0; i < json.TypePairings.size(); ++i) {
        const TypePairing& p = json.TypePairings[i];
        RowCheck check("Data/TypePairing", i, kPickerLeftOut);
        // A failure doesn't stop the checks after it, so one run logs the problems of all four
        // fields of a pairing.
        check.Ids("styleMatchIds", p.styleMatchIds, json.ManifestationsMappingTables.size(), "Manifestations");
        check.Ids("themes", p.themes, json.ThemeMappingTables.size(), "Themes");
        check.Values("styleMatchValues", p.styleMatchValues, p.styleMatchIds.size(), "styleMatchIds");
        check.Values("themesValues", p.themesValues, p.themes.size(), "themes");
        if (!check.ok()) badTypes.insert(i);
    }
    // The pairing tables keep their rows: a pairing is found at its choice's id.
    KeepPickable(json.ScaleMappingTables, "Data/MappingTables Scale", json.ScalePairs.size(), badScales,
                 "Data/ScalePairing");
    KeepPickable(json.TypesMappingTables, "Data/MappingTables Types", json.TypePairings.size(), badTypes,
                 "Data/TypePairing");
}

}  // namespace

void TableChecks::Run(JsonData& json, PublishingHouseData& houses) {
    // Before the pickers lose rows: a platform's favourites are ids as shipped.
    const std::size_t types = json.TypesMappingTables.size();
    // With 12 themes loaded, a favourite of 11 passes and 12 fails.
    const std::size_t themes = json.ThemeMappingTables.size();
    KeepPassing(json.Terraces, [&](const Terrace& t, std::size_t i) {
        RowCheck check("Data/Terrace", i, kLeftOut);
        check.Finite("Character", t.Character);
        check.Fraction("Brokerage", t.Brokerage);
        check.Ids("FavoriteType", t.FavoriteType, types, "Types");
        check.Ids("FavoriteThemes", t.FavoriteThemes, themes, "Themes");
        return check.ok();
    });
    CheckPairings(json);
    KeepPassing(houses.publishingHouses, [](const PublishingHouseType& h, std::size_t i) {
        RowCheck check("Data/PublishingHouse", i, kLeftOut);
        check.Fraction("issuanceCapability", h.issuanceCapability);
        check.Fraction("startingDivide", h.startingDivide);
        check.Fraction("maxDivide", h.maxDivide);
        return check.ok();
    });
    // An attributeIndex from 0 to 4 passes; -1 or 5 drops the row.
    KeepPassing(json.Learns, [](const ::Learn& l, std::size_t i) {
        RowCheck check("Data/IncreaseValue Learn", i, kLeftOut);
        check.Id("attributeIndex", l.attributeIndex, kPlayerAttributes, "player attributes");
        return check.ok();
    });
}
