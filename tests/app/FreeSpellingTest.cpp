/*
 * Free-spelling dictation is checked through typing, Enter, the function keys and the check boxes.
 * SetUp prepares the settings, each test may change them, and start then writes them together with
 * the lesson before starting the shell. enter feeds the box's text in first and then presses
 * Enter, the same order the box and key handlers would see. Tests check moving on, the selection
 * of a wrong letter, the masked lines and when the box is emptied.
 */
#include "LessonTexts.h"
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "app/CommandTable.h"
#include "app/SentenceDisplay.h"
#include "app/rooms/dictation/FreeSpellingActions.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The tests rely on "HOWAREYOU", in capitals and without spaces, passing for this sentence.
const QString kHowAreYou = lessonRecord("^How $how$^are $be$^you$you$^?^", "你好吗？", "0.1", "1");
// "Im fine", without the apostrophe, passes for this sentence in the last-sentence test.
const QString kFine = lessonRecord("^I'm $i'm$^fine$fine$^.^", "我很好。", "1", "2");

class FreeSpellingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shell.folder.isValid());
        settings.modeIndex = modeNumber(Mode::FreeSpelling);
        settings.writeMode = WriteMode::FreeSpelling;
        // The fields set here apply to every test. A test may change settings further before
        // calling start, which writes them.
        settings.pen.count = 0;
    }

    void start(const QStringList& records = {kHowAreYou, kFine})
    {
        ASSERT_TRUE(shell.writeLesson(1, lessonText(records)));
        ASSERT_TRUE(shell.writeSettings(settings));
        ASSERT_TRUE(shell.startUp());
        shell.feedback.clear();
    }

    /// The box holds text and Enter is pressed.
    bool enter(const QString& text)
    {
        // The edit is passed first, so the Enter press then checks the text the box now holds.
        freeSpellingTextEdited(context(), text);
        return freeSpellingKeyPressed(context(), true, text);
    }

    MainState& state() { return shell.state(); }
    MainContext& context() { return shell.context(); }
    const DictationView& view() { return state().dictation; }

    ShellFixture shell;
    Settings settings = defaultSettings();
};

} // namespace

TEST_F(FreeSpellingTest, EnterOnARightSentenceMovesOnAndEmptiesTheBox)
{
    start();
    EXPECT_TRUE(enter(QStringLiteral("HOWAREYOU")));
    EXPECT_EQ(state().CurrentSentence, 2);
    EXPECT_TRUE(view().WriteText.isEmpty());
    // A select start of -1 means nothing is selected.
    EXPECT_EQ(view().WriteTextSelectStart, -1);
    EXPECT_TRUE(shell.feedback.played().isEmpty());
    EXPECT_EQ(context().focus, FocusTarget::WriteText);
}

TEST_F(FreeSpellingTest, EnterOnAWrongSentenceSelectsTheFirstWrongLetterWithWrongWav)
{
    start();
    const int revision = view().writeTextRevision;
    EXPECT_TRUE(enter(QStringLiteral("how ar you")));
    EXPECT_EQ(state().CurrentSentence, 1);
    EXPECT_EQ(view().WriteText, QStringLiteral("how ar you"));
    // For "how ar you", the letter y stands where e is wanted. Counting every typed character,
    // spaces included, y is at index 7.
    EXPECT_EQ(view().WriteTextSelectStart, 7);
    // The revision goes up so the text and selection are pushed to the box again even though the
    // text is unchanged.
    EXPECT_GT(view().writeTextRevision, revision);
    EXPECT_EQ(shell.feedback.played(), QStringList({"wrong.wav"}));

    // A short typing: nothing selected, the caret at the end.
    enter(QStringLiteral("how are"));
    EXPECT_EQ(view().WriteTextSelectStart, -1);
    EXPECT_EQ(state().CurrentSentence, 1);
}

TEST_F(FreeSpellingTest, OnTheLastSentenceAPassedCheckOnlyEmptiesTheBox)
{
    start();
    state().CurrentSentence = 2;
    showSentence(context());
    enter(QStringLiteral("Im fine"));
    EXPECT_EQ(state().CurrentSentence, 2);
    EXPECT_TRUE(view().WriteText.isEmpty());
}

TEST_F(FreeSpellingTest, CharacterKeysSoundAndAreLetThrough)
{
    start();
    // A character key returns false so the character still reaches the box, and it plays type.wav.
    EXPECT_FALSE(freeSpellingKeyPressed(context(), false, QString()));
    EXPECT_EQ(shell.feedback.played(), QStringList({"type.wav"}));
}

TEST_F(FreeSpellingTest, TheMaskedLineIsRevealedByF8AndHiddenByTheNextKey)
{
    // With both checks off, the English line shows one run of underscores per word with its
    // punctuation kept, and the Chinese line shows the closed text.
    settings.writeEnglishCheck = false;
    settings.writeChineseCheck = false;
    start();
    EXPECT_EQ(view().WriteSenEnglishLabel, QStringLiteral("___ ___ ___?"));
    EXPECT_EQ(view().WriteSenChineseLabel, QStringLiteral("已关闭"));

    // F8 shows the English without touching the score, which stays 100 with no direct hints
    // counted.
    EXPECT_TRUE(keyPressed(context(), WindowKey::F8));
    EXPECT_EQ(view().WriteSenEnglishLabel, QStringLiteral("How are you?"));
    EXPECT_EQ(view().score.score, 100); // the dictation test's score is not touched
    EXPECT_EQ(view().score.directHints, 0);
    // Any next key masks the English again.
    freeSpellingKeyPressed(context(), false, QString());
    EXPECT_EQ(view().WriteSenEnglishLabel, QStringLiteral("___ ___ ___?"));

    // F9 shows the Chinese, and it stays shown through typing until the sentence changes.
    EXPECT_TRUE(keyPressed(context(), WindowKey::F9));
    EXPECT_EQ(view().WriteSenChineseLabel, QStringLiteral("你好吗？"));
    freeSpellingKeyPressed(context(), false, QString());
    EXPECT_EQ(view().WriteSenChineseLabel, QStringLiteral("你好吗？")); // until the next sentence
}

TEST_F(FreeSpellingTest, WithTheEnglishShownTypingNeverChangesTheLine)
{
    start();
    freeSpellingKeyPressed(context(), false, QString());
    EXPECT_EQ(view().WriteSenEnglishLabel, QStringLiteral("How are you?"));
}

TEST_F(FreeSpellingTest, TheCheckBoxesAndLineClicksSwitchTheLines)
{
    start();
    // Turning the check off masks the English line, and each click on it switches between shown
    // and masked.
    toggleWriteEnglishCheck(context());
    EXPECT_FALSE(state().options.writeEnglishCheck);
    EXPECT_EQ(view().WriteSenEnglishLabel, QStringLiteral("___ ___ ___?"));
    englishLineClicked(context());
    EXPECT_EQ(view().WriteSenEnglishLabel, QStringLiteral("How are you?"));
    englishLineClicked(context());
    EXPECT_EQ(view().WriteSenEnglishLabel, QStringLiteral("___ ___ ___?"));

    toggleWriteChineseCheck(context());
    EXPECT_EQ(view().WriteSenChineseLabel, QStringLiteral("已关闭"));
    chineseLineClicked(context());
    EXPECT_EQ(view().WriteSenChineseLabel, QStringLiteral("你好吗？"));
    toggleWriteChineseCheck(context());
    EXPECT_TRUE(state().options.writeChineseCheck);
}

TEST_F(FreeSpellingTest, PageKeysEmptyTheBoxOnlyWhenTheyMove)
{
    start();
    freeSpellingTextEdited(context(), QStringLiteral("how"));
    // PageUp on the first sentence is not taken and keeps the typing. PageDown moves on and
    // empties the box.
    EXPECT_FALSE(keyPressed(context(), WindowKey::PageUp)); // first sentence: nothing
    EXPECT_EQ(view().WriteText, QStringLiteral("how"));
    EXPECT_TRUE(keyPressed(context(), WindowKey::PageDown));
    EXPECT_EQ(state().CurrentSentence, 2);
    EXPECT_TRUE(view().WriteText.isEmpty());

    freeSpellingTextEdited(context(), QStringLiteral("i'm"));
    // Going back with the previous-sentence action keeps the typing, while going forward with the
    // next-sentence action empties the box.
    spellingPreviousSentence(context()); // "上一句" keeps the typing
    EXPECT_EQ(state().CurrentSentence, 1);
    EXPECT_EQ(view().WriteText, QStringLiteral("i'm"));
    spellingNextSentence(context());
    EXPECT_TRUE(view().WriteText.isEmpty());
}
