#pragma once

#include "ContextEvents.h"
#include "FocusTarget.h"
#include "ModeRooms.h"
#include "PracticeLog.h"
#include "RepeatScheduler.h"
#include "ReviewRun.h"
#include "UnwrittenChanges.h"

#include "modes/MainState.h"

#include "DictionaryLoading.h"
#include "OpenWords.h"
#include "ports/BackgroundWork.h"
#include "ports/Desktop.h"
#include "ports/Dialogs.h"
#include "ports/HistoryStore.h"
#include "ports/LessonAudio.h"
#include "ports/MediaPlayer.h"
#include "ports/Screen.h"
#include "ports/SoundEffects.h"
#include "ports/TextMeasurer.h"
#include "ports/Timer.h"
#include "ports/VoiceRecorder.h"

namespace kelvaro {

/// The outside world of the main window, chosen by the wiring place (real or fake).
struct Ports
{
    TimerFactory& timers;
    MediaPlayer& lessonPlayer;
    MediaPlayer& wordPlayer;
    Dialogs& dialogs;
    Desktop& desktop;
    Screen& screen;
    const TextMeasurer& measurer;
    VoiceRecorder& recorder;
    SoundEffects& feedback;
    BackgroundWork& background;     ///< analysis of the read-after readings
    const LessonAudio& lessonAudio; ///< what the read-after pictures analyse
};

/// The window's timers besides the readings' (the repeat scheduler owns those).
struct Timers
{
    Timer* wordDelayTimer = nullptr; ///< speaks a looked-up word a moment later
    Timer* maximiseTimer = nullptr;  ///< maximises a window remembered maximised, once shown
    Timer* SetFocusTimer = nullptr;  ///< gives the mode its focus once the window is shown
};

/// Everything the window's operations work on: the state, the dictionary, the ports, the timers.
struct MainContext
{
    /// addRooms gives every tab its room (the wiring place and the tests pass the rooms'
    /// registration), before anything can ask a room for its state.
    MainContext(const QString& programFolder, Ports ports, void (*addRooms)(ModeRooms&))
        : state(programFolder), ports(ports)
    {
        addRooms(rooms);
    }

    MainState state;
    DictionaryLoading dictionary; ///< read on a thread of its own from start-up on
    OpenWords openWords;          ///< the open dictionary and voice behind the folder's own
    Ports ports;
    ContextEvents events; ///< connected by the wiring place
    RepeatScheduler scheduler;
    Timers timers;
    ModeRooms rooms;            ///< each tab's own steps
    UnwrittenChanges unwritten; ///< lesson texts whose files could not be written
    FocusTarget focus = FocusTarget::None;
    bool quitRequested = false; ///< start-up could not continue
    /// The learner's history and the log the modes report their outcomes to; none in tests
    /// that do not look at them (the wiring place sets both).
    HistoryStore* history = nullptr;
    PracticeLog* practiceLog = nullptr;
    /// The review run that takes over the dictation test's next sentence; none in tests that do
    /// not look at it (the wiring place sets it).
    ReviewRun* reviewRun = nullptr;

    /// A timer, device or background handler changed the state: the window draws it again.
    void notifyChanged() { emit events.stateChanged(); }
};

} // namespace kelvaro
