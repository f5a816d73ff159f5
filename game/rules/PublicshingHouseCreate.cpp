/*
 * Checks whether any publishing house can take the score, then draws among the houses with the
 * highest capability and returns a copy of the record.
 */
#include "game/rules/PublicshingHouseCreate.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/state/PublishingHouseData.h"

using Assets::Script::Publishing_house::PublishingHouseData;
using Assets::Script::Publishing_house::PublishingHouseType;

PublishingHouseType PublicshingHouseCreate::PublishingHouseMapping(float score) {
    const auto& houses = PublishingHouseData::Instance().publishingHouses;
    // Brings the score to the capability scale: 75 is compared as 0.75.
    float s = score / 100.0f;
    bool anyCanTake = false;
    for (const auto& h : houses) anyCanTake = anyCanTake || h.issuanceCapability >= s;
    // An empty house list also ends here, so front() below has an element.
    if (!anyCanTake) {
        engine::Log::Error("出错了：没有对应的出版社");
        return PublishingHouseType{};
    }
    float best = houses.front().issuanceCapability;
    for (const auto& h : houses) best = h.issuanceCapability > best ? h.issuanceCapability : best;
    std::vector<const PublishingHouseType*> top;
    for (const auto& h : houses)
        if (h.issuanceCapability == best) top.push_back(&h);
    return *top[static_cast<std::size_t>(rng_->Range(0, static_cast<int>(top.size())))];
}

PublishingHouseType PublicshingHouseCreate::CreatePublishingHouse(float score) { return PublishingHouseMapping(score); }
