/*
 * Keeps one platform together with the comic's audience figures and score there; ComicType embeds
 * a single E_book, so a comic records one platform at a time.
 */
#pragma once
#include <cstdint>
#include <tuple>

#include "engine/json/Fields.h"
#include "game/state/Terrace.h"

// The comic's publication on an e-book platform.
struct E_book {
    ::Terrace terrace;
    // The figures start at zero, so a comic without an e-book looks the same as one without an
    // audience.
    int32_t basicAudience = 0;
    float score = 0;
    int32_t numberViewers = 0;
    int32_t numberSubscribers = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("terrace", &E_book::terrace), Field("basicAudience", &E_book::basicAudience),
                               Field("score", &E_book::score), Field("numberViewers", &E_book::numberViewers),
                               Field("numberSubscribers", &E_book::numberSubscribers));
    }
};
