/*
 * Sentence browse's room. When the pause after a reading ends on the last reading asked for, play
 * mode or hands-free goes on to the next sentence, wrapping from the last back to the first.
 */
#include "BrowseRoom.h"

#include "app/MainContext.h"
#include "app/SentenceDisplay.h"

namespace kelvaro {

namespace {

class BrowseRoom : public ModeRoom
{
public:
    void pauseOver(MainContext& context, double count) override
    {
        // The base handling runs before the decision to move on.
        ModeRoom::pauseOver(context, count);
        MainState& state = context.state;
        if ((state.options.playMode || state.handsFree) && state.CurrentReadCount == count) {
            if (state.CurrentSentence < state.SentenceCount)
                nextSentence(context);
            else
                firstSentence(context);
        }
    }
};

} // namespace

std::unique_ptr<ModeRoom> makeBrowseRoom()
{
    return std::make_unique<BrowseRoom>();
}

} // namespace kelvaro
