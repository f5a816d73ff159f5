#pragma once

// The names of every timer the game registers, listed once. The makers name
// their timers from here; a restore stops the comic's timers and a test's
// tear-down removes them all.
namespace game::time {

inline constexpr const char* kProcessTimer = "Process";          // the outline's work
inline constexpr const char* kComicNumberTimer = "ComicNumber";  // the serial's audience
inline constexpr const char* kComicDataTimer = "ComicData";      // the serial's chapters
inline constexpr const char* kAuditProgressTimer = "ProgressBar";
inline constexpr const char* kAuditRunTimer = "CharactersRun";
inline constexpr const char* kRecoveryTimer = "AutomaticRecovery";  // the stamina's recovery
inline constexpr const char* kClockTimer = "Timer";                 // the in-game clock

// Every timer of a running game that belongs to its comic or its player:
// nothing of them may tick into a restored game.
inline constexpr const char* kComicTimers[] = {kProcessTimer,       kComicNumberTimer, kComicDataTimer,
                                               kAuditProgressTimer, kAuditRunTimer,    kRecoveryTimer};
// All of them, the clock too.
inline constexpr const char* kAllTimers[] = {kProcessTimer,  kComicNumberTimer, kComicDataTimer, kAuditProgressTimer,
                                             kAuditRunTimer, kRecoveryTimer,    kClockTimer};

}  // namespace game::time
