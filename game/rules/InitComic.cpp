/*
 * Turns the picks of the new-comic form into a comic in production. Create checks the picks and
 * looks up both pairings before it changes anything, then fills a new record and puts it in place
 * of the current one. The name checks stand apart from it: CanStart is for the caller to ask
 * beforehand, and Create does not run it.
 */
#include "game/rules/InitComic.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/state/ComicData.h"
#include "game/state/JsonData.h"

ENGINE_REGISTER_COMPONENT(InitComic)
ENGINE_BUTTON_METHOD(InitComic, CreateComic);

namespace {

// Id 0 is a real table index, so an entry counts as unset only when its name is empty too.
bool IsUnset(const MappingTable& entry) { return entry.id == 0 && entry.name.empty(); }

// Ids serve as indexes into the table. The pointer leads into the table itself, so it is valid
// only while the table is not changed.
template <class T>
const T* PairingAt(const std::vector<T>& table, int id, const char* what) {
    // The sign is tested first, because a negative id cast to size_t would become a huge index.
    if (id < 0 || static_cast<std::size_t>(id) >= table.size()) {
        engine::Log::Error(std::string("InitComic: no ") + what + " pairing at id " + std::to_string(id) + ".");
        return nullptr;
    }
    return &table[static_cast<std::size_t>(id)];
}

}  // namespace

void InitComic::CreateComic() { Create(); }

bool InitComic::Create() {
    auto& data = ComicData::Instance();
    if (!data.currentComic) {
        engine::Log::Error("ComicData.Instance is null!");
        return false;
    }
    // Refers into the current record, so all reads must be done before currentComic is replaced
    // below.
    const ComicType& picks = *data.currentComic;
    if (IsUnset(picks.type) && IsUnset(picks.theme) && IsUnset(picks.manifestations) && IsUnset(picks.scale) &&
        picks.cover.empty())
        return false;
    engine::Console::WriteLine(IsUnset(picks.type) ? "True" : "False");
    // Type and scale are required because each selects a pairing; theme, manifestations and cover
    // may be left open here.
    if (IsUnset(picks.type) || IsUnset(picks.scale)) return false;
    const auto& tables = JsonData::Instance();
    const TypePairing* typePairing = PairingAt(tables.TypePairings, picks.type.id, "type");
    const ScalePairing* scalePairing = PairingAt(tables.ScalePairs, picks.scale.id, "scale");
    if (!typePairing || !scalePairing) return false;

    // A fresh record: the one in production may also stand in the sale queue
    // or the finished list, and those must keep their comic as it was.
    auto comic = std::make_shared<ComicType>();
    comic->type = picks.type;
    comic->theme = picks.theme;
    comic->manifestations = picks.manifestations;
    comic->scale = picks.scale;
    comic->cover = picks.cover;
    comic->name = "新漫画";
    // The pairings are copied, so the comic does not depend on the tables afterwards.
    comic->typePairing = *typePairing;
    comic->scalePairing = *scalePairing;
    comic->word = 1;
    comic->vol = 1;
    comic->comicStart = ComicStart::TreatPublish;
    data.currentComic = comic;
    ClearAgency(comic->agency);
    return true;
}

// Acts on the comic in production, so one must exist when this is called.
void InitComic::InitAgency() { ClearAgency(ComicData::Instance().currentComic->agency); }

void InitComic::ClearAgency(Agency& agency) {
    agency.isE_bookAgency = false;
    agency.isSigningPhysicalBookAgency = false;
    agency.isAnimeAgency = false;
    agency.isTV_SeriesAgency = false;
    agency.isMovieAgency = false;
}

// Compares the whole name: one that merely contains a forbidden word passes. Without a loaded list
// nothing is forbidden.
bool InitComic::IsForbiddenWord(const std::string& name) {
    const auto& forbidden = JsonData::Instance().forbiddenWords;
    if (!forbidden) return false;
    for (const auto& word : forbidden->words)
        if (word == name) return true;
    return false;
}

bool InitComic::CanStart(const std::string& name, bool hasCover) {
    return !IsForbiddenWord(name) && !name.empty() && hasCover;
}
