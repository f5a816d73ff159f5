#pragma once

// The names of every timer the game registers, listed once and written
// nowhere else. The makers name their timers from here; a restore stops the
// running game's timers and a test's tear-down removes them all.
namespace game::time {

inline constexpr const char* kProcessTimer = "Process";          // the outline's work
inline constexpr const char* kComicNumberTimer = "ComicNumber";  // the serial's audience
inline constexpr const char* kComicDataTimer = "ComicData";      // the serial's chapters
inline constexpr const char* kAuditProgressTimer = "ProgressBar";
inline constexpr const char* kAuditRunTimer = "CharactersRun";
inline constexpr const char* kRecoveryTimer = "AutomaticRecovery";  // the stamina's recovery
inline constexpr const char* kClockTimer = "Timer";                 // the in-game clock

// The comic's production, owned by its production model.
inline constexpr const char* kProductionTimers[] = {kProcessTimer, kComicNumberTimer, kComicDataTimer};
// The rest of a running game that ticks for its comic or its player: with
// the production, nothing of them may tick into a restored game.
inline constexpr const char* kPlayTimers[] = {kAuditProgressTimer, kAuditRunTimer, kRecoveryTimer};
// All of them, the clock too.
inline constexpr const char* kAllTimers[] = {kProcessTimer,  kComicNumberTimer, kComicDataTimer, kAuditProgressTimer,
                                             kAuditRunTimer, kRecoveryTimer,    kClockTimer};

}  // namespace game::time
