/*
 * Connects the fill-in tab to the window's sentence display and commands, and holds the tab's
 * panel state in m_view. When a sentence is shown, the tab's words are rebuilt before the refresh
 * runs. A change of key words only recomputes availability, and a layout change copies word
 * geometry. Commands are forwarded to the fill-in actions, and any command not handled here
 * returns false.
 */
#include "FillInRoom.h"

#include "FillInActions.h"

#include "app/MainContext.h"
#include "app/SentenceDisplay.h"
#include "modes/KeyWords.h"
#include "modes/SentenceBrowse.h"

namespace kelvaro {

void FillInRoom::sentenceShown(MainContext& context)
{
    // This fills m_view with the new sentence's words, so it must run before refreshFillIn.
    buildFillInWords(context.state, m_view);
    refreshFillIn(context);
}

void FillInRoom::keyWordsChanged(MainContext& context)
{
    updateFillInAvailability(context.state, m_view);
}

void FillInRoom::layoutChanged(MainContext& context)
{
    copyFillInWordGeometry(context.state, m_view);
}

bool FillInRoom::perform(MainContext& context, Command command)
{
    FillInView& view = m_view;
    switch (command) {
    case Command::EmptyFilledBlank: // acts only while the bubble shows
        return fillInBackspace(context);
    case Command::PreviousKeyWord:
        // The && short-circuits: while the panel has the step disabled, stepKeyWord never runs and
        // the command reports false.
        return view.previousKeyWordEnabled && stepKeyWord(context, false);
    case Command::NextKeyWord:
        return view.nextKeyWordEnabled && stepKeyWord(context, true);
    case Command::FirstKeyWord:
        return firstKeyWord(context);
    case Command::MeaningHint:
        return fillInHint(context, FillInHint::Meaning);
    case Command::SpeakHint:
        return fillInHint(context, FillInHint::Speak);
    case Command::TranscriptionHint:
        return fillInHint(context, FillInHint::Transcription);
    case Command::WordHint:
        return fillInHint(context, FillInHint::Word);
    case Command::ReadFillInSentence:
        // The sentence whatever the repeat count, then back to the blank.
        readAloud(context);
        // Focus goes back to the box only while the box is visible.
        if (view.CurrentWordWriteText.visible)
            context.focus = FocusTarget::CurrentWordWriteText;
        return true;
    case Command::FillInAnswer:
        return fillInAnswer(context);
    case Command::ReadBlankWord:
        readBlankWord(context);
        // This reports true even when readBlankWord has nothing to speak.
        return true;
    default:
        return false;
    }
}

std::unique_ptr<ModeRoom> makeFillInRoom()
{
    return std::make_unique<FillInRoom>();
}

FillInView& fillInView(MainContext& context)
{
    // The room registered under Mode::FillIn is taken as a FillInRoom, so its state is the same
    // m_view the handlers above update.
    return context.rooms.room<FillInRoom>(Mode::FillIn).view();
}

} // namespace kelvaro
