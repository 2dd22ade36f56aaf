/*
 * Full-text tab: recentres the page when another tab shows a sentence and repeats or advances the
 * reading when a pause ends. Its two reading buttons are passed to the continuous-reading
 * functions.
 */
#include "FullTextRoom.h"

#include "ContinuousReading.h"

#include "app/MainContext.h"
#include "app/SentenceDisplay.h"
#include "modes/FullTextPage.h"

namespace kelvaro {

namespace {

class FullTextRoom : public ModeRoom
{
public:
    void sentenceShownElsewhere(MainContext& context) override
    {
        centreFullTextView(context.state);
    }

    void pauseOver(MainContext& context, double count) override
    {
        MainState& state = context.state;
        // Example: with count 3 and one reading done, the sentence is played again and
        // CurrentReadCount stays 1 across showSentence.
        if (state.CurrentReadCount < count) {
            // Showing the sentence again resets the count; this reading continues the sequence.
            const int readings = state.CurrentReadCount;
            showSentence(context);
            state.CurrentReadCount = readings;
            playSentence(context);
        }
        // This runs after every pause, including the one where no replay happens, so it can step
        // on once the readings reach the count.
        continuousReadingStep(context);
    }

    bool perform(MainContext& context, Command command) override
    {
        switch (command) {
        case Command::ReadAll:
            allReadClicked(context);
            return true;
        case Command::PauseReading:
            pauseReadClicked(context);
            return true;
        default:
            return false;
        }
    }
};

} // namespace

std::unique_ptr<ModeRoom> makeFullTextRoom()
{
    return std::make_unique<FullTextRoom>();
}

} // namespace kelvaro
