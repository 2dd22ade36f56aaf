#pragma once

#include "content/Settings.h"
#include "modes/Mode.h"
#include "ports/Timer.h"

#include <array>

namespace kelvaro {

struct MainContext;

/// A mode that reads its sentence a number of times with a pause after each reading: the
/// option that holds its count and pause.
struct RepeatFamily
{
    Mode mode;
    RepeatOption Settings::*option;
    const char* prefix; ///< the menus' name prefix of the family (SenModeRead…, SenReadTime…)
};

inline constexpr std::array<RepeatFamily, 5> kRepeatFamilies = {{
    {Mode::SentenceBrowse, &Settings::sen, "Sen"},
    {Mode::DictationTest, &Settings::write, "Write"},
    {Mode::FullText, &Settings::all, "All"},
    {Mode::Recall, &Settings::click, "Click"},
    {Mode::FreeSpelling, &Settings::pen, "Pen"},
}};

/// The family of a mode; nullptr for the modes that never repeat (3, 6, 9).
const RepeatFamily* repeatFamily(Mode mode);

/// The readings of the current sentence and the pauses after them: the reading watcher
/// (ReadTimer), which ends a reading once the lesson player is past the sentence's end, and
/// one pause timer per repeat family, which the family's tab's room ends.
class RepeatScheduler
{
public:
    /// Makes the timers; their handlers run the steps below on context and then tell the
    /// window to draw the state again.
    void install(MainContext& context);
    bool installed() const { return m_readTimer != nullptr; }

    /// The reading watcher: enabled while a reading runs.
    Timer& readTimer() const { return *m_readTimer; }
    /// The pause timer of family, or of the family of mode (which must have one).
    Timer& pauseTimer(const RepeatFamily& family) const;
    Timer& pauseTimer(Mode mode) const { return pauseTimer(*repeatFamily(mode)); }
    /// No reading watched, no pause waited.
    void stopAll();

private:
    Timer* m_readTimer = nullptr;
    std::array<Timer*, kRepeatFamilies.size()> m_pauseTimers{};
};

/// ReadTimer: ends a reading once the lesson player is past SentenceEnd, then the pause.
/// Returns whether the reading ended (most ticks change nothing).
bool readTimerTick(MainContext& context);

/// A pause timer has run out: the room of the family's tab decides what follows (by default,
/// another reading until the count is reached).
void pauseTimerTick(MainContext& context, const RepeatFamily& family);

/// The menus' count item: the mode's repeat count.
void setRepeatCount(MainContext& context, Mode mode, double count);

/// The menus' pause item: the mode's pause in milliseconds.
void setRepeatPause(MainContext& context, Mode mode, int milliseconds);

/// Stops a pending pause of the current mode (a new sequence starts by hand).
void cancelPendingPause(MainContext& context);

} // namespace kelvaro
