/*
 * Handles free spelling's keys, edits, hint cues, line clicks, option boxes and sentence moves by
 * acting on the shared MainState. Most handlers end by giving the keyboard back to the write box
 * through context.focus. Enter stores the box's text in the state and checks it: a right answer
 * moves to the next sentence, which also empties the box, and a wrong one sounds wrong.wav. The
 * English check box decides whether a revealed English line stays shown or is masked again at the
 * next key.
 */
#include "FreeSpellingActions.h"

#include "app/SentenceDisplay.h"

#include "modes/FreeSpelling.h"

namespace kelvaro {

namespace {

void playFeedback(MainContext& context, const char* fileName)
{
    // The file name is looked up among the folder's feedback sounds and played through the
    // feedback port.
    context.ports.feedback.play(context.state.folder.feedbackSound(QString::fromLatin1(fileName)));
}

void focusWriteText(MainContext& context)
{
    context.focus = FocusTarget::WriteText;
}

} // namespace

bool freeSpellingKeyPressed(MainContext& context, bool enter, const QString& text)
{
    MainState& state = context.state;
    // The next key hides a sentence a hint revealed.
    if (!state.options.writeEnglishCheck && englishLineShown(state))
        maskEnglishLine(state);
    // A key other than Enter only sounds and returns false, so the box still inserts the
    // character.
    if (!enter) {
        playFeedback(context, "type.wav");
        return false;
    }
    // The text is stored first because checkWriteText is given only the state.
    state.dictation.WriteText = text;
    const bool right = checkWriteText(state);
    // When a log is attached, it gets every checked answer, right or wrong, with the typed text.
    if (context.practiceLog)
        context.practiceLog->spellingChecked(state, right, text);
    if (right)
        spellingNextSentence(context);
    else
        playFeedback(context, "wrong.wav");
    return true;
}

void freeSpellingTextEdited(MainContext& context, const QString& text)
{
    context.state.dictation.WriteText = text;
    context.state.dictation.WriteTextSelectStart = -1;
}

void cueEnglish(MainContext& context)
{
    revealEnglishLine(context.state);
    focusWriteText(context);
}

void cueChinese(MainContext& context)
{
    revealChineseLine(context.state);
    focusWriteText(context);
}

void englishLineClicked(MainContext& context)
{
    MainState& state = context.state;
    // A click toggles the line. A shown sentence is masked and the focus is left where it is; a
    // masked one is revealed and the focus returns to the box.
    if (englishLineShown(state)) {
        maskEnglishLine(state);
        return;
    }
    revealEnglishLine(state);
    focusWriteText(context);
}

void chineseLineClicked(MainContext& context)
{
    MainState& state = context.state;
    if (chineseLineShown(state)) {
        closeChineseLine(state);
        return;
    }
    revealChineseLine(state);
    focusWriteText(context);
}

void toggleWriteEnglishCheck(MainContext& context)
{
    MainState& state = context.state;
    // Turning the option off masks the line at once, and turning it on reveals it, so the check
    // box and the line always agree.
    if (state.options.writeEnglishCheck) {
        state.options.writeEnglishCheck = false;
        maskEnglishLine(state);
    } else {
        state.options.writeEnglishCheck = true;
        revealEnglishLine(state);
    }
}

void toggleWriteChineseCheck(MainContext& context)
{
    MainState& state = context.state;
    if (state.options.writeChineseCheck) {
        state.options.writeChineseCheck = false;
        closeChineseLine(state);
    } else {
        state.options.writeChineseCheck = true;
        revealChineseLine(state);
    }
}

void spellingFirstSentence(MainContext& context)
{
    offeredFirstSentence(context);
    focusWriteText(context);
}

void spellingPreviousSentence(MainContext& context)
{
    offeredPreviousSentence(context);
    focusWriteText(context);
}

void spellingNextSentence(MainContext& context)
{
    offeredNextSentence(context);
    // Only the move to the next sentence empties the box; first and previous keep what was typed.
    emptyWriteText(context.state);
    focusWriteText(context);
}

void spellingReadAloud(MainContext& context)
{
    readAloud(context);
    focusWriteText(context);
}

} // namespace kelvaro
