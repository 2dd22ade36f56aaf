/*
 * Handles the translation page's pointer input. Each press, release and double click on line s is
 * first checked against the sentence count, the label arrays and the current reveal mode. It then
 * plays a feedback sound and covers, uncovers or shows lines through the reveal-mode helpers.
 */
#include "TranslationSelfTest.h"

#include "app/SentenceDisplay.h"

#include "modes/FullTextPage.h"
#include "modes/TranslationReveal.h"

namespace kelvaro {

namespace {

bool clickable(const MainState& state, int s, TranslationSide side)
{
    // Line numbers start at 1, and s must also index into the English labels.
    if (s < 1 || s > state.SentenceCount || s >= state.translation.EnglishTextLabel.size())
        return false;
    const RevealMode mode = revealModeOf(state.options.translationMode);
    // The reveal mode decides which side of a line answers clicks at all.
    return side == TranslationSide::English ? coversEnglish(mode) : coversChinese(mode);
}

void playFeedback(MainContext& context, const char* sound)
{
    context.ports.feedback.play(context.state.folder.feedbackSound(QString::fromLatin1(sound)));
}

} // namespace

void chooseRevealMode(MainContext& context, RevealMode mode)
{
    applyRevealMode(context.state, mode);
    context.focus = FocusTarget::TranslationKeys;
}

bool translationLinePressed(MainContext& context, int s, TranslationSide side)
{
    if (!clickable(context.state, s, side))
        return false;
    playFeedback(context, "MouDown.wav");
    return true;
}

bool translationLineReleased(MainContext& context, int s, TranslationSide side)
{
    MainState& state = context.state;
    if (!clickable(state, s, side))
        return false;
    // A Chinese release only toggles its line and leaves the current sentence as it was.
    if (side == TranslationSide::Chinese) {
        playFeedback(context, "MouUp.wav");
        toggleChineseLine(state, s);
        return true;
    }
    // This is set before showSentence, which is given only the context.
    state.CurrentSentence = s;
    playFeedback(context, "MouUp.wav");
    toggleEnglishLine(state, s);
    showSentence(context);
    context.focus = FocusTarget::TranslationKeys;
    return true;
}

void resetTranslation(MainContext& context)
{
    MainState& state = context.state;
    coverAllLines(state);
    scrollToTop(state.translation.scroll);
    context.focus = FocusTarget::TranslationKeys;
}

void translationLineDoubleClicked(MainContext& context, int s)
{
    const MainState& state = context.state;
    // s is checked against the Chinese labels only, not against the sentence count.
    if (!fullTextChineseHidden(state) || s < 1 || s >= state.translation.ChineseTextLabel.size())
        return;
    pausePlayers(context);
    showSentenceChinese(context, s);
}

} // namespace kelvaro
