/*
 * Covers and uncovers the translation page's English and Chinese lines according to a reveal mode.
 * A line is covered by drawing its text in element 0's background colour on an opaque backdrop. It
 * counts as shown exactly when its text colour equals element 0's, so element 0 of each array is
 * the reference and is never changed here. Lines are numbered from 1. revealMarks records which
 * lines are shown so that restoreRevealMarks can bring them back after coverAllLines.
 */
#include "TranslationReveal.h"

namespace kelvaro {

namespace {

// A label covered: its text in the template's background colour on an opaque background.
void setCovered(ElementArray& labels, int s, bool covered)
{
    const ViewElement& reference = labels[0];
    ViewElement& label = labels[s];
    // For example, if element 0 draws black on the mask colour, a covered line draws mask on mask,
    // and a shown line goes back to black.
    label.foreground = covered ? reference.background : reference.foreground;
    label.background = reference.background;
    label.opaque = covered;
}

void setChineseCovered(TranslationView& view, int s, bool covered)
{
    setCovered(view.ChineseTextLabel, s, covered);
    // The Chinese text and its point label always change together.
    setCovered(view.ChinesePointLabel, s, covered);
}

bool shown(const ElementArray& labels, int s)
{
    // An index outside 1..size−1 counts as not shown, so the toggles and marks treat it as
    // covered.
    return s >= 1 && s < labels.size() && labels[s].foreground == labels[0].foreground;
}

// Both sides of every line covered or shown as the mode says, with their pointers.
void coverLines(TranslationView& view, RevealMode mode)
{
    const ElementCursor english = coversEnglish(mode) ? ElementCursor::Hand : ElementCursor::Arrow;
    const ElementCursor chinese = coversChinese(mode) ? ElementCursor::Hand : ElementCursor::Arrow;
    // The loop is bounded by the English array; the Chinese arrays are read with the same s.
    for (int s = 1; s < view.EnglishTextLabel.size(); ++s) {
        setCovered(view.EnglishTextLabel, s, coversEnglish(mode));
        view.EnglishTextLabel[s].cursor = english;
        setChineseCovered(view, s, coversChinese(mode));
        view.ChineseTextLabel[s].cursor = chinese;
        view.ChinesePointLabel[s].cursor = chinese;
        // Every Chinese line is made visible here, whatever the mode.
        view.ChineseTextLabel[s].visible = true;
        view.ChinesePointLabel[s].visible = true;
    }
}

} // namespace

RevealMode revealModeOf(int stored)
{
    // For example, a stored 2 gives PointEnglish and a stored 3 gives PointEnglishChinese, while
    // 0, 1 or 7 all give PointChinese.
    return stored == int(RevealMode::PointEnglish) || stored == int(RevealMode::PointEnglishChinese)
               ? RevealMode(stored)
               : RevealMode::PointChinese;
}

QString revealHint(RevealMode mode)
{
    switch (mode) {
    case RevealMode::PointEnglish:
        return QStringLiteral("点击遮挡的英文可显示或隐藏，按恢复重置界面");
    case RevealMode::PointEnglishChinese:
        return QStringLiteral("点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏");
    case RevealMode::PointChinese:
        // PointChinese falls through to the return after the switch, as does any value outside the
        // enum.
        break;
    }
    return QStringLiteral("点击遮挡的中文可显示或隐藏，按恢复重置界面");
}

void applyRevealMode(MainState& state, RevealMode mode)
{
    // A mode from outside the three (a damaged menu value) covers the Chinese side.
    mode = revealModeOf(int(mode));
    state.translation.hint = revealHint(mode);
    coverLines(state.translation, mode);
    // The normalised number is stored, so a damaged setting is overwritten with 1.
    state.options.translationMode = int(mode);
}

void applyStoredRevealMode(MainState& state)
{
    applyRevealMode(state, revealModeOf(state.options.translationMode));
}

void coverAllLines(MainState& state)
{
    // Only the covering is redone; the hint line is left as it is.
    coverLines(state.translation, revealModeOf(state.options.translationMode));
}

bool englishShown(const MainState& state, int s)
{
    return shown(state.translation.EnglishTextLabel, s);
}

bool chineseShown(const MainState& state, int s)
{
    return shown(state.translation.ChineseTextLabel, s);
}

void toggleEnglishLine(MainState& state, int s)
{
    ElementArray& english = state.translation.EnglishTextLabel;
    if (s >= 1 && s < english.size())
        setCovered(english, s, englishShown(state, s));
}

void toggleChineseLine(MainState& state, int s)
{
    TranslationView& view = state.translation;
    // Both Chinese arrays are bounds-checked, because both are written.
    if (s >= 1 && s < view.ChineseTextLabel.size() && s < view.ChinesePointLabel.size())
        setChineseCovered(view, s, chineseShown(state, s));
}

RevealMarks revealMarks(const MainState& state)
{
    RevealMarks marks;
    // Entry s − 1 of each mark list belongs to line s.
    for (int s = 1; s < state.translation.EnglishTextLabel.size(); ++s) {
        marks.english.append(englishShown(state, s));
        marks.chinese.append(chineseShown(state, s));
    }
    return marks;
}

void restoreRevealMarks(MainState& state, const RevealMarks& marks)
{
    TranslationView& view = state.translation;
    coverAllLines(state);
    // Lines beyond the marks keep the covering coverAllLines just gave them.
    for (int s = 1; s < view.EnglishTextLabel.size() && s <= marks.english.size(); ++s) {
        // A line not marked as shown is covered, whatever the mode says about its side.
        setCovered(view.EnglishTextLabel, s, !marks.english[s - 1]);
        setChineseCovered(view, s, !marks.chinese[s - 1]);
    }
}

} // namespace kelvaro
