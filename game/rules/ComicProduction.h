#pragma once
#include <functional>
#include <optional>

#include "engine/core/Random.h"
#include "game/rules/AudienceCountingSystem.h"
#include "game/rules/E_BookScore.h"
#include "game/rules/Physical.h"
#include "game/state/ComicType.h"
#include "game/state/GameType.h"
#include "game/state/PublishingHouseType.h"
#include "game/time/GameTimers.h"

class TimerManager;

namespace game::rules {

// The ticks of the comic in production: the work step through its outline
// and chapters, the audience and score drift of its serial, the chapter and
// volume count and the offers they bring. It owns the timers "Process"
// (outline), "ComicNumber" (audience) and "ComicData" (chapters): whoever
// pauses, holds, ends or restarts the comic's production does it through the
// verbs here. It knows no screen: each tick reports what changed to the one
// who draws it.
class ComicProduction {
public:
    static constexpr const char* kProcessTimer = game::time::kProcessTimer;
    static constexpr const char* kComicNumberTimer = game::time::kComicNumberTimer;
    static constexpr const char* kComicDataTimer = game::time::kComicDataTimer;
    // The stage texts of the piece being written; the publishing one also tells the
    // work switch that there is no outline to resume.
    static constexpr const char* kStageConceive = "构思中";
    static constexpr const char* kStageDraw = "绘画中";
    static constexpr const char* kStageEdit = "编辑中";
    static constexpr const char* kStagePublish = "发布中";
    static constexpr int kProcessMs = 500;
    static constexpr int kSerialMs = 300;
    static constexpr int kPlatformOfferChapter = 15;
    static constexpr float kPieceDone = 100.0f;

    // Where a piece stands after a work step.
    enum class PieceEnd {
        Working,         // not done yet
        AskInvestment,   // done, and the comic asks for its knowledge points
        InvestmentKept,  // done, the investment already made counts once more
    };
    // Where a restored comic stands on its road, as far as its timers go.
    enum class RestoredStage {
        None,       // no comic in production
        Outline,    // writing its outline
        Waiting,    // outline done, waiting for its investment, platform or audit
        NewSerial,  // audited, its serial not opened yet
        Serial,     // in its serial
    };
    // What a chapter's end brought.
    struct ChapterEnd {
        bool platformOffer = false;
        bool subscribersOpened = false;
        std::optional<Assets::Script::Publishing_house::PublishingHouseType> publisherOffer;
    };
    // One work tick, for the one who draws it.
    struct WorkTick {
        float progress = 0;  // the piece's progress before a chapter resets it
        PieceEnd piece = PieceEnd::Working;
        ChapterEnd chapter;
    };
    using WorkDrawing = std::function<void(const WorkTick&)>;
    using AudienceDrawing = std::function<void(int change)>;
    // Runs tick work for the owner, and drops it once the owner is gone.
    using Post = std::function<void(std::function<void()>)>;

    ComicProduction(engine::Rng& rng, TimerManager& timers, Post post);

    // Registers the outline's timer; each tick draws through `draw`.
    void StartOutline(WorkDrawing draw);
    // Gives a new serial its base audience.
    void OpenSerial(ComicType& comic);
    // Registers the serial's timers.
    void StartSerial(WorkDrawing drawWork, AudienceDrawing drawAudience);
    // Restarts a restored comic from the stage it was saved in, in place of
    // whatever production ran before: the old timers go, the stage's own are
    // registered (running only while the clock runs), and an audited comic
    // drifts in its own score window again. Returns the stage.
    RestoredStage ResumeRestored(ComicType& comic, WorkDrawing drawOutline, WorkDrawing drawSerial,
                                 AudienceDrawing drawAudience);
    static RestoredStage RestoredStageOf(const ComicType& comic);

    // The verbs on the comic's timers for the screens that pause or end its
    // production; a timer that is not there is only logged by the registry.
    static void PauseOutline(TimerManager& timers);
    static void ResumeOutline(TimerManager& timers);
    // The serial's chapters wait (its audience goes on) and go on again.
    static void HoldSerial(TimerManager& timers);
    static void ResumeSerial(TimerManager& timers);
    // The serial is over: its timers stop and go.
    static void EndSerial(TimerManager& timers);
    // Every timer of the comic goes, those not there skipped quietly.
    static void RemoveAll(TimerManager& timers);

    // The steps the timers run, on the records they are given.
    // Adds one step (speed / 10) of progress; false when the player is not at
    // work or has no speed (logged).
    static bool WorkStep(Assets::Script::GameType& player, ComicType& comic);
    // A piece at 100 ends: the first time it asks for the investment, after
    // that each end counts the investment once more.
    static PieceEnd FinishPiece(ComicType& comic);
    // The next chapter, the next volume at the volume's end, and the offers:
    // the platforms at chapter 15, the publishers at each new volume after the
    // first until a physical contract is signed.
    ChapterEnd EndChapter(ComicType& comic);
    // One audience tick: the readers, the score's drift, the subscribers and
    // fans; returns the readers' change.
    int AudienceStep(ComicType& comic, Assets::Script::GameType& player);

private:
    void OutlineTick(const WorkDrawing& draw);
    void SerialTick(const WorkDrawing& draw);
    void AudienceTick(const AudienceDrawing& draw);
    void RestAfterOutlineWork(const Assets::Script::GameType& player);
    void RestAfterSerialWork(Assets::Script::GameType& player);

    TimerManager* timers_;
    Post post_;
    Physical physical_;
    AudienceCountingSystem audience_;
    E_BookScore score_;
    engine::Rng* rng_;
};

}  // namespace game::rules
