/*
 * Drives the fill-in mode, where the learner types a key word into a blank in the current
 * sentence. Key words are read from the lesson records and cached in fillIn.keyWords as spots,
 * appended in sentence and word order. refreshFillIn picks the current sentence's first spot, and
 * showBlank hides that word and lays out its hints and typing box. updateFillInProgress and
 * steppedKeyWord compare KeyWordPosition with spot cells to count key words and step between them.
 * Hint, bubble and box geometry is measured through TextMeasurer in the layout's units, and
 * fillsBlank decides whether typed text matches.
 */
#include "FillIn.h"

#include "KeyWords.h"
#include "Layout.h"

#include "content/Dictionary.h"
#include "content/TextRules.h"

#include <algorithm>

namespace kelvaro {

namespace {

// setCue: the first hint's gap from the blank's left edge, and the gap between hints.
constexpr int kCueIndent = 30;
constexpr int kCueGap = 150;
// The bubble: its room around the message, and its gap below the meaning hint.
constexpr int kBubblePadding = 180;
constexpr int kBubbleBelowMeaning = 165;
// The strip left free at the panel's right edge, both by the bubble and by the typing box.
constexpr int kBubbleRightMargin = 300;

// Fonts of the three hints, by index: the English word, the Chinese meaning and the pronunciation.
constexpr TextFont kHintFonts[3] = {TextFont::TranslationEnglish, TextFont::TranslationChinese,
                                    TextFont::TranslationEnglish};
constexpr TextFont kBubbleFont = TextFont::TranslationChinese;

// k counts from 1, like the labels, and must exist in the sentence labels and in both fill-in
// arrays. The current sentence must lie within 1..SentenceCount.
bool validBlank(const MainState& state, const FillInView& fillIn, int k)
{
    return k >= 1 && k < state.sentence.SenWordLabel.size() &&
           k < fillIn.CurrentWordSenLabel.size() && k < fillIn.CurrentWordSenLine.size() &&
           state.CurrentSentence >= 1 && state.CurrentSentence <= state.SentenceCount;
}

QString withStraightApostrophes(QString text)
{
    // Only U+2019 is mapped, so a straight apostrophe in the typed word matches a curly one in the
    // text.
    text.replace(QChar(0x2019), u'\'');
    return text;
}

// Shows every word label again and hides every underline; entry 0 of both arrays is left
// untouched.
void showWholeSentence(FillInView& view)
{
    for (int i = 1; i < view.CurrentWordSenLabel.size(); ++i)
        view.CurrentWordSenLabel[i].visible = true;
    for (int i = 1; i < view.CurrentWordSenLine.size(); ++i)
        view.CurrentWordSenLine[i].visible = false;
}

} // namespace

QString noKeyWordMessage()
{
    return QStringLiteral("本句暂无用于填空的重点词，请在“句子浏览”中Ctrl+"
                          "鼠标点击设置重点词后即可进行单词填空。");
}

QString correctMessage()
{
    return QStringLiteral("拼写正确，请按空格进入下一词，或按删除键重做。");
}

QString lessonDoneMessage()
{
    return QStringLiteral("拼写正确，本课单词拼写完成，再次拼写请点击“首词”（快捷键：Home）");
}

// Reads one record. Each closing '^' also opens the next piece, so every stretch between two
// neighbouring '^' counts as a word: in ^a^b^, a is word 1 and b is word 2. Word k is added when
// kKeyWordMark appears after the second '$' of its body.
void appendMarkedWords(QStringView record, QVector<int>& words)
{
    if (!record.contains(kKeyWordMark))
        return;
    // Only the part before the first '#' is searched; a record without '#' is searched whole.
    qsizetype englishEnd = record.indexOf(u'#');
    if (englishEnd < 0)
        englishEnd = record.size();
    const QStringView english = record.left(englishEnd);
    int k = 0;
    for (qsizetype open = english.indexOf(u'^'); open >= 0;) {
        const qsizetype close = english.indexOf(u'^', open + 1);
        if (close < 0)
            break;
        ++k;
        const QStringView body = english.mid(open + 1, close - open - 1);
        const qsizetype d1 = body.indexOf(u'$');
        const qsizetype d2 = d1 < 0 ? -1 : body.indexOf(u'$', d1 + 1);
        if (d2 >= 0 && body.indexOf(kKeyWordMark, d2 + 1) >= 0)
            words.append(k);
        open = close;
    }
}

// The cache is keyed by the lesson revision and by the cell table's data pointer and size. A
// changed pointer or size rebuilds the spots even when the revision is the same.
const KeyWordPlaces& lessonKeyWords(MainState& state, FillInView& fillIn)
{
    KeyWordPlaces& places = fillIn.keyWords;
    const QVector<int>& cellSentence = state.fullText.cellSentence;
    if (places.lessonRevision == state.lesson.revision &&
        places.cells == cellSentence.constData() && places.cellCount == cellSentence.size())
        return places;
    places.lessonRevision = state.lesson.revision;
    places.cells = cellSentence.constData();
    places.cellCount = cellSentence.size();
    places.spots.clear();
    places.markedWords = 0;

    const int count = state.SentenceCount;
    // firstCell[s] is the first cell (counted from 1) of sentence s, and 0 means the sentence has
    // no cell. For example, cells [-,1,1,2] give firstCell[1] = 1 and firstCell[2] = 3.
    QVector<int> firstCell(count + 1, 0);
    for (int i = 1; i < cellSentence.size(); ++i) {
        const int s = cellSentence[i];
        if (s >= 1 && s <= count && firstCell[s] == 0)
            firstCell[s] = i;
    }
    QVector<int> words;
    // Marked words are counted over every record, even beyond SentenceCount or without cells, but
    // only laid-out sentences produce spots.
    for (int s = 1; s <= state.lesson.records.size(); ++s) {
        words.clear();
        appendMarkedWords(state.record(s), words);
        places.markedWords += int(words.size());
        if (s > count || firstCell[s] == 0)
            continue;
        for (int k : words)
            places.spots.append({firstCell[s] + k - 1, s, k});
    }
    return places;
}

void refreshFillIn(MainState& state, FillInView& fillIn, WordActions& words,
                   const TextMeasurer& measurer, bool speak)
{
    FillInView& f = fillIn;
    const QVector<KeyWordSpot>& spots = lessonKeyWords(state, fillIn).spots;
    // Spots are grouped by sentence, so lower_bound finds the current sentence's first key word; k
    // = 0 means the sentence has none.
    const auto first = std::lower_bound(
        spots.cbegin(), spots.cend(), state.CurrentSentence,
        [](const KeyWordSpot& spot, int sentence) { return spot.sentence < sentence; });
    const int k =
        first != spots.cend() && first->sentence == state.CurrentSentence ? first->word : 0;
    if (k == 0) {
        f.CurrentWordWriteText.visible = false;
        f.CurrentWordWriteText.caption.clear();
        for (ViewElement& hint : f.CurrentWordTextLabel) {
            hint.caption.clear();
            hint.visible = false;
        }
        showWholeSentence(fillIn);
        f.readWordEnabled = false;
        f.answerEnabled = false;
        f.BlankWordNumber = 0;
        f.SentenceWord.clear();
        showBubble(state, fillIn, noKeyWordMessage(), measurer);
        // One past the last label.
        f.KeyWordPosition =
            int(state.sentence.SenWordLabel.size()) + state.fullText.SentenceCellOffset;
    } else {
        f.bubble.visible = false;
        f.BlankWordNumber = k;
        showBlank(state, fillIn, words, measurer, speak);
        f.readWordEnabled = true;
        f.answerEnabled = true;
        // Word k plus the sentence's cell offset, which updateFillInProgress and steppedKeyWord
        // compare with spot cells.
        f.KeyWordPosition = k + state.fullText.SentenceCellOffset;
    }
    // Runs on both branches, after KeyWordPosition has been set.
    updateFillInProgress(state, fillIn);
    updateFillInAvailability(state, fillIn);
}

void showBlank(MainState& state, FillInView& fillIn, WordActions& words,
               const TextMeasurer& measurer, bool speak)
{
    FillInView& f = fillIn;
    const int k = f.BlankWordNumber;
    if (!validBlank(state, fillIn, k))
        return;
    state.ClickedWordNumber = k;
    const auto word = getSentenceWord(state.record(state.CurrentSentence), k);
    f.SentenceWord = word ? word->word : QString();
    const Settings& o = state.options;
    // Each hint is filled only when its setting is on; setCue then hides the empty ones.
    f.CurrentWordTextLabel[0].caption = o.currentWordEnglish ? f.SentenceWord : QString();
    f.facts = words.lookUp(f.SentenceWord);
    f.CurrentWordTextLabel[1].caption = o.currentWordChinese ? f.facts.meaning : QString();
    f.CurrentWordTextLabel[2].caption = o.currentWordPron ? f.facts.pronunciation : QString();
    setCue(state, fillIn, measurer);
    f.readWordEnabled = true;
    if (speak && o.currentWordRead)
        words.readWord();

    FillInView& view = fillIn;
    showWholeSentence(view);
    view.CurrentWordSenLabel[k].visible = false;
    view.CurrentWordSenLine[k].visible = true;

    // The typing box takes the hidden word's exact place; fitFillInBox widens it as letters are
    // typed.
    f.CurrentWordWriteText.geometry = state.sentence.SenWordLabel[k].geometry;
    f.CurrentWordWriteText.visible = true;
    f.CurrentWordWriteText.caption.clear();
}

void fitFillInBox(MainState& state, FillInView& fillIn, const TextMeasurer& measurer)
{
    FillInView& f = fillIn;
    const int k = f.BlankWordNumber;
    if (!validBlank(state, fillIn, k))
        return;
    const TwipRect& blank = state.sentence.SenWordLabel[k].geometry;
    // The panel draws the box a little wider still, for the caret after the last letter.
    const int room = state.geometry.panel.width - kBubbleRightMargin - blank.left;
    const int typed =
        measurer.measure(f.CurrentWordWriteText.caption, TextFont::SentenceWord).width();
    // Follows the typed text, but never narrower than the blank or wider than the free room. For
    // example, blank 600, typed 900 and room 800 give 800; when the room is smaller than the
    // blank, the blank's width wins.
    f.CurrentWordWriteText.geometry.width = qMax(blank.width, qMin(typed, room));
}

void updateFillInProgress(MainState& state, FillInView& fillIn)
{
    const QVector<KeyWordSpot>& spots = lessonKeyWords(state, fillIn).spots;
    FillInView& f = fillIn;
    // The spots are in cell order: the index is how many stand at or before the blank.
    const int index =
        int(std::upper_bound(spots.cbegin(), spots.cend(), f.KeyWordPosition,
                             [](int cell, const KeyWordSpot& spot) { return cell < spot.cell; }) -
            spots.cbegin());
    f.CurrentWordIndex = index;
    state.KeyWordCount = int(spots.size());
    f.progressCaption = QStringLiteral("%1 / %2").arg(index).arg(spots.size());
    f.nextKeyWordEnabled = index != spots.size();
    // Index 0 means the position is before every spot and 1 means it is at the first. Going back
    // is therefore offered only from 2, and going forward only while spots remain after the index.
    f.previousKeyWordEnabled = index != 1 && index != 0;
}

void setCue(MainState& state, FillInView& fillIn, const TextMeasurer& measurer)
{
    FillInView& f = fillIn;
    const int k = f.BlankWordNumber;
    const int blankLeft = validBlank(state, fillIn, k)
                              ? state.sentence.SenWordLabel[k].geometry.left
                              : layout::kSenWordLeft;
    const int top = state.sentence.SenChineseLabel.geometry.top;
    // Hints run left to right on the top of the Chinese line. Each visible hint puts the next one
    // kCueGap past its right edge, and hidden hints take no room.
    int left = blankLeft + kCueIndent;
    for (int i = 0; i < 3; ++i) {
        ViewElement& hint = f.CurrentWordTextLabel[i];
        hint.geometry = {left, top, measurer.measure(hint.caption, kHintFonts[i]).width(),
                         measurer.lineHeight(kHintFonts[i])};
        hint.visible = !hint.caption.isEmpty();
        if (hint.visible)
            left = hint.geometry.right() + kCueGap;
    }
}

void showBubble(MainState& state, FillInView& fillIn, const QString& message,
                const TextMeasurer& measurer)
{
    FillInView& f = fillIn;
    ViewElement& bubble = f.bubble;
    bubble.caption = message;
    const int lineHeight = measurer.lineHeight(kBubbleFont);
    // With a blank, the bubble sits under the meaning hint at the word hint's left; otherwise it
    // takes the Chinese line's place.
    const bool blank = hasBlank(state, fillIn);
    int left = blank ? f.CurrentWordTextLabel[0].geometry.left : layout::kSenWordLeft;
    const int top = blank ? f.CurrentWordTextLabel[1].geometry.bottom() + kBubbleBelowMeaning
                          : state.sentence.SenChineseLabel.geometry.top;
    int width = measurer.measure(message, kBubbleFont).width() + kBubblePadding;
    int height = lineHeight + kBubblePadding / 2;
    bubble.wraps = false;
    // A long message moves left to stay inside the panel, and wraps when even that is not enough.
    const int right = state.geometry.panel.width - kBubbleRightMargin;
    // For example, with right 9000, left 2000 and width 8000, left moves to 1000 when kSenWordLeft
    // allows it; otherwise the bubble wraps.
    if (left + width > right)
        left = qMax(layout::kSenWordLeft, right - width);
    if (left + width > right) {
        const int textWidth = qMax(1, right - left - kBubblePadding);
        // Estimates the wrapped lines as (text width + 45) divided by the room left for text, plus
        // one; for example, text 5000 wide with 2000 of room gives 3 lines.
        const int lines = (width - kBubblePadding + 45) / textWidth + 1;
        width = right - left;
        height = lines * lineHeight + kBubblePadding / 2;
        bubble.wraps = true;
    }
    bubble.geometry = {left, top, width, height};
    bubble.visible = true;
}

// Forward takes the first spot after the position; backward takes the last spot before it, so the
// current key word is skipped either way. At either end the result is nullopt.
std::optional<KeyWordSpot> steppedKeyWord(MainState& state, FillInView& fillIn, bool forward)
{
    const int position = fillIn.KeyWordPosition;
    const QVector<KeyWordSpot>& spots = lessonKeyWords(state, fillIn).spots;
    if (forward) {
        const auto next =
            std::upper_bound(spots.cbegin(), spots.cend(), position,
                             [](int cell, const KeyWordSpot& spot) { return cell < spot.cell; });
        if (next != spots.cend())
            return *next;
    } else {
        const auto atOrAfter =
            std::lower_bound(spots.cbegin(), spots.cend(), position,
                             [](const KeyWordSpot& spot, int cell) { return spot.cell < cell; });
        if (atOrAfter != spots.cbegin())
            return *std::prev(atOrAfter);
    }
    return std::nullopt;
}

QString blankDisplayText(const MainState& state, const FillInView& fillIn)
{
    const int k = fillIn.BlankWordNumber;
    if (!validBlank(state, fillIn, k))
        return {};
    // The shown word with surrounding spaces trimmed; empty for an invalid blank.
    return fillIn.CurrentWordSenLabel[k].caption.trimmed();
}

bool fillsBlank(const QString& typed, const QString& shown, const QString& dictionaryForm)
{
    // Empty typed text never matches. An empty shown or dictionary form is skipped, so it can't
    // match either. Otherwise the comparison ignores ASCII case and the apostrophe style.
    if (typed.isEmpty())
        return false;
    const QString t = withStraightApostrophes(typed);
    return (!shown.isEmpty() && equalsIgnoreAsciiCase(t, withStraightApostrophes(shown))) ||
           (!dictionaryForm.isEmpty() &&
            equalsIgnoreAsciiCase(t, withStraightApostrophes(dictionaryForm)));
}

} // namespace kelvaro
