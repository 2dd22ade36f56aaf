// The real window, headless, on a copy of a small program folder.
#include "ui/MainWindow.h"
#include "ui/ModePanel.h"
#include "ui/PlayerApplication.h"
#include "ui/TabBar.h"

#include "app/CommandTable.h"
#include "app/controllers/MainController.h"
#include "content/Settings.h"
#include "content/TextFile.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "FakeVoiceRecorder.h"
#include "TestFolder.h"

#include <csignal>

using namespace kelvaro;

TEST(PlayerWindow, TreeClickKeysAndCloseRememberWhereTheLearnerWas)
{
    // The inner block destroys the player before Set.dat is read, so whatever it writes on closing
    // is on disk by then.
    TestFolder testFolder;
    ASSERT_TRUE(testFolder.isValid());
    const QString folder = testFolder.root();
    FakeDialogs dialogs;
    {
        PlayerApplication player(folder, &dialogs);
        ASSERT_TRUE(player.start());
        MainWindow& window = player.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // On a good folder, the window opens at 800 x 570 with no message box.
        EXPECT_EQ(window.size(), QSize(800, 570));
        EXPECT_TRUE(dialogs.messages().isEmpty());

        // The tree holds the book and its two lessons; lesson 2 opens at its first sentence.
        auto* tree = window.findChild<QTreeView*>(QStringLiteral("LibraryTree"));
        ASSERT_NE(tree, nullptr);
        // Row 0 is the book and its child rows are its lessons, so child row 1 is lesson 2.
        const QModelIndex book = tree->model()->index(0, 0);
        const QModelIndex lesson2 = tree->model()->index(1, 0, book);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(lesson2).center());
        EXPECT_EQ(player.controller().state().LessonNumber, 2);
        EXPECT_EQ(player.controller().state().LessonTitle, QStringLiteral("第二课"));

        // Back to lesson 1 and on to sentence browse, then through the sentences by key.
        const QModelIndex lesson1 = tree->model()->index(0, 0, book);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(lesson1).center());
        auto* tabs = window.findChild<TabBar*>(QStringLiteral("TabImage"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Mode::SentenceBrowse).center());
        EXPECT_EQ(player.controller().state().ModeIndex, Mode::SentenceBrowse);
        auto* next = window.panel(Mode::SentenceBrowse)
                         ->findChild<QPushButton*>(commandName(Command::NextSentence));
        auto* back = window.panel(Mode::SentenceBrowse)
                         ->findChild<QPushButton*>(commandName(Command::PreviousSentence));
        // At the first sentence, going back is disabled. PageDown reaches the last of the lesson's
        // two sentences, which enables going back and disables going on.
        EXPECT_FALSE(back->isEnabled());
        QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
        EXPECT_EQ(player.controller().state().CurrentSentence, 2);
        EXPECT_TRUE(back->isEnabled());
        EXPECT_FALSE(next->isEnabled());
        auto* position =
            window.panel(Mode::SentenceBrowse)->findChild<QLabel*>(QStringLiteral("PositionLabel"));
        EXPECT_EQ(position->text(), QStringLiteral("2 / 2"));
        window.close();
    }
    const auto text = readTextFile(folder + QStringLiteral("/SETTING/Set.dat"));
    ASSERT_TRUE(text.ok());
    // The saved settings record the lesson node, the sentence reached and the mode; the window was
    // never maximised.
    const Settings saved = parseSettings(text.value());
    EXPECT_EQ(saved.lessonNode, 2);
    EXPECT_EQ(saved.startSentence, 2);
    EXPECT_EQ(saved.modeIndex, modeNumber(Mode::SentenceBrowse));
    EXPECT_FALSE(saved.windowMaximised);
}

TEST(PlayerWindow, ALogoutSignalClosesTheWindowAndWritesTheSettings)
{
    TestFolder testFolder;
    // Set.dat is removed first, so the file read at the end can only have been written by this
    // run.
    ASSERT_TRUE(testFolder.remove(QStringLiteral("SETTING/Set.dat")));
    const QString folder = testFolder.root();
    FakeDialogs dialogs;
    PlayerApplication player(folder, &dialogs);
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&player.window()));
    // One sentence on, so startSentence 2 shows that the state was saved after the move.
    player.controller().perform(Command::NextSentence);
    ::raise(SIGTERM);
    // The default action of SIGTERM ends the process. The test passes only if the player handles
    // the signal by closing its window, which is awaited for up to 5000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.window().isVisible(); }, 5000));
    const auto text = readTextFile(folder + QStringLiteral("/SETTING/Set.dat"));
    ASSERT_TRUE(text.ok()) << text.error().toStdString();
    EXPECT_EQ(parseSettings(text.value()).startSentence, 2);
}

TEST(PlayerWindow, ReadAfterButtonsFollowTheRecording)
{
    TestFolder testFolder;
    ASSERT_TRUE(testFolder.isValid());
    FakeDialogs dialogs;
    FakeVoiceRecorder recorder;
    // The fake recorder is passed in, so its calls can be checked afterwards.
    PlayerApplication player(testFolder.root(), &dialogs, &recorder);
    ASSERT_TRUE(player.start());
    MainWindow& window = player.window();
    auto* tabs = window.findChild<TabBar*>(QStringLiteral("TabImage"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Mode::ReadAfter).center());
    // Looks the button up afresh on each call, by its command's object name.
    auto button = [&](Command command) {
        return window.panel(Mode::ReadAfter)->findChild<QPushButton*>(commandName(command));
    };
    ASSERT_NE(button(Command::Record), nullptr);
    EXPECT_TRUE(button(Command::ReadSentence)->isVisible());
    EXPECT_TRUE(button(Command::Record)->isEnabled());
    EXPECT_FALSE(button(Command::StopRecording)->isEnabled());
    // Before a take, only Record and the reading button are usable; Stop opens after Record, and
    // play opens after Stop.
    EXPECT_FALSE(button(Command::PlayTake)->isEnabled());
    QTest::mouseClick(button(Command::Record), Qt::LeftButton);
    EXPECT_TRUE(button(Command::StopRecording)->isEnabled());
    QTest::mouseClick(button(Command::StopRecording), Qt::LeftButton);
    EXPECT_FALSE(button(Command::StopRecording)->isEnabled());
    EXPECT_TRUE(button(Command::PlayTake)->isEnabled());
    EXPECT_TRUE(recorder.calls().contains(QStringLiteral("record")));
    window.close();
}

// Regression: with no microphone "录音" looked usable and "您的读音" stayed silent, unexplained.
TEST(PlayerWindow, WithoutAMicrophoneTheReadAfterPanelSaysSoAndOffersNoRecording)
{
    TestFolder testFolder;
    ASSERT_TRUE(testFolder.isValid());
    FakeDialogs dialogs;
    FakeVoiceRecorder recorder;
    // The microphone is reported missing before start, so the panel starts without one.
    recorder.setMicrophoneAvailable(false);
    PlayerApplication player(testFolder.root(), &dialogs, &recorder);
    ASSERT_TRUE(player.start());
    MainWindow& window = player.window();
    auto* tabs = window.findChild<TabBar*>(QStringLiteral("TabImage"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Mode::ReadAfter).center());
    ModePanel* panel = window.panel(Mode::ReadAfter);
    auto* record = panel->findChild<QPushButton*>(commandName(Command::Record));
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->isEnabled());
    EXPECT_TRUE(panel->findChild<QPushButton*>(commandName(Command::ReadSentence))->isEnabled());
    auto* hint = panel->findChild<QLabel*>(QStringLiteral("VoiceHintLabel"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("没有找到麦克风，无法录音。接上麦克风后即可录音。"));
    // A QTest click on a disabled button triggers nothing, so the recorder must not receive
    // "record".
    QTest::mouseClick(record, Qt::LeftButton);
    EXPECT_FALSE(recorder.calls().contains(QStringLiteral("record")));
    EXPECT_TRUE(dialogs.messages().isEmpty()); // said in the panel, not in a box per click
    window.close();
}

// Regression: a microphone plugged in after the start was ignored until the next start.
TEST(PlayerWindow, AMicrophonePluggedInOrPulledOutChangesRecordAtOnce)
{
    TestFolder testFolder;
    ASSERT_TRUE(testFolder.isValid());
    FakeDialogs dialogs;
    FakeVoiceRecorder recorder;
    recorder.setMicrophoneAvailable(false);
    PlayerApplication player(testFolder.root(), &dialogs, &recorder);
    ASSERT_TRUE(player.start());
    MainWindow& window = player.window();
    auto* tabs = window.findChild<TabBar*>(QStringLiteral("TabImage"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Mode::ReadAfter).center());
    ModePanel* panel = window.panel(Mode::ReadAfter);
    auto* record = panel->findChild<QPushButton*>(commandName(Command::Record));
    auto* stop = panel->findChild<QPushButton*>(commandName(Command::StopRecording));
    auto* hint = panel->findChild<QLabel*>(QStringLiteral("VoiceHintLabel"));
    ASSERT_NE(record, nullptr);
    ASSERT_NE(hint, nullptr);
    const QString missing = QStringLiteral("没有找到麦克风，无法录音。接上麦克风后即可录音。");
    EXPECT_FALSE(record->isEnabled());

    // Plugging in takes effect without a restart: Record enables and the hint leaves the
    // missing-microphone text.
    recorder.plugMicrophone(true);
    EXPECT_TRUE(record->isEnabled());
    EXPECT_NE(hint->text(), missing);
    QTest::mouseClick(record, Qt::LeftButton);
    EXPECT_TRUE(recorder.calls().contains(QStringLiteral("record")));
    EXPECT_TRUE(stop->isEnabled());

    // Pulled out mid-take: the take ends as "停止" ends it, and "录音" waits for the next one.
    recorder.clearCalls();
    recorder.plugMicrophone(false);
    EXPECT_FALSE(record->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_EQ(hint->text(), missing);
    EXPECT_EQ(recorder.calls(), QStringList{QStringLiteral("stop")});
    EXPECT_TRUE(dialogs.messages().isEmpty());
    window.close();
}

int main(int argc, char** argv)
{
    // Set before the QApplication exists, because the platform plugin is chosen when it is
    // constructed; offscreen runs the windows without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
