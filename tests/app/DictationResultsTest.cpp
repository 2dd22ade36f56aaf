/*
 * Checks what a passed dictation does to the results and how results are viewed and cleared.
 * Covered: the star in the results file, the two lists and book caption of ResultsView, clicking a
 * sentence entry, and clearing one lesson's or the whole book's passes with and without a
 * question. Each test runs SetUp, then start, which writes lesson 1, the results file (or removes
 * it) and the settings before starting the shell. The test then drives the program through the
 * same calls the window makes. Assertions read back lesson files from disk, the results text, the
 * fake dialogs' messages and the view built from the context.
 */
#include "LessonTexts.h"
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "app/StartUp.h"
#include "app/rooms/dictation/Dictation.h"
#include "app/rooms/dictation/DictationRoom.h"
#include "app/rooms/dictation/LessonCompletion.h"
#include "app/rooms/dictation/ResultsActions.h"
#include "content/Lesson.h"
#include "content/TextFile.h"
#include "modes/ResultsView.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Relative to the shell folder; every test reads and writes the results file through this one
// path, as CP936 text.
const QString kResultsFile = QStringLiteral("SETTING/Results/Kelvaro.dat");

// Sentence whose typed words are hello and tom, so typing "hello tom." passes it; done fills the
// pass field, and the default leaves it empty, i.e. not passed.
QString helloTom(const QString& done = {})
{
    return lessonRecord("^Hello$hello$^, ^Tom$tom$^.^", "你好，汤姆。", "0.1", "1.2", "", done);
}

// Its first segment "Good " carries its own space, so "good morning." is typed with one blank.
QString goodMorning(const QString& done = {})
{
    return lessonRecord("^Good $good$^morning$morning$^.^", "早上好。", "1.5", "2.9", "", done);
}

/// The shell in the dictation test on a book whose lessons are titled 第一课, 第一课续, 第二课.
class DictationResultsTest : public ::testing::Test
{
protected:
    // The write count of 0 turns off repeat reading. The three book titles are the names the
    // results strings below must match entry by entry.
    void SetUp() override
    {
        ASSERT_TRUE(shell.folder.isValid());
        settings.modeIndex = modeNumber(Mode::DictationTest);
        settings.writeMode = WriteMode::DictationTest;
        settings.write.count = 0;
        ASSERT_TRUE(shell.writeBookList(
            {QStringLiteral("第一课"), QStringLiteral("第一课续"), QStringLiteral("第二课")}));
    }

    // A null results string removes the file, while an empty string writes an empty file; the
    // missing-file and malformed-file tests rely on that difference. Dialogs are cleared after
    // start-up so message counts hold only what the test itself causes.
    void start(const QStringList& records,
               const QString& results = QStringLiteral("^☆第一课^☆第一课续^☆第二课^"))
    {
        ASSERT_TRUE(shell.writeLesson(1, lessonText(records)));
        if (!results.isNull())
            ASSERT_TRUE(shell.folder.writeCp936(kResultsFile, results));
        else
            ASSERT_TRUE(shell.folder.remove(kResultsFile));
        ASSERT_TRUE(shell.writeSettings(settings));
        ASSERT_TRUE(shell.startUp());
        shell.dialogs.clear();
    }

    // Each character is one key press followed by the box's current text plus that character, so
    // the program's own edits to the box, such as emptying it after a finished word, carry into
    // the next key.
    void type(const QString& text)
    {
        for (QChar c : text) {
            dictationKeyPressed(context());
            dictationTextChanged(context(), state().dictation.WriteWordText + c);
        }
    }

    QString resultsText() { return shell.folder.readText(kResultsFile); }
    // Parses the lesson as now stored on disk, not the in-memory state; on a read or parse failure
    // the expectations fail and an empty list is returned.
    QStringList storedRecords(int lesson)
    {
        const auto text = readTextFile(shell.lessonPath(lesson));
        EXPECT_TRUE(text.ok());
        const auto parsed = parseLesson(text.value(), QStringLiteral("lesson"));
        EXPECT_TRUE(parsed.ok());
        return parsed.ok() ? parsed.value().records : QStringList();
    }

    MainState& state() { return shell.state(); }
    MainContext& context() { return shell.context(); }
    const ResultsView& view() { return resultsView(context()); }

    ShellFixture shell;
    Settings settings = defaultSettings();
};

} // namespace

// Sentence 2 is already passed, so finishing sentence 1 completes lesson 1 (第一课).
TEST_F(DictationResultsTest, PassingTheLastSentenceStarsExactlyTheLessonAndOpensTheView)
{
    start({helloTom(), goodMorning("1")});
    // Changed on disk after the lesson was opened: the star is set on the file as it is now.
    ASSERT_TRUE(
        shell.folder.writeCp936(kResultsFile, QStringLiteral("^☆第一课^☆第一课续^★第二课^")));
    type("hello tom.");
    // Only the lesson-complete message appears; no separate per-sentence message precedes it.
    ASSERT_EQ(shell.dialogs.messages().size(), 1);
    EXPECT_EQ(shell.dialogs.messages()[0].text, QStringLiteral("本课已听写完成！"));
    // Whole titles only: "第一课续" keeps its open star.
    EXPECT_EQ(resultsText(), QStringLiteral("^★第一课^☆第一课续^★第二课^"));
    ASSERT_TRUE(view().visible);
    // With every sentence passed, the missing list holds only its placeholder rather than being
    // empty.
    EXPECT_EQ(view().missingSentences, QStringList{kNoMissingSentence});
    EXPECT_EQ(view().passedSentences,
              (QStringList{QStringLiteral("1.Hello, Tom."), QStringLiteral("2.Good morning.")}));
    EXPECT_EQ(view().completedLessons,
              (QStringList{QStringLiteral("第一课"), QStringLiteral("第二课")}));
    EXPECT_EQ(view().openLessons, QStringList{QStringLiteral("第一课续")});
    // Derived from the results file: three entries, two of them starred after the pass.
    EXPECT_EQ(view().BookSummaryCaption, QStringLiteral("本册共有3课，已听写完成2课"));
    EXPECT_TRUE(view().bookNotice.isEmpty());
}

// QString() makes start remove the results file before start-up.
TEST_F(DictationResultsTest, AMissingResultsFileIsNotInventedAndTheBookPageSaysSo)
{
    start({helloTom()}, QString());
    type("hello tom.");
    // Passing the lesson neither creates nor rewrites the absent results file.
    EXPECT_FALSE(shell.folder.exists(kResultsFile));
    EXPECT_EQ(recordField(storedRecords(1)[0], 6), QStringLiteral("1")); // the pass is kept
    ASSERT_TRUE(view().visible);
    EXPECT_TRUE(view().bookNotice.contains(shell.folder.path(kResultsFile)));
    // Both book lists show their placeholders because there are no entries to sort.
    EXPECT_EQ(view().completedLessons, QStringList{kNoCompletedLesson});
    EXPECT_EQ(view().openLessons, QStringList{kNoMissingLesson});
    EXPECT_EQ(view().bookProgress(), 0.0); // no entries: an empty bar, not a division by zero
}

// The three texts are an empty file, one without the caret separators, and one with a missing
// final caret; each must stay exactly as written and be named by path in the book notice.
TEST_F(DictationResultsTest, EmptyOrMalformedResultsFilesAreNamedAndLeftAlone)
{
    for (const QString& text :
         {QStringLiteral(""), QStringLiteral("★第一课"), QStringLiteral("^★第二课^☆第一课")}) {
        SCOPED_TRACE(text.toStdString());
        start({helloTom()}, text);
        type("hello tom.");
        EXPECT_EQ(resultsText(), text);
        EXPECT_TRUE(view().visible);
        EXPECT_TRUE(view().bookNotice.contains(shell.folder.path(kResultsFile)));
        // The loop restarts the shell so the next case's start writes lesson and results afresh.
        shell.restart();
    }
}

// Calls the page builders directly on a standalone ResultsView, without starting the shell.
TEST_F(DictationResultsTest, TheListsSortSentencesByTheirDoneFieldWithPlaceholders)
{
    struct Case
    {
        QStringList done;
        QStringList missing, passed;
    } cases[] = {
        {{"", ""}, {"1.Hello, Tom.", "2.Good morning."}, {kNoPassedSentence}},
        {{"1", "1"}, {kNoMissingSentence}, {"1.Hello, Tom.", "2.Good morning."}},
        {{"0", "1"}, {kNoMissingSentence}, {"2.Good morning."}}, // "0" in neither list
    };
    for (const Case& c : cases) {
        ResultsView view;
        const QStringList records = {helloTom(c.done[0]), goodMorning(c.done[1])};
        // Entries are numbered from 1 in record order and followed by the sentence text; that is
        // the "N.text" form the click handler parses later.
        fillLessonPage(view, records, {sentenceFields(records[0]), sentenceFields(records[1])});
        EXPECT_EQ(view.missingSentences, c.missing);
        EXPECT_EQ(view.passedSentences, c.passed);
    }
    ResultsView book;
    // Worked example: of four pieces, "x二" has neither star and is not counted, leaving 一, 三 and
    // 四; two are ★, so the caption says 3 and 2 and the bar is 2/3.
    fillBookPage(book, resultsEntries(QStringLiteral("^★一^x二^☆三^★四^")));
    EXPECT_EQ(book.BookSummaryCaption, QStringLiteral("本册共有3课，已听写完成2课"));
    EXPECT_DOUBLE_EQ(book.bookProgress(), 2.0 / 3.0);
}

TEST_F(DictationResultsTest, ClickingASentenceEntryGoesToItForDictationAndClosesTheView)
{
    // Three sentences with the middle one passed, so the click below targets a sentence that is
    // still missing.
    start({helloTom(), goodMorning("1"), helloTom()});
    showResults(context());
    // The number before the dot selects the sentence, here 3, the last of three.
    resultsSentenceClicked(context(), QStringLiteral("3.Hello, Tom."));
    EXPECT_EQ(state().CurrentSentence, 3);
    EXPECT_FALSE(view().visible);
    EXPECT_TRUE(state().dictation.WriteWordTextVisible);
    EXPECT_EQ(state().dictation.DictationWordIndex, 1);
    EXPECT_EQ(context().focus, FocusTarget::WriteWordText);
    EXPECT_TRUE(state().backGroupEnabled);
    EXPECT_FALSE(state().nextGroupEnabled);
    // The caption is dictated count over sentence total: one passed sentence of three.
    EXPECT_EQ(state().progressCaption, QStringLiteral("1 / 3"));

    // Placeholders and entries naming no sentence of the lesson do nothing.
    for (const QString& entry : {kNoMissingSentence, kNoPassedSentence, QStringLiteral("9.Hi."),
                                 QStringLiteral("Hello.")}) {
        showResults(context());
        resultsSentenceClicked(context(), entry);
        EXPECT_EQ(state().CurrentSentence, 3);
        EXPECT_TRUE(view().visible);
    }
}

TEST_F(DictationResultsTest, ClearingTheLessonEmptiesItsPassesAndItsStarOnly)
{
    // Every star is set; clearing lesson 1 should touch only the entry titled 第一课.
    start({helloTom("1"), goodMorning("1")}, QStringLiteral("^★第一课^★第一课续^★第二课^"));
    showResults(context());
    // Unconfirmed variant: clears at once, without the question the confirm functions ask.
    clearLessonResults(context());
    for (const QString& record : storedRecords(1))
        EXPECT_TRUE(recordField(record, 6).isEmpty());
    EXPECT_EQ(resultsText(), QStringLiteral("^☆第一课^★第一课续^★第二课^"));
    EXPECT_EQ(state().DictatedCount, 0);
    // Both sentences are unpassed again, so the caption falls to 0 of 2.
    EXPECT_EQ(state().progressCaption, QStringLiteral("0 / 2"));
    EXPECT_FALSE(state().SentenceDone);
    EXPECT_FALSE(state().dictation.WriteDoneCueVisible);
    EXPECT_FALSE(view().visible);
}

// The book on disk: 1 and 2 hold passes, 3 cannot be parsed, 4 is plain text with nothing passed,
// 5 does not exist and 6 holds a pass.
TEST_F(DictationResultsTest, ClearingTheBookLeavesUnreadableFilesAsTheyWereAndNamesThem)
{
    start({helloTom("1")}, QStringLiteral("^★第一课^★第一课续^☆第二课^"));
    ASSERT_TRUE(shell.writeLesson(2, lessonText({helloTom("1"), goodMorning()})));
    const QByteArray broken = QByteArray("*not a lesson");
    ASSERT_TRUE(shell.folder.writeBytes(QStringLiteral("Book/Kelvaro/3.dat"), broken));
    // Nothing passed: a plain-text file that is not rewritten stays plain text.
    const QString untouched = lessonText({goodMorning()});
    ASSERT_TRUE(shell.folder.writeCp936(QStringLiteral("Book/Kelvaro/4.dat"), untouched));
    ASSERT_TRUE(shell.writeLesson(6, lessonText({helloTom("1")}))); // after a gap

    // Clears every lesson it reaches plus all stars; a file that cannot be parsed is reported
    // rather than stopping the rest.
    clearBookResults(context());
    EXPECT_TRUE(recordField(storedRecords(1)[0], 6).isEmpty());
    EXPECT_TRUE(recordField(storedRecords(2)[0], 6).isEmpty());
    // A record with no pass comes back byte-identical after the rewrite.
    EXPECT_EQ(goodMorning(), storedRecords(2)[1]);
    EXPECT_EQ(shell.folder.readText(QStringLiteral("Book/Kelvaro/4.dat")), untouched);
    QFile file(shell.lessonPath(3));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), broken);
    EXPECT_EQ(recordField(storedRecords(6)[0], 6), QStringLiteral("1")); // beyond the gap
    // Stars are cleared for every title even though lesson 3 could not be processed.
    EXPECT_EQ(resultsText(), QStringLiteral("^☆第一课^☆第一课续^☆第二课^"));

    // The only message is the warning naming lesson 3; the done message is suppressed when any
    // file failed.
    ASSERT_EQ(shell.dialogs.messages().size(), 1);
    EXPECT_EQ(shell.dialogs.messages()[0].kind, FakeDialogs::Kind::Warning);
    EXPECT_TRUE(shell.dialogs.messages()[0].text.contains(shell.lessonPath(3)));
    EXPECT_EQ(shell.dialogs.countMentioning(QStringLiteral("本册成绩清除完毕")), 0);
}

TEST_F(DictationResultsTest, ClearingTheBookReportsDoneAndWalksPastAMissingFirstLesson)
{
    ASSERT_TRUE(shell.writeLesson(2, lessonText({helloTom("1")})));
    ASSERT_TRUE(shell.writeLesson(3, lessonText({goodMorning("1")})));
    // Lessons 2 and 3 are written first so they exist when start-up opens lesson 2.
    settings.lessonNode = 3; // lesson 2 is open
    start({helloTom("1")}, QStringLiteral("^★第一课^★第一课续^★第二课^"));
    ASSERT_EQ(state().LessonNumber, 2);
    // Removed after start-up, so the open lesson is unaffected and clearing meets a missing file 1
    // first.
    ASSERT_TRUE(shell.folder.remove(QStringLiteral("Book/Kelvaro/1.dat")));

    clearBookResults(context());
    EXPECT_TRUE(recordField(storedRecords(2)[0], 6).isEmpty());
    EXPECT_TRUE(recordField(storedRecords(3)[0], 6).isEmpty());
    EXPECT_EQ(resultsText(), QStringLiteral("^☆第一课^☆第一课续^☆第二课^"));
    ASSERT_EQ(shell.dialogs.messages().size(), 1);
    EXPECT_EQ(shell.dialogs.messages()[0].kind, FakeDialogs::Kind::Information);
    EXPECT_EQ(shell.dialogs.messages()[0].text, QStringLiteral("本册成绩清除完毕"));
    EXPECT_FALSE(view().visible);
}

// Regression: both buttons erased the learner's progress in one click, without a question.
TEST_F(DictationResultsTest, ClearingAsksFirstAndNoKeepsEveryPass)
{
    // Each combination of book or lesson clear with a yes or no answer.
    const struct
    {
        bool book;
        bool yes;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.book ? "book" : "lesson") + (c.yes ? ", yes" : ", no"));
        // The first case restarts too, so every case begins from the same fresh program.
        shell.restart(); // each case starts the program afresh
        ASSERT_TRUE(shell.writeLesson(2, lessonText({goodMorning("1")})));
        start({helloTom("1"), goodMorning("1")}, QStringLiteral("^★第一课^★第一课续^☆第二课^"));
        // Snapshots of both lesson files and the results text, compared after a "no" answer.
        const QString lesson1 = shell.folder.readText(QStringLiteral("Book/Kelvaro/1.dat"));
        const QString lesson2 = shell.folder.readText(QStringLiteral("Book/Kelvaro/2.dat"));
        const QString results = resultsText();
        showResults(context());
        // The fake dialog returns this answer to the next question it is asked.
        shell.dialogs.setQuestionAnswer(c.yes);

        c.book ? confirmAndClearBookResults(context()) : confirmAndClearLessonResults(context());
        ASSERT_GE(shell.dialogs.messages().size(), 1);
        const FakeDialogs::Message& question = shell.dialogs.messages()[0];
        EXPECT_EQ(question.kind, FakeDialogs::Kind::Question);
        // The default answer is No, so confirming with the default keeps every pass.
        EXPECT_EQ(question.defaultAnswer, Dialogs::Answer::No);
        EXPECT_TRUE(
            question.text.contains(c.book ? QStringLiteral("本册") : QStringLiteral("本课")));
        if (!c.yes) {
            EXPECT_EQ(shell.dialogs.messages().size(), 1);
            EXPECT_EQ(shell.folder.readText(QStringLiteral("Book/Kelvaro/1.dat")), lesson1);
            EXPECT_EQ(shell.folder.readText(QStringLiteral("Book/Kelvaro/2.dat")), lesson2);
            EXPECT_EQ(resultsText(), results);
            EXPECT_EQ(state().DictatedCount, 2);
            EXPECT_TRUE(view().visible);
            continue;
        }
        EXPECT_TRUE(recordField(storedRecords(1)[0], 6).isEmpty());
        // Lesson 2 loses its pass only when the whole book is cleared.
        EXPECT_EQ(recordField(storedRecords(2)[0], 6).isEmpty(), c.book);
        EXPECT_EQ(resultsText(), c.book ? QStringLiteral("^☆第一课^☆第一课续^☆第二课^")
                                        : QStringLiteral("^☆第一课^★第一课续^☆第二课^"));
        EXPECT_EQ(state().DictatedCount, 0);
    }
}
