// The "今日复习" tab in the real window, headless.
#include "WindowFixture.h"

#include "ui/ReviewPanel.h"
#include "ui/ReviewTab.h"

#include "ui/ModePanel.h"

#include "history/HistoryDatabase.h"
#include "history/SqliteHistoryStore.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace kelvaro;

namespace {

class ReviewTabTest : public WindowFixture
{
protected:
    void openReview()
    {
        auto* tab = child<ReviewTab>(QStringLiteral("ReviewTab"));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
    }
};

/// The window on a history that holds one missed word, so the drill box takes typing.
class ReviewWithMissedWordTest : public ReviewTabTest
{
protected:
    void SetUp() override
    {
        const QString setting = folder().path(QStringLiteral("SETTING"));
        {
            HistoryDatabase database(historyFilePath(setting));
            ASSERT_EQ(database.open(true), HistoryDatabase::Opening::Opened);
            PracticeOutcome missed;
            missed.kind = PracticeKind::FreeSpelling;
            missed.book = QStringLiteral("Kelvaro");
            missed.lesson = QStringLiteral("1");
            missed.sentence = 1;
            missed.at = QDateTime::currentMSecsSinceEpoch();
            missed.wrongWords = {{QStringLiteral("hello"), QStringLiteral("helo")}};
            ASSERT_TRUE(database.write(std::vector<PracticeOutcome>{missed}));
        }
        ReviewTabTest::SetUp();
    }
};

} // namespace

TEST_F(ReviewTabTest, TheTabOverlapsNothingAndLeavesTheModeTabsWhereTheyWere)
{
    auto* tabs = child<TabBar>(QStringLiteral("TabImage"));
    auto* tab = child<ReviewTab>(QStringLiteral("ReviewTab"));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    // The mode tabs are laid out as without it: seven tabs at most 96 px, 4 px apart.
    const int width = qMin(96, (tabs->width() - 4 * 7) / 7);
    EXPECT_EQ(tabs->tabRect(Mode::FullText), QRect(0, 0, width, tabs->height()));
    const QRect own = tab->geometry();
    for (QWidget* other : window().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != tab && other->isVisible())
            EXPECT_FALSE(own.intersects(other->geometry())) << other->objectName().toStdString();
    }
    EXPECT_EQ(own.top(), tabs->geometry().top());
    EXPECT_EQ(own.height(), tabs->geometry().height());
}

TEST_F(ReviewTabTest, OpeningItShowsTheReviewAndAModeTabBringsThePracticeBack)
{
    const Mode mode = state().ModeIndex;
    openReview();
    auto* page = child<ReviewPanel>(QStringLiteral("ReviewPicture"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(window().panel(mode)->isVisible());
    EXPECT_EQ(state().ModeIndex, mode); // the remembered mode stays a practice mode
    EXPECT_EQ(child<QLabel>(QStringLiteral("ReviewDueLabel"))->text(),
              QStringLiteral("今日复习：0 句到期"));
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("ReviewStartCommand"))->isEnabled());

    openTab(Mode::SentenceBrowse);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(window().panel(Mode::SentenceBrowse)->isVisible());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The window's practice keys went on to the tab hidden under the review page: PageDown moved
// its sentence, F8 showed its hint.
TEST_F(ReviewWithMissedWordTest, WhileItShowsThePracticeKeysLeaveTheHiddenTabAlone)
{
    openTab(Mode::FreeSpelling);
    key(Qt::Key_PageDown);
    const int sentence = state().CurrentSentence;
    ASSERT_EQ(sentence, 2);
    const QString hint = state().dictation.WriteSenEnglishLabel;
    openReview();
    for (Qt::Key k : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_F8, Qt::Key_F5})
        key(k);
    EXPECT_EQ(state().CurrentSentence, sentence);
    EXPECT_EQ(state().dictation.WriteSenEnglishLabel, hint);
    EXPECT_EQ(state().ModeIndex, Mode::FreeSpelling);

    // The review's own box still takes what is typed, Backspace too.
    auto* drill = child<QLineEdit>(QStringLiteral("ReviewDrillText"));
    ASSERT_NE(drill, nullptr);
    auto* words = child<QListWidget>(QStringLiteral("ReviewWordList"));
    ASSERT_EQ(words->count(), 1);
    words->setCurrentRow(0);
    drill->setFocus();
    for (char c : {'t', 'h', 'x'})
        QTest::keyClick(window().windowHandle(), c);
    key(Qt::Key_Backspace);
    EXPECT_EQ(drill->text(), QStringLiteral("th"));

    // Back in the practice, its keys act again.
    openTab(Mode::FreeSpelling);
    key(Qt::Key_PageUp);
    EXPECT_EQ(state().CurrentSentence, sentence - 1);
}
