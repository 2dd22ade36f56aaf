/*
 * Runs the dictation tab's room, which serves both free spelling and the dictation test. When a
 * sentence is shown, its dictation words are built before the sentence is drawn. Entering the room
 * resets the sentence only in the test mode, so free spelling keeps what it had. perform maps each
 * command it knows to one action and returns false for any other. The factory and resultsView give
 * other code the room and the results view it owns.
 */
#include "DictationRoom.h"

#include "Dictation.h"
#include "FreeSpellingActions.h"

#include "app/MainContext.h"
#include "app/SentenceDisplay.h"
#include "modes/FreeSpelling.h"
#include "modes/SentenceBrowse.h"

namespace kelvaro {

namespace {

// PageUp and PageDown in free spelling also empty the box, but only when the sentence moved.
bool spellingMoveByKey(MainContext& context, bool (*move)(MainContext&))
{
    // When move reports no change, the box keeps its text and false reports the key as not
    // handled.
    if (!move(context))
        return false;
    emptyWriteText(context.state);
    return true;
}

} // namespace

void DictationRoom::sentenceShown(MainContext& context)
{
    // The words are built from the sentence now current, before showDictationSentence draws it.
    buildDictationWords(context.state);
    showDictationSentence(context);
}

void DictationRoom::enter(MainContext& context)
{
    // Free spelling keeps the sentence as it stands; only the test starts its words afresh.
    if (context.state.ModeIndex == Mode::DictationTest)
        resetDictationSentence(context);
}

bool DictationRoom::perform(MainContext& context, Command command)
{
    // Most commands only pick an action here, which runs after the switch. The two by-key moves
    // return at once, because whether they count as handled depends on the sentence moving.
    void (*action)(MainContext&) = nullptr;
    switch (command) {
    case Command::SpellingPreviousByKey:
        return spellingMoveByKey(context, offeredPreviousSentence);
    case Command::SpellingNextByKey:
        return spellingMoveByKey(context, offeredNextSentence);
    case Command::ProgressiveHint:
        action = progressiveHint;
        break;
    case Command::DirectHint:
        action = directHint;
        break;
    case Command::CueEnglish:
        action = cueEnglish;
        break;
    case Command::CueChinese:
        action = cueChinese;
        break;
    case Command::DictationRedo:
        action = resetDictationSentence;
        break;
    case Command::SpellingFirst:
        action = spellingFirstSentence;
        break;
    case Command::SpellingPrevious:
        action = spellingPreviousSentence;
        break;
    case Command::SpellingNext:
        action = spellingNextSentence;
        break;
    case Command::SpellingRead:
        action = spellingReadAloud;
        break;
    case Command::DictationFirst:
        action = dictationFirstSentence;
        break;
    case Command::DictationPrevious:
        action = dictationPreviousSentence;
        break;
    case Command::DictationNext:
        action = dictationNextSentence;
        break;
    case Command::DictationRead:
        action = dictationReadAloud;
        break;
    // An unknown command runs nothing and returns false, so it is reported as not handled.
    default:
        return false;
    }
    action(context);
    return true;
}

std::unique_ptr<ModeRoom> makeDictationRoom()
{
    return std::make_unique<DictationRoom>();
}

ResultsView& resultsView(MainContext& context)
{
    // The room registered for the test mode is taken as a DictationRoom to reach the results view
    // it owns.
    return context.rooms.room<DictationRoom>(Mode::DictationTest).results();
}

} // namespace kelvaro
