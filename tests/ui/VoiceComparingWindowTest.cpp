// The read-after analyses on the real background work: off the window's thread, back on it,
// and in the real window after "停止".
#include "ui/MainWindow.h"
#include "ui/PlayerApplication.h"
#include "ui/QtBackgroundWork.h"

#include "app/CommandTable.h"
#include "app/controllers/MainController.h"
#include "app/rooms/readafter/ReadAfterRoom.h"

#include <QPushButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <numbers>

#include "FakeDialogs.h"
#include "FakeVoiceRecorder.h"
#include "TestFolder.h"

using namespace kelvaro;

TEST(QtBackgroundWork, TheJobRunsOffTheWindowThreadAndItsResultBackOnIt)
{
    QtBackgroundWork work;
    // The atomic is needed because this is written on the job's thread and read on the test's
    // thread.
    std::atomic<QThread*> jobThread = nullptr;
    QThread* resultThread = nullptr;
    int results = 0;
    // The job returns a continuation, which run hands back on the thread that called it.
    work.run([&]() -> BackgroundWork::Continuation {
        jobThread = QThread::currentThread();
        return [&] {
            resultThread = QThread::currentThread();
            ++results;
        };
    });
    // A job with nothing to hand back is fine too.
    work.run([]() -> BackgroundWork::Continuation { return {}; });
    EXPECT_EQ(results, 0); // never delivered inside run()
    // QTRY_COMPARE keeps running the event loop until the count is 1 or it times out.
    QTRY_COMPARE(results, 1);
    EXPECT_NE(jobThread.load(), QThread::currentThread());
    EXPECT_EQ(resultThread, QThread::currentThread());
}

TEST(QtBackgroundWork, GoingAwayWaitsForTheJobAndDropsItsResult)
{
    // Kept in a unique_ptr so it can be destroyed while the job is still sleeping.
    auto work = std::make_unique<QtBackgroundWork>();
    std::atomic<bool> finished = false;
    bool delivered = false;
    work->run([&]() -> BackgroundWork::Continuation {
        QThread::msleep(50);
        finished = true;
        return [&] { delivered = true; };
    });
    // Destroying the object while the job sleeps 50 ms must block until the job ends, which the
    // finished flag then proves.
    work.reset();
    EXPECT_TRUE(finished);
    // Running events for 50 ms gives any queued result time to arrive; none may be delivered.
    QTest::qWait(50);
    EXPECT_FALSE(delivered);
}

TEST(VoiceComparingWindow, StopShowsTheComparisonOfTheTakeInTheRealWindow)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    FakeDialogs dialogs;
    FakeVoiceRecorder recorder;
    // One second of samples at kVoiceRate, holding a 180 Hz sine whose peak of 8000 fits in a
    // short.
    std::vector<short> take(kVoiceRate);
    for (size_t i = 0; i < take.size(); ++i)
        take[i] = short(8000 * std::sin(2 * std::numbers::pi * 180 * double(i) / kVoiceRate));
    recorder.setTake(take);
    PlayerApplication player(folder.root(), &dialogs, &recorder);
    ASSERT_TRUE(player.start());
    const ReadAfterView& view = readAfterView(player.controller().context());

    player.controller().tabClicked(Mode::ReadAfter);
    // The sentence's reading (1.1 s of the test recording) arrives without any event of ours.
    QTRY_VERIFY(view.lessonVoice != nullptr);
    // The reading must be 1.1 s to within 0.011 s.
    EXPECT_NEAR(view.lessonVoice->seconds, 1.1, 0.011);

    auto* record = player.window().findChild<QPushButton*>(commandName(Command::Record));
    auto* stop = player.window().findChild<QPushButton*>(commandName(Command::StopRecording));
    ASSERT_NE(record, nullptr);
    ASSERT_NE(stop, nullptr);
    // Stop is enabled only while recording, so it is checked right after Record.
    record->click();
    ASSERT_TRUE(stop->isEnabled());
    stop->click();
    EXPECT_EQ(view.comparison, nullptr); // computed off the window's thread
    QTRY_VERIFY(view.comparison != nullptr);
    // The take's duration matches the one-second take the fake recorder returns.
    EXPECT_NEAR(view.comparison->take.seconds, 1.0, 0.011);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}
