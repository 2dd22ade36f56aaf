/*
 * Cuts the current sentence's English field into word labels and lays them out in lines inside the
 * panel width. It also copies those labels for the recall, dictation and fill-in panels and keeps
 * the copies' geometry in step. In each label array, element 0 holds the starting point and line
 * height, and the words stand at 1 onward. buildSentenceWords must run before fillSentenceTexts,
 * which places the Chinese line under the lowest word row, and before the build*Words copies.
 * reflowSentenceWords moves the existing labels without rebuilding them. The browse panel's texts,
 * counters and navigation flags are filled from the current sentence.
 */
#include "SentenceBrowse.h"

#include "FullTextPage.h"
#include "Layout.h"
#include "TranslationPage.h"

namespace kelvaro {

namespace {

constexpr int kWordLineGap = 60;
constexpr int kReflowLineGap = 30;

// The segments of an English field, "^" by "^"; an unclosed last segment is dropped, so a
// malformed record can never make the walk run on.
QStringList englishSegments(const QString& record)
{
    QStringList segments;
    // The English field ends at the first '#', or at the record's end when there is none.
    qsizetype end = record.indexOf(u'#');
    if (end < 0)
        end = record.size();
    qsizetype b = record.indexOf(u'^');
    // Each closing '^' opens the next segment: for "^Hi^,^#x", b=0 and c=3 give "Hi", then b=3 and
    // c=5 give ",", then no further '^' inside the field ends the walk.
    while (b >= 0 && b < end) {
        const qsizetype c = record.indexOf(u'^', b + 1);
        if (c < 0 || c > end)
            break;
        segments.append(record.mid(b + 1, c - b - 1));
        b = c;
    }
    return segments;
}

// Places label k after label k - 1, starting a new line when it would run past the margin
// and ends in a letter (punctuation never starts a line).
void placeWord(ElementArray& labels, int k, int limit, int lineGap)
{
    ViewElement& label = labels[k];
    const ViewElement& previous = labels[k - 1];
    // The first real label takes element 0's position, so every line start is element 0's left.
    if (k == 1) {
        label.geometry.left = labels[0].geometry.left;
        label.geometry.top = labels[0].geometry.top;
        return;
    }
    label.geometry.left = previous.geometry.right();
    label.geometry.top = previous.geometry.top;
    // Only a label ending in a letter wraps; punctuation stays on its line even past the limit,
    // and a wrapped label restarts at label 1's left.
    if (label.geometry.right() > limit && endsWithLetter(label.caption)) {
        label.geometry.top = previous.geometry.bottom() + lineGap;
        label.geometry.left = labels[1].geometry.left;
    }
}

// A panel's copy of the words takes their places; a copy of another sentence (a tab that has
// not caught up yet) is left for the tab to make again.
void copyWordGeometry(const ElementArray& words, ElementArray& labels, ElementArray& lines)
{
    // A size mismatch means the copy was built for another sentence, so nothing is moved.
    if (labels.size() != words.size() || lines.size() != words.size())
        return;
    for (int k = 1; k < words.size(); ++k) {
        const TwipRect& g = words[k].geometry;
        labels[k].geometry = g;
        // The underline is 15 twips tall and runs along the bottom of the word.
        lines[k].geometry = {g.left, g.bottom(), g.width, 15};
    }
}

void copyWordGeometry(MainState& state)
{
    const ElementArray& words = state.sentence.SenWordLabel;
    copyWordGeometry(words, state.recall.ClickWordLabel, state.recall.ClickWordLine);
    copyWordGeometry(words, state.dictation.WriteWordLabel, state.dictation.WriteWordLine);
}

// The label and its line of a panel's copy of word label k of the sentence.
enum class WordCopy { Recall, Dictation, FillIn };
std::pair<ViewElement, ViewElement> copyOfWord(const ViewElement& word, WordCopy kind)
{
    // A word (as opposed to punctuation) is what takes the hand pointer.
    const bool isWord = word.cursor == ElementCursor::Hand;
    ViewElement label = word;
    label.foreground = kBlack;
    ViewElement line;
    line.visible = isWord;
    // Recall covers each word with kCoveredWord as both text and background, and draws punctuation
    // on the panel background. Dictation hides word text by drawing it in the panel background
    // colour. Fill-in keeps the original colour and has no underline.
    switch (kind) {
    case WordCopy::Recall:
        if (isWord) {
            label.foreground = kCoveredWord;
            label.background = kCoveredWord;
            label.opaque = true;
        } else {
            label.background = kPanelBackground;
        }
        break;
    case WordCopy::Dictation:
        if (isWord)
            label.foreground = kPanelBackground;
        break;
    case WordCopy::FillIn:
        label.foreground = word.foreground; // key words in their colour
        // The line is reset to a default element, so the isWord visibility set above does not
        // apply to fill-in.
        line = ViewElement{};
        break;
    }
    const TwipRect& g = word.geometry;
    line.geometry = {g.left, g.bottom(), g.width, 15};
    return {label, line};
}

void buildWordCopy(const ElementArray& words, ElementArray& labels, ElementArray& lines,
                   WordCopy kind)
{
    // An empty array gets an element 0 before clearElements runs, and each copy is appended in
    // word order, so copy k answers to sentence label k.
    for (ElementArray* array : {&labels, &lines}) {
        if (array->isEmpty())
            array->append(ViewElement{});
        clearElements(*array);
    }
    for (int k = 1; k < words.size(); ++k) {
        auto [label, line] = copyOfWord(words[k], kind);
        labels.append(label);
        lines.append(line);
    }
}

int wordRowsBottom(const SentenceBrowseView& view)
{
    // Starting from element 0's top means a sentence without words gives the row's top.
    int bottom = view.SenWordLabel[0].geometry.top;
    for (int k = 1; k < view.SenWordLabel.size(); ++k)
        bottom = qMax(bottom, view.SenWordLabel[k].geometry.bottom());
    return bottom;
}

} // namespace

int sentenceTextWidth(const MainState& state)
{
    // For example, a viewport 9000 twips wide gives a wrap width of 8200.
    return state.translation.scroll.frame.width - 800;
}

void buildSentenceWords(MainState& state, const TextMeasurer& measurer)
{
    SentenceBrowseView& view = state.sentence;
    // Same element-0 handling as the copies: a missing element 0 is added before clearing.
    if (view.SenWordLabel.isEmpty())
        view.SenWordLabel.append(ViewElement{});
    clearElements(view.SenWordLabel);
    ViewElement& word0 = view.SenWordLabel[0];
    // Element 0 is zero wide at the starting point, so label 1 placed on it starts there.
    word0.geometry = {layout::kSenWordLeft, layout::kSenWordTop, 0,
                      measurer.lineHeight(TextFont::SentenceWord)};
    // An out-of-range sentence leaves only element 0, and later copies and texts then see no
    // words.
    if (state.CurrentSentence < 1 || state.CurrentSentence > state.SentenceCount)
        return;

    // A copy: appending labels reallocates the array and would leave a reference to the template
    // dangling.
    const int lineHeight = word0.geometry.height;
    const Rgb keyColour = colourFromValue(state.keyWordColour());
    // For example, a panel 10000 twips wide wraps words whose right edge passes 9700.
    const int limit = state.geometry.panel.width - 300;
    const QStringList segments = englishSegments(state.record(state.CurrentSentence));
    for (const QString& segment : segments) {
        ViewElement label;
        label.caption = segment;
        // Text from '$' on is marking: the caption keeps only the part before it, and the key-word
        // colour applies when the segment carries kKeyWordMark.
        const qsizetype dollar = segment.indexOf(u'$');
        if (dollar >= 0) {
            if (segment.contains(kKeyWordMark))
                label.foreground = keyColour;
            label.caption = segment.left(dollar);
        }
        const QSize size = measurer.measure(label.caption, TextFont::SentenceWord);
        label.geometry.width = size.width();
        label.geometry.height = lineHeight;
        label.visible = true;
        // The whole segment, not the trimmed caption, decides Hand or Arrow; Hand later marks a
        // real word for the copies and the hint card.
        const bool word = startsWithLetter(segment);
        label.cursor = word ? ElementCursor::Hand : ElementCursor::Arrow;
        view.SenWordLabel.append(label);
        // Each label is placed as soon as it is appended, so placeWord sees the previous label's
        // final position.
        placeWord(view.SenWordLabel, int(view.SenWordLabel.size()) - 1, limit, kWordLineGap);
    }
}

void buildRecallWords(MainState& state)
{
    buildWordCopy(state.sentence.SenWordLabel, state.recall.ClickWordLabel,
                  state.recall.ClickWordLine, WordCopy::Recall);
}

void buildDictationWords(MainState& state)
{
    buildWordCopy(state.sentence.SenWordLabel, state.dictation.WriteWordLabel,
                  state.dictation.WriteWordLine, WordCopy::Dictation);
}

void buildFillInWords(MainState& state, FillInView& fillIn)
{
    buildWordCopy(state.sentence.SenWordLabel, fillIn.CurrentWordSenLabel,
                  fillIn.CurrentWordSenLine, WordCopy::FillIn);
}

void copyFillInWordGeometry(const MainState& state, FillInView& fillIn)
{
    copyWordGeometry(state.sentence.SenWordLabel, fillIn.CurrentWordSenLabel,
                     fillIn.CurrentWordSenLine);
}

void reflowSentenceWords(MainState& state)
{
    SentenceBrowseView& view = state.sentence;
    const int limit = state.geometry.panel.width - 300;
    // Starts at 2 because label 1 always sits at element 0's position. The recall and dictation
    // copies follow through copyWordGeometry, while the fill-in copy needs copyFillInWordGeometry.
    for (int k = 2; k < view.SenWordLabel.size(); ++k)
        placeWord(view.SenWordLabel, k, limit, kReflowLineGap);
    copyWordGeometry(state);
}

void fillSentenceTexts(MainState& state, const TextMeasurer& measurer)
{
    SentenceBrowseView& view = state.sentence;
    const int s = state.CurrentSentence;
    // With no sentences or an out-of-range index, the texts are left empty.
    const bool valid = s >= 1 && s <= state.SentenceCount;
    const int width = sentenceTextWidth(state);

    view.SenEnglishTextLabel = ViewElement{};
    // For a valid s, the caption is taken from label s of the translation page.
    view.SenEnglishTextLabel.caption =
        valid ? state.translation.EnglishTextLabel[s].caption : QString();
    const int englishLine = measurer.lineHeight(TextFont::TranslationEnglish);
    // The English label gets the measured single-line width, top 0 and one line of height before
    // wrapToWidth works on it.
    view.SenEnglishTextLabel.geometry = {
        layout::kSenWordLeft, 0,
        measurer.measure(view.SenEnglishTextLabel.caption, TextFont::TranslationEnglish).width(),
        englishLine};
    wrapToWidth(view.SenEnglishTextLabel, width, englishLine);

    view.SenChineseLabel = ViewElement{};
    view.SenChineseLabel.caption =
        valid ? state.translation.ChineseTextLabel[s].caption : QString();
    const int chineseLine = measurer.lineHeight(TextFont::SentenceChinese);
    view.SenChineseLabel.geometry = {
        layout::kSenWordLeft, wordRowsBottom(view) + 135,
        measurer.measure(view.SenChineseLabel.caption, TextFont::SentenceChinese).width(),
        chineseLine};
    wrapToWidth(view.SenChineseLabel, width, chineseLine);
    view.SenChineseLabel.visible = state.senChineseShown();

    view.SenNoteText.caption = state.SentenceNote.trimmed();
    // For example, a Chinese line ending at 2000 gives a note top of 2185; with a panel 6000 high
    // the height is 6000 − 690 − 2185 = 3125, never less than 300.
    const int noteTop = view.SenChineseLabel.geometry.bottom() + 185;
    view.SenNoteText.geometry = {layout::kSenWordLeft, noteTop, width,
                                 qMax(300, state.geometry.panel.height - 690 - noteTop)};
    view.SenNoteText.visible = state.senChineseShown();
    // The empty-note picture shows only when the Chinese side is shown and the trimmed note is
    // empty.
    view.NoneNotePictureVisible = state.senChineseShown() && view.SenNoteText.caption.isEmpty();

    const int shown = valid ? s : 0; // a lesson without sentences shows "0 / 0"
    view.positionCaption = QStringLiteral("%1 / %2").arg(shown).arg(state.SentenceCount);
    view.countCaption =
        QStringLiteral("本课共有%1句，当前是第%2句").arg(state.SentenceCount).arg(shown);
}

void updateNavigationGroups(MainState& state)
{
    // With zero sentences both flags are false, since 0 > 1 and 0 < 0 both fail.
    state.backGroupEnabled = state.CurrentSentence > 1;
    state.nextGroupEnabled = state.CurrentSentence < state.SentenceCount;
}

} // namespace kelvaro
