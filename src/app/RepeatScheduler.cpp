/*
 * Drives the repeated readings of a sentence. install makes one 10 ms reading watcher and one
 * pause timer per kRepeatFamilies entry, stored in the same order as that array. The watcher's
 * tick pauses the players once the lesson player is past SentenceEnd, counts the reading and
 * starts the current mode's pause timer. The pause tick stops that timer and hands the family's
 * count to the room of the family's mode. The setters write into the Settings member the family
 * points at and keep the pause timer's interval in step. install must run before any other call,
 * since the timer pointers are null until then.
 */
#include "RepeatScheduler.h"

#include "MainContext.h"
#include "ModeRoom.h"
#include "ModeTable.h"
#include "SentenceDisplay.h"

namespace kelvaro {

const RepeatFamily* repeatFamily(Mode mode)
{
    return modeRow(mode).repeat;
}

Timer& RepeatScheduler::pauseTimer(const RepeatFamily& family) const
{
    // The index is the family's offset within kRepeatFamilies, so family must be an element of
    // that array and not a copy; e.g. &kRepeatFamilies[3] gives the fourth timer.
    return *m_pauseTimers[std::size_t(&family - kRepeatFamilies.data())];
}

void RepeatScheduler::stopAll()
{
    for (Timer* timer : m_pauseTimers)
        timer->setEnabled(false);
    m_readTimer->setEnabled(false);
}

void RepeatScheduler::install(MainContext& context)
{
    TimerFactory& factory = context.ports.timers;
    m_readTimer = factory.createTimer();
    m_readTimer->setInterval(10);
    m_readTimer->setHandler([&context] {
        // It polls every 10 ms: the window is drawn again only when a reading ends.
        if (readTimerTick(context))
            context.notifyChanged();
    });
    for (std::size_t i = 0; i < kRepeatFamilies.size(); ++i) {
        const RepeatFamily& family = kRepeatFamilies[i];
        Timer* timer = m_pauseTimers[i] = factory.createTimer();
        timer->setInterval((context.state.options.*(family.option)).pauseMs);
        timer->setHandler([&context, &family] {
            pauseTimerTick(context, family);
            context.notifyChanged();
        });
    }
}

bool readTimerTick(MainContext& context)
{
    MainState& state = context.state;
    // Strictly past the end: a position equal to SentenceEnd keeps the reading going.
    if (!(context.ports.lessonPlayer.position() > state.SentenceEnd))
        return false;
    pausePlayers(context);
    ++state.CurrentReadCount;
    if (const RepeatFamily* family = repeatFamily(state.ModeIndex))
        context.scheduler.pauseTimer(*family).setEnabled(true);
    return true;
}

void pauseTimerTick(MainContext& context, const RepeatFamily& family)
{
    context.scheduler.pauseTimer(family).setEnabled(false);
    context.rooms[family.mode].pauseOver(context, (context.state.options.*(family.option)).count);
}

void setRepeatCount(MainContext& context, Mode mode, double count)
{
    if (const RepeatFamily* family = repeatFamily(mode))
        (context.state.options.*(family->option)).count = count;
}

void setRepeatPause(MainContext& context, Mode mode, int milliseconds)
{
    if (const RepeatFamily* family = repeatFamily(mode)) {
        (context.state.options.*(family->option)).pauseMs = milliseconds;
        context.scheduler.pauseTimer(*family).setInterval(milliseconds);
    }
}

void cancelPendingPause(MainContext& context)
{
    if (const RepeatFamily* family = repeatFamily(context.state.ModeIndex))
        context.scheduler.pauseTimer(*family).setEnabled(false);
}

} // namespace kelvaro
