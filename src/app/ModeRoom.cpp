/*
 * Reads the sentence again while CurrentReadCount is below count, otherwise does nothing.
 */
#include "ModeRoom.h"

#include "MainContext.h"
#include "SentenceDisplay.h"

namespace kelvaro {

void ModeRoom::pauseOver(MainContext& context, double count)
{
    if (context.state.CurrentReadCount < count)
        playSentence(context);
}

} // namespace kelvaro
