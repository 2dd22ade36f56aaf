/*
 * Read-after tab: creates its cursor timer, wires the voice comparison and microphone watching,
 * and opens the recorder when started. Showing a sentence here or elsewhere, or entering the tab,
 * keeps the voice pictures on the current sentence. Its commands record a take, stop it and
 * compare it with the lesson, or play it back.
 */
#include "ReadAfterRoom.h"

#include "VoiceComparing.h"

#include "app/MainContext.h"
#include "app/SentenceDisplay.h"

namespace kelvaro {

void ReadAfterRoom::install(MainContext& context)
{
    // The timer must exist first, because installVoiceComparing sets its interval and handler
    // through cursorTimer().
    m_cursorTimer = context.ports.timers.createTimer();
    installVoiceComparing(context);
    watchMicrophones(context);
}

void ReadAfterRoom::start(MainContext& context)
{
    openRecorder(context.state, m_view, context.ports.recorder);
}

void ReadAfterRoom::sentenceShown(MainContext& context)
{
    followVoiceSentence(context);
}

// The pictures of the sentence left go at once, and a comparison under way is dropped.
void ReadAfterRoom::sentenceShownElsewhere(MainContext& context)
{
    followVoiceSentence(context);
}

void ReadAfterRoom::enter(MainContext& context)
{
    followVoiceSentence(context);
}

// The cursor follows the reading over its picture.
void ReadAfterRoom::readingStarted(MainContext& context)
{
    followVoiceCursors(context);
}

bool ReadAfterRoom::perform(MainContext& context, Command command)
{
    switch (command) {
    case Command::Record:
        startRecording(context.state, m_view, context.ports.recorder);
        // If startRecording found no microphone, the previous comparison is kept and
        // takeGeneration does not change.
        if (!m_view.microphoneMissing)
            voiceTakeStarted(context);
        return true;
    case Command::StopRecording:
        stopRecording(m_view, context.ports.recorder);
        // Stopping the lesson player before comparing leaves only the take being compared.
        pausePlayers(context);
        compareTake(context);
        return true;
    case Command::PlayTake:
        playRecording(context.ports.recorder);
        // Cursors move only in the read-after tab; followVoiceCursors enables the timer only when
        // it is not already running.
        followVoiceCursors(context);
        return true;
    default:
        return false;
    }
}

std::unique_ptr<ModeRoom> makeReadAfterRoom()
{
    return std::make_unique<ReadAfterRoom>();
}

ReadAfterRoom& readAfterRoom(MainContext& context)
{
    // This is the room registered under Mode::ReadAfter, which holds the view, jobs and timer used
    // by VoiceComparing.
    return context.rooms.room<ReadAfterRoom>(Mode::ReadAfter);
}

ReadAfterView& readAfterView(MainContext& context)
{
    return readAfterRoom(context).view();
}

} // namespace kelvaro
