/*
 * Recall tab: each sentence shown rebuilds the recall words and fills its Chinese line. Entering
 * the tab, or the ResetRecall command, calls resetRecall on the shared state.
 */
#include "RecallRoom.h"

#include "app/MainContext.h"
#include "modes/Recall.h"
#include "modes/SentenceBrowse.h"

namespace kelvaro {

namespace {

class RecallRoom : public ModeRoom
{
public:
    void sentenceShown(MainContext& context) override
    {
        buildRecallWords(context.state);
        fillRecallChinese(context.state);
    }
    void enter(MainContext& context) override { resetRecall(context.state); }

    bool perform(MainContext& context, Command command) override
    {
        // Any other command is left alone and reported unhandled.
        if (command != Command::ResetRecall)
            return false;
        resetRecall(context.state);
        return true;
    }
};

} // namespace

std::unique_ptr<ModeRoom> makeRecallRoom()
{
    return std::make_unique<RecallRoom>();
}

} // namespace kelvaro
