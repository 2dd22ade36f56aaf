// The results view in the real window: opened from the dictation test's icon, a sentence
// clicked in its list, closed by its picture button.
#include "ui/MainWindow.h"
#include "ui/ModePanel.h"
#include "ui/PlayerApplication.h"

#include "app/controllers/MainController.h"

#include <QListView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "TestFolder.h"
#include "WindowFixture.h"

using namespace kelvaro;

namespace {

class ResultsPictureTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        // If the base setup failed fatally, return before touching the controller.
        WindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Every test here starts in the dictation test mode.
        controller().selectDictationTest();
        ASSERT_EQ(state().ModeIndex, Mode::DictationTest);
    }

    QWidget* view() { return window().findChild<QWidget*>(QStringLiteral("ResultsPicture")); }
    void openFromIcon()
    {
        // The icon is looked up inside the dictation test panel only, not in the whole window.
        auto* icon =
            window().panel(Mode::DictationTest)->findChild<QWidget*>(QStringLiteral("ResultsIcon"));
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(icon->isVisible());
        QTest::mouseClick(icon, Qt::LeftButton);
        // The view must be showing before any test looks inside it.
        ASSERT_TRUE(view()->isVisible());
    }
};

} // namespace

TEST_F(ResultsPictureTest, TheIconOpensTheViewAndASentenceClickGoesToItsDictation)
{
    openFromIcon();
    // The test lesson's second sentence is the one passed.
    auto* passed = view()->findChild<QListView*>(QStringLiteral("passedSentencesList"));
    ASSERT_NE(passed, nullptr);
    // Row 0 of the passed list holds the second sentence, whose text starts with "2.".
    const QModelIndex second = passed->model()->index(0, 0);
    ASSERT_TRUE(second.data().toString().startsWith(QStringLiteral("2.")));
    // The click goes to the list's viewport, at the centre of that row's visual rectangle in
    // viewport coordinates.
    QTest::mouseClick(passed->viewport(), Qt::LeftButton, {}, passed->visualRect(second).center());
    EXPECT_EQ(state().CurrentSentence, 2);
    EXPECT_FALSE(view()->isVisible());
    // The click moves to sentence 2, closes the view and shows the dictation's write-word text.
    EXPECT_TRUE(state().dictation.WriteWordTextVisible);
}

TEST_F(ResultsPictureTest, ThePageOptionsAndTheExitPicture)
{
    openFromIcon();
    // BookPicture stays hidden until the BookResultsOption is clicked.
    auto* book = view()->findChild<QWidget*>(QStringLiteral("BookPicture"));
    EXPECT_FALSE(book->isVisible());
    QTest::mouseClick(view()->findChild<QWidget*>(QStringLiteral("BookResultsOption")),
                      Qt::LeftButton);
    EXPECT_TRUE(book->isVisible());
    // The exit button alone closes the view.
    QTest::mouseClick(view()->findChild<QToolButton*>(QStringLiteral("ExitResultsCommand")),
                      Qt::LeftButton);
    EXPECT_FALSE(view()->isVisible());
}
