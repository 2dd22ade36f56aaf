/*
 * Checks typing in the dictation test: how words are revealed and scored, how passing or failing a
 * sentence is reported and saved, hints and redo, switching modes, and where the typing box sits.
 * SetUp selects the test mode with repeat reading off. Start writes lesson 1 and the settings,
 * starts the shell, and clears feedback and dialogs, so counts hold only what follows. Score
 * arithmetic as asserted here: 100 at the start, 3 off per wrong word, 1 per F5 hint and 5 per F6
 * hint, with the sentence reset when it ends below the pass mark.
 */
#include "LessonTexts.h"
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "app/CommandTable.h"
#include "app/ModeSwitching.h"
#include "app/SentenceDisplay.h"
#include "app/StartUp.h"
#include "app/WindowModes.h"
#include "app/rooms/dictation/Dictation.h"
#include "content/Lesson.h"
#include "content/TextFile.h"
#include "modes/DictationTest.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// "Hello, Tom." with its words; "Good morning." whose first segment carries its own space.
const QString kHelloTom =
    lessonRecord("^Hello$hello$^, ^Tom$tom$^.^", "你好，汤姆。", "0.1", "1.2");
// The fifth argument is the note field; the pass field is left empty.
const QString kGoodMorning =
    lessonRecord("^Good $good$^morning$morning$^.^", "早上好。", "1.5", "2.9", "a note");
// Has no word segments, so there is nothing to type and it is scored as soon as the test reaches
// it.
const QString kNoWords = lessonRecord("^1, 2, 3!^", "一，二，三！", "3", "4");

class DictationTestModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shell.folder.isValid());
        settings.modeIndex = modeNumber(Mode::DictationTest);
        settings.writeMode = WriteMode::DictationTest;
        settings.write.count = 0; // no reading: the player's calls stay the test's own
    }

    void start(const QStringList& records)
    {
        ASSERT_TRUE(shell.writeLesson(1, lessonText(records)));
        ASSERT_TRUE(shell.writeSettings(settings));
        ASSERT_TRUE(shell.startUp());
        shell.feedback.clear();
        shell.dialogs.clear();
    }

    /// Types text key by key as the box does: each key first, then the changed text.
    void type(const QString& text)
    {
        for (QChar c : text) {
            dictationKeyPressed(context());
            dictationTextChanged(context(), state().dictation.WriteWordText + c);
        }
    }

    // Reads and parses the lesson file on disk, so assertions see what was saved rather than what
    // is in memory.
    QStringList storedRecords()
    {
        const auto text = readTextFile(shell.lessonPath(1));
        EXPECT_TRUE(text.ok());
        const auto lesson = parseLesson(text.value(), QStringLiteral("1.dat"));
        EXPECT_TRUE(lesson.ok());
        return lesson.value().records;
    }

    // Returns the visible flag of the line element at word slot i; the assertions expect true
    // while that word is still to be typed and false once it is revealed.
    bool slotHidden(int i) { return state().dictation.WriteWordLine[i].visible; }

    MainState& state() { return shell.state(); }
    MainContext& context() { return shell.context(); }
    // Counters of the running sentence: the score plus how many wrong words and each kind of hint
    // it has absorbed.
    const DictationScore& score() { return state().dictation.score; }

    ShellFixture shell;
    Settings settings = defaultSettings();
};

} // namespace

TEST_F(DictationTestModeTest, TypingNaturallyRevealsTheWordsPassesAndWritesOnlyTheDoneField)
{
    start({kHelloTom, kGoodMorning});
    // Slot 1 is "Hello", slot 2 the untyped ", " and slot 3 "Tom", so typing starts at slot 1.
    ASSERT_EQ(state().dictation.DictationWordIndex, 1);
    EXPECT_EQ(state().dictation.WriteWordTextGeometry.left,
              state().dictation.WriteWordLabel[1].geometry.left);
    // The box takes its label's left edge and is 15 wider than the label.
    EXPECT_EQ(state().dictation.WriteWordTextGeometry.width,
              state().dictation.WriteWordLabel[1].geometry.width + 15);
    EXPECT_TRUE(slotHidden(1));
    EXPECT_FALSE(slotHidden(2)); // ", " is never typed

    // The comma ends the word, and the blank after it is dropped from the box instead of starting
    // the next word.
    type("hello, ");
    EXPECT_FALSE(slotHidden(1));
    EXPECT_EQ(state().dictation.WriteWordLabel[1].foreground, kBlack);
    EXPECT_EQ(state().dictation.DictationWordIndex, 3);
    EXPECT_TRUE(state().dictation.WriteWordText.isEmpty()); // the blank after the comma: dropped
    EXPECT_EQ(score().score, 100);
    EXPECT_TRUE(shell.dialogs.messages().isEmpty());

    // The full stop ends the last word and passes the sentence, which moves the current sentence
    // on to 2.
    type("tom.");
    ASSERT_EQ(shell.dialogs.messages().size(), 1);
    EXPECT_EQ(shell.dialogs.messages()[0].title, QStringLiteral("已过关"));
    EXPECT_EQ(shell.dialogs.messages()[0].text,
              QStringLiteral("您的得分为100分，恭喜您已完成本句听写，请按空格键进入下一句"));
    EXPECT_EQ(state().CurrentSentence, 2);
    EXPECT_EQ(state().DictatedCount, 1);
    EXPECT_EQ(state().progressCaption, QStringLiteral("1 / 2"));
    EXPECT_FALSE(state().dictation.WriteDoneCueVisible); // sentence 2 is not passed
    EXPECT_EQ(state().dictation.DictationWordIndex, 1);
    // Only the pass field of record 1 changes on disk; record 2 is written back unchanged.
    EXPECT_EQ(storedRecords(), QStringList({lessonRecord("^Hello$hello$^, ^Tom$tom$^.^",
                                                         "你好，汤姆。", "0.1", "1.2", "", "1"),
                                            kGoodMorning}));
    EXPECT_EQ(shell.feedback.played().count("wrong.wav"), 0);
    // Worked count: "hello, tom." has eight letters; the comma, blank and full stop play no typing
    // sound.
    EXPECT_EQ(shell.feedback.played().count("type.wav"), 8); // h e l l o t o m
}

TEST_F(DictationTestModeTest, AWrongWordIsSelectedCostsThreeAndTheNextKeyStartsAfresh)
{
    start({kHelloTom, kGoodMorning});
    type("helo");
    // Four letters against five in "hello": the blank is not taken as the end of the word yet.
    type(" "); // too short yet: the blank stays
    EXPECT_EQ(state().dictation.WriteWordText, QStringLiteral("helo "));
    EXPECT_EQ(score().wrongWords, 0);
    // The blank after "x" ends the word; it is wrong, so the text is selected, 3 is taken off and
    // the wrong sound plays.
    type("x ");
    EXPECT_EQ(state().dictation.WriteWordText, QStringLiteral("helo x"));
    EXPECT_TRUE(state().dictation.WriteWordTextSelected);
    EXPECT_EQ(score().wrongWords, 1);
    EXPECT_EQ(score().score, 97);
    EXPECT_EQ(shell.feedback.played().back(), QStringLiteral("wrong.wav"));
    EXPECT_TRUE(slotHidden(1));

    // The selected text is replaced by the next key rather than appended to.
    type("h");
    EXPECT_EQ(state().dictation.WriteWordText, QStringLiteral("h"));
    EXPECT_FALSE(state().dictation.WriteWordTextSelected);
    type("ello ");
    EXPECT_EQ(state().dictation.DictationWordIndex, 3);
    // A correct retry costs nothing more; the earlier 3 stays off.
    EXPECT_EQ(score().score, 97);
}

// A single change holding the word and two endings finishes the word, and the second ending is not
// charged to the next word.
TEST_F(DictationTestModeTest, APastedWordWithTwoEndingsCostsNothingOnTheNextWord)
{
    start({kHelloTom, kGoodMorning});
    dictationTextChanged(context(), QStringLiteral("hello.."));
    EXPECT_EQ(state().dictation.DictationWordIndex, 3);
    EXPECT_EQ(score().score, 100);
    EXPECT_EQ(score().wrongWords, 0);
}

// Shows the typed blank matching the segment's own space rather than counting as a wrong ending.
TEST_F(DictationTestModeTest, ASegmentsOwnSpaceIsNotTyped)
{
    start({kGoodMorning, kHelloTom});
    type("good morning.");
    EXPECT_EQ(shell.dialogs.countMentioning(QStringLiteral("已过关")), 1);
    EXPECT_EQ(score().wrongWords, 0);
}

TEST_F(DictationTestModeTest, BelowThePassMarkTheSentenceIsResetWithItsMessage)
{
    // A pass mark of 100 means any loss fails; the count of 1 makes a failed sentence read again.
    settings.setFraction = 100;
    settings.write.count = 1;
    start({kHelloTom, kGoodMorning});
    type("hello ");
    type("tomm ");
    EXPECT_EQ(score().score, 97);
    // Clears the player's record of calls so that isPlaying below reflects only the replay after
    // failure.
    shell.lessonPlayer.clearCalls();
    type("tom ");

    ASSERT_EQ(shell.dialogs.messages().size(), 1);
    EXPECT_EQ(shell.dialogs.messages()[0].title, QStringLiteral("未过关"));
    EXPECT_EQ(shell.dialogs.messages()[0].text,
              QStringLiteral("您的本句得分为97分，低于设定的过关分数100分，您未能过关，"
                             "请按空格键重做当前句子"));
    // The sentence stays current and is reset: full score, words covered, typing from slot 1,
    // record unchanged.
    EXPECT_EQ(state().CurrentSentence, 1);
    EXPECT_EQ(score().score, 100);
    EXPECT_EQ(score().wrongWords, 0);
    EXPECT_TRUE(slotHidden(1));
    EXPECT_TRUE(slotHidden(3));
    EXPECT_EQ(state().dictation.DictationWordIndex, 1);
    EXPECT_TRUE(state().dictation.WriteWordTextVisible);
    EXPECT_TRUE(shell.lessonPlayer.isPlaying()); // read again: the test's repeat count is 1
    EXPECT_EQ(storedRecords()[0], kHelloTom);
}

TEST_F(DictationTestModeTest, HintsCostOneAndFiveOnlyWithAWordAndRedoKeepsTheScore)
{
    start({kHelloTom, kGoodMorning});
    EXPECT_TRUE(keyPressed(context(), WindowKey::F5));
    EXPECT_TRUE(state().cue.visible);
    EXPECT_EQ(state().cue.HintWordIndex, 1);
    // Worked score: one F5 (1) and two F6 (5 each) give 100 − 1 − 10 = 89.
    EXPECT_TRUE(keyPressed(context(), WindowKey::F6));
    // The card shows everything of the word; F6 still costs 5 when it already did.
    EXPECT_EQ(state().cue.line(CueLine::Word).text, QStringLiteral("Hello"));
    EXPECT_FALSE(state().cue.line(CueLine::FirstLetter).prompt);
    EXPECT_TRUE(keyPressed(context(), WindowKey::F6));
    EXPECT_EQ(score().progressive, 1);
    EXPECT_EQ(score().directHints, 2);
    EXPECT_EQ(score().score, 89);

    type("hello ");
    EXPECT_FALSE(state().cue.visible); // a finished word closes the card
    // F12 redoes the sentence: words are covered again and typing restarts at slot 1, but the 89
    // is kept.
    EXPECT_TRUE(keyPressed(context(), WindowKey::F12));
    EXPECT_TRUE(slotHidden(1));
    EXPECT_EQ(state().dictation.DictationWordIndex, 1);
    EXPECT_EQ(score().score, 89);

    // Outside the test F5 and F6 do nothing.
    tabClicked(context(), Mode::SentenceBrowse);
    keyPressed(context(), WindowKey::F5);
    EXPECT_EQ(score().score, 89);
}

TEST_F(DictationTestModeTest, HintsDoNothingWhenNoWordIsLeft)
{
    start({kHelloTom});
    // With the box hidden there is no word left, so neither hint key changes any counter.
    type("hello tom."); // the last sentence passes: the lesson is complete, the box gone
    ASSERT_FALSE(state().dictation.WriteWordTextVisible);
    keyPressed(context(), WindowKey::F5);
    keyPressed(context(), WindowKey::F6);
    EXPECT_EQ(score().score, 100);
    EXPECT_EQ(score().progressive + score().directHints, 0);
}

TEST_F(DictationTestModeTest, PassingTheLastMissingSentenceCompletesTheLessonAndStays)
{
    // Sentence 2 is already passed, so passing sentence 1 completes the lesson.
    start({kHelloTom, lessonRecord("^Hi$hi$^.^", "嗨。", "2", "3", "", "1")});
    keyPressed(context(), WindowKey::F5);
    type("hello tom.");
    ASSERT_EQ(shell.dialogs.messages().size(), 1);
    EXPECT_EQ(shell.dialogs.messages()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(shell.dialogs.messages()[0].text, QStringLiteral("本课已听写完成！"));
    // Completion stays on the sentence instead of moving on, and the score keeps the 1 lost to F5.
    EXPECT_EQ(state().CurrentSentence, 1);
    EXPECT_EQ(score().score, 99); // not reset
    EXPECT_TRUE(state().dictation.WriteDoneCueVisible);
    EXPECT_EQ(state().progressCaption, QStringLiteral("2 / 2"));
}

// A done field of "0" is treated as not passed: the done cue is off and passing rewrites it as
// "1".
TEST_F(DictationTestModeTest, OnlyADoneFieldOfExactlyOneCountsAsPassed)
{
    // A stored "0" is not passed: typing it passes it and completes the lesson.
    start({lessonRecord("^Hello$hello$^, ^Tom$tom$^.^", "你好", "0.1", "1.2", "", "0")});
    EXPECT_FALSE(state().dictation.WriteDoneCueVisible);
    type("hello tom.");
    EXPECT_EQ(shell.dialogs.countMentioning(QStringLiteral("本课已听写完成！")), 1);
    EXPECT_EQ(storedRecords()[0],
              lessonRecord("^Hello$hello$^, ^Tom$tom$^.^", "你好", "0.1", "1.2", "", "1"));
}

TEST_F(DictationTestModeTest, APassedSentenceTypedAgainMovesOnWithoutAMessage)
{
    start({lessonRecord("^Hello$hello$^, ^Tom$tom$^.^", "你好", "0.1", "1.2", "", "1"),
           kGoodMorning});
    EXPECT_TRUE(state().dictation.WriteDoneCueVisible);
    // Typing an already passed sentence again moves on silently, with no pass dialog.
    type("hello tom.");
    EXPECT_TRUE(shell.dialogs.messages().isEmpty());
    EXPECT_EQ(state().CurrentSentence, 2);
}

TEST_F(DictationTestModeTest, TheNoteInTheBoxGoesWithThePassAndTheTailSurvives)
{
    // Text after the record must survive the rewrite, and the note typed into the caption replaces
    // the stored " old ".
    start({lessonRecord("^Hello$hello$^, ^Tom$tom$^.^", "你好", "0.1", "1.2", " old ") + "tail",
           kGoodMorning});
    state().sentence.SenNoteText.caption = QStringLiteral("typed just now");
    type("hello tom.");
    EXPECT_EQ(storedRecords()[0], lessonRecord("^Hello$hello$^, ^Tom$tom$^.^", "你好", "0.1", "1.2",
                                               "typed just now", "1") +
                                      "tail");
}

// Here the caption was not changed, so the stored note is written back with its spaces intact.
TEST_F(DictationTestModeTest, AnUnchangedNoteIsKeptAsStored)
{
    const QString record =
        lessonRecord("^Hello$hello$^, ^Tom$tom$^.^", "你好", "0.1", "1.2", " spaced note ");
    start({record, kGoodMorning});
    type("hello tom.");
    EXPECT_EQ(storedRecords()[0], lessonRecord("^Hello$hello$^, ^Tom$tom$^.^", "你好", "0.1", "1.2",
                                               " spaced note ", "1"));
}

TEST_F(DictationTestModeTest, AFailedWriteIsReportedAndThePassIsKeptForTheNextSave)
{
    start({kHelloTom, kGoodMorning});
    // The lesson file can no longer be replaced: a folder now stands at its name.
    ASSERT_TRUE(QFile::remove(shell.lessonPath(1)));
    ASSERT_TRUE(QDir().mkdir(shell.lessonPath(1)));
    type("hello tom.");
    ASSERT_GE(shell.dialogs.messages().size(), 1);
    EXPECT_EQ(shell.dialogs.messages()[0].kind, FakeDialogs::Kind::Warning);
    // The warning names the file, and no congratulation is shown in place of it.
    EXPECT_TRUE(shell.dialogs.messages()[0].text.contains(QStringLiteral("1.dat")));
    EXPECT_FALSE(shell.dialogs.messages()[0].text.contains(QStringLiteral("恭喜")));
    // The pass is still set in memory and counted, so a later save can write it.
    EXPECT_TRUE(isDictated(state().record(1)));
    EXPECT_EQ(state().DictatedCount, 1);

    // The next save writes it.
    ASSERT_TRUE(QDir().rmdir(shell.lessonPath(1)));
    // Saving after the second sentence also writes record 1's earlier pass, now that the path is
    // free.
    type("good morning.");
    EXPECT_EQ(storedRecords()[0],
              lessonRecord("^Hello$hello$^, ^Tom$tom$^.^", "你好，汤姆。", "0.1", "1.2", "", "1"));
}

TEST_F(DictationTestModeTest, ASentenceWithoutWordsIsScoredOnlyInTheDictationTest)
{
    // Starts in sentence browse, where reaching the wordless sentence must neither score nor save
    // it.
    settings.modeIndex = modeNumber(Mode::SentenceBrowse);
    start({kHelloTom, kNoWords, kGoodMorning});
    nextSentence(context());
    EXPECT_EQ(state().CurrentSentence, 2);
    EXPECT_TRUE(shell.dialogs.messages().isEmpty());
    EXPECT_EQ(storedRecords()[1], kNoWords);

    // Entering the test scores it at once, and it moves on.
    tabClicked(context(), Mode::DictationTest);
    EXPECT_EQ(shell.dialogs.countMentioning(QStringLiteral("已过关")), 1);
    EXPECT_EQ(state().CurrentSentence, 3);
    EXPECT_TRUE(isDictated(storedRecords()[1]));
}

TEST_F(DictationTestModeTest, EnteringTheTestHidesTheWordsAgainButKeepsTheScore)
{
    start({kHelloTom, kGoodMorning});
    // F5 costs 1, so the score is 99 before leaving.
    keyPressed(context(), WindowKey::F5);
    type("hello ");
    tabClicked(context(), Mode::SentenceBrowse);
    // Coming back covers the words and returns to slot 1, but keeps the 99 and puts the focus back
    // in the box.
    tabClicked(context(), Mode::DictationTest);
    EXPECT_TRUE(slotHidden(1));
    EXPECT_EQ(state().dictation.DictationWordIndex, 1);
    EXPECT_EQ(score().score, 99);
    EXPECT_EQ(context().focus, FocusTarget::WriteWordText);
}

TEST_F(DictationTestModeTest, TheSubModeSwitchChangesTheTabAndIsRememberedAfterARestart)
{
    start({kHelloTom, kGoodMorning});
    EXPECT_TRUE(state().TabVisible[Mode::DictationTest]);
    EXPECT_FALSE(state().TabVisible[Mode::FreeSpelling]);
    keyPressed(context(), WindowKey::F5);

    // The free-spelling switch swaps which of the two tabs is visible, sets the write mode and
    // moves the focus to the other text box.
    selectFreeSpelling(context());
    EXPECT_EQ(state().ModeIndex, Mode::FreeSpelling);
    EXPECT_FALSE(state().TabVisible[Mode::DictationTest]);
    EXPECT_TRUE(state().TabVisible[Mode::FreeSpelling]);
    EXPECT_EQ(state().options.writeMode, WriteMode::FreeSpelling);
    EXPECT_EQ(context().focus, FocusTarget::WriteText);

    // Back: the test goes on with its word and score.
    selectDictationTest(context());
    EXPECT_EQ(state().ModeIndex, Mode::DictationTest);
    EXPECT_EQ(score().score, 99);
    selectFreeSpelling(context());

    // Shutting down saves the chosen sub-mode; after a restart the program opens in free spelling
    // with its tab shown.
    ASSERT_TRUE(shutDown(context()));
    shell.restart();
    ASSERT_TRUE(shell.startUp());
    EXPECT_EQ(state().ModeIndex, Mode::FreeSpelling);
    EXPECT_TRUE(state().TabVisible[Mode::FreeSpelling]);
    EXPECT_FALSE(state().TabVisible[Mode::DictationTest]);
}

TEST_F(DictationTestModeTest, ThePassMarkAndTheChineseLineFollowTheMenu)
{
    start({kHelloTom, kGoodMorning});
    // The menu values go straight into the options: the pass mark is set, and the Chinese-line
    // flag is inverted.
    setPassMark(context(), 60);
    EXPECT_EQ(state().options.setFraction, 60);
    const bool shown = state().options.wordChineseCheck;
    toggleDictationChinese(context());
    EXPECT_NE(state().options.wordChineseCheck, shown);
}

TEST_F(DictationTestModeTest, TheBoxFollowsItsSlotWhenTheWindowModeChanges)
{
    // Twelve words of 1200 twips: the eighth starts the second row of a normal window only.
    QString english = QStringLiteral("^");
    // Twelve words of ten w's each, as the existing comment describes.
    for (int k = 0; k < 12; ++k)
        english += QStringLiteral("wwwwwwwwww$w$^");
    start({lessonRecord(english, "中", "0", "1"), kHelloTom});
    // Seven words typed, so the box stands at word 8.
    type(QStringLiteral("wwwwwwwwww ").repeated(7));
    ASSERT_EQ(state().dictation.DictationWordIndex, 8);
    const int secondRow = dictationBoxGeometry(state()).top;
    // In the normal window word 8 starts a second row, so the box top is below 1050.
    EXPECT_GT(secondRow, 1050);

    maximiseWindow(context());
    // Maximised, word 8 fits on the first row, and the box follows that row's top and label 8's
    // left edge.
    EXPECT_EQ(dictationBoxGeometry(state()).top, 1050);
    EXPECT_EQ(dictationBoxGeometry(state()).left,
              state().dictation.WriteWordLabel[8].geometry.left);
    restoreWindow(context());
    EXPECT_EQ(dictationBoxGeometry(state()).left, 450);
}
