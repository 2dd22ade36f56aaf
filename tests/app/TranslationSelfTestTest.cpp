// The translation page as a self-test: reveal modes, uncovering clicks, reset, the "中文" box.
#include "LessonTexts.h"
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "app/LessonOpening.h"
#include "app/StartUp.h"
#include "app/WindowModes.h"
#include "app/rooms/fulltext/ContinuousReading.h"
#include "app/rooms/translation/TranslationSelfTest.h"
#include "content/TextFile.h"
#include "modes/TranslationReveal.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

const QStringList kRecords = {
    lessonRecord(QStringLiteral("^One$one$^.^"), QStringLiteral("一。"), "1", "2"),
    lessonRecord(QStringLiteral("^Two$two$^.^"), QStringLiteral("二。"), "3", "4"),
    lessonRecord(QStringLiteral("^Three$three$^.^"), QStringLiteral("三。"), "5", "6"),
};

/// The shell started on the translation page of a three-sentence lesson.
class TranslationPage
{
public:
    // The extra pairs overwrite stored settings values 7 and 8 with raw strings, so a reveal mode
    // that is no valid number can reach the settings file as written; allChinese "1" leaves the
    // full text's Chinese shown, "0" hides it (see the double-click test).
    void start(const QString& storedMode, const QString& allChinese = QStringLiteral("1"))
    {
        ASSERT_TRUE(shell.folder.isValid());
        Settings settings = defaultSettings();
        settings.modeIndex = modeNumber(Mode::Translation);
        ASSERT_TRUE(shell.writeLesson(1, lessonText(kRecords)));
        ASSERT_TRUE(shell.writeSettings(settings, {{7, allChinese}, {8, storedMode}}));
        ASSERT_TRUE(shell.startUp());
        // Startup sounds and player calls are cleared so each test sees only what its own clicks
        // cause.
        shell.feedback.clear();
        shell.lessonPlayer.clearCalls();
    }

    MainContext& context() { return shell.context(); }
    MainState& state() { return shell.state(); }
    TranslationView& view() { return state().translation; }

    /// "E" or "e" per English line, "C" or "c" per Chinese line: a capital while shown.
    QString shownLines()
    {
        // Two marks per sentence, English first: with English shown and Chinese covered on all
        // three lines this gives "EcEcEc".
        QString marks;
        for (int s = 1; s <= state().SentenceCount; ++s) {
            marks += englishShown(state(), s) ? u'E' : u'e';
            marks += chineseShown(state(), s) ? u'C' : u'c';
        }
        return marks;
    }

    /// A press and a release on a side of line s.
    void click(int s, TranslationSide side)
    {
        // A click is both halves; an uncovering click plays "MouDown.wav" on the press and
        // "MouUp.wav" on the release.
        translationLinePressed(context(), s, side);
        translationLineReleased(context(), s, side);
    }

    ShellFixture shell;
};

} // namespace

TEST(TranslationSelfTest, EachRevealModeCoversItsSideWithTheMaskAndTheHandPointer)
{
    const struct
    {
        RevealMode mode;
        const char* lines;
        const char* hint;
    } cases[] = {
        {RevealMode::PointChinese, "EcEcEc", "点击遮挡的中文可显示或隐藏，按恢复重置界面"},
        {RevealMode::PointEnglish, "eCeCeC", "点击遮挡的英文可显示或隐藏，按恢复重置界面"},
        {RevealMode::PointEnglishChinese, "ececec",
         "点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏"},
    };
    // One page takes all three modes in turn, so each case also checks that choosing a mode
    // re-covers the lines to suit the new mode, whatever the previous one left.
    TranslationPage page;
    ASSERT_NO_FATAL_FAILURE(page.start(QStringLiteral("1")));
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        chooseRevealMode(page.context(), c.mode);
        EXPECT_EQ(page.shownLines(), QString::fromLatin1(c.lines));
        EXPECT_EQ(page.view().hint, QString::fromUtf8(c.hint));
        // The chosen mode is kept in the options as its number, which is what the settings file
        // stores.
        EXPECT_EQ(page.state().options.translationMode, int(c.mode));
        EXPECT_EQ(page.context().focus, FocusTarget::TranslationKeys);
        for (int s = 1; s <= 3; ++s) {
            const ViewElement& english = page.view().EnglishTextLabel[s];
            const ViewElement& chinese = page.view().ChineseTextLabel[s];
            const ViewElement& backdrop = page.view().ChinesePointLabel[s];
            // Covered: the text in the background colour on an opaque background.
            EXPECT_EQ(english.opaque, !englishShown(page.state(), s));
            // A covered label keeps its text but draws it in kTranslationMask on an opaque fill; a
            // shown one is black on a see-through background.
            EXPECT_EQ(english.foreground, english.opaque ? kTranslationMask : kBlack);
            EXPECT_EQ(chinese.opaque, !chineseShown(page.state(), s));
            EXPECT_EQ(chinese.foreground, chinese.opaque ? kTranslationMask : kBlack);
            // The Chinese backdrop label follows the Chinese label in opacity and cursor, so both
            // behave as one target.
            EXPECT_EQ(backdrop.opaque, chinese.opaque);
            EXPECT_TRUE(chinese.visible && backdrop.visible);
            // The hand cursor marks just the sides the mode covers, which are the only sides a
            // click acts on.
            EXPECT_EQ(english.cursor == ElementCursor::Hand, coversEnglish(c.mode));
            EXPECT_EQ(chinese.cursor == ElementCursor::Hand, coversChinese(c.mode));
            EXPECT_EQ(backdrop.cursor, chinese.cursor);
        }
    }
}

TEST(TranslationSelfTest, OnlyTheCoveredSideClicksAndOnlyEnglishMakesTheSentenceCurrent)
{
    // A null linesAfter means the click must change nothing; current is the sentence expected
    // current after the first click.
    const struct
    {
        const char* name;
        RevealMode mode;
        TranslationSide side;
        const char* linesAfter; ///< after one click on line 2; a second click covers it again
        int current;
    } cases[] = {
        {"mode 1, English: nothing", RevealMode::PointChinese, TranslationSide::English, nullptr,
         1},
        {"mode 1, Chinese", RevealMode::PointChinese, TranslationSide::Chinese, "EcECEc", 1},
        {"mode 2, English", RevealMode::PointEnglish, TranslationSide::English, "eCECeC", 2},
        {"mode 2, Chinese: nothing", RevealMode::PointEnglish, TranslationSide::Chinese, nullptr,
         1},
        {"mode 3, English", RevealMode::PointEnglishChinese, TranslationSide::English, "ecEcec", 2},
        {"mode 3, Chinese", RevealMode::PointEnglishChinese, TranslationSide::Chinese, "eceCec", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TranslationPage page;
        // Each case gets a fresh page with the mode stored as its number, so no earlier click
        // carries over.
        ASSERT_NO_FATAL_FAILURE(page.start(QString::number(int(c.mode))));
        const QString covered = page.shownLines();
        page.click(2, c.side);
        // A click on an uncovered side leaves the lines as the snapshot taken before it.
        EXPECT_EQ(page.shownLines(), c.linesAfter ? QString::fromLatin1(c.linesAfter) : covered);
        EXPECT_EQ(page.state().CurrentSentence, c.current);
        // The press and release sounds play only for a click that uncovers something.
        EXPECT_EQ(page.shell.feedback.played(),
                  c.linesAfter ? QStringList({"MouDown.wav", "MouUp.wav"}) : QStringList());
        // Uncovering reads nothing: the page is a self-test.
        EXPECT_FALSE(page.shell.lessonPlayer.calls().contains(QStringLiteral("play")));
        // The second click on the same side covers the line again, back to the snapshot.
        page.click(2, c.side);
        EXPECT_EQ(page.shownLines(), covered);
        // The self-test writes nothing into the lesson.
        EXPECT_EQ(page.shell.folder.readText(QStringLiteral("Book/Kelvaro/1.dat")),
                  lessonText(kRecords));
    }
}

TEST(TranslationSelfTest, ResetCoversEverythingAndGoesToTheTopKeepingTheHint)
{
    TranslationPage page;
    ASSERT_NO_FATAL_FAILURE(page.start(QStringLiteral("3")));
    page.click(1, TranslationSide::English);
    page.click(3, TranslationSide::Chinese);
    ScrollView& scroll = page.view().scroll;
    // The page is made three frames tall and scrolled down, with the page top at -1500 and the
    // thumb at 900.
    scroll.page.height = scroll.frame.height * 3; // a long lesson, scrolled down
    scroll.page.top = -1500;
    scroll.thumbTop = 900;
    // A marker hint shows that reset leaves the hint text alone.
    page.view().hint = QStringLiteral("kept");
    resetTranslation(page.context());
    EXPECT_EQ(page.shownLines(), QStringLiteral("ececec"));
    EXPECT_EQ(scroll.page.top, 0);
    // After reset the page top is back at 0 and the thumb has moved from 900 to 255.
    EXPECT_EQ(scroll.thumbTop, 255);
    EXPECT_EQ(page.view().hint, QStringLiteral("kept"));
    EXPECT_EQ(page.context().focus, FocusTarget::TranslationKeys);
}

// Regression: a stored reveal mode other than 1 to 3 covered nothing and left every click dead.
TEST(TranslationSelfTest, AStoredModeOutsideOneToThreeCountsAsOneAndIsWrittenBackAsOne)
{
    // Zero, too high, empty, non-numeric and fractional values all fall back to mode 1, which
    // covers the Chinese, so a Chinese click must uncover it.
    for (const char* stored : {"0", "4", "", "x", "2.5"}) {
        SCOPED_TRACE(stored);
        TranslationPage page;
        ASSERT_NO_FATAL_FAILURE(page.start(QString::fromLatin1(stored)));
        EXPECT_EQ(page.shownLines(), QStringLiteral("EcEcEc"));
        page.click(1, TranslationSide::Chinese);
        EXPECT_EQ(page.shownLines(), QStringLiteral("ECEcEc"));
        // Shutdown rewrites the settings file; both the parsed mode and raw value 7 must read "1",
        // so the bad value does not survive.
        ASSERT_TRUE(shutDown(page.context()).ok());
        const auto text = readTextFile(page.shell.folder.path(QStringLiteral("SETTING/Set.dat")));
        ASSERT_TRUE(text.ok());
        EXPECT_EQ(parseSettings(text.value()).translationMode, 1);
        EXPECT_EQ(cutSettingsValues(text.value())[7], QStringLiteral("1"));
    }
}

TEST(TranslationSelfTest, TheRevealModeComesBackAtTheNextStartAndWithEveryLessonOpened)
{
    TranslationPage page;
    ASSERT_NO_FATAL_FAILURE(page.start(QStringLiteral("1")));
    chooseRevealMode(page.context(), RevealMode::PointEnglish);
    page.click(2, TranslationSide::English);
    ASSERT_TRUE(shutDown(page.context()).ok());

    MainContext& second = page.shell.restart();
    ASSERT_TRUE(startUp(second));
    EXPECT_EQ(page.shownLines(), QStringLiteral("eCeCeC"));
    EXPECT_EQ(page.view().hint, revealHint(RevealMode::PointEnglish));

    // Opening a lesson covers what was uncovered; so does a lesson node whose file is gone,
    // which leaves the open lesson in place.
    page.click(2, TranslationSide::English);
    treeNodeClicked(second, 2);
    EXPECT_EQ(page.shownLines(), QStringLiteral("eCeCeC"));
    page.click(2, TranslationSide::English);
    // With lesson 2's file gone, node 3 cannot open it; lesson 1 stays open, yet its lines are
    // covered all the same.
    ASSERT_TRUE(page.shell.folder.remove(QStringLiteral("Book/Kelvaro/2.dat")));
    treeNodeClicked(second, 3);
    EXPECT_EQ(page.state().LessonNumber, 1);
    EXPECT_EQ(page.shownLines(), QStringLiteral("eCeCeC"));
}

TEST(TranslationSelfTest, AWindowModeChangeKeepsTheLinesTheLearnerUncovered)
{
    TranslationPage page;
    ASSERT_NO_FATAL_FAILURE(page.start(QStringLiteral("3")));
    page.click(2, TranslationSide::English);
    page.click(3, TranslationSide::Chinese);
    // Maximising and restoring relayout the page; the uncovered lines and the hand cursor on a
    // covered English label must survive both.
    maximiseWindow(page.context());
    EXPECT_EQ(page.shownLines(), QStringLiteral("ecEceC"));
    restoreWindow(page.context());
    EXPECT_EQ(page.shownLines(), QStringLiteral("ecEceC"));
    EXPECT_EQ(page.view().EnglishTextLabel[2].cursor, ElementCursor::Hand);
}

TEST(TranslationSelfTest, DoubleClickShowsTheChineseOnlyWhileTheFullTextHidesIt)
{
    for (const char* allChinese : {"0", "1"}) {
        SCOPED_TRACE(allChinese);
        const bool hidden = QLatin1String(allChinese) == QLatin1String("0");
        TranslationPage page;
        ASSERT_NO_FATAL_FAILURE(page.start(QStringLiteral("1"), QString::fromLatin1(allChinese)));
        // Both double-clicks target sentence 2: one on its translation line, one on its first word
        // in the full text. With the Chinese hidden, each shows "二。" in an information box and
        // pauses the player. Together they leave sentence 2 current with its end fence at 4. With
        // the Chinese shown, neither reaches the player.
        translationLineDoubleClicked(page.context(), 2);
        // On the full-text page: cell 4 is the first word of sentence 2.
        fullTextCellDoubleClicked(page.context(), 4);
        const auto& messages = page.shell.dialogs.messages();
        ASSERT_EQ(messages.size(), hidden ? 2 : 0);
        if (hidden) {
            for (const auto& message : messages) {
                EXPECT_EQ(message.kind, FakeDialogs::Kind::Information);
                EXPECT_EQ(message.title, QStringLiteral("中文"));
                EXPECT_EQ(message.text, QStringLiteral("二。"));
            }
            EXPECT_EQ(page.shell.lessonPlayer.calls(),
                      (QStringList{"pause", "pause", "setEndFence 4"}));
            EXPECT_EQ(page.state().CurrentSentence, 2);
        } else {
            EXPECT_TRUE(page.shell.lessonPlayer.calls().isEmpty());
        }
    }
}
