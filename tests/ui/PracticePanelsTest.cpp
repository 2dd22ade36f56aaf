// Recall, its hint card and the fill-in in the real window, headless.
#include "ui/ElementCanvas.h"
#include "ui/MainWindow.h"
#include "ui/PlayerApplication.h"
#include "ui/TabBar.h"
#include "ui/Twips.h"
#include "ui/WordCuePicture.h"

#include "app/CommandTable.h"
#include "app/controllers/MainController.h"
#include "modes/FillIn.h"
#include "modes/WordCueHints.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "WindowFixture.h"

using namespace kelvaro;

namespace {

// The test lesson: "Hello, Tom." without key words, then "The books are walking." with "books".
class PracticePanelsTest : public WindowFixture
{
};

} // namespace

// Word 1 starts covered and the hint card starts hidden; the clicks below change only what they
// target.
TEST_F(PracticePanelsTest, RecallClicksOpenTheCardADoubleClickUncoversAndF12CoversAgain)
{
    openTab(Mode::Recall);
    auto* canvas = child<ElementCanvas>(QStringLiteral("ClickWordCanvas"));
    auto* card = child<WordCuePicture>(QStringLiteral("WordCuePicture"));
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(isRecallWordCovered(state(), 1));
    EXPECT_FALSE(card->isVisible());

    // ClickWordLabel[3] is taken as the label of "Tom" in the first sentence; a single click there
    // opens the card and puts the cue at hint stage 1.
    const QPoint tom = centre(state().recall.ClickWordLabel[3]);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, tom);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(state().cue.HintStage, 1);
    // The card sits at the cue's twip geometry scaled by the primary screen's logical DPI rounded
    // to the nearest whole number, so 96.4 gives 96 and 96.5 gives 97.
    EXPECT_EQ(card->geometry().topLeft(),
              TwipScale(int(QGuiApplication::primaryScreen()->logicalDotsPerInchX() + 0.5))
                  .rect(state().cue.geometry)
                  .topLeft());

    // A double click on label 1 uncovers word 1, and the cue's word line then reads "Hello".
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, centre(state().recall.ClickWordLabel[1]));
    EXPECT_FALSE(isRecallWordCovered(state(), 1));
    EXPECT_EQ(state().cue.line(CueLine::Word).text, QStringLiteral("Hello"));

    // F12 covers word 1 again and hides the card.
    key(Qt::Key_F12);
    EXPECT_TRUE(isRecallWordCovered(state(), 1));
    EXPECT_FALSE(card->isVisible());
}

TEST_F(PracticePanelsTest, FillInWalksToTheKeyWordAndTypingInTheBoxIsChecked)
{
    openTab(Mode::FillIn);
    auto* box = child<QLineEdit>(QStringLiteral("CurrentWordWriteText"));
    auto* bubble = child<QLabel>(QStringLiteral("FillInBubble"));
    auto* next = child<QPushButton>(commandName(Command::NextKeyWord));
    ASSERT_NE(box, nullptr);
    // The first sentence has no key word: the message, no box.
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->text(), noKeyWordMessage());
    EXPECT_TRUE(next->isEnabled());

    // PageDown moves from sentence 1, which has no key word, to sentence 2, whose key word "books"
    // brings up the box with focus and hides the bubble.
    key(Qt::Key_PageDown);
    EXPECT_EQ(state().CurrentSentence, 2);
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_FALSE(bubble->isVisible());

    // "booksx" runs past the key word, so the whole text is left selected and the next typing
    // replaces it.
    QTest::keyClicks(box, QStringLiteral("booksx"));
    EXPECT_EQ(box->selectedText(), QStringLiteral("booksx")); // too long: selected for a retry
    // Typing "books" over the selection leaves exactly the key word, and as it is the lesson's
    // last one the bubble shows the lesson-done message.
    QTest::keyClicks(box, QStringLiteral("books"));
    EXPECT_EQ(box->text(), QStringLiteral("books"));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->text(), lessonDoneMessage());

    // The last key word: Space only empties the box.
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(bubble->isVisible());
    // With no later key word, Space leaves the current sentence at 2.
    EXPECT_EQ(state().CurrentSentence, 2);
}
