/*
 * Holds five independent flags, all false at first, and lists them for the JSON layer; ComicType
 * embeds the record by value, so each comic has its own set.
 */
#pragma once
#include <tuple>

#include "engine/json/Fields.h"

// The comic's five contract flags; only the first two are ever set.
struct Agency {
    bool isE_bookAgency = false;
    bool isSigningPhysicalBookAgency = false;
    bool isAnimeAgency = false;
    bool isTV_SeriesAgency = false;
    bool isMovieAgency = false;

    static constexpr auto Fields() {
        using engine::json::Field;
        // The strings are the JSON keys. They are separate from the member names, so renaming a
        // member does not rename its key.
        return std::make_tuple(Field("isE_bookAgency", &Agency::isE_bookAgency),
                               Field("isSigningPhysicalBookAgency", &Agency::isSigningPhysicalBookAgency),
                               Field("isAnimeAgency", &Agency::isAnimeAgency),
                               Field("isTV_SeriesAgency", &Agency::isTV_SeriesAgency),
                               Field("isMovieAgency", &Agency::isMovieAgency));
    }
};
