/*
 * Holds the terms and ratings of one publishing contract, with Fields() listing the members for
 * generic code. The house is stored by value, so later edits to the entry it was copied from do
 * not reach the contract.
 */
#pragma once
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "game/state/PublishingHouseType.h"

// The publishing-house contract of a comic.
struct SigningPhysicalComicBook {
    Assets::Script::Publishing_house::PublishingHouseType publishingHouse;
    float bookSalesValue = 0;
    float bookDivideInto = 0;
    float bookBuyout = 0;  // 0: not bought out
    float bookPrice = 0;
    std::vector<float> scores;  // physical rating of each rated volume

    // List a new member here too, or code that walks the table will skip it.
    static constexpr auto Fields() {
        using engine::json::Field;
        using T = SigningPhysicalComicBook;
        return std::make_tuple(Field("publishingHouse", &T::publishingHouse),
                               Field("bookSalesValue", &T::bookSalesValue), Field("bookDivideInto", &T::bookDivideInto),
                               Field("bookBuyout", &T::bookBuyout), Field("bookPrice", &T::bookPrice),
                               Field("scores", &T::scores));
    }
};
