/*
 * Fills the rating panel from the comic's state and decides what the continue button opens.
 * RenderComicScores takes one of two paths: a comic on sale gets its volume rated and queued on
 * the sales chart, a published one gets its e-book score turned into stars. Both paths leave their
 * target in selectTableIndex, which SelectShowDataTable reads later, so rendering must come before
 * the button press. In any other state the stars and reviewer names stay empty and the button does
 * nothing.
 */
#include "game/production/Render_comic_scores.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "game/production/RenderComicPanellization.h"
#include "game/production/RenderSystem.h"
#include "game/rules/RuleState.h"
#include "game/shell/ScreenRandom.h"
#include "game/shell/ScreenText.h"
#include "game/state/ComicData.h"
#include "game/state/JsonData.h"

ENGINE_REGISTER_COMPONENT(Render_comic_scores)
ENGINE_BUTTON_METHOD(Render_comic_scores, SelectShowDataTable);

namespace {

// Negative on purpose: SelectShowDataTable matches it to no panel and returns.
constexpr int kNothingToOpen = -1;

}  // namespace

// Both raters draw from the same screen generator as the reviewer names, so the order of calls
// affects what each one gets.
Render_comic_scores::Render_comic_scores()
    : e_BookScore(game::shell::ScreenRandom::Get()), physicalBookScore(game::shell::ScreenRandom::Get()) {}

// Ratings are stored from volume 2 on, so volume v sits at index v - 2. If scores is empty at
// volume 4, the index is 2: two filler entries are pushed, then the volume's own, and scores[2]
// feeds the stars. Volume 4 rendered again finds index 2 below size 3 and returns false, which
// also keeps the caller from queueing it twice.
bool Render_comic_scores::RatePhysicalVolume(std::array<double, 3>& stars) {
    ComicType& comic = RuleState::Comic();
    auto& scores = comic.signingPhysicalComicBook.scores;
    const long long index = static_cast<long long>(comic.vol) - 2;
    if (index >= 0 && index < static_cast<long long>(scores.size())) {
        // One rating and one place in the sale queue a volume.
        engine::Log::Warning("Render_comic_scores: volume " + std::to_string(comic.vol) +
                             " is rated already; it is not rated or queued again.");
        return false;
    }
    const float rating = physicalBookScore.CalculatePhysicalBookRating(comic.e_Book.score);
    // A house signed after the second volume rates its first volume at its
    // own place; the volumes before it, never sold, take the same rating.
    while (index > 0 && static_cast<long long>(scores.size()) < index) scores.push_back(rating);
    scores.push_back(rating);
    if (index < 0 || index >= static_cast<long long>(scores.size())) {
        engine::Log::Error("Render_comic_scores: volume " + std::to_string(comic.vol) +
                           " has no rating of its own; nothing is queued for sale.");
        return false;
    }
    stars = e_BookScore.GenerateScores(scores[static_cast<std::size_t>(index)], kMaxDifference);
    return true;
}

void Render_comic_scores::RenderComicScores() {
    std::array<double, 3> stars{0, 0, 0};
    std::vector<std::string> names;
    ComicType& comic = RuleState::Comic();
    // Reset first, so a path that fails below cannot leave the previous comic's target on the
    // button.
    selectTableIndex = kNothingToOpen;
    if (comic.comicStart == ComicStart::Sale) {
        if (RatePhysicalVolume(stars)) {
            names = RandomCreateComicMedia(JsonData::Instance().ComicMedias);
            engine::Node* chart = DataTable.size() > 1 ? DataTable[1].get() : nullptr;
            RenderSystem* sales = chart ? chart->GetComponent<RenderSystem>() : nullptr;
            if (sales) {
                selectTableIndex = 1;
                sales->WaitQueue(ComicData::Instance().currentComic);
            } else {
                engine::Log::Error("Render_comic_scores: the sales chart is missing; the volume is not queued.");
            }
        }
    } else if (comic.comicStart == ComicStart::Published) {
        // The e-book score is scaled down by ten before the stars are made: 85 goes in as 8.5.
        stars = e_BookScore.GenerateScores(comic.e_Book.score / 10.0f, kMaxDifference);
        names = RandomCreateComicMedia(JsonData::Instance().Auditors);
        selectTableIndex = 0;
    }
    // The ring shows the e-book score even for a comic on sale; the book's own rating appears only
    // in the stars.
    if (OveralRating) OveralRating->SetValue(comic.e_Book.score);
    for (std::size_t k = 0; k < ComicMedia.size(); ++k)
        game::shell::ScreenText::Set(ComicMedia[k], k < names.size() ? names[k] : "");
    // RenderStars touches only the stars it lights, so without this reset a lower score would keep
    // lit stars from the previous one.
    ClearStars(Score1);
    ClearStars(Score2);
    ClearStars(Score3);
    RenderStars(Score1, stars[0]);
    RenderStars(Score2, stars[1]);
    RenderStars(Score3, stars[2]);
}

void Render_comic_scores::SelectShowDataTable() {
    if (selectTableIndex == 0) {
        engine::Node* panel = DataTable.empty() ? nullptr : DataTable[0].get();
        auto* production = panel ? panel->GetComponent<RenderComicPanellization>() : nullptr;
        if (!production) {
            engine::Log::Error("Render_comic_scores: the production panel is missing; the serial cannot start.");
            return;
        }
        // Published comics go through RenderComicPanel rather than a plain Show, and the reviews
        // open beside it.
        production->RenderComicPanel();
        engine::NodeQuery::Show(Reviews, true);
        return;
    }
    if (selectTableIndex < 0 || static_cast<std::size_t>(selectTableIndex) >= DataTable.size()) return;
    engine::NodeQuery::Show(DataTable[static_cast<std::size_t>(selectTableIndex)], true);
}

// Draws rows at random, keeping a name only once, until three are found or the table's distinct
// names run out. Repeated rows make a name likelier to be drawn but do not raise the target: rows
// A, A, B give two names. An empty table makes the target zero, so the generator is never asked
// for a row.
std::vector<std::string> Render_comic_scores::RandomCreateComicMedia(const std::vector<MappingTable>& mappingTables) {
    std::vector<std::string> distinct;
    for (const auto& row : mappingTables)
        if (std::find(distinct.begin(), distinct.end(), row.name) == distinct.end()) distinct.push_back(row.name);
    const std::size_t wanted = std::min<std::size_t>(kNames, distinct.size());
    if (wanted < kNames) engine::Log::Warning("Render_comic_scores: the name table holds fewer than three names.");
    std::vector<std::string> names;
    engine::Rng& rng = game::shell::ScreenRandom::Get();
    // A generator that keeps drawing the same rows gets the table's next
    // names in order rather than drawing for ever.
    for (int tries = 0; names.size() < wanted && tries < 1000; ++tries) {
        const auto& name =
            mappingTables[static_cast<std::size_t>(rng.Range(0, static_cast<int>(mappingTables.size())))].name;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    for (const auto& name : distinct) {
        if (names.size() >= wanted) break;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

// Unlit stars are white at full fill; missing images are skipped.
void Render_comic_scores::ClearStars(const std::vector<engine::ComponentRef<engine::Image>>& starImgs) {
    for (const auto& star : starImgs) {
        if (!star) continue;
        star->SetColor(engine::Color::White());
        star->SetFillAmount(1);
    }
}

// Lights whole stars and then one partial star, all in the colour the score earns. For 3.7 the
// colour is yellow, stars 0 to 2 are full and star 3 is filled to 0.7; 4.5 or more is green, below
// 3.5 red.
void Render_comic_scores::RenderStars(const std::vector<engine::ComponentRef<engine::Image>>& starImgs, double num) {
    const engine::Color colour = num >= 4.5   ? engine::Color{0, 1, 0, 1}
                                 : num >= 3.5 ? engine::Color{1, 1, 0, 1}
                                              : engine::Color{1, 0, 0, 1};
    const double whole = std::floor(num);
    const int count = static_cast<int>(starImgs.size());
    // Clamped to the row's length: 7.2 on five stars lights all five, and the check on whole below
    // then skips the partial star. A negative score lights none.
    const int n = whole <= 0 ? 0 : (whole >= count ? count : static_cast<int>(whole));
    for (int i = 0; i < n; ++i) {
        const auto& star = starImgs[static_cast<std::size_t>(i)];
        if (!star) continue;
        star->SetColor(colour);
        star->SetFillAmount(1);
    }
    const float fraction = static_cast<float>(num - whole);
    if (fraction > 0 && whole >= 0 && whole < count) {
        const auto& star = starImgs[static_cast<std::size_t>(whole)];
        if (star) {
            star->SetColor(colour);
            star->SetFillAmount(fraction);
        }
    }
}
