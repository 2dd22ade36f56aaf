#pragma once

#include "app/ModeRoom.h"
#include "modes/ReadAfter.h"
#include "ports/Timer.h"

#include <QString>

namespace kelvaro {

/// What the read-after analyses in the background belong to, so that a result that comes
/// back after the learner moved on is dropped.
struct VoiceJobs
{
    QString shownCut;       ///< the cut of the sentence shown; the pictures are of it
    QString pendingCut;     ///< the cut being analysed now; empty when none is
    int takeGeneration = 0; ///< a new take or another sentence makes a comparison under way stale
};

/// Read-after: the recorder, the voice pictures that follow the sentence, the analyses behind
/// them and the play cursors over them. The room holds the panel's state, the analyses under
/// way and the cursor timer.
class ReadAfterRoom : public ModeRoom
{
public:
    ReadAfterView& view() { return m_view; }
    VoiceJobs& jobs() { return m_jobs; }
    /// Moves the pictures' play cursors while a reading is heard; made by install.
    Timer* cursorTimer() const { return m_cursorTimer; }

    void install(MainContext& context) override;
    void start(MainContext& context) override;
    void sentenceShown(MainContext& context) override;
    void sentenceShownElsewhere(MainContext& context) override;
    void enter(MainContext& context) override;
    void readingStarted(MainContext& context) override;
    bool perform(MainContext& context, Command command) override;

private:
    ReadAfterView m_view;
    VoiceJobs m_jobs;
    Timer* m_cursorTimer = nullptr;
};

std::unique_ptr<ModeRoom> makeReadAfterRoom();

/// The read-after tab's room, and the panel's state it holds.
ReadAfterRoom& readAfterRoom(MainContext& context);
ReadAfterView& readAfterView(MainContext& context);

} // namespace kelvaro
