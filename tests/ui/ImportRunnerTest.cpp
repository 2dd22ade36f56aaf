/*
 * Runs the real import tool through ProcessImportRunner: start takes a job, a progress callback
 * and a finish callback, and the tests turn the event loop until the finish callback fires or a
 * timeout passes. A success must add lesson 1 with a last progress of 100, a refusal must carry
 * the tool's message and change nothing, a cancel mid-work must change nothing and never report,
 * and a missing tool must be reported. Inputs live under in/ inside the program folder, which
 * digest leaves out.
 */
#include "ui/ProcessImportRunner.h"

#include "content/OwnBooks.h"
#include "playback/WavFile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <cmath>

#include <gtest/gtest.h>

#include "TestFolder.h"

using namespace kelvaro;

namespace {

// The real tool through the real runner, on a short recording of speech and its transcript.
class ImportRunnerTest : public ::testing::Test
{
protected:
    // One cue at 0.20 s, its English line followed by a Chinese line.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(folder.writeBytes(QStringLiteral("in/talk.lrc"),
                                      "[00:00.20]Good morning.\n早上好。\n"));
        // A sentence after the recording's end: the tool refuses it.
        ASSERT_TRUE(folder.writeBytes(QStringLiteral("in/late.lrc"), "[00:09.00]Too late.\n"));
    }

    // Book Own, lesson named 第一课, and by default a speech recording from the test data.
    ImportJob job(const QString& transcript,
                  const QString& recording = QStringLiteral(KELVARO_TEST_DATA
                                                            "/voice/good-morning.mp3")) const
    {
        return {folder.root(),
                QStringLiteral("Own"),
                QStringLiteral("第一课"),
                recording,
                folder.path(QStringLiteral("in/") + transcript),
                false};
    }

    /// A recording long enough to take the tool a while to encode, so that a cancel reaches it
    /// mid-work even on a busy machine: three minutes of a steady tone.
    QString longRecording() const
    {
        // 16000 × 180 = 2,880,000 mono samples, three minutes of a 220 Hz tone at amplitude 6000.
        PcmSound sound{{16000, 1}, std::vector<qint16>(16000 * 180)};
        for (std::size_t i = 0; i < sound.samples.size(); ++i)
            sound.samples[i] = qint16(6000 * std::sin(2 * M_PI * 220 * double(i) / 16000));
        const QString path = folder.path(QStringLiteral("in/long.wav"));
        return writeWav(path, sound).ok() ? path : QString();
    }
    // Runs job to its end; nullopt when it did not end within a minute.
    std::optional<ImportOutcome> run(const ImportJob& job)
    {
        std::optional<ImportOutcome> outcome;
        // The outcome is captured by reference; the loop below processes events, waiting up to 100
        // ms at a time, until it is set or 60 s pass.
        runner.start(
            job, [this](int percent) { progress << percent; },
            [&](const ImportOutcome& o) { outcome = o; });
        QElapsedTimer waited;
        waited.start();
        while (!outcome && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        return outcome;
    }
    // Every file of the program folder but the incoming ones, with its bytes.
    QByteArray digest() const
    {
        QByteArray all;
        QDirIterator it(folder.root(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The in/ files are the test's inputs, not program content, and long.wav is written
            // during a test.
            if (path.contains(QStringLiteral("/in/")))
                continue;
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            all += path.toUtf8() + '\n' + file.readAll();
        }
        return all;
    }

    TestFolder folder;
    ProcessImportRunner runner{QStringLiteral(KELVARO_TOOL)};
    QVector<int> progress;
};

} // namespace

TEST_F(ImportRunnerTest, TheToolAddsTheLessonAndReportsItsProgress)
{
    const std::optional<ImportOutcome> outcome = run(job(QStringLiteral("talk.lrc")));
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->imported) << outcome->message.toStdString();
    EXPECT_EQ(outcome->lesson, 1);
    EXPECT_FALSE(runner.running());
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(nextLessonNumber(ProgramFolder(folder.root()), QStringLiteral("Own")).value(), 2);
    EXPECT_TRUE(folder.exists(QStringLiteral("Sound/Own/1.mp3")));
}

TEST_F(ImportRunnerTest, ARefusalCarriesTheToolsChineseMessage)
{
    const QByteArray before = digest();
    // The only cue at 9 s lies past the recording. The message must name the file and must not
    // contain the word progress.
    const std::optional<ImportOutcome> outcome = run(job(QStringLiteral("late.lrc")));
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->imported);
    EXPECT_TRUE(outcome->message.contains(QStringLiteral("late.lrc")))
        << outcome->message.toStdString();
    EXPECT_FALSE(outcome->message.contains(QStringLiteral("progress")));
    EXPECT_EQ(digest(), before);
}

TEST_F(ImportRunnerTest, ACancelledRunLeavesNoLessonAndNeverReports)
{
    const QString recording = longRecording();
    ASSERT_FALSE(recording.isEmpty());
    const QByteArray before = digest();
    bool finished = false;
    runner.start(
        job(QStringLiteral("talk.lrc"), recording), [this](int percent) { progress << percent; },
        [&](const ImportOutcome&) { finished = true; });
    ASSERT_TRUE(runner.running());
    // Killed while it works, once it has said how far it got.
    QElapsedTimer waited;
    waited.start();
    // Waits for a first progress report so the cancel lands while the tool works; a run that
    // finished first would leave the cancel untested.
    while (progress.isEmpty() && !finished && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    ASSERT_FALSE(finished);
    runner.cancel();
    // Cancel takes effect at once: the runner is idle right after the call.
    EXPECT_FALSE(runner.running());
    // Lets any pending finish report through, so one that arrived late would still be seen.
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
    EXPECT_EQ(digest(), before);
    EXPECT_EQ(nextLessonNumber(ProgramFolder(folder.root()), QStringLiteral("Own")).value(), 1);
}

TEST_F(ImportRunnerTest, AMissingToolIsReportedInChinese)
{
    // A path that does not exist in the test folder; no progress callback is given.
    ProcessImportRunner missing(folder.path(QStringLiteral("no-such-tool")));
    std::optional<ImportOutcome> outcome;
    missing.start(job(QStringLiteral("talk.lrc")), {},
                  [&](const ImportOutcome& o) { outcome = o; });
    QElapsedTimer waited;
    waited.start();
    while (!outcome && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->imported);
    EXPECT_TRUE(outcome->message.contains(QStringLiteral("无法启动导入工具")));
}
