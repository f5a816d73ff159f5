/*
 * Drives a comic through its outline and its serial with named timers. A timer callback only
 * posts; the posted tick fetches the comic and the player from RuleState, advances the work,
 * judges whether a piece is done and hands the outcome to the drawing callback. The serial runs a
 * second timer that moves viewers, subscribers and fans. Work costs stamina, and at the floor the
 * work timer is held until recovery resumes it. A new serial needs OpenSerial before StartSerial,
 * since the gains are scaled from the base audience it sets.
 */
#include "game/rules/ComicProduction.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/rules/PublicshingHouseCreate.h"
#include "game/rules/RuleState.h"
#include "game/time/TimerManager.h"

namespace game::rules {

using Assets::Script::CharacterStatus;
using Assets::Script::GameType;

namespace {

float StaminaOf(const GameType& player) { return player.Physical ? player.Physical->Value() : 0.0f; }

}  // namespace

// Audience, score and publisher offers all draw from the one generator passed in.
ComicProduction::ComicProduction(engine::Rng& rng, TimerManager& timers, Post post)
    : timers_(&timers), post_(std::move(post)), physical_(timers), audience_(rng), score_(rng), rng_(&rng) {}

bool ComicProduction::WorkStep(GameType& player, ComicType& comic) {
    // False means that nothing happened: the tick then ends without drawing and without spending
    // stamina.
    if (player.characterStatus != CharacterStatus::Job) return false;
    if (player.Attributes.size() < 5) {
        engine::Log::Error("ComicProduction: the player has no speed attribute.");
        return false;
    }
    // Integer division: a speed of 47 adds 4 per tick, and a speed below 10 adds nothing.
    comic.Progress += static_cast<float>(player.Attributes[4].value / 10);
    return true;
}

ComicProduction::PieceEnd ComicProduction::FinishPiece(ComicType& comic) {
    // The fraction is dropped, so progress must reach the full number before the piece counts as
    // done.
    if (engine::TruncateToInt(comic.Progress) < kPieceDone) return PieceEnd::Working;
    // An investment already made carries on and its counter goes up by one; at 0 or below the
    // player has to be asked.
    if (comic.worldInput > 0) {
        comic.worldInput += 1;
        return PieceEnd::InvestmentKept;
    }
    return PieceEnd::AskInvestment;
}

ComicProduction::ChapterEnd ComicProduction::EndChapter(ComicType& comic) {
    ChapterEnd end;
    comic.word += 1;
    comic.Progress = 0;
    // Compared before the volume roll below can set word back to 1, or the offer could be missed.
    end.platformOffer = comic.word == kPlatformOfferChapter;
    if (comic.agency.isE_bookAgency) {
        // Replaces the subscriber count with the score's share of all viewers, rather than adding
        // to it.
        comic.e_Book.numberSubscribers = audience_.ResubscriptionInit(comic.e_Book.score);
        end.subscribersOpened = true;
    }
    // With a costMultiplier of 10, finishing at word 9 makes it 10, which at once becomes word 1
    // of the next volume.
    if (comic.word == comic.scalePairing.costMultiplier) {
        comic.word = 1;
        comic.vol += 1;
    }
    // Holds when a volume has just rolled over, so an offer comes with each new volume until a
    // physical book contract is signed.
    if (comic.vol > 1 && comic.word == 1 && !comic.agency.isSigningPhysicalBookAgency) {
        PublicshingHouseCreate create(*rng_);
        end.publisherOffer = create.PublishingHouseMapping(comic.e_Book.score);
        comic.signingPhysicalComicBook.publishingHouse = *end.publisherOffer;
    }
    return end;
}

int ComicProduction::AudienceStep(ComicType& comic, GameType& player) {
    auto& book = comic.e_Book;
    // The gain is worked out with the old score; the score then moves, and the subscriber and fan
    // shares below use the new one. Reordering these lines changes the numbers.
    const int change = audience_.AddAudienceCounting(book.terrace.Character, book.score);
    book.score = score_.IncreaseAndDecrease();
    book.numberViewers = AudienceCountingSystem::AddSaturated(book.numberViewers, change);
    if (comic.agency.isE_bookAgency)
        book.numberSubscribers = AudienceCountingSystem::AddSaturated(book.numberSubscribers,
                                                                      audience_.ResubscriptionReat(book.score, change));
    // Fans are raised last, so this tick's new fans first count in the next tick's gain.
    player.Fans = AudienceCountingSystem::AddSaturated(player.Fans, audience_.PowderTransferRate(book.score, change));
    return change;
}

void ComicProduction::OpenSerial(ComicType& comic) {
    comic.e_Book.basicAudience = audience_.InitBasicAudience(comic.e_Book.score, comic.e_Book.terrace.Character);
}

void ComicProduction::StartOutline(WorkDrawing draw) {
    // The callbacks reach the model only through the owner's post, which
    // drops the work once the owner is gone.
    timers_->RegisterTimer(kProcessTimer, kProcessMs,
                           [this, post = post_, draw = std::move(draw)] { post([this, draw] { OutlineTick(draw); }); });
}

void ComicProduction::StartSerial(WorkDrawing drawWork, AudienceDrawing drawAudience) {
    timers_->RegisterTimer(kComicNumberTimer, kSerialMs, [this, post = post_, draw = std::move(drawAudience)] {
        post([this, draw] { AudienceTick(draw); });
    });
    timers_->RegisterTimer(kComicDataTimer, kSerialMs, [this, post = post_, draw = std::move(drawWork)] {
        post([this, draw] { SerialTick(draw); });
    });
}

ComicProduction::RestoredStage ComicProduction::RestoredStageOf(const ComicType& comic) {
    if (comic.name.empty()) return RestoredStage::None;
    const auto& book = comic.e_Book;
    // Past its audit a comic is in its serial, also once its score has
    // drifted down to 0.
    const bool opened = book.basicAudience != 0 || book.numberViewers != 0;
    // Tested before the score, because a running serial also has a score and would otherwise be
    // opened again, resetting its base audience.
    if (opened) return RestoredStage::Serial;
    if (book.score != 0 || comic.comicStart != ComicStart::TreatPublish) return RestoredStage::NewSerial;
    // An outline that is complete but not yet through its audit waits, and no timer is started for
    // it.
    return engine::TruncateToInt(comic.Progress) < kPieceDone ? RestoredStage::Outline : RestoredStage::Waiting;
}

ComicProduction::RestoredStage ComicProduction::ResumeRestored(ComicType& comic, WorkDrawing drawOutline,
                                                               WorkDrawing drawSerial, AudienceDrawing drawAudience) {
    // A name left registered would keep its old callback, and the old game's
    // serial would write into the restored comic.
    RemoveAll(*timers_);
    const RestoredStage stage = RestoredStageOf(comic);
    switch (stage) {
        case RestoredStage::Outline: StartOutline(std::move(drawOutline)); break;
        // Sets the base audience before the timers start, then goes on exactly like a serial that
        // was already running.
        case RestoredStage::NewSerial: OpenSerial(comic); [[fallthrough]];
        case RestoredStage::Serial:
            // The window is the comic's own, saved with it, whatever the
            // process held before.
            score_.UpdateE_BookScore();
            StartSerial(std::move(drawSerial), std::move(drawAudience));
            break;
        case RestoredStage::None:
        case RestoredStage::Waiting: break;
    }
    return stage;
}

void ComicProduction::PauseOutline(TimerManager& timers) { timers.StopTimer(kProcessTimer); }

void ComicProduction::ResumeOutline(TimerManager& timers) { timers.StartTimer(kProcessTimer); }

// Stops only the work timer; the audience timer keeps running, so viewers still change while the
// player rests.
void ComicProduction::HoldSerial(TimerManager& timers) { timers.StopTimer(kComicDataTimer); }

void ComicProduction::ResumeSerial(TimerManager& timers) { timers.StartTimer(kComicDataTimer); }

void ComicProduction::EndSerial(TimerManager& timers) {
    timers.StopTimer(kComicDataTimer);
    timers.StopTimer(kComicNumberTimer);
    timers.UnregisterTimer(kComicDataTimer);
    timers.UnregisterTimer(kComicNumberTimer);
}

void ComicProduction::RemoveAll(TimerManager& timers) {
    // Which timers exist depends on the stage, so each name is checked before it is unregistered.
    for (const char* name : game::time::kProductionTimers)
        if (timers.IsTimerExist(name)) timers.UnregisterTimer(name);
}

void ComicProduction::OutlineTick(const WorkDrawing& draw) {
    ComicType& comic = RuleState::Comic();
    GameType& player = RuleState::Player();
    if (!WorkStep(player, comic)) return;
    WorkTick tick{comic.Progress, FinishPiece(comic), {}};
    // A finished outline takes its timer away, so no further tick can add progress or finish the
    // piece again.
    if (tick.piece != PieceEnd::Working) {
        PauseOutline(*timers_);
        timers_->UnregisterTimer(kProcessTimer);
    }
    if (draw) draw(tick);
    physical_.DecreasedStamina();
    RestAfterOutlineWork(player);
}

void ComicProduction::RestAfterOutlineWork(const GameType& player) {
    if (StaminaOf(player) != Physical::kWorkFloor) return;
    PauseOutline(*timers_);
    physical_.PhysicalRecovery();
    // The resume goes through post as well, so it is dropped if the owner is gone by the time
    // recovery ends.
    physical_.AutomaticRecovery([this, post = post_] { post([this] { ResumeOutline(*timers_); }); });
}

void ComicProduction::SerialTick(const WorkDrawing& draw) {
    ComicType& comic = RuleState::Comic();
    GameType& player = RuleState::Player();
    if (!WorkStep(player, comic)) return;
    engine::Console::WriteLine("ComicData.Instance.currentComic.Progress：" +
                               engine::NumberText::Float(comic.Progress));
    // Progress is copied into the tick here, before EndChapter sets it to 0, so the drawing still
    // gets the finished value.
    WorkTick tick{comic.Progress, FinishPiece(comic), {}};
    // The chapter part is filled only when a piece is done; otherwise it keeps its defaults.
    if (tick.piece != PieceEnd::Working) tick.chapter = EndChapter(comic);
    physical_.DecreasedStamina();
    if (draw) draw(tick);
    RestAfterSerialWork(player);
}

void ComicProduction::RestAfterSerialWork(GameType& player) {
    if (StaminaOf(player) > Physical::kWorkFloor) return;
    // While the status is Rest, WorkStep refuses, so even a tick already posted does no work.
    player.characterStatus = CharacterStatus::Rest;
    HoldSerial(*timers_);
    physical_.AutomaticRecovery([this, post = post_] {
        post([this] {
            // Set before the timer resumes, since a tick that still found Rest would do nothing.
            RuleState::Player().characterStatus = CharacterStatus::Job;
            // Ended early by the work switch while the clock stands, the
            // serial waits for the clock like every other timer.
            if (timers_->AllTimersStarted()) ResumeSerial(*timers_);
        });
    });
}

void ComicProduction::AudienceTick(const AudienceDrawing& draw) {
    // The drawing gets the viewer gain as computed, before it is held at the 32-bit limit.
    const int change = AudienceStep(RuleState::Comic(), RuleState::Player());
    if (draw) draw(change);
}

}  // namespace game::rules
