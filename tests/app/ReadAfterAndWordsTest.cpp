/*
 * Checks the read-after room's recorder calls and buttons, the single reading on arriving at a
 * sentence, the delayed playing of a word, and the speaker icons of the translation tab. Each test
 * drives a MainController built on a ShellFixture whose fakes log their calls. Tests compare those
 * logs with exact expected sequences and run the fake clock on to fire timers. SetUp saves
 * read-after as the mode before start-up, so every test begins in that room with the lesson
 * player's log empty.
 */
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "app/ModeSwitching.h"
#include "app/WordSpeaking.h"
#include "app/controllers/MainController.h"
#include "app/rooms/readafter/ReadAfterRoom.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

class ReadAfterAndWordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings settings = defaultSettings();
        // The mode goes into the saved settings before the controller exists, so startUp opens in
        // the read-after room.
        settings.modeIndex = modeNumber(Mode::ReadAfter);
        ASSERT_TRUE(shell.writeSettings(settings));
        controller = std::make_unique<MainController>(shell.context());
        ASSERT_TRUE(controller->startUp());
        // Only the lesson player's log is cleared; the recorder keeps what start-up did, which the
        // first test checks.
        shell.lessonPlayer.clearCalls();
    }

    const ReadAfterView& buttons() { return readAfterView(shell.context()); }

    ShellFixture shell;
    std::unique_ptr<MainController> controller;
};

} // namespace

TEST_F(ReadAfterAndWordsTest, RecorderIsOpenedOnTheRecorderFileAtStartUp)
{
    // At start-up the recorder is closed and then opened on its file. No take exists yet, so
    // neither the stop button nor the play-take button is on.
    EXPECT_EQ(shell.recorder.calls(),
              (QStringList{"close", QStringLiteral("open ") + shell.state().folder.recorder()}));
    EXPECT_FALSE(buttons().RecordStopCommandEnabled);
    EXPECT_FALSE(buttons().UserVoiceCommandEnabled);
}

TEST_F(ReadAfterAndWordsTest, RecordStopAndPlayBackChangeTheButtonsAndStopTheLessonReading)
{
    shell.recorder.clearCalls();
    controller->perform(Command::ReadSentence); // "标准读音"
    controller->perform(Command::Record);
    // Each Record repeats close, open and record, so the second take opens the file afresh over
    // the first.
    controller->perform(Command::Record); // a second take discards the first
    EXPECT_TRUE(buttons().RecordStopCommandEnabled);
    const QString open = QStringLiteral("open ") + shell.state().folder.recorder();
    EXPECT_EQ(shell.recorder.calls(),
              (QStringList{"close", open, "record", "close", open, "record"}));

    shell.recorder.clearCalls();
    controller->perform(Command::StopRecording);
    EXPECT_FALSE(buttons().RecordStopCommandEnabled);
    EXPECT_TRUE(buttons().UserVoiceCommandEnabled);
    EXPECT_EQ(shell.recorder.calls(), QStringList{"stop"});
    // Stopping a recording also pauses the lesson reading and leaves the read timer off.
    EXPECT_EQ(shell.lessonPlayer.calls().last(), QStringLiteral("pause"));
    EXPECT_FALSE(shell.context().scheduler.readTimer().isEnabled());

    // The take survives moving to another sentence.
    controller->perform(Command::NextSentence);
    // Each PlayTake adds one "play", and the take is still playable after NextSentence.
    controller->perform(Command::PlayTake);
    controller->perform(Command::PlayTake);
    EXPECT_EQ(shell.recorder.calls(), (QStringList{"stop", "play", "play"}));
    EXPECT_TRUE(buttons().UserVoiceCommandEnabled);
}

TEST_F(ReadAfterAndWordsTest, ArrivingAtASentenceReadsItOnceWithoutRepeats)
{
    controller->perform(Command::NextSentence);
    // Sentence 2 runs from 1.5 s to 2.9 s, so the end fence is set before the position and play.
    // Five seconds later there is still one play and a read count of 1: read-after does not
    // repeat.
    EXPECT_EQ(shell.lessonPlayer.calls(),
              (QStringList{"setEndFence 2.9", "setPosition 1.5", "play"}));
    shell.clock.advance(5000);
    EXPECT_EQ(shell.lessonPlayer.calls().count(QStringLiteral("play")), 1);
    EXPECT_EQ(shell.state().CurrentReadCount, 1);
}

TEST_F(ReadAfterAndWordsTest, AWordSoundsTenMillisecondsLaterAndANewRequestReplacesIt)
{
    MainContext& context = shell.context();
    shell.wordPlayer.clearCalls();
    context.state.wordPopup.WordEnglishTextLabel = QStringLiteral("walk");
    readWord(context);
    context.state.wordPopup.WordEnglishTextLabel = QStringLiteral("book");
    // The second request comes before the 10 ms delay runs out and replaces "walk". At 9 ms
    // nothing has played; at 10 ms only "book" plays.
    readWord(context);
    shell.clock.advance(9);
    EXPECT_TRUE(shell.wordPlayer.calls().isEmpty());
    shell.clock.advance(1);
    EXPECT_EQ(shell.wordPlayer.calls(),
              (QStringList{QStringLiteral("setFile ") +
                               context.state.folder.wordRecording(QStringLiteral("book")),
                           "play", "setPosition 0"}));
    // Word recordings sit under Word, in a folder named by the word's first letter.
    EXPECT_TRUE(context.state.folder.wordRecording(QStringLiteral("book"))
                    .endsWith(QStringLiteral("/Word/b/book.wav")));
    shell.clock.advance(100);
    EXPECT_EQ(shell.wordPlayer.calls().count(QStringLiteral("play")),
              1); // wordDelayTimer fires once
}

TEST_F(ReadAfterAndWordsTest, SpeakerIconClicksSoundAndPlayTheSentence)
{
    tabClicked(shell.context(), Mode::Translation);
    shell.lessonPlayer.clearCalls();
    // The horn's geometry is kept so that the press offset of 15 twips and the restore on release
    // can be checked.
    const TwipRect horn = shell.state().translation.HornImage[2].geometry;
    controller->speakerPressed(2);
    EXPECT_EQ(shell.state().translation.HornImage[2].geometry.left, horn.left + 15);
    controller->speakerReleased(2);
    EXPECT_EQ(shell.state().translation.HornImage[2].geometry, horn);
    EXPECT_EQ(shell.feedback.played(), (QStringList{"MouDown.wav", "MouUp.wav"}));
    // Releasing the icon also selects sentence 2 and reads it with the same sequence as arriving
    // there.
    EXPECT_EQ(shell.state().CurrentSentence, 2);
    EXPECT_EQ(shell.lessonPlayer.calls(),
              (QStringList{"setEndFence 2.9", "setPosition 1.5", "play"}));
}
