/*
 * Gathers what is recorded about one comic, from its chosen type and theme to its publications,
 * and lists it for JSON. The nested records are held by value, so copying a ComicType makes an
 * independent comic. Copying the shared_ptr instead adds a holder of the same comic, and a change
 * made through one holder shows in all.
 */
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "game/state/Agency.h"
#include "game/state/ComicStart.h"
#include "game/state/E_book.h"
#include "game/state/MappingTable.h"
#include "game/state/ScalePairing.h"
#include "game/state/SigningPhysicalComicBook.h"
#include "game/state/TypePairing.h"

// The central comic record. The same record can stand in the current slot,
// the finished list and the sale queue at once, so holders keep it by
// std::shared_ptr.
struct ComicType {
    // ComicData fills an empty slot with a default record, so a non-null currentComic may still
    // have an empty name and zero in its numbers.
    std::string name;
    MappingTable type;
    MappingTable theme;
    MappingTable manifestations;
    MappingTable scale;
    ::TypePairing typePairing;
    ::ScalePairing scalePairing;
    float Progress = 0;
    std::string cover;
    int32_t word = 0;  // chapter within the current volume
    int32_t vol = 0;
    int32_t KnowledgePoints = 0;
    ComicStart comicStart = ComicStart::TreatPublish;
    Agency agency;
    E_book e_Book;
    SigningPhysicalComicBook signingPhysicalComicBook;
    double maxScoreUpperLimit = 0;
    double minScoreUpperLimit = 0;
    int32_t worldInput = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = ComicType;
        // A member takes part in JSON only through its entry here, so a new one needs its own
        // line. The keys follow the members' mixed spelling, as in "Progress" beside "cover".
        return std::make_tuple(
            Field("name", &T::name), Field("type", &T::type), Field("theme", &T::theme),
            Field("manifestations", &T::manifestations), Field("scale", &T::scale),
            Field("typePairing", &T::typePairing), Field("scalePairing", &T::scalePairing),
            Field("Progress", &T::Progress), Field("cover", &T::cover), Field("word", &T::word), Field("vol", &T::vol),
            Field("KnowledgePoints", &T::KnowledgePoints), Field("comicStart", &T::comicStart),
            Field("agency", &T::agency), Field("e_Book", &T::e_Book),
            Field("signingPhysicalComicBook", &T::signingPhysicalComicBook),
            Field("maxScoreUpperLimit", &T::maxScoreUpperLimit), Field("minScoreUpperLimit", &T::minScoreUpperLimit),
            Field("worldInput", &T::worldInput));
    }
};
