// The compact player's window over the real main window: it takes the full window's place, its
// keys drive the shared player, and the full window comes back as it was.
#include "ui/MiniWindow.h"
#include "ui/MainWindow.h"
#include "ui/PlayerApplication.h"

#include "app/SentenceDisplay.h"
#include "app/controllers/MainController.h"
#include "app/controllers/MiniModeController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "ChineseText.h"
#include "WindowFixture.h"

using namespace kelvaro;

namespace {

// Fixture over the real window whose helpers reach the compact window the player application owns.
// miniText answers "(none)" when no label has that name, so a missing label fails as a text
// mismatch instead of a null dereference.
class MiniWindowTest : public WindowFixture
{
protected:
    void TearDown() override { closeWindow(); }

    MiniWindow& mini() { return player().miniWindow(); }
    QString miniText(const char* label)
    {
        auto* found = mini().findChild<QLabel*>(QString::fromLatin1(label));
        return found ? found->text() : QStringLiteral("(none)");
    }
    void miniKey(Qt::Key k) { QTest::keyClick(&mini(), k); }
};

} // namespace

TEST_F(MiniWindowTest, TakesTheFullWindowsPlaceAndGivesItBackAsItWasAtTheSentenceReached)
{
    // Runs once restored and once maximised; in the second pass the window must come back
    // maximised, with the same geometry it had before.
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        if (maximised)
            controller().maximise();
        openTab(Mode::FullText);
        goToSentence(controller().context(), 1, false);
        const QRect before = window().geometry();
        const int sentence = state().CurrentSentence;

        // The signal is emitted just as the window's own request would emit it; processEvents lets
        // the swap of windows take effect before it is checked.
        emit window().miniModeRequested();
        QApplication::processEvents();
        EXPECT_FALSE(window().isVisible());
        ASSERT_TRUE(mini().isVisible());
        EXPECT_TRUE(mini().windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(miniText("MiniTitleLabel"), state().LessonTitle);

        // Right moves from sentence to sentence + 1 and starts reading it.
        miniKey(Qt::Key_Right);
        EXPECT_EQ(state().CurrentSentence, sentence + 1);
        EXPECT_EQ(miniText("MiniPositionLabel"),
                  QStringLiteral("第%1句 / 共%2句").arg(sentence + 1).arg(state().SentenceCount));
        // The move reads the sentence as the browse tab's "下一句" does; Space holds and goes on.
        EXPECT_TRUE(player().miniMode().view().playing);
        miniKey(Qt::Key_Space);
        EXPECT_FALSE(player().miniMode().view().playing);
        miniKey(Qt::Key_Space);
        EXPECT_TRUE(player().miniMode().view().playing);

        // Escape returns to the full window at the sentence the compact player reached, not at the
        // one it started from.
        miniKey(Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(mini().isVisible());
        ASSERT_TRUE(window().isVisible());
        EXPECT_EQ(window().geometry(), before);
        EXPECT_EQ(state().geometry.maximised, maximised);
        EXPECT_EQ(state().ModeIndex, Mode::FullText);
        EXPECT_EQ(state().CurrentSentence, sentence + 1);
    }
}

TEST_F(MiniWindowTest, EveryCaptionIsChineseAndTheTranslationShowsOnRequest)
{
    emit window().miniModeRequested();
    QApplication::processEvents();
    // sentencesWithoutChinese must return nothing for every button caption; the object name labels
    // any failure.
    for (QAbstractButton* button : mini().findChildren<QAbstractButton*>())
        EXPECT_EQ(sentencesWithoutChinese(button->text()), QStringList())
            << button->objectName().toStdString();
    EXPECT_FALSE(mini().findChild<QLabel*>(QStringLiteral("MiniChineseLabel"))->isVisible());
    // The translation label stays hidden until its button is clicked, then shows the chinese field
    // of the current sentence.
    QTest::mouseClick(mini().findChild<QAbstractButton*>(QStringLiteral("MiniChineseCommand")),
                      Qt::LeftButton);
    EXPECT_TRUE(mini().findChild<QLabel*>(QStringLiteral("MiniChineseLabel"))->isVisible());
    EXPECT_EQ(miniText("MiniChineseLabel"), state().fields(state().CurrentSentence).chinese);
    // Closing the compact player goes back to the full window; the program goes on.
    mini().close();
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(player().miniMode().isActive());
}
