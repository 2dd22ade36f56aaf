/*
 * Drives fill-in mode, where the learner fills a blank in the lesson text, covering key-word
 * moves, typing, hints, the answer and the option boxes. The handlers read and write the
 * FillInView held by the fill-in room and the shared MainState. They pass the measurer and word
 * lookups to the fill-in functions that lay out the box and the bubble. goToKeyWord is the common
 * path: it moves CurrentSentence to the key word's sentence, parks the audio at that sentence's
 * start and shows the blank. stepKeyWord and firstKeyWord set KeyWordPosition before calling it.
 * Typing is judged in fillInTyped, which the space, answer and backspace handlers reuse with a
 * given text.
 */
#include "FillInActions.h"

#include "FillInRoom.h"

#include "app/SentenceDisplay.h"
#include "app/WordCueActions.h"

#include "modes/FillIn.h"

namespace kelvaro {

namespace {

void playFeedback(MainContext& context, const char* file)
{
    context.ports.feedback.play(context.state.folder.feedbackSound(QString::fromLatin1(file)));
}

// Only the mode index decides; refreshFillIn and showBlank receive this as their on-screen flag.
bool fillInShown(const MainContext& context)
{
    return context.state.ModeIndex == Mode::FillIn;
}

// The lookup the hint keys start with: the blank's word, as the popup shows it.
WordFacts lookUpBlank(MainContext& context)
{
    FillInView& f = fillInView(context);
    // ClickedWordNumber is pointed at the blank before the lookup. The facts are kept in f.facts,
    // where toggleFillInOption takes its hint texts.
    context.state.ClickedWordNumber = f.BlankWordNumber;
    ShellWordActions words(context);
    f.facts = words.lookUp(f.SentenceWord);
    return f.facts;
}

} // namespace

void refreshFillIn(MainContext& context)
{
    ShellWordActions words(context);
    refreshFillIn(context.state, fillInView(context), words, context.ports.measurer,
                  fillInShown(context));
}

void goToKeyWord(MainContext& context)
{
    MainState& state = context.state;
    FillInView& f = fillInView(context);
    const QVector<int>& cellSentence = state.fullText.cellSentence;
    const int position = f.KeyWordPosition;
    // Cell 0 and any position at or past the end of cellSentence name no sentence, and the call
    // then changes nothing; with 10 cells, positions 1 to 9 are accepted.
    if (position < 1 || position >= cellSentence.size())
        return;
    f.bubble.visible = false;
    state.CurrentSentence = cellSentence[position];
    showSentence(context);
    // The fill-in room takes in the new sentence here even when another tab is open.
    context.rooms.catchUp(context, Mode::FillIn); // its words, even from another tab
    // The sentence waits at its start; it is not read.
    context.ports.lessonPlayer.setPosition(state.SentenceStart);
    context.ports.lessonPlayer.pause();
    // The read timer is stopped as well, so nothing starts reading the paused sentence.
    context.scheduler.readTimer().setEnabled(false);

    f.KeyWordPosition = position; // the sentence's own refresh pointed at its first key word
    f.bubble.visible = false;
    // The blank number is counted from the sentence's first cell: with SentenceCellOffset 40, cell
    // 43 is word 3.
    f.BlankWordNumber = position - state.fullText.SentenceCellOffset;
    ShellWordActions words(context);
    showBlank(state, f, words, context.ports.measurer, fillInShown(context));
    f.readWordEnabled = true;
    f.answerEnabled = true;
    updateFillInProgress(state, f);
}

bool stepKeyWord(MainContext& context, bool forward)
{
    MainState& state = context.state;
    FillInView& f = fillInView(context);
    const std::optional<KeyWordSpot> spot = steppedKeyWord(state, f, forward);
    if (!spot)
        return false; // nothing changed on screen, so nothing changes in the state
    f.KeyWordPosition = spot->cell;
    goToKeyWord(context);
    context.focus = FocusTarget::CurrentWordWriteText;
    f.answerEnabled = true;
    return true;
}

bool firstKeyWord(MainContext& context)
{
    FillInView& f = fillInView(context);
    const int position = f.KeyWordPosition;
    const int index = f.CurrentWordIndex;
    // Stepping forward from 0 finds the first key word. If there is none, the old position and
    // index are restored, so the screen and the state still agree.
    f.KeyWordPosition = 0;
    f.CurrentWordIndex = 0;
    if (stepKeyWord(context, true))
        return true;
    f.KeyWordPosition = position;
    f.CurrentWordIndex = index;
    return false;
}

void fillInTyped(MainContext& context, const QString& text)
{
    MainState& state = context.state;
    FillInView& f = fillInView(context);
    f.CurrentWordWriteText.caption = text;
    if (!hasBlank(state, f))
        return;
    fitFillInBox(state, f, context.ports.measurer);
    const QString shown = blankDisplayText(state, f);
    // Whether the blank is filled is decided from the typed text, the blank's shown text and the
    // sentence word.
    const bool filled = fillsBlank(text, shown, f.SentenceWord);
    // An outcome per try: the blank filled, or typed past its length.
    if (context.practiceLog && (filled || text.size() > shown.size()))
        context.practiceLog->fillInWord(state, shown, filled,
                                        !f.CurrentWordTextLabel[0].caption.isEmpty());
    if (filled) {
        // The bubble shows the correct message while a next key word is enabled, else the
        // lesson-done message.
        showBubble(state, f, f.nextKeyWordEnabled ? correctMessage() : lessonDoneMessage(),
                   context.ports.measurer);
        playFeedback(context, "WordRight.wav");
        return; // an accepted text is never "too long"
    }
    f.bubble.visible = false;
    if (!text.isEmpty())
        playFeedback(context, "type.wav");
    // Typing past the blank's length, such as 6 characters into a 5-letter blank, adds a selection
    // request and sounds wrong.wav after type.wav.
    if (text.size() > shown.size()) {
        ++f.selectRequests;
        playFeedback(context, "wrong.wav");
    }
}

bool fillInSpace(MainContext& context)
{
    FillInView& f = fillInView(context);
    // Without a visible bubble, false leaves the space to the box.
    if (!f.bubble.visible)
        return false;
    if (f.nextKeyWordEnabled)
        stepKeyWord(context, true);
    // An empty text is then run through fillInTyped, which clears the box's caption.
    fillInTyped(context, QString());
    return true;
}

bool fillInBackspace(MainContext& context)
{
    const FillInView& f = fillInView(context);
    // Backspace is taken only in fill-in mode, with a blank, while the bubble shows.
    if (!fillInShown(context) || !hasBlank(context.state, f) || !f.bubble.visible)
        return false;
    fillInTyped(context, QString());
    return true;
}

bool fillInHint(MainContext& context, FillInHint hint)
{
    MainState& state = context.state;
    FillInView& f = fillInView(context);
    if (!hasBlank(state, f))
        return false;
    // Every hint starts from a fresh lookup of the blank, which also refreshes f.facts.
    const WordFacts facts = lookUpBlank(context);
    switch (hint) {
    case FillInHint::Meaning:
        f.CurrentWordTextLabel[1].caption = facts.meaning;
        break;
    case FillInHint::Speak: {
        ShellWordActions words(context);
        // Speaking changes no label, so it returns before the cue and the bubble are laid out
        // again.
        words.readWord();
        return true;
    }
    case FillInHint::Transcription:
        f.CurrentWordTextLabel[2].caption = facts.pronunciation;
        break;
    case FillInHint::Word:
        f.CurrentWordTextLabel[0].caption = facts.headword;
        break;
    }
    // After a label changes, the cue is laid out again, and a visible bubble is reshown with its
    // own caption.
    setCue(state, f, context.ports.measurer);
    if (f.bubble.visible)
        showBubble(state, f, f.bubble.caption, context.ports.measurer);
    return true;
}

bool fillInAnswer(MainContext& context)
{
    const FillInView& f = fillInView(context);
    if (!hasBlank(context.state, f))
        return false;
    // The answer is fed in as typed text, so it goes through the same checks, bubble and sounds as
    // typing.
    fillInTyped(context, blankDisplayText(context.state, f));
    context.focus = FocusTarget::CurrentWordWriteText;
    return true;
}

void readBlankWord(MainContext& context)
{
    if (!hasBlank(context.state, fillInView(context)))
        return;
    lookUpBlank(context);
    ShellWordActions(context).readWord();
    context.focus = FocusTarget::CurrentWordWriteText;
}

void toggleFillInOption(MainContext& context, FillInOption option)
{
    MainState& state = context.state;
    Settings& o = state.options;
    FillInView& f = fillInView(context);
    // The hints come from the blank's own lookup; without a blank only the mark changes.
    const bool blank = hasBlank(state, f);
    // Each toggle flips its option. The label gets the stored fact only when the option is now
    // checked and a blank exists, so unchecking always clears it.
    auto toggle = [&](bool& checked, int hint, const QString& value) {
        checked = !checked;
        f.CurrentWordTextLabel[hint].caption = checked && blank ? value : QString();
    };
    switch (option) {
    case FillInOption::Word:
        toggle(o.currentWordEnglish, 0, f.facts.headword);
        break;
    case FillInOption::Meaning:
        toggle(o.currentWordChinese, 1, f.facts.meaning);
        break;
    case FillInOption::Transcription:
        toggle(o.currentWordPron, 2, f.facts.pronunciation);
        break;
    // Speak has no label. Turning it on with a blank reads the word at once, and the handler
    // returns before any cue layout.
    case FillInOption::Speak:
        o.currentWordRead = !o.currentWordRead;
        if (o.currentWordRead && blank)
            readBlankWord(context);
        return;
    }
    setCue(state, f, context.ports.measurer);
    if (f.bubble.visible && blank)
        showBubble(state, f, f.bubble.caption, context.ports.measurer);
}

} // namespace kelvaro
