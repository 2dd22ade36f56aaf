/*
 * Drives maximise, restore and start-up in a headless ShellFixture and checks the resulting layout
 * in twips: window, panel, scroll frames, word rows and the input focus. The fixture's start
 * writes lesson 1 only when records are given, forces the sentence-browse tab whatever settings
 * are passed, then writes settings and starts up, in that order, because start-up reads both
 * files. The helpers build lessons with known widths and heights. expectWholeAndScrollable holds
 * the rules every text page must keep after a relayout: stay within its scroll stops, never show a
 * cut line at the frame's top, and reach both ends by scrolling.
 */
#include "LessonTexts.h"
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "app/SentenceDisplay.h"
#include "app/WindowModes.h"
#include "modes/Layout.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

class WindowModesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(shell.folder.isValid()); }

    void start(const QStringList& records = {}, Settings settings = defaultSettings())
    {
        if (!records.isEmpty()) {
            ASSERT_TRUE(shell.writeLesson(1, lessonText(records)));
        }
        settings.modeIndex = modeNumber(Mode::SentenceBrowse);
        ASSERT_TRUE(shell.writeSettings(settings));
        ASSERT_TRUE(shell.startUp());
    }

    MainState& state() { return shell.state(); }
    MainContext& context() { return shell.context(); }
    const WindowGeometry& geometry() { return state().geometry; }

    ShellFixture shell;
};

// Twelve words of 1200 twips: seven fit a normal row (450 + 8 x 1200 > 8970), all fit a
// maximised one on a 1920 pixel screen.
QString longSentence()
{
    // Each piece adds one label of ten characters with the lookup form "w", so the record carries
    // twelve words; the sentence labels then fill indices 1 to 12.
    QString english = QStringLiteral("^");
    for (int k = 0; k < 12; ++k)
        english += QStringLiteral("wwwwwwwwww$w$^");
    return lessonRecord(english, "中", "0", "1");
}

// Sentences of one short line each: 720 twips of the translation page apiece.
QStringList shortSentences(int count)
{
    // Sentence i runs from i to i+1 seconds, so the times never overlap; twelve of them make a
    // page of 12 x 720 = 8640 twips.
    QStringList records;
    for (int i = 1; i <= count; ++i)
        records.append(lessonRecord(QStringLiteral("^Hi$hi$^"), QStringLiteral("嗨"),
                                    QString::number(i), QString::number(i + 1)));
    return records;
}

// A page after a relayout: within its stops, at its top when it fits, no visible line cut by
// the frame's top, and both ends within reach of the scroll steps.
void expectWholeAndScrollable(ScrollView view, std::initializer_list<const ElementArray*> arrays)
{
    // The most negative top the page may have: a 5000 twip frame over an 8640 twip page gives
    // -3640, while a page that fits gives 0, so it cannot move at all.
    const int lowest = qMin(0, view.frame.height - view.page.height);
    EXPECT_GE(view.page.top, lowest);
    EXPECT_LE(view.page.top, 0);
    EXPECT_EQ(view.scrollControlsVisible, view.pageTallerThanFrame());
    if (!view.pageTallerThanFrame()) {
        EXPECT_EQ(view.page.top, 0);
        EXPECT_EQ(view.thumbTop, 255);
    }
    // The page coordinate at the frame's top edge: a top of -2000 shows the page from 2000 down.
    const int shownFrom = -view.page.top;
    for (const ElementArray* array : arrays) {
        // Index 0 is skipped; the checked entries start at 1, as the word arrays do elsewhere in
        // these tests.
        for (qsizetype i = 1; i < array->size(); ++i) {
            const TwipRect& g = (*array)[i].geometry;
            EXPECT_FALSE((*array)[i].visible && g.top < shownFrom && g.bottom() > shownFrom)
                << "element " << i << " cut at the top: " << g.top << ".." << g.bottom();
        }
    }
    // A thousand steps is more than any page here needs, so the top must stop exactly at each end,
    // not short of it and not past it.
    scrollSteps(view, 1000);
    EXPECT_EQ(view.page.top, lowest);
    scrollSteps(view, -1000);
    EXPECT_EQ(view.page.top, 0);
}

} // namespace

// Regression: after maximising, the translation page kept its old offset past the end of a
// page that now fits, so line 1 stayed cut off with no scroll bar to bring it back.
TEST_F(WindowModesTest, TextPagesShowWholeLinesAndScrollToEveryLineAfterARelayout)
{
    const struct
    {
        const char* name;
        int sentences;
        int current;
        bool startMaximised;
        double rememberedTop; ///< the translation page's top as the settings keep it
        QList<bool> changes;  ///< maximise (true) or restore (false), in order
    } cases[] = {
        {"maximised with the page scrolled to its end", 12, 12, false, 0, {true}},
        {"started maximised on a scrolled page", 12, 12, true, -2000, {}},
        {"started maximised, restored", 12, 7, true, -2000, {false}},
        {"a long lesson maximised and restored", 40, 25, false, 0, {true, false, true}},
        {"a long lesson started maximised", 40, 33, true, -9000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case, because settings and lesson must be written before its own
        // start-up; the class's shell stays unused here.
        ShellFixture fresh; // each case on a folder of its own
        Settings settings = defaultSettings();
        settings.windowMaximised = c.startMaximised;
        // The remembered offset may point past the end of a page that fits once the window is
        // maximised, which is the case the regression covers.
        settings.mainPictureTop = c.rememberedTop;
        settings.startSentence = c.current;
        settings.modeIndex = modeNumber(Mode::SentenceBrowse);
        ASSERT_TRUE(fresh.writeLesson(1, lessonText(shortSentences(c.sentences))));
        ASSERT_TRUE(fresh.writeSettings(settings));
        ASSERT_TRUE(fresh.startUp());
        fresh.clock.advance(20); // the start-up's maximise
        ASSERT_EQ(fresh.state().geometry.maximised, c.startMaximised);
        // Changes are applied in the listed order, so a case like {true, false, true} ends
        // maximised.
        for (bool maximise : c.changes) {
            if (maximise)
                maximiseWindow(fresh.context());
            else
                restoreWindow(fresh.context());
        }
        const MainState& s = fresh.state();
        EXPECT_EQ(s.CurrentSentence, c.current);
        const TranslationView& t = s.translation;
        // Both pages are checked, each with the element arrays that lie on it.
        expectWholeAndScrollable(
            t.scroll, {&t.EnglishTextLabel, &t.ChineseTextLabel, &t.HornImage, &t.SenNumLabel});
        const FullTextView& f = s.fullText;
        expectWholeAndScrollable(f.scroll,
                                 {&f.AllWordTextLabel, &f.AllChineseLabel, &f.AllVoiceImage});
    }
}

TEST_F(WindowModesTest, MaximiseCoversTheScreenDownToTheTaskbar)
{
    // The window starts at (0, 0) and reaches the work area's right and bottom edges, at 1440/dpi
    // twips a pixel: a bottom taskbar gives 1920 x 15 = 28800 by 1040 x 15 = 15600, while a top
    // taskbar leaves the bottom at 1080, so 16200.
    const struct
    {
        const char* name;
        int dpi;
        QRect workArea;
        TwipRect window;
    } cases[] = {
        {"taskbar at the bottom", 96, QRect(0, 0, 1920, 1040), {0, 0, 28800, 15600}},
        {"taskbar at the top", 96, QRect(0, 40, 1920, 1040), {0, 0, 28800, 16200}},
        {"taskbar at the left", 96, QRect(60, 0, 1860, 1080), {0, 0, 28800, 16200}},
        // 12 twips per pixel: the window ends exactly where the work area does.
        {"120 dpi", 120, QRect(0, 0, 1920, 1040), {0, 0, 23040, 1040 * 12}},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell.screen.setLogicalDpi(c.dpi);
        shell.screen.setWorkArea(c.workArea);
        // Restoring first makes every maximise a change from a normal window.
        restoreWindow(context());
        maximiseWindow(context());
        EXPECT_TRUE(geometry().maximised);
        EXPECT_TRUE(state().options.windowMaximised);
        EXPECT_EQ(geometry().window, c.window);
    }
}

TEST_F(WindowModesTest, PanelsAndViewportsFollowTheWindowSize)
{
    start();
    const TwipRect normalPanel{2580, 1110, 9270, 7290};
    EXPECT_EQ(geometry().panel, normalPanel);
    // 8940 is the panel's 9270 less 330, the same rule the loop checks for both pages.
    EXPECT_EQ(state().translation.scroll.frame.width, 8940);

    // Maximise, restore, maximise: a restore must bring back exactly the normal panel, and a
    // second maximise must give the same margins again.
    for (bool maximised : {true, false, true}) {
        SCOPED_TRACE(maximised);
        if (maximised)
            maximiseWindow(context());
        else
            restoreWindow(context());
        const TwipRect& window = geometry().window;
        const TwipRect& panel = geometry().panel;
        if (maximised) {
            EXPECT_EQ(panel.right(), window.width - 150);
            EXPECT_EQ(panel.bottom(), window.height - 370);
        } else {
            EXPECT_EQ(panel, normalPanel);
        }
        // Both pages share one rule: the frame is 330 narrower than the panel and ends 685 above
        // its bottom, with the page 300 narrower than the frame.
        for (const ScrollView* view : {&state().translation.scroll, &state().fullText.scroll}) {
            EXPECT_EQ(view->frame.width, panel.width - 330);
            EXPECT_EQ(view->frame.bottom(), panel.height - 685);
            EXPECT_EQ(view->downButtonTop, view->frame.height - 255);
            EXPECT_EQ(view->page.width, view->frame.width - 300);
        }
    }
}

TEST_F(WindowModesTest, RestoreCentresANormalWindowOnTheScreen)
{
    // A 12000 x 8550 window centred at 15 twips a pixel: 1920 x 15 / 2 = 14400 gives a left of
    // 8400, and 1366 x 15 / 2 = 10245 gives 4245.
    const struct
    {
        QSize screen;
        TwipRect window;
    } cases[] = {
        {QSize(1920, 1080), {14400 - 6000, 8100 - 4275, 12000, 8550}},
        {QSize(1366, 768), {10245 - 6000, 5760 - 4275, 12000, 8550}},
    };
    start();
    for (const auto& c : cases) {
        shell.screen.setSize(c.screen);
        // Maximising first gives the restore a maximised window to come back from.
        maximiseWindow(context());
        restoreWindow(context());
        EXPECT_FALSE(geometry().maximised);
        EXPECT_FALSE(state().options.windowMaximised);
        EXPECT_EQ(geometry().window, c.window);
    }
}

TEST_F(WindowModesTest, WindowModeChangeKeepsSentencePlaybackAndReflowsTheWords)
{
    start({lessonRecord("^Hi$hi$^", "嗨", "0", "1"), longSentence()});
    nextSentence(context()); // plays sentence 2
    // The recall and dictation tabs' copies of the words, as they are when those tabs show.
    for (Mode mode : {Mode::Recall, Mode::DictationTest})
        context().rooms.catchUp(context(), mode);
    shell.lessonPlayer.clearCalls();
    const ElementArray& words = state().sentence.SenWordLabel;
    ASSERT_EQ(words.size(), 13);
    // At the normal width the row breaks after seven words, so word 8 opens the second row: 300
    // below the first row's top, plus a gap of 60 on a fresh showing.
    EXPECT_EQ(words[8].geometry.top, 1050 + 300 + 60);

    maximiseWindow(context());
    EXPECT_EQ(state().CurrentSentence, 2);
    // Maximised, all twelve words fit on the first row, so word 8 sits at the row's top right
    // after word 7.
    EXPECT_EQ(words[8].geometry.top, 1050);
    EXPECT_EQ(words[8].geometry.left, words[7].geometry.right());
    EXPECT_EQ(state().recall.ClickWordLabel[8].geometry, words[8].geometry);
    EXPECT_TRUE(state().translation.SenLine[2].visible);
    EXPECT_TRUE(state().fullText.AllWordLine[state().fullText.SentenceCellOffset].visible);

    // Back to the normal width: the row breaks again, 30 under the first until the next sentence.
    restoreWindow(context());
    // 450 is the row's left start, where a wrapped row begins again.
    EXPECT_EQ(words[8].geometry.left, 450);
    EXPECT_EQ(words[8].geometry.top, 1050 + 300 + 30);
    EXPECT_EQ(state().dictation.WriteWordLabel[8].geometry, words[8].geometry);
    EXPECT_EQ(state().sentence.SenChineseLabel.geometry.top, words[8].geometry.bottom() + 135);

    // Neither change touched the reading.
    EXPECT_TRUE(shell.lessonPlayer.calls().isEmpty());
    EXPECT_TRUE(shell.lessonPlayer.isPlaying());
    EXPECT_TRUE(context().scheduler.readTimer().isEnabled());

    // Showing the sentence afresh brings back the 60 gap that a relayout alone replaces with 30.
    showSentence(context());
    EXPECT_EQ(words[8].geometry.top, 1050 + 300 + 60);
}

TEST_F(WindowModesTest, FocusReturnsToTheModesInput)
{
    start();
    // The mode is set directly, without a tab click; both maximise and restore must move the focus
    // from the tree to that mode's key input.
    state().ModeIndex = Mode::Translation;
    context().focus = FocusTarget::Tree;
    maximiseWindow(context());
    EXPECT_EQ(context().focus, FocusTarget::TranslationKeys);
    context().focus = FocusTarget::Tree;
    restoreWindow(context());
    EXPECT_EQ(context().focus, FocusTarget::TranslationKeys);
}
