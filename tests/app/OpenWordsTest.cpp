// Words the folder's dictionary lacks: the open dictionary's entry in the popup and the hint
// rows, spoken by the open voice through the word player; the folder's words as before.
#include "FakeWordVoice.h"
#include "LessonTexts.h"
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "app/CommandTable.h"
#include "app/SentenceDisplay.h"
#include "app/WordTools.h"
#include "app/rooms/fillin/FillInRoom.h"
#include "modes/WordLookup.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The open dictionary's text file in the test data folder. attach() is given only this path, and
// the first test shows that loaded() stays false after start-up.
const QString kOpenFixture = QStringLiteral(KELVARO_TEST_DATA "/open/open-dictionary.txt");

// Labels: 1 Children (key word, lemma "children": no folder entry), 2 went (key word), 3 ".";
// then 1 Good (key word, the folder's), 2 book, 3 ".".
const QString kChildrenWent = lessonRecord(QStringLiteral("^Children $children$◆^went$went$◆^.^"),
                                           QStringLiteral("孩子们走了。"), "0.1", "1.2");
// The second sentence's "Good" has an entry in the folder's dictionary. A test compares its popup
// against a shell that has no open dictionary.
const QString kGoodBook = lessonRecord(QStringLiteral("^Good $good$◆^book$book$^.^"),
                                       QStringLiteral("好书。"), "1.5", "2.5");

// Each test writes settings and a lesson of the two sentences. It may attach the open dictionary
// with the fake voice before startUp. It then clears the word player's calls, so only calls made
// by the test itself are compared.
class OpenWordsTest : public ::testing::Test
{
protected:
    void start(ShellFixture& shell, Mode mode, bool open)
    {
        ASSERT_TRUE(shell.folder.isValid());
        Settings settings = defaultSettings();
        settings.modeIndex = modeNumber(mode);
        ASSERT_TRUE(shell.writeSettings(settings));
        ASSERT_TRUE(shell.writeLesson(1, lessonText({kChildrenWent, kGoodBook})));
        if (open)
            shell.context().openWords.attach(kOpenFixture, &voice);
        ASSERT_TRUE(shell.startUp());
        shell.wordPlayer.clearCalls();
    }
    // Jumps to a sentence by setting CurrentSentence and redrawing through showSentence. The word
    // player calls the redraw makes are then cleared.
    void show(ShellFixture& shell, int sentence)
    {
        shell.state().CurrentSentence = sentence;
        showSentence(shell.context());
        shell.wordPlayer.clearCalls();
    }
    /// The word player's calls once wordDelayTimer has fired.
    QStringList spoken(ShellFixture& shell)
    {
        // Ten fake milliseconds are enough for wordDelayTimer to fire. Clearing the calls
        // afterwards means the next spoken() returns only new calls.
        shell.clock.advance(10);
        const QStringList calls = shell.wordPlayer.calls();
        shell.wordPlayer.clearCalls();
        return calls;
    }

    // The helpers take a ShellFixture& rather than using this member directly. That lets one test
    // drive this shell and a second shell without the open dictionary side by side.
    ShellFixture shell;
    // Supplies a sound file for words the folder lacks. FakeWordVoice::path(word) gives the file
    // name that the expected setFile calls compare against.
    FakeWordVoice voice;
};

} // namespace

// Label 1 is "Children", whose lemma "children" has no folder entry. The click therefore falls
// through to the open dictionary, which answers with the headword "child" and its entry.
TEST_F(OpenWordsTest, AWordMissingFromTheFolderShowsTheOpenEntryAndIsSpokenByTheVoice)
{
    start(shell, Mode::SentenceBrowse, true);
    EXPECT_FALSE(shell.context().openWords.loaded()) << "nothing of it is read at start-up";
    sentenceWordClicked(shell.context(), 1);
    const WordPopupView& popup = shell.state().wordPopup;
    EXPECT_TRUE(popup.visible);
    EXPECT_TRUE(popup.found);
    EXPECT_TRUE(popup.openEntry);
    EXPECT_EQ(popup.WordEnglishTextLabel, QStringLiteral("child"));
    EXPECT_EQ(popup.WordPronTextLabel, QStringLiteral("/child/"));
    EXPECT_EQ(popup.WordChineseTextLabel,
              QStringLiteral("孩子，儿童\nn. a young person of either sex"));
    // The mark sits inside the wider popup, right of the link, on the headword's row.
    EXPECT_GE(popup.geometry.width, kOpenPopupWidth);
    EXPECT_GT(popup.openMark.left, popup.link.right());
    EXPECT_LE(popup.openMark.right(), popup.geometry.width);
    EXPECT_EQ(popup.openMark.top, popup.link.top);
    // For the voice's file the word player gets setFile, then play, then setPosition 0, in that
    // order.
    EXPECT_EQ(spoken(shell), (QStringList{QStringLiteral("setFile ") + FakeWordVoice::path("child"),
                                          "play", "setPosition 0"}));

    // An irregular verb: its base form.
    sentenceWordClicked(shell.context(), 2);
    EXPECT_EQ(popup.WordEnglishTextLabel, QStringLiteral("go"));
    EXPECT_TRUE(popup.WordChineseTextLabel.startsWith(QStringLiteral("去\nv. change location")));
    EXPECT_EQ(spoken(shell).value(0), QStringLiteral("setFile ") + FakeWordVoice::path("go"));
}

// good.wav is written into both folders, and both shells show sentence 2 and click label 1,
// "Good". With the folder's entry found, the shell with the open dictionary must match the plain
// one in every popup field.
TEST_F(OpenWordsTest, AWordTheFolderHoldsLooksAsBeforeAndItsRecordingPlays)
{
    ASSERT_TRUE(shell.folder.writeBytes(QStringLiteral("Word/g/good.wav"), QByteArray("RIFF")));
    ShellFixture plain;
    ASSERT_TRUE(plain.folder.writeBytes(QStringLiteral("Word/g/good.wav"), QByteArray("RIFF")));
    start(shell, Mode::SentenceBrowse, true);
    start(plain, Mode::SentenceBrowse, false);
    show(shell, 2);
    show(plain, 2);
    sentenceWordClicked(shell.context(), 1);
    sentenceWordClicked(plain.context(), 1);
    const WordPopupView& a = shell.state().wordPopup;
    const WordPopupView& b = plain.state().wordPopup;
    EXPECT_FALSE(a.openEntry);
    EXPECT_EQ(a.WordEnglishTextLabel, b.WordEnglishTextLabel);
    EXPECT_EQ(a.WordPronTextLabel, b.WordPronTextLabel);
    EXPECT_EQ(a.WordChineseTextLabel, b.WordChineseTextLabel);
    EXPECT_EQ(a.geometry, b.geometry);
    EXPECT_EQ(a.link, b.link);
    EXPECT_EQ(a.meaning, b.meaning);
    // The open mark is an empty TwipRect whenever the entry comes from the folder.
    EXPECT_EQ(a.openMark, TwipRect{});
    EXPECT_FALSE(shell.context().openWords.loaded()) << "the folder answered: no open file read";
    // The folder's recording is played, and the fake voice is never asked.
    const QString good = QStringLiteral("setFile ") + shell.state().folder.wordRecording("good");
    EXPECT_EQ(spoken(shell), (QStringList{good, "play", "setPosition 0"}));
    EXPECT_TRUE(voice.calls().isEmpty());

    // The folder's word without a recording is spoken by the voice; without one it is silent.
    sentenceWordClicked(shell.context(), 2);
    // Label 2, "book", has no recording in either folder. The shell with the voice plays the
    // voice's file, while the plain shell still sets the folder's recording path.
    sentenceWordClicked(plain.context(), 2);
    EXPECT_EQ(spoken(shell).value(0), QStringLiteral("setFile ") + FakeWordVoice::path("book"));
    EXPECT_EQ(spoken(plain).value(0),
              QStringLiteral("setFile ") + plain.state().folder.wordRecording("book"));
}

// In FillIn mode the blank of sentence 1 is word 1, "Children", which only the open dictionary
// holds. Each hint key fills its own row of CurrentWordTextLabel: F1 fills row 1 with the Chinese,
// F3 fills row 2 with the pronunciation, and F4 fills row 0 with the headword.
TEST_F(OpenWordsTest, TheFillInHintKeysWorkOnAnOpenWord)
{
    start(shell, Mode::FillIn, true);
    show(shell, 1);
    MainContext& context = shell.context();
    const FillInView& fillIn = fillInView(shell.context());
    ASSERT_EQ(fillIn.BlankWordNumber, 1);
    // Each hint key must be reported as handled.
    EXPECT_TRUE(keyPressed(context, WindowKey::F1));
    EXPECT_EQ(fillIn.CurrentWordTextLabel[1].caption, QStringLiteral("孩子，儿童"))
        << "one line: the Chinese";
    EXPECT_TRUE(keyPressed(context, WindowKey::F3));
    EXPECT_EQ(fillIn.CurrentWordTextLabel[2].caption, QStringLiteral("/child/"));
    EXPECT_TRUE(keyPressed(context, WindowKey::F4));
    EXPECT_EQ(fillIn.CurrentWordTextLabel[0].caption, QStringLiteral("child"));
    // Calls from the earlier keys are cleared, so the list holds only what F2 makes the player do.
    shell.wordPlayer.clearCalls();
    EXPECT_TRUE(keyPressed(context, WindowKey::F2));
    EXPECT_EQ(spoken(shell), (QStringList{QStringLiteral("setFile ") + FakeWordVoice::path("child"),
                                          "play", "setPosition 0"}));
}

TEST_F(OpenWordsTest, AWordNothingHoldsIsNotFoundAndASilentVoiceLeavesTheMissingRecording)
{
    // A silent voice returns no file for any word, which the second half of this test relies on.
    voice.setSilent(true);
    start(shell, Mode::SentenceBrowse, true);
    MainContext& context = shell.context();
    // "kelvaro" is in neither dictionary. The popup reports not found, is not marked open, shows
    // notFoundMeaning(), and the word player only gets "stop".
    lookUpWord(context, QStringLiteral("kelvaro"));
    EXPECT_FALSE(shell.state().wordPopup.found);
    EXPECT_FALSE(shell.state().wordPopup.openEntry);
    EXPECT_EQ(shell.state().wordPopup.WordChineseTextLabel, notFoundMeaning());
    EXPECT_EQ(shell.wordPlayer.calls(), QStringList{"stop"});
    // Found in the open dictionary, but the voice gives no file: the folder's path, silent.
    sentenceWordClicked(context, 1);
    // With the silent voice the popup's pronunciation label stays empty for this open entry.
    EXPECT_TRUE(shell.state().wordPopup.WordPronTextLabel.isEmpty());
    shell.wordPlayer.clearCalls();
    // Because the voice gave no file, the word player is sent the folder's recording path for
    // "child".
    EXPECT_EQ(spoken(shell).value(0),
              QStringLiteral("setFile ") + shell.state().folder.wordRecording("child"));
}
