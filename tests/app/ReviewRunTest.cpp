/*
 * Tests ReviewController's run through the sentences a FakeHistoryStore lists as due. startReview
 * switches to the dictation test on the first due sentence that exists. Typing a sentence
 * correctly moves on to the next due one, in whatever lesson it is, and the last one ends the run
 * with a completion message. The drill's record of each try and the playing of a missed word are
 * also covered. SetUp writes two lessons that share kGoodMorning and attaches the store and the
 * controller to the context before start-up. It clears the dialogs so that each test sees only its
 * own messages.
 */
#include "FakeHistoryStore.h"
#include "FakeWordVoice.h"
#include "LessonTexts.h"
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "app/controllers/ReviewController.h"
#include "app/rooms/dictation/Dictation.h"
#include "content/TextFile.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The trailing field is what the first test relies on when it says lesson 1 sentence 1 was passed
// before.
const QString kHelloTom =
    lessonRecord("^Hello$hello$^, ^Tom$tom$^.^", "你好，汤姆。", "0.1", "1.2", "", "1");
const QString kGoodMorning =
    lessonRecord("^Good $good$^morning$morning$^.^", "早上好。", "1.5", "2.9");
const QString kThankYou = lessonRecord("^Thank $thank$^you$you$^.^", "谢谢你。", "0.2", "1.0");

class ReviewRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings settings = defaultSettings();
        settings.modeIndex = modeNumber(Mode::SentenceBrowse);
        // With zero counts for browse and dictation, arriving at a sentence plays nothing during
        // the run.
        settings.write.count = 0;
        settings.sen.count = 0;
        ASSERT_TRUE(shell.writeLesson(1, lessonText({kHelloTom, kGoodMorning})));
        ASSERT_TRUE(shell.writeLesson(2, lessonText({kGoodMorning, kThankYou})));
        ASSERT_TRUE(shell.writeSettings(settings));
        // Both pointers are set before startUp, so start-up already sees the store and the review
        // run.
        shell.context().history = &store;
        shell.context().reviewRun = &review;
        ASSERT_TRUE(shell.startUp());
        shell.dialogs.clear();
    }

    // Each character goes in as a key press and then a text change with that character appended,
    // the way a user types. The character that completes the sentence triggers its scoring.
    void type(const QString& text)
    {
        for (QChar c : text) {
            dictationKeyPressed(shell.context());
            dictationTextChanged(shell.context(), shell.state().dictation.WriteWordText + c);
        }
    }

    void due(const QString& lesson, int sentence)
    {
        // A due entry names the built-in book, the lesson and the sentence number.
        store.review.due.push_back({{builtInBookName(), lesson, sentence}, {}, {}, 1});
    }

    ShellFixture shell;
    FakeHistoryStore store;
    FakeWallClock clock;
    ReviewController review{shell.context(), clock};
};

} // namespace

TEST_F(ReviewRunTest, TheRunGoesThroughTheDueSentencesEachInItsLessonScoringThemAgain)
{
    due(QStringLiteral("1"), 1); // passed before: it is scored again
    due(QStringLiteral("2"), 2);
    const QString lessonBefore = readTextFile(shell.lessonPath(1)).value();
    // The run starts on lesson 1 sentence 1 even though it was passed before, with both entries
    // remaining.
    ASSERT_TRUE(review.startReview());
    MainState& state = shell.state();
    EXPECT_EQ(state.ModeIndex, Mode::DictationTest);
    EXPECT_EQ(state.LessonNumber, 1);
    EXPECT_EQ(state.CurrentSentence, 1);
    EXPECT_FALSE(state.SentenceDone);
    EXPECT_EQ(review.remaining(), 2);

    type("hello, tom.");
    // Passing the sentence shows a message with this title and loads lesson 2 at sentence 2,
    // leaving one entry.
    ASSERT_FALSE(shell.dialogs.messages().isEmpty());
    EXPECT_EQ(shell.dialogs.messages().back().title, QStringLiteral("已过关"));
    EXPECT_EQ(state.LessonNumber, 2);
    EXPECT_EQ(state.CurrentSentence, 2);
    EXPECT_EQ(review.remaining(), 1);
    // The first lesson's file keeps its text: the sentence stays passed, nothing else changes.
    EXPECT_EQ(readTextFile(shell.lessonPath(1)).value(), lessonBefore);

    type("thank you.");
    EXPECT_FALSE(review.reviewing());
    EXPECT_EQ(shell.dialogs.messages().back().text, QStringLiteral("今天的复习已全部完成！"));
    EXPECT_EQ(state.LessonNumber, 2);
}

// After a long break the summary lists only the first of the due sentences: the run goes on
// with the next ones, never back to one it passed.
TEST_F(ReviewRunTest, MoreDueThanListedAreFetchedAsTheRunGoes)
{
    due(QStringLiteral("1"), 1);
    // The store reports two due sentences while listing only one; the summary takes the reported
    // count.
    store.dueCount = 2;
    ASSERT_TRUE(review.startReview());
    EXPECT_EQ(review.summary().dueCount, 2);
    MainState& state = shell.state();
    ASSERT_EQ(state.LessonNumber, 1);

    due(QStringLiteral("2"), 2); // the next listing still names 1/1 as a store may
    type("hello, tom.");
    EXPECT_EQ(state.LessonNumber, 2);
    EXPECT_EQ(state.CurrentSentence, 2);
    EXPECT_EQ(review.remaining(), 1);

    type("thank you.");
    EXPECT_FALSE(review.reviewing());
    EXPECT_EQ(shell.dialogs.messages().back().text, QStringLiteral("今天的复习已全部完成！"));
}

TEST_F(ReviewRunTest, NothingDueSaysSoAndADueSentenceOfAGoneLessonIsSkipped)
{
    // With nothing due, startReview fails and shows exactly one message.
    EXPECT_FALSE(review.startReview());
    ASSERT_EQ(shell.dialogs.messages().size(), 1);
    EXPECT_EQ(shell.dialogs.messages()[0].text, QStringLiteral("今天没有需要复习的句子。"));

    // Lesson 1 has two sentences, so 9 is skipped and the run starts in lesson 2 with one entry
    // left.
    due(QStringLiteral("1"), 9); // no such sentence
    due(QStringLiteral("2"), 1);
    ASSERT_TRUE(review.startReview());
    EXPECT_EQ(shell.state().LessonNumber, 2);
    EXPECT_EQ(review.remaining(), 1);
}

TEST_F(ReviewRunTest, TheDrillKeepsEachTryAndKnowsRightFromWrong)
{
    // The clock is fixed so that the stored try's timestamp can be compared exactly.
    clock.time = 1'770'000'000'000;
    // " Think " counts as right for "think", so surrounding blanks and letter case do not matter.
    EXPECT_TRUE(review.drillTyped(QStringLiteral("think"), QStringLiteral(" Think ")));
    EXPECT_FALSE(review.drillTyped(QStringLiteral("think"), QStringLiteral("sink")));
    // Right and wrong tries are both stored, in order.
    ASSERT_EQ(store.drills.size(), 2u);
    EXPECT_EQ(store.drills[1].typed, "sink");
    EXPECT_EQ(store.drills[1].at, clock.time);
    review.hearWord(QStringLiteral("Think"));
    // "Think" plays the file named in lower case.
    EXPECT_TRUE(shell.wordPlayer.file().endsWith(QStringLiteral("think.wav")));
}

// "听" in the error book played only the folder's recordings: a word without one stayed silent
// where the word popup has the open voice say it.
TEST_F(ReviewRunTest, HearingAMissedWordSpeaksItAsTheWordPopupDoes)
{
    FakeWordVoice voice;
    // The fake voice is attached under an empty name.
    shell.context().openWords.attach(QString(), &voice);
    // Only "good" has a recording in the folder. "Good" therefore plays that file without asking
    // the voice, while "Think" gets the voice's file and one voice call.
    ASSERT_TRUE(shell.folder.writeBytes(QStringLiteral("Word/g/good.wav"), QByteArray("RIFF")));
    const struct
    {
        QString word;
        QString file;
        QStringList voiceCalls;
    } cases[] = {
        {"Good", shell.state().folder.wordRecording("good"), {}},
        {"Think", FakeWordVoice::path("think"), {"recording think"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        shell.wordPlayer.clearCalls();
        // The voice's log is indexed here so that only the calls from this hearWord are compared.
        const qsizetype asked = voice.calls().size();
        review.hearWord(c.word);
        EXPECT_EQ(shell.wordPlayer.calls(),
                  (QStringList{QStringLiteral("setFile ") + c.file, "play", "setPosition 0"}));
        EXPECT_EQ(voice.calls().mid(asked), c.voiceCalls);
    }
}
