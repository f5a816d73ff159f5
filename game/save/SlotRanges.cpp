/*
 * Holds a snapshot's numbers against fixed limits and names the first one that breaks them. Check
 * passes them one by one to a Ranges collector, with Comic and Comics doing so for the comic
 * records; the calls chain, and after the first failure the later ones change nothing. The order
 * of the calls therefore decides which problem is reported.
 */
#include "game/save/SlotRanges.h"

#include <limits>

#include "game/rules/AttributeTools.h"
#include "game/save/SlotKeys.h"

namespace Assets::Script::Save {

namespace {

using Attribute::AttributeTools;

constexpr double kCountCeiling = std::numeric_limits<int32_t>::max();  // head counts saturate there

// Collects the first value out of its range, by name.
class Ranges {
public:
    explicit Ranges(std::string& problem) : problem_(problem) {}

    template <class T>
    Ranges& In(const std::string& what, T value, double low, double high) {
        const double v = static_cast<double>(value);
        // Written as a negated "inside" test so that NaN, which fails both comparisons, counts as
        // out of range. A Physical of 120 with MaxPhysical 100 gives "Physical is 120.000000,
        // outside 0.000000..100.000000".
        if (ok_ && !(v >= low && v <= high)) {
            ok_ = false;
            problem_ =
                what + " is " + std::to_string(v) + ", outside " + std::to_string(low) + ".." + std::to_string(high);
        }
        return *this;
    }
    bool ok() const { return ok_; }

private:
    std::string& problem_;
    bool ok_ = true;
};

void Comic(Ranges& r, const ComicType& comic, const std::string& where) {
    const int chapters = comic.scalePairing.costMultiplier;
    // A comic without a scale yet is held to the largest scale.
    const int lastChapter = chapters > 0 ? chapters : SlotRanges::kChaptersPerVolumeCeiling;
    // The scale itself is tested before word, so a negative scale, which lifts word's limit to the
    // ceiling, is still refused. With a scale of 20, word may be 0 to 20 and 21 fails.
    r.In(where + ".scalePairing.costMultiplier", chapters, 0, SlotRanges::kChaptersPerVolumeCeiling)
        .In(where + ".word", comic.word, 0, lastChapter)
        .In(where + ".vol", comic.vol, 0, SlotRanges::kVolumeCeiling)
        .In(where + ".Progress", comic.Progress, 0, SlotRanges::kProgressCeiling)
        .In(where + ".worldInput", comic.worldInput, 0, SlotRanges::kInvestedChaptersCeiling)
        .In(where + ".KnowledgePoints", comic.KnowledgePoints, 0, SlotRanges::kKnowledgeCeiling);
    const auto& book = comic.e_Book;
    r.In(where + ".e_Book.score", book.score, 0, SlotRanges::kScoreCeiling)
        .In(where + ".e_Book.basicAudience", book.basicAudience, 0, kCountCeiling)
        .In(where + ".e_Book.numberViewers", book.numberViewers, 0, kCountCeiling)
        .In(where + ".e_Book.numberSubscribers", book.numberSubscribers, 0, kCountCeiling);
    const auto& terms = comic.signingPhysicalComicBook;
    r.In(where + ".bookSalesValue", terms.bookSalesValue, 0, SlotRanges::kMoneyCeiling)
        .In(where + ".bookPrice", terms.bookPrice, 0, SlotRanges::kMoneyCeiling)
        .In(where + ".bookBuyout", terms.bookBuyout, 0, SlotRanges::kMoneyCeiling);
    for (std::size_t i = 0; i < terms.scores.size(); ++i)
        r.In(where + ".scores[" + std::to_string(i) + "]", terms.scores[i], 0, SlotRanges::kScoreCeiling);
}

// Null entries are passed over but still count, so the index in the message is the position in the
// list.
void Comics(Ranges& r, const std::vector<std::shared_ptr<ComicType>>& comics, const char* key) {
    for (std::size_t i = 0; i < comics.size(); ++i)
        if (comics[i]) Comic(r, *comics[i], std::string(key) + "[" + std::to_string(i) + "]");
}

}  // namespace

bool SlotRanges::Check(const SlotSnapshot& s, std::string& problem) {
    Ranges r(problem);
    r.In(SlotKeys::kMoney, s.Money, 0, kMoneyCeiling).In(SlotKeys::kKnowledge, s.Konknowledge, 0, kKnowledgeCeiling);
    const auto& gamer = s.GamerData;
    // MaxPhysical comes before Physical because it is Physical's upper limit: a bad maximum is
    // reported itself, not through the value measured against it.
    r.In("Fans", gamer.Fans, 0, kCountCeiling)
        .In("MaxPhysical", gamer.MaxPhysical, 1, kMaxPhysicalCeiling)
        .In("Physical", gamer.Physical, 0, gamer.MaxPhysical);
    for (const auto& attribute : gamer.Attributes)
        r.In("the attribute " + attribute.name, attribute.value, AttributeTools::kMin, AttributeTools::kMax);
    Comic(r, s.CurrentComic, SlotKeys::kCurrentComic);
    Comics(r, s.HistoryComic, SlotKeys::kHistoryComic);
    Comics(r, s.WaitingSale, SlotKeys::kWaitingSale);
    for (std::size_t i = 0; i < s.SaleDatas.size(); ++i)
        r.In(std::string(SlotKeys::kSaleDatas) + "[" + std::to_string(i) + "]", s.SaleDatas[i], 0, kCountCeiling);
    // Unlike a comic's ratings these may be negative, down to 20 below a rating of 0 and up to 10
    // above a rating of 100.
    for (std::size_t i = 0; i < s.SaveScore.size(); ++i)
        r.In(std::string(SlotKeys::kSaveScore) + "[" + std::to_string(i) + "]", s.SaveScore[i], kSaleDayScoreFloor,
             kSaleDayScoreCeiling);
    return r.ok();
}

}  // namespace Assets::Script::Save
