/*
 * Runs the word hint card that recall and the dictation test share. Each click on a word reveals
 * one more line, a full reveal shows every line at once, and placement puts the card near the
 * word, clear of the Chinese line. HintWordIndex is set by the caller, and HintStage counts the
 * clicks on one word. LastHintedWord tells when a different word was clicked, so that the stages
 * restart. Lookups go through WordActions and store their facts on the card. Line clicks read
 * those stored facts rather than looking the word up again.
 */
#include "WordCueHints.h"

#include "SentenceBrowse.h"

#include "content/Dictionary.h"

namespace kelvaro {

namespace {

// Where the card stands by choice: a little right of its word's left edge, just under it.
constexpr int kCueIndent = 140;
// The card's distance from its word and the Chinese line, and from the panel's edges.
constexpr int kCueGap = 60;
constexpr int kCueMargin = 90;

bool validWord(const MainState& state, int k)
{
    // k indexes the sentence's word labels, and the current sentence must be in range.
    return k >= 1 && k < state.sentence.SenWordLabel.size() && state.CurrentSentence >= 1 &&
           state.CurrentSentence <= state.SentenceCount;
}

// ClickedWordNumber ← HintWordIndex, then getSentenceWord and lookUp.
WordFacts lookUpCardWord(MainState& state, WordActions& words)
{
    WordCueCard& card = state.cue;
    state.ClickedWordNumber = card.HintWordIndex;
    const auto word = getSentenceWord(state.record(state.CurrentSentence), card.HintWordIndex);
    // A segment that getSentenceWord cannot return is looked up as an empty string.
    card.facts = words.lookUp(word ? word->word : QString());
    return card.facts;
}

void promptAllBut(WordCueCard& card, CueLine kept)
{
    for (int i = 0; i < kCueLineCount; ++i) {
        // The kept line is left as it was, and every other line gets the prompt.
        if (CueLine(i) != kept)
            card.lines[i] = CueValue{cuePrompt(), true};
    }
}

CueValue value(const QString& text)
{
    return CueValue{text, false};
}

// The first character of the headword (the first letter line).
QString firstLetter(const WordFacts& facts)
{
    // An empty headword gives an empty first-letter line.
    return facts.headword.left(1);
}

} // namespace

bool isSentenceWord(const MainState& state, int k)
{
    const ElementArray& labels = state.sentence.SenWordLabel;
    // The Hand cursor, set for segments starting with a letter, separates words from punctuation.
    return k >= 1 && k < labels.size() && labels[k].cursor == ElementCursor::Hand;
}

bool isRecallWordCovered(const MainState& state, int k)
{
    const ElementArray& labels = state.recall.ClickWordLabel;
    if (k < 1 || k >= labels.size())
        return false;
    // Covered means text and background share a colour on an opaque label, as setRecallWordCovered
    // makes it.
    return labels[k].foreground == labels[k].background && labels[k].opaque;
}

void setRecallWordCovered(MainState& state, int k, bool covered)
{
    RecallView& view = state.recall;
    // Punctuation is ignored, and k must exist in both the labels and the underlines.
    if (!isSentenceWord(state, k) || k >= view.ClickWordLabel.size() ||
        k >= view.ClickWordLine.size())
        return;
    ViewElement& label = view.ClickWordLabel[k];
    label.foreground = covered ? kCoveredWord : kBlack;
    label.background = covered ? kCoveredWord : kPanelBackground;
    label.opaque = covered;
    // The underline shows only while the word is covered.
    view.ClickWordLine[k].visible = covered;
}

void progressiveHint(MainState& state, WordActions& words)
{
    WordCueCard& card = state.cue;
    const int k = card.HintWordIndex;
    if (!validWord(state, k))
        return;
    const QString display = state.sentence.SenWordLabel[k].caption;
    // A different word restarts the stages: the meaning is blanked and every other line shows the
    // prompt.
    if (display != card.LastHintedWord) {
        card.HintStage = 0;
        card.line(CueLine::Meaning) = CueValue{};
        promptAllBut(card, CueLine::Meaning);
    }
    // A click on punctuation reveals nothing, but it still updates LastHintedWord below.
    if (isSentenceWord(state, k)) {
        const WordFacts facts = lookUpCardWord(state, words);
        card.visible = true;
        // From stage 0, clicks 1 to 5 reveal the meaning, the first letter, the read line (reading
        // the word aloud), the pronunciation, and finally the uncovered word. Click 6 covers the
        // word again and restarts at stage 1 with only the meaning, so the stages cycle. Stage 6
        // set by fullReveal steps to 7, which takes the default branch.
        ++card.HintStage;
        switch (card.HintStage) {
        case 1:
            card.line(CueLine::Meaning) = value(facts.meaning);
            break;
        case 2:
            card.line(CueLine::FirstLetter) = value(firstLetter(facts));
            break;
        case 3:
            card.line(CueLine::Read) = value(cueReadCaption());
            words.readWord();
            break;
        case 4:
            card.line(CueLine::Pronunciation) = value(facts.pronunciation);
            break;
        case 5:
            setRecallWordCovered(state, k, false);
            card.line(CueLine::Word) = value(display);
            break;
        case 6:
            setRecallWordCovered(state, k, true);
            card.HintStage = 1;
            card.line(CueLine::Meaning) = value(facts.meaning);
            promptAllBut(card, CueLine::Meaning);
            break;
        default:
            break; // after a full reveal the clicks only move the card
        }
        // placeWordCue's result is ignored, so the card shows wherever it is placed.
        placeWordCue(state);
        card.visible = true;
    }
    // Recorded even for punctuation, so a later click on a word restarts its stages.
    card.LastHintedWord = display;
}

void fullReveal(MainState& state, WordActions& words, bool asHidden)
{
    WordCueCard& card = state.cue;
    const int k = card.HintWordIndex;
    if (!validWord(state, k))
        return;
    if (isSentenceWord(state, k)) {
        card.HintStage = 0;
        const QString display = state.sentence.SenWordLabel[k].caption;
        // A forced or covered word is uncovered and every line is revealed. Stage 6 then makes
        // later progressive clicks only move the card. Otherwise the word is covered again and the
        // stage stays 0, so the next click starts with the meaning.
        if (asHidden || isRecallWordCovered(state, k)) {
            setRecallWordCovered(state, k, false);
            const WordFacts facts = lookUpCardWord(state, words);
            card.visible = true;
            card.line(CueLine::FirstLetter) = value(firstLetter(facts));
            card.line(CueLine::Meaning) = value(facts.meaning);
            card.line(CueLine::Read) = value(cueReadCaption());
            words.readWord();
            card.line(CueLine::Pronunciation) = value(facts.pronunciation);
            card.line(CueLine::Word) = value(display);
            card.HintStage = 6;
        } else {
            setRecallWordCovered(state, k, true);
            // Looked up again: the meaning shown must be this word's, whatever came before.
            const WordFacts facts = lookUpCardWord(state, words);
            card.line(CueLine::Meaning) = value(facts.meaning);
            promptAllBut(card, CueLine::Meaning);
        }
    }
    // In the re-cover branch, the card is made visible only here, when placeWordCue returns true.
    if (placeWordCue(state))
        card.visible = true;
}

void hoverHint(MainState& state)
{
    WordCueCard& card = state.cue;
    const int k = card.HintWordIndex;
    if (!validWord(state, k) || !isSentenceWord(state, k))
        return;
    // Hovering shows the card only over the word last hinted, and hides it over any other word.
    card.visible = state.sentence.SenWordLabel[k].caption == card.LastHintedWord;
}

void clickCueLine(MainState& state, WordActions& words, CueLine line)
{
    WordCueCard& card = state.cue;
    if (!validWord(state, card.HintWordIndex))
        return;
    // Lines are filled from the facts of the last lookup, without looking the word up again; a
    // Meaning click changes nothing.
    switch (line) {
    case CueLine::FirstLetter:
        card.line(line) = value(firstLetter(card.facts));
        break;
    case CueLine::Pronunciation:
        card.line(line) = value(card.facts.pronunciation);
        break;
    case CueLine::Word:
        card.line(line) = value(card.facts.headword);
        break;
    case CueLine::Read:
        card.line(line) = value(cueReadCaption());
        words.readWord();
        break;
    case CueLine::Meaning:
        break;
    }
}

void resetWordCue(MainState& state)
{
    WordCueCard& card = state.cue;
    // The word index and the line values stay; clearWordCue also resets those.
    card.HintStage = 0;
    card.LastHintedWord.clear();
    card.visible = false;
}

void clearWordCue(MainState& state)
{
    resetWordCue(state);
    WordCueCard& card = state.cue;
    card.HintWordIndex = 0;
    card.lines.fill(CueValue{});
}

namespace {

bool overlaps(const TwipRect& a, const TwipRect& b)
{
    // Edges are half-open, so rectangles that only touch do not overlap.
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

int overlapArea(const TwipRect& a, const TwipRect& b)
{
    // For example, a at (0,0,100,100) and b at (50,80,100,100) give w=50 and h=20, an area of
    // 1000; no overlap gives 0.
    const int w = qMin(a.right(), b.right()) - qMax(a.left, b.left);
    const int h = qMin(a.bottom(), b.bottom()) - qMax(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

} // namespace

TwipRect wordCuePlace(const TwipRect& word, const TwipRect& chinese, int panelWidth,
                      int panelHeight)
{
    const int w = kCueCardWidth;
    const int h = kCueCardHeight;
    const int minLeft = kCueMargin;
    // maxLeft is at least minLeft; for example, a panel 3000 wide gives 3000 − 90 − 3300 < 90, so
    // the only left allowed is 90.
    const int maxLeft = qMax(minLeft, panelWidth - kCueMargin - w);
    const int minTop = kCueMargin;
    const int maxTop = qMax(minTop, panelHeight - kCueMargin - h);
    // The preferred left is clamped into the allowed range.
    const int left = qBound(minLeft, word.left + kCueIndent, maxLeft);
    const int besideRight = word.right() + kCueGap;
    const int besideLeft = word.left - kCueGap - w;
    // In order of choice: under the word, under the Chinese line, above the word, then beside
    // the word reaching down from its top or up from its bottom.
    const TwipRect places[] = {
        {left, word.bottom() + kCueGap, w, h},
        {left, qMax(word.bottom(), chinese.bottom()) + kCueGap, w, h},
        {left, word.top - kCueGap - h, w, h},
        {besideRight, word.top, w, h},
        {besideRight, word.bottom() - h, w, h},
        {besideLeft, word.top, w, h},
        {besideLeft, word.bottom() - h, w, h},
    };
    // A Chinese rectangle with no width or height is ignored.
    const bool hasChinese = chinese.width > 0 && chinese.height > 0;
    for (const TwipRect& place : places) {
        // Only the card's top-left corner is checked against the allowed ranges, which keeps the
        // whole card within the margins.
        const bool inside = place.left >= minLeft && place.left <= maxLeft && place.top >= minTop &&
                            place.top <= maxTop;
        if (inside && !overlaps(place, word) && !(hasChinese && overlaps(place, chinese)))
            return place;
    }
    // No room anywhere (a panel crowded by a very long sentence): inside the panel, clear of
    // the word where possible, covering as little of the Chinese line as can be.
    TwipRect best;
    int bestCost = -1;
    for (TwipRect place : places) {
        place.left = qBound(minLeft, place.left, maxLeft);
        place.top = qBound(minTop, place.top, maxTop);
        // Overlapping the word costs the panel's whole area, which outweighs any Chinese overlap
        // no larger than the panel. Ties keep the earlier place because the test is strict.
        const int cost = (overlaps(place, word) ? panelWidth * panelHeight : 0) +
                         (hasChinese ? overlapArea(place, chinese) : 0);
        if (bestCost < 0 || cost < bestCost) {
            best = place;
            bestCost = cost;
        }
    }
    return best;
}

bool placeWordCue(MainState& state)
{
    WordCueCard& card = state.cue;
    const int k = card.HintWordIndex;
    // The card stands by the word as the panel showing it draws it, clear of its Chinese line.
    const bool dictation = card.host == CueHost::DictationTest;
    const ElementArray& words =
        dictation ? state.dictation.WriteWordLabel : state.recall.ClickWordLabel;
    // An index outside the host's word labels leaves the card's geometry unchanged.
    if (k < 1 || k >= words.size())
        return false;
    TwipRect chinese = dictation ? state.sentence.SenChineseLabel.geometry
                                 : state.recall.ClickWordChineseLabel.geometry;
    // In the dictation test, the Chinese line's top is moved down by kDictationChineseDrop before
    // the card avoids it.
    if (dictation)
        chinese.top += kDictationChineseDrop;
    const TwipRect& panel = state.geometry.panel;
    const TwipRect& label = words[k].geometry;
    const TwipRect place = wordCuePlace(label, chinese, panel.width, panel.height);
    // wordCuePlace works relative to the panel, and the card's geometry is relative to the window,
    // so the panel's offset is added.
    card.geometry = {panel.left + place.left, panel.top + place.top, place.width, place.height};
    // True when the chosen left is left of the preferred left (word.left + kCueIndent), for
    // example after clamping at the right edge or when placed beside the word's left side.
    return place.left < label.left + kCueIndent;
}

} // namespace kelvaro
