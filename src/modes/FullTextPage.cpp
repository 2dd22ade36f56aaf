/*
 * Builds and lays out the full-text page as one flat array of cells, where index 0 is a template
 * and each later cell is a segment or a sentence's "#" end marker. cellSentence maps each cell to
 * its 1-based sentence. buildFullTextCells fills the cells and cellSentence, and layoutFullText
 * then places them on the scroll page, with or without a Chinese line and voice icon per sentence.
 * underlineCurrentSentence relies on cellSentence and sets SentenceCellOffset, which
 * centreFullTextView and the word-to-cell mapping elsewhere read. So building must come before
 * layout, and layout before underlining and centring.
 */
#include "FullTextPage.h"

#include <QHash>

namespace kelvaro {

namespace {
// End markers get this fixed width instead of a measured one.
constexpr int kMarkerWidth = 15;
} // namespace

void buildFullTextCells(MainState& state, const TextMeasurer& measurer)
{
    FullTextView& view = state.fullText;
    const int lineHeight = measurer.lineHeight(TextFont::FullTextWord);
    const Rgb keyColour = colourFromValue(state.keyWordColour());
    // Cell 0 is reset to a blank template holding the line height, so that real cells start at
    // index 1 like the sentence and word numbers.
    view.AllWordTextLabel.resize(1);
    view.AllWordTextLabel[0] = ViewElement{};
    view.AllWordTextLabel[0].geometry.height = lineHeight;
    view.AllWordLine.resize(1);
    view.AllWordLine[0] = ViewElement{};
    view.cellSentence = {0};

    // A lesson repeats its words: each distinct caption is measured once, and its cells share
    // one copy of it. The keys are views into the lesson's records, which outlive this loop.
    struct Caption
    {
        QString text;
        int width = 0;
    };
    QHash<QStringView, Caption> captions;
    // Only the text and width are copied out of the returned reference, right away, before the
    // hash grows again.
    auto captionOf = [&](QStringView display) -> const Caption& {
        auto known = captions.constFind(display);
        if (known == captions.cend()) {
            const QString text = display.toString();
            known = captions.insert(
                display, Caption{text, measurer.measure(text, TextFont::FullTextWord).width()});
        }
        return *known;
    };

    for (int s = 1; s <= state.SentenceCount; ++s) {
        const QString& record = state.record(s);
        for (const SegmentView& segment : recordSegmentViews(record)) {
            const Caption& caption = captionOf(segment.display);
            ViewElement cell;
            cell.caption = caption.text;
            cell.geometry.width = caption.width;
            cell.geometry.height = lineHeight;
            // The colour comes from the segment's own mark in the record, not from any earlier
            // label colour.
            if (segment.keyWord)
                cell.foreground = keyColour;
            // Only cells beginning with a letter show the hand cursor.
            if (startsWithLetter(cell.caption))
                cell.cursor = ElementCursor::Hand;
            view.AllWordTextLabel.append(std::move(cell));
            view.cellSentence.append(s);
        }
        ViewElement marker;
        // The marker's caption is the record's tail from its first '#', or "#" alone when the
        // record has none; isEndMarker depends on that leading '#'.
        const qsizetype hash = record.indexOf(u'#');
        marker.caption = hash >= 0 ? record.mid(hash) : QStringLiteral("#");
        marker.geometry.width = kMarkerWidth;
        marker.geometry.height = lineHeight;
        view.AllWordTextLabel.append(std::move(marker));
        view.cellSentence.append(s);
    }
    // One underline per cell, indexed like the cells.
    view.AllWordLine.resize(view.AllWordTextLabel.size());
}

void layoutFullText(MainState& state, bool englishAndChinese)
{
    FullTextView& view = state.fullText;
    ElementArray& cells = view.AllWordTextLabel;
    ScrollView& scroll = view.scroll;
    scroll.page.left = 0;
    scroll.page.top = 0;
    scroll.page.width = scroll.frame.width - 300;
    scroll.thumbTop = 255;
    // Cell 0 is never shown, but its top and right edge anchor the first line and the left margin.
    cells[0].geometry.top = englishAndChinese ? 185 : 200;
    cells[0].geometry.left = englishAndChinese ? 405 : 305;
    for (int s = 1; s < view.AllChineseLabel.size(); ++s)
        view.AllChineseLabel[s].visible = false;
    for (int s = 1; s < view.AllVoiceImage.size(); ++s)
        view.AllVoiceImage[s].visible = false;

    int sentence = 1; // the sentence whose cells are being placed
    int lastChineseBottom = cells[0].geometry.top;
    if (englishAndChinese && view.AllVoiceImage.size() > 1) {
        ViewElement& icon = view.AllVoiceImage[1];
        icon.geometry.top = cells[0].geometry.top + 15;
        icon.geometry.left = 15;
        icon.visible = true;
    }
    // Every wrapped or new line starts at firstLeft, cell 0's right edge.
    const int firstLeft = cells.size() > 1 ? cells[0].geometry.left + cells[0].geometry.width : 0;
    const int wrapLimit = scroll.page.width - 300;
    for (int i = 1; i < cells.size(); ++i) {
        ViewElement& previous = cells[i - 1];
        ViewElement& cell = cells[i];
        cell.geometry.left = previous.geometry.right();
        cell.geometry.top = previous.geometry.top;
        cell.visible = true;
        // The cell after an end marker opens the next sentence; cell 0 has an empty caption, so it
        // never counts as a marker.
        if (i > 1 && isEndMarker(previous)) {
            ++sentence;
            if (englishAndChinese) {
                // With Chinese shown, the previous sentence's marker moves to lead the new
                // sentence's line, 15 left of the margin and 60 below the last Chinese line, and
                // its underline and the sentence's voice icon follow it.
                previous.geometry.left = firstLeft - 15;
                previous.geometry.top = lastChineseBottom + 60;
                view.AllWordLine[i - 1].geometry = {previous.geometry.left,
                                                    previous.geometry.bottom(),
                                                    previous.geometry.width, 15};
                if (sentence < view.AllVoiceImage.size()) {
                    ViewElement& icon = view.AllVoiceImage[sentence];
                    icon.geometry.top = previous.geometry.top + 15;
                    icon.geometry.left = 15;
                    icon.visible = true;
                }
                cell.geometry.left = previous.geometry.right();
                cell.geometry.top = previous.geometry.top;
            } else {
                cell.geometry.left = firstLeft;
                // English only: the next sentence starts at the margin, 135 below the bottom of
                // the previous line.
                cell.geometry.top = previous.geometry.top + previous.geometry.height + 135;
            }
        } else if (cell.geometry.right() > wrapLimit && startsWithLetter(cell.caption)) {
            cell.geometry.top = previous.geometry.top + previous.geometry.height;
            cell.geometry.left = firstLeft;
        }
        // The Chinese line sits 60 below its sentence's end marker; its bottom sets where the next
        // sentence starts.
        if (englishAndChinese && isEndMarker(cell) && sentence < view.AllChineseLabel.size()) {
            ViewElement& chinese = view.AllChineseLabel[sentence];
            chinese.geometry.left = firstLeft;
            chinese.geometry.top = cell.geometry.bottom() + 60;
            chinese.visible = true;
            lastChineseBottom = chinese.geometry.bottom();
        }
        view.AllWordLine[i].geometry = {cell.geometry.left, cell.geometry.bottom(),
                                        cell.geometry.width, 15};
        // The marker is hidden, but its geometry still positions the following cells.
        if (isEndMarker(cell))
            cell.visible = false;
        // This is set on every cell, so the last cell decides the page height; for example, a last
        // Chinese bottom of 5000 gives 5180.
        scroll.page.height = englishAndChinese ? lastChineseBottom + 180 : cell.geometry.top + 880;
    }
    // With no segment cells, the loop never ran, so the height is set to 0 here.
    if (cells.size() <= 1)
        scroll.page.height = 0;
    updateScrollControls(scroll);
}

void underlineCurrentSentence(MainState& state)
{
    FullTextView& view = state.fullText;
    for (ViewElement& line : view.AllWordLine)
        line.visible = false;
    view.SentenceCellOffset = 0;
    const int count = int(view.AllWordTextLabel.size());
    // The end marker before the current sentence, then the sentence's own cells.
    int first = -1;
    int last = -1;
    for (int i = 1; i < count; ++i) {
        if (view.cellSentence[i] == state.CurrentSentence) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return;
    // For example, if sentence 2 owns cells 6 to 10, the offset is 5, so word k of it is cell 5 +
    // k.
    view.SentenceCellOffset = first - 1;
    // The underlines start at the preceding end marker, which leads this sentence's line when
    // Chinese is shown, and stop before the sentence's own marker; qMax keeps sentence 1 from
    // reaching cell 0.
    for (int i = qMax(first - 1, 1); i < last; ++i)
        view.AllWordLine[i].visible = true;
}

void centreFullTextView(MainState& state)
{
    const FullTextView& view = state.fullText;
    if (view.SentenceCellOffset < 0 || view.SentenceCellOffset >= view.AllWordTextLabel.size())
        return;
    centreOn(state.fullText.scroll, view.AllWordTextLabel[view.SentenceCellOffset].geometry.top);
}

void endContinuousReading(MainState& state)
{
    state.fullText.readingRuns = false;
    state.fullText.readingHold = ReadingHold::None;
}

bool fullTextChineseHidden(const MainState& state)
{
    return state.options.allChineseCheck == FullTextChinese::Hidden;
}

} // namespace kelvaro
