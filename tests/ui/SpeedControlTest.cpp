// The speed control in the real window, headless: its clicks, its captions and its place.
#include "ui/MainWindow.h"
#include "ui/ModePanel.h"
#include "ui/TabBar.h"

#include "app/controllers/MainController.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "WindowFixture.h"

using namespace kelvaro;

namespace {

class SpeedControlTest : public WindowFixture
{
protected:
    // Closes the window after each test.
    void TearDown() override { closeWindow(); }

    void click(const char* name)
    {
        // Buttons are found by object name; if one is missing, this helper fails and reports the
        // name.
        auto* button = child<QToolButton>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString shown() { return child<QLabel>(QStringLiteral("SpeedValueLabel"))->text(); }

    /// The control's place in the window, and whether it overlaps any other visible control.
    QStringList overlapped()
    {
        QWidget* control = child<QWidget>(QStringLiteral("ReadingSpeedControl"));
        // mapTo turns the control's origin into window coordinates, so its place can be compared
        // with the geometry of the window's direct children.
        const QRect place(control->mapTo(&window(), QPoint()), control->size());
        QStringList hit;
        // Only the window's direct, visible children are checked against the control's place.
        for (QWidget* other : window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != control && other->isVisible() && other->geometry().intersects(place))
                hit << other->objectName();
        }
        return hit;
    }
};

} // namespace

TEST_F(SpeedControlTest, ClicksStepByTenthsAndTheSlowSpeedIsOneClickAway)
{
    auto* label = child<QLabel>(QStringLiteral("ReadingSpeedLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("语速"));
    EXPECT_EQ(shown(), QStringLiteral("1.0×"));

    // Each row gives the button to click, the speed expected afterwards and the caption shown.
    const struct
    {
        const char* button;
        double speed;
        const char* caption;
    } clicks[] = {
        {"SlowSpeedCommand", 0.75, "0.75×"}, {"FasterSpeedCommand", 0.8, "0.8×"},
        {"SlowerSpeedCommand", 0.7, "0.7×"}, {"SlowSpeedCommand", 0.75, "0.75×"},
        {"SlowSpeedCommand", 1.0, "1.0×"},   {"FasterSpeedCommand", 1.1, "1.1×"},
    };
    // Traced from 1.0: Slow gives 0.75, Faster 0.8, Slower 0.7, Slow 0.75, Slow again back to 1.0,
    // and Faster 1.1.
    for (const auto& c : clicks) {
        ASSERT_NO_FATAL_FAILURE(click(c.button));
        EXPECT_DOUBLE_EQ(state().readingSpeed, c.speed) << c.button;
        EXPECT_EQ(shown(), QString::fromUtf8(c.caption));
    }
    auto* slow = child<QToolButton>(QStringLiteral("SlowSpeedCommand"));
    // After the table the speed is 1.1, so the slow button is not marked active.
    EXPECT_FALSE(slow->property("active").toBool());
    // Four steps up from 1.1 reach 1.5, where the Faster button is disabled.
    for (int i = 0; i < 4; ++i)
        click("FasterSpeedCommand");
    EXPECT_EQ(shown(), QStringLiteral("1.5×"));
    EXPECT_FALSE(child<QToolButton>(QStringLiteral("FasterSpeedCommand"))->isEnabled());
    // Ten steps down from 1.5 reach 0.5, where the Slower button is disabled.
    for (int i = 0; i < 10; ++i)
        click("SlowerSpeedCommand");
    EXPECT_EQ(shown(), QStringLiteral("0.5×"));
    EXPECT_FALSE(child<QToolButton>(QStringLiteral("SlowerSpeedCommand"))->isEnabled());
    // From 0.5 the Slow button sets the slow speed and is marked active.
    click("SlowSpeedCommand");
    EXPECT_TRUE(slow->property("active").toBool());
}

TEST_F(SpeedControlTest, StandsBesideTheTabsOverlappingNothingInEveryModeAndMaximised)
{
    // The control must show and overlap nothing in each of these seven modes.
    for (Mode mode : {Mode::FullText, Mode::Translation, Mode::SentenceBrowse, Mode::Recall,
                      Mode::ReadAfter, Mode::FillIn, Mode::FreeSpelling}) {
        ASSERT_NO_FATAL_FAILURE(openTab(mode));
        EXPECT_TRUE(child<QWidget>(QStringLiteral("ReadingSpeedControl"))->isVisible()) << mode;
        EXPECT_EQ(overlapped(), QStringList()) << mode;
    }
    // The overlap is checked again after both maximise and restore.
    controller().maximise();
    EXPECT_EQ(overlapped(), QStringList());
    controller().restore();
    EXPECT_EQ(overlapped(), QStringList());
}
