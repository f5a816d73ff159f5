/*
 * Plain data for a publisher's terms, with a Fields() table that pairs each member with a name for
 * generic code such as PropertiesAssignment. Numbers start at zero, so an entry that sets only
 * some fields has defined values in the rest.
 */
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"

namespace Assets::Script::Publishing_house {

// One publishing house.
struct PublishingHouseType {
    int32_t id = 0;
    std::string name;
    std::string logo;
    std::string description;
    float issuanceCapability = 0;
    int32_t buyout = 0;
    float startingDivide = 0;
    float maxDivide = 0;

    // PropertiesAssignment matches these names with strcmp, so spelling and case count.
    static constexpr auto Fields() {
        using engine::json::Field;
        using T = PublishingHouseType;
        return std::make_tuple(Field("id", &T::id), Field("name", &T::name), Field("logo", &T::logo),
                               Field("description", &T::description),
                               Field("issuanceCapability", &T::issuanceCapability), Field("buyout", &T::buyout),
                               Field("startingDivide", &T::startingDivide), Field("maxDivide", &T::maxDivide));
    }
};

}  // namespace Assets::Script::Publishing_house
