/*
 * Checks how the shell reacts when the learner switches tabs or moves the mouse. A tab click must
 * pause the lesson player, turn off the read timer and every repeat-pause timer, and set the read
 * count to zero. It must also put the keyboard focus on the new tab's own control. The focus test
 * covers mouse moves: six moves in a row over one page hand that page the keyboard. Each table
 * case builds a fresh ShellFixture from written settings, so no timer or player call carries over
 * from one case to the next.
 */
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "app/ModeSwitching.h"
#include "app/SentenceDisplay.h"

#include <gtest/gtest.h>

using namespace kelvaro;

// Each case starts in mode `from`, clicks tab `tab` and checks the focus that results. The reset
// of the reading state must hold for every pair, including a click on the tab that is already
// current.
TEST(ModeSwitching, TabClickStopsEveryReadingAndMovesTheFocus)
{
    const struct
    {
        Mode from, tab;
        FocusTarget focus; ///< Tree: the focus stays where it was
    } cases[] = {
        {Mode::SentenceBrowse, Mode::FullText, FocusTarget::FullTextKeys},
        {Mode::SentenceBrowse, Mode::Translation, FocusTarget::TranslationKeys},
        {Mode::SentenceBrowse, Mode::FreeSpelling, FocusTarget::WriteText},
        {Mode::SentenceBrowse, Mode::DictationTest, FocusTarget::WriteWordText},
        {Mode::SentenceBrowse, Mode::FillIn, FocusTarget::CurrentWordWriteText},
        {Mode::Translation, Mode::SentenceBrowse, FocusTarget::Tree},
        {Mode::Translation, Mode::ReadAfter, FocusTarget::Tree},
        {Mode::Translation, Mode::Recall, FocusTarget::Tree},
        // The tab that is already current stops the reading all the same.
        {Mode::SentenceBrowse, Mode::SentenceBrowse, FocusTarget::Tree},
        {Mode::Translation, Mode::Translation, FocusTarget::TranslationKeys},
    };
    for (const auto& c : cases) {
        // The loop runs every case inside one test, so the trace labels any failure with the
        // case's from and tab mode numbers.
        SCOPED_TRACE(std::to_string(modeNumber(c.from)) + " -> " +
                     std::to_string(modeNumber(c.tab)));
        ShellFixture shell;
        Settings settings = defaultSettings();
        settings.modeIndex = modeNumber(c.from);
        settings.sen.count = 3;
        ASSERT_TRUE(shell.writeSettings(settings));
        ASSERT_TRUE(shell.startUp());
        MainContext& context = shell.context();
        shell.clock.advance(200); // past the start-up focus

        // A reading in progress, with the repeat pauses of every mode running.
        readAloud(context);
        const RepeatScheduler& t = context.scheduler;
        // Five pause timers are switched on by hand. This lets the test prove that tabClicked
        // turns off each of them, not only the current mode's timer.
        for (Timer* timer : {&t.pauseTimer(Mode::SentenceBrowse),
                             &t.pauseTimer(Mode::DictationTest), &t.pauseTimer(Mode::FullText),
                             &t.pauseTimer(Mode::Recall), &t.pauseTimer(Mode::FreeSpelling)})
            timer->setEnabled(true);
        // A non-zero read count and Tree focus are set just before the click, so the checks show
        // values the click itself changed. clearCalls drops the start-up calls, so only the player
        // calls made by the click remain.
        context.state.CurrentReadCount = 2;
        context.focus = FocusTarget::Tree;
        shell.lessonPlayer.clearCalls();

        tabClicked(context, c.tab);
        EXPECT_EQ(context.state.ModeIndex, c.tab);
        EXPECT_EQ(context.focus, c.focus);
        EXPECT_EQ(context.state.CurrentReadCount, 0);
        // Exactly one call is expected. The click pauses the player rather than stopping it, and
        // issues no other player call.
        EXPECT_EQ(shell.lessonPlayer.calls(), QStringList{"pause"});
        EXPECT_FALSE(shell.lessonPlayer.isPlaying());
        // readTimer is in this list, though it was not in the list above, because the reading
        // started by readAloud runs on it.
        for (Timer* timer : {&t.readTimer(), &t.pauseTimer(Mode::SentenceBrowse),
                             &t.pauseTimer(Mode::DictationTest), &t.pauseTimer(Mode::FullText),
                             &t.pauseTimer(Mode::Recall), &t.pauseTimer(Mode::FreeSpelling)})
            EXPECT_FALSE(timer->isEnabled());

        // Nothing starts again by itself in the new mode.
        shell.clock.advance(60000);
        // A timer still running would have fired during the 60000 ms advance and added player
        // calls, so the list must still hold only the click's pause.
        EXPECT_EQ(shell.lessonPlayer.calls(), QStringList{"pause"});
    }
}

// Each page keeps its own count of moves in a row. A move over the Tree sets both counts back. The
// sixth move over a page gives that page's keys the focus, and five moves leave the focus at None.
TEST(FocusFollowsTheMouse, SixMovesInARowHandAnAreaTheKeyboard)
{
    ShellFixture shell;
    MainContext& context = shell.context();
    for (int i = 0; i < 5; ++i)
        mouseMovedOver(context, PointerArea::TranslationPage);
    EXPECT_EQ(context.focus, FocusTarget::None);
    mouseMovedOver(context, PointerArea::Tree); // sets the page counts back
    for (int i = 0; i < 5; ++i)
        mouseMovedOver(context, PointerArea::TranslationPage);
    EXPECT_EQ(context.focus, FocusTarget::None);
    mouseMovedOver(context, PointerArea::TranslationPage);
    EXPECT_EQ(context.focus, FocusTarget::TranslationKeys);

    // A move over one page does not set the other page's count back.
    context.focus = FocusTarget::None;
    for (int i = 0; i < 5; ++i)
        mouseMovedOver(context, PointerArea::FullTextPage);
    // Trace: five FullTextPage moves, then one TranslationPage move, then one FullTextPage move.
    // The move in between does not zero the FullText count, so the last FullText move is its sixth
    // and hands FullTextKeys the focus.
    mouseMovedOver(context, PointerArea::TranslationPage);
    mouseMovedOver(context, PointerArea::FullTextPage);
    EXPECT_EQ(context.focus, FocusTarget::FullTextKeys);
}
