/*
 * Derives price from rating, base buyers from rating, fans, price and capability, and a day's
 * sales from _basicBuyNumers, which must be set before GeneratedData or the day total is 0.
 */
#include "game/rules/SalesSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/rules/PublishingHouseDivideInto.h"
#include "game/rules/RuleState.h"

void SalesSystem::InitSalesSystem(float score, int fans, float issuanceCapability) {
    auto& terms = RuleState::Comic().signingPhysicalComicBook;
    terms.bookPrice = GeneratePrice(score);
    _basicBuyNumers = GenerateBasisBuyNumer(score, fans, terms.bookPrice, issuanceCapability);
}

float SalesSystem::GeneratePrice(float score) {
    float price = score / 100.0f * 100.0f;
    if (!std::isfinite(price)) {
        engine::Log::Error("SalesSystem: the rating gives no price; using 0.");
        return 0.0f;
    }
    return price;
}

int SalesSystem::GenerateBasisBuyNumer(float score, int fans, float price, float issuanceCapability) {
    if (price == 0.0f) {
        engine::Log::Warning("SalesSystem: a book priced 0 has no base buyers.");
        return 0;
    }
    // A score of 50, 10000 fans, a price of 50 and a capability of 0.5 give 0.5 * 200 / 0.5 * 0.5
    // = 100 buyers.
    float v = (score / 100.0f) * (static_cast<float>(fans) * 0.02f) / (price / 100.0f) * issuanceCapability;
    if (!std::isfinite(v)) {
        engine::Log::Error("SalesSystem: the base buyers are not a number; using 0.");
        return 0;
    }
    return engine::TruncateToInt(std::max(v, 0.0f));
}

int SalesSystem::GeneratedData(float score) {
    float base = static_cast<float>(_basicBuyNumers);
    // A base of 100 and a score of 50 give 150; a score of 0 still sells the base.
    return engine::TruncateToInt(score / 100.0f * base + base);
}

void SalesSystem::UpdataPrice(float pricec) {
    if (!std::isfinite(pricec)) {
        engine::Log::Error("SalesSystem: refused a price that is not a number.");
        return;
    }
    RuleState::Comic().signingPhysicalComicBook.bookPrice = pricec;
}

float SalesSystem::SplitIntoMappings() {
    const ComicType& comic = RuleState::Comic();
    // An e-book score of 60 and a mean rating of 80 give a rating term of 100.
    return PublishingHouseDivideInto::ShareWithRatingTerm(comic, comic.e_Book.score, 0.5f);
}
