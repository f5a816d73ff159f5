#pragma once
// A simple player that plays whole comics in the shipped hub, driven headless
// on the manual clock: it fills the new-comic form, invests knowledge, picks a
// platform, signs every offer on the phone, sells a physical volume, presses
// 完结 once the three end conditions hold and walks the settlement. What it
// chooses follows its policy; every choice comes from its own seeded source,
// and the game's draws from another, so a career replays from its seed.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/data/LoadData.h"
#include "game/production/RenderComicPanellization.h"
#include "game/rules/AttributeTools.h"
#include "game/rules/E_BookScore.h"
#include "game/rules/KnowledgePointManager.h"
#include "game/shell/GameTimer.h"
#include "game/shell/ScreenRandom.h"
#include "game/shell/ScreenText.h"
#include "game/state/ComicData.h"
#include "game/state/GamerData.h"
#include "game/state/JsonData.h"
#include "game/state/World_Data.h"
#include "game/time/TimerManager.h"
#include "tests/support/NewGameState.h"

namespace career {

struct Policy {
    const char* name;
    bool matchPlatform;  // the platform whose favourites hold the comic's type and theme
    bool study;          // courses with spare money and stamina
    // Books with spare money and stamina, then the per-chapter option over as
    // many chapters as the knowledge affords.
    bool investMiddle;
};

// A seeded generator for the game's own draws.
class SeededRng final : public engine::Rng {
public:
    explicit SeededRng(uint64_t seed) : gen_(seed) {}
    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
    }
    double NextDouble() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

private:
    std::mt19937_64 gen_;
};

// What one comic came to.
struct ComicOutcome {
    bool finished = false;
    double auditScore = 0;
    std::vector<float> serialScores;  // the e-book score every few seconds of the serial
    int64_t playMs = 0;               // from the start button to the press of 完结 (or to giving up)
    float money = 0, knowledge = 0;
    int fans = 0;
    double craft = 0;  // mean of drawing, story, storyboard and imagination
    int speed = 0;
    std::string stopped;  // where an unfinished comic stopped
};

class CareerPlayer {
public:
    static constexpr int64_t kGiveUpMs = 120LL * 60 * 1000;  // two hours of play on one comic
    static constexpr int64_t kLookMs = 3000;                 // how often the player looks at the screen

    CareerPlayer(const Policy& policy, uint64_t seed) : policy_(policy), choice_(seed), game_(seed * 7919 + 17) {
        game::shell::ScreenRandom::Use(&game_);
    }
    ~CareerPlayer() {
        if (driver_) TimerManager::Instance().StopAllTimers();
        driver_.reset();
        game::shell::ScreenRandom::Use(nullptr);
    }
    CareerPlayer(const CareerPlayer&) = delete;
    CareerPlayer& operator=(const CareerPlayer&) = delete;

    // A new game in the shipped hub with freshly rolled attributes.
    bool Begin() {
        driver_ = std::make_unique<engine::testing::Driver>();
        LoadData loader;
        loader.Run();
        testsupport::StartNewGame(0, 0, "阿青", 0);
        Gamer().Attributes = Assets::Script::Attribute::AttributeTools::CreateAttribute(game_);
        KnowledgePointManager::PersistentKnowledgePointInput = 0;
        E_BookScore::maxScoreUpperLimit = 0;
        E_BookScore::minScoreUpperLimit = 0;
        return driver_->load("GameMain");
    }

    // One comic from the form to the settlement; an unfinished comic ends the career.
    ComicOutcome PlayComic() {
        ComicOutcome out;
        if (policy_.study || policy_.investMiddle) Study();
        if (!Form()) return Fail(out, "the new-comic form");
        const int64_t start = d().now();
        if (!StartClock() || !Until([&] { return d().shown("KnowledgeInput"); }, 30LL * 60 * 1000))
            return Fail(out, "the outline");
        Invest();
        if (!Submit()) return Fail(out, "the platform picker");
        if (!Until([&] { return d().shown("Rating"); }, 20000)) return Fail(out, "the audit");
        out.auditScore = Comic().e_Book.score;
        if (!d().click("ContinueButton")) return Fail(out, "the rating");
        bool audited = false;
        while (d().now() - start < kGiveUpMs) {
            d().advance(kLookMs);
            out.serialScores.push_back(Comic().e_Book.score);
            if (d().shown("KnowledgeInput")) Invest();
            SignOffers();
            if (Comic().agency.isSigningPhysicalBookAgency && !audited) audited = SellAVolume();
            CloseSalesChart();
            if (Comic().agency.isE_bookAgency && Comic().agency.isSigningPhysicalBookAgency &&
                Comic().e_Book.score > 50) {
                out.playMs = d().now() - start;
                out.finished = Settle();
                if (!out.finished) out.stopped = "the settlement";
                break;
            }
        }
        if (!out.finished) out.playMs = d().now() - start;
        if (!out.finished && out.stopped.empty())
            out.stopped = "not finished in time (e-book contract " + std::to_string(Comic().agency.isE_bookAgency) +
                          ", house contract " + std::to_string(Comic().agency.isSigningPhysicalBookAgency) +
                          ", volume " + std::to_string(Comic().vol) + ", chapter " + std::to_string(Comic().word) +
                          ", stamina " + std::to_string(Stamina()) + ", score " + std::to_string(Comic().e_Book.score) +
                          ")";
        Snapshot(out);
        return out;
    }

private:
    engine::testing::Driver& d() { return *driver_; }
    static ComicType& Comic() { return *ComicData::Instance().currentComic; }
    static Assets::Script::GameType& Gamer() { return Assets::Script::GamerData::Instance().Game; }
    static float Money() { return Assets::Script::World::World_Data::Instance().Money->Value(); }
    static float Knowledge() { return Assets::Script::World::World_Data::Instance().knowledge->Value(); }
    static float Stamina() { return Gamer().Physical->Value(); }

    int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(choice_); }

    ComicOutcome& Fail(ComicOutcome& out, const char* where) {
        out.finished = false;
        out.stopped = where;
        Snapshot(out);
        return out;
    }
    void Snapshot(ComicOutcome& out) {
        out.money = Money();
        out.knowledge = Knowledge();
        out.fans = Gamer().Fans;
        const auto& a = Gamer().Attributes;
        if (a.size() >= 5) {
            out.craft = (a[0].value + a[1].value + a[2].value + a[3].value) / 4.0;
            out.speed = a[4].value;
        }
    }

    bool Until(const std::function<bool()>& done, int64_t limitMs) {
        for (int64_t t = 0; t < limitMs && !done(); t += 300) d().advance(300);
        return done();
    }
    bool ClickChild(const char* container, int n) {
        engine::Node* list = d().find(container);
        if (!list || static_cast<int>(list->childCount()) <= n) return false;
        auto* button = list->child(n)->GetComponent<engine::Button>();
        if (!button) return false;
        button->Click();
        d().frame();
        return true;
    }

    // Books and courses bought with what is spare: a reserve of money kept
    // for the road, and stamina kept above the writing floor.
    void Study() {
        const auto& json = JsonData::Instance();
        if (!d().click("StudyButton")) return;
        for (int guard = 0; guard < 40; ++guard) {
            const float spare = Money() - 300;
            std::vector<std::pair<int, int>> affordable;  // (tab, row)
            auto consider = [&](int tab, int row, int buy, int stamina) {
                if (buy < spare && Stamina() - stamina >= 40) affordable.emplace_back(tab, row);
            };
            if (policy_.investMiddle)
                for (std::size_t i = 0; i < json.Reads.size(); ++i)
                    consider(0, static_cast<int>(i), json.Reads[i].buy, json.Reads[i].exertsStamina);
            if (policy_.study)
                for (std::size_t i = 0; i < json.Learns.size(); ++i)
                    consider(1, static_cast<int>(i), json.Learns[i].buy, json.Learns[i].exertsStamina);
            if (affordable.empty()) break;
            const auto [tab, row] = affordable[Pick(static_cast<int>(affordable.size()))];
            if (!d().click(tab == 0 ? "ReadTab" : "LearnTab") ||
                !ClickChild(tab == 0 ? "ReadContent" : "LearnContent", row) || !d().click("OrdinaryButton"))
                break;
            d().frame();
        }
        d().click("CloseStudyButton");
        d().frame();
    }

    bool Form() {
        if (!d().shown("NewComicForm") && !d().click("ProductionButton")) return false;
        const auto& json = JsonData::Instance();
        type_ = Pick(static_cast<int>(json.TypesMappingTables.size()));
        theme_ = Pick(static_cast<int>(json.ThemeMappingTables.size()));
        const int picks[] = {type_, theme_, Pick(static_cast<int>(json.ManifestationsMappingTables.size())),
                             Pick(static_cast<int>(json.ScaleMappingTables.size()))};
        const char* lists[] = {"TypeButton", "ThemeButton", "ManifestationsButton", "ScaleButton"};
        for (int i = 0; i < 4; ++i) {
            if (!d().click(lists[i])) return false;
            engine::Node* content = d().find("OptionList")->FindPath("Content");
            if (!content || static_cast<int>(content->childCount()) <= picks[i]) return false;
            content->child(picks[i])->GetComponent<engine::Button>()->Click();
            d().frame();
            if (!d().click("SureButton")) return false;
        }
        return d().click("CoverButton") && d().click("TileTemplate") && d().type("NameInput", "星海漫游") &&
               d().click("StartButton");
    }
    // The clock button toggles; after a finished comic it shows as running.
    bool StartClock() {
        engine::Node* n = d().find("ClockButton");
        auto* clock = n ? n->GetComponent<GameTimer>() : nullptr;
        if (!clock) return false;
        if (clock->IsStartTimer() && !d().click("ClockButton")) return false;
        return d().click("ClockButton");
    }

    void Invest() {
        const int c = std::max(1, Comic().scalePairing.costMultiplier);
        int option = 0, chapters = 0;
        if (policy_.investMiddle) {
            chapters = std::min(30, static_cast<int>(Knowledge()) / c);
            option = chapters > 0 ? 2 : 0;
            chapters = std::max(chapters, 1);  // no chapters at all would bring the panel back every chapter
        } else {
            option = Pick(4);
            chapters = 1 + Pick(30);
        }
        d().find("Slider")->GetComponent<engine::Slider>()->SetValue(static_cast<float>(chapters));
        d().frame();
        const std::string pressed = "Option" + std::to_string(option);
        d().click(pressed);
        d().click("ConfirmButton");
        if (d().shown("KnowledgeInput")) {  // not enough knowledge: nothing invested
            d().click("Tooltip");
            d().click("Option0");
            d().click("ConfirmButton");
        }
    }

    bool Submit() {
        const auto& platforms = JsonData::Instance().Terraces;
        int platform = Pick(static_cast<int>(platforms.size()));
        if (policy_.matchPlatform) {
            int best = -1;
            for (std::size_t i = 0; i < platforms.size(); ++i) {
                const auto& p = platforms[i];
                const int match = (std::count(p.FavoriteType.begin(), p.FavoriteType.end(), type_) > 0) +
                                  (std::count(p.FavoriteThemes.begin(), p.FavoriteThemes.end(), theme_) > 0);
                if (match > best) best = match, platform = static_cast<int>(i);
            }
        }
        return d().shown("PlatformPanel") && d().click("平台" + std::to_string(platform)) && d().click("SubmitButton");
    }

    // The offers of a contract not signed yet are opened and signed, the
    // oldest first; a house offer is bought out or shared at random. A
    // signing takes every row with it.
    void SignOffers() {
        for (int guard = 0; guard < 4; ++guard) {
            engine::Node* row = WantedOffer();
            if (!row || !d().click("PhoneButton")) return;
            row->GetComponent<engine::Button>()->Click();
            d().frame();
            if (!d().click("DetailsButton")) return;
            if (d().shown("SignButton")) d().click("SignButton");
            else if (d().shown("DivideButton")) d().click(Pick(2) ? "DivideButton" : "BuyoutButton");
            d().click("CloseButton");
            d().frame();
        }
    }
    engine::Node* WantedOffer() {
        engine::Node* list = d().find("MessageApp");
        if (!list) return nullptr;
        const auto& agency = Comic().agency;
        engine::Node* wanted = nullptr;
        std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
            if (wanted || n.destroyed()) return;
            if (n.name() == "消息" && n.GetComponent<engine::Button>()) {
                const std::string caption =
                    game::shell::ScreenText::First(&n) ? game::shell::ScreenText::First(&n)->text() : "";
                if ((caption == "平台签约" && !agency.isE_bookAgency) ||
                    (caption == "实体书签约" && !agency.isSigningPhysicalBookAgency))
                    wanted = &n;
                return;
            }
            for (const auto& c : n.children()) walk(*c);
        };
        walk(*list);
        return wanted;
    }

    // The signed house's first volume goes to its audit and on sale.
    bool SellAVolume() {
        if (!d().click("PhoneButton") || !d().click("PhysicalAuditButton")) return false;
        if (!Until([&] { return d().shown("Rating"); }, 20000)) return false;
        return d().click("ContinueButton");
    }
    void CloseSalesChart() {
        if (d().shown("SalesChart") && d().shown("OkButton")) d().click("OkButton");
    }
    bool Settle() {
        if (!d().click("EndButton") || !d().shown("EndComicRegion")) return false;
        if (!d().click("NextButton")) return false;
        d().advance(2500);
        if (!d().click("NextButton")) return false;
        d().advance(2500);
        return d().click("SettleButton") && d().shown("NewComicForm");
    }

    Policy policy_;
    std::mt19937_64 choice_;
    SeededRng game_;
    std::unique_ptr<engine::testing::Driver> driver_;
    int type_ = 0, theme_ = 0;
};

}  // namespace career
