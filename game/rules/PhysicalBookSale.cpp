/*
 * Drives the sale as a state machine stepped by OneHour: the front queue entry is prepared, its
 * day total is split into hourly parts, and each drawn hour adds one part to the chart until the
 * day rolls over or the entry is settled. The queue and day arrays live in the caller's books
 * record, while day, hour, parts, rating and base buyers live in this object. Both halves have to
 * describe the same entry, so when another queue is loaded StopSale must clear this half; the next
 * OneHour then prepares the front entry afresh.
 */
#include "game/rules/PhysicalBookSale.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/rules/RewardDistribution.h"
#include "game/state/ComicType.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GameType.h"

namespace game::rules {

namespace {

float OneDecimal(float v) {
    // 73.26 becomes 732.6, then 733, then 73.3; exact ties go to the even digit.
    return static_cast<float>(engine::RoundHalfEvenToInt(static_cast<double>(v) * 10.0) / 10.0);
}

}  // namespace

PhysicalBookSale::PhysicalBookSale(engine::Rng& rng) : portionsTools(rng), physicalBookScore(rng) {}

// Integer division with a floor of one day: a multiplier of 12 gives 2 days, and 3 gives 0, raised
// to 1.
int PhysicalBookSale::SaleDays(const ComicType& comic) { return std::max(1, comic.scalePairing.costMultiplier / 5); }

void PhysicalBookSale::WaitQueue(Books& books, const std::shared_ptr<ComicType>& comic) {
    if (comic) books.waitingSale.push_back(comic);
}

void PhysicalBookSale::StopSale() {
    entryStarted_ = false;
    day_ = 0;
    h = 0;
    hDataSum_ = 0;
    soldSoFar_ = 0;
    to24HourData.clear();
}

void PhysicalBookSale::ShowDayArrays(const Books& books) {
    for (std::size_t d = 0; d < kChartDays; ++d) {
        shownSales_[d] = books.saleDatas[d];
        shownScores_[d] = books.scoreDatas[d];
    }
    // The day on sale shows the hours sold so far, not the whole day's sales.
    if (entryStarted_) shownSales_[static_cast<std::size_t>(Slot())] = hDataSum_;
}

PhysicalBookSale::HourOutcome PhysicalBookSale::OneHour(Books& books, const Player& player) {
    auto& queue = books.waitingSale;
    if (queue.empty()) entryStarted_ = false;  // a restored game may bring another queue
    // Unsellable entries are dropped within the same hour, so one call may pass over several
    // before it draws anything.
    while (!entryStarted_) {
        if (queue.empty()) {
            EndSale(books);
            return HourOutcome::NothingToSell;
        }
        if (queue.front() && InitComicBookData(books, player, *queue.front())) entryStarted_ = true;
        else DropFirstEntry(books);
    }
    DrawHour(books);
    if (h < kHours) return HourOutcome::Sold;
    // Adds the whole day total while day_ still points at the finished day; after the increment
    // Slot() would name another element.
    soldSoFar_ += books.saleDatas[static_cast<std::size_t>(Slot())];
    if (day_ + 1 >= SaleDays(*queue.front())) {
        FinishEntry(books);
        return queue.empty() ? HourOutcome::SoldOut : HourOutcome::Sold;
    }
    day_ += 1;
    h = 0;
    CreateComicBookData(books);
    return HourOutcome::Sold;
}

// Both refusals come before any field changes. Price comes before base buyers, and base buyers
// before the first day total, because each is computed from the one before.
bool PhysicalBookSale::InitComicBookData(Books& books, const Player& player, ComicType& comic) {
    auto& terms = comic.signingPhysicalComicBook;
    if (!comic.agency.isSigningPhysicalBookAgency) {
        engine::Log::Warning("RenderSystem: \"" + comic.name +
                             "\" has no publishing-house contract; its volume is "
                             "taken off the sale queue.");
        return false;
    }
    if (terms.scores.empty()) {
        engine::Log::Error("RenderSystem: \"" + comic.name + "\" has no rated volume to sell.");
        return false;
    }
    const std::size_t index = VolumeOnSale(books, comic);
    rating_ = terms.scores[index];
    // Ratings begin at volume 2, so index 0 is volume 2 and index 3 is volume 5.
    soldVol_ = static_cast<int>(index) + 2;
    terms.bookPrice = salesSystem.GeneratePrice(rating_);
    salesSystem._basicBuyNumers = salesSystem.GenerateBasisBuyNumer(rating_, player.Fans, terms.bookPrice,
                                                                    terms.publishingHouse.issuanceCapability);
    books.saleDatas = {};
    books.scoreDatas = {};
    day_ = 0;
    h = 0;
    hDataSum_ = 0;
    soldSoFar_ = 0;
    books.scoreDatas[0] = rating_;
    books.saleDatas[0] = salesSystem.GeneratedData(rating_);
    to24HourData = portionsTools.DistributeValue(books.saleDatas[0], kHours);
    ShowDayArrays(books);
    return true;
}

// The ratings must not be empty, or the clamp's upper bound falls below its lower one. With five
// ratings and two queued entries the index is 3; once that entry is dropped it is 4.
std::size_t PhysicalBookSale::VolumeOnSale(const Books& books, const ComicType& comic) {
    // Each rated volume is queued once, in order, so the comic's entries still
    // queued stand for its latest ratings; the earliest of them sells now,
    // whatever volume the serial has reached and whether it is rated yet.
    const auto queued = std::count_if(books.waitingSale.begin(), books.waitingSale.end(),
                                      [&comic](const auto& entry) { return entry.get() == &comic; });
    const long long rated = static_cast<long long>(comic.signingPhysicalComicBook.scores.size());
    return static_cast<std::size_t>(std::clamp(rated - std::max<long long>(queued, 1), 0LL, rated - 1));
}

void PhysicalBookSale::CreateComicBookData(Books& books) {
    // Cleared before ShowDayArrays, which writes this sum into the current day's slot while an
    // entry is running.
    hDataSum_ = 0;
    const auto slot = static_cast<std::size_t>(Slot());
    if (slot == 0) {
        // A sale longer than the chart starts a fresh row of five days.
        books.saleDatas = {};
        books.scoreDatas = {};
        ShowDayArrays(books);
    }
    books.scoreDatas[slot] = physicalBookScore.ScoreAround(rating_);
    books.saleDatas[slot] = salesSystem.GeneratedData(books.scoreDatas[slot]);
    to24HourData = portionsTools.DistributeValue(books.saleDatas[slot], kHours);
}

void PhysicalBookSale::DrawHour(const Books& books) {
    if (h < static_cast<int>(to24HourData.size())) hDataSum_ += to24HourData[static_cast<std::size_t>(h)];
    h += 1;
    const auto slot = static_cast<std::size_t>(Slot());
    shownSales_[slot] = hDataSum_;
    shownScores_[slot] = OneDecimal(books.scoreDatas[slot]);
}

void PhysicalBookSale::FinishEntry(Books& books) {
    ComicType& comic = *books.waitingSale.front();
    // Raised before PayShare, since the share formula reads bookSalesValue. The entry is dropped
    // last because comic refers to the object the queue holds.
    comic.signingPhysicalComicBook.bookSalesValue += static_cast<float>(soldSoFar_);
    PayShare(comic, soldSoFar_);
    entryStarted_ = false;
    DropFirstEntry(books);
    if (books.waitingSale.empty()) EndSale(books);
}

void PhysicalBookSale::PayShare(ComicType& comic, int sold) {
    auto& terms = comic.signingPhysicalComicBook;
    if (terms.bookBuyout != 0) return;  // the house bought the rights
    terms.bookDivideInto = publishingHouseDivideInto.CalculateDivide(comic);
    const float money = terms.bookPrice * static_cast<float>(sold) * terms.bookDivideInto;
    std::string message = kPayoutMessage;
    // The constant must keep its {0}: without it find returns npos and replace throws.
    message.replace(message.find("{0}"), 3, std::to_string(soldVol_));
    if (payoutListener_) payoutListener_(message);
    SettlementSystem::RewardDistribution().DistributionMoney(money);
}

void PhysicalBookSale::DropFirstEntry(Books& books) {
    auto& queue = books.waitingSale;
    queue = displacementTools.RemoveFirstAndShift(&queue);
}

// Clears the stored days but not shownSales_ and shownScores_, which keep the last sale's figures.
void PhysicalBookSale::EndSale(Books& books) {
    entryStarted_ = false;
    books.saleDatas = {};
    books.scoreDatas = {};
}

}  // namespace game::rules
