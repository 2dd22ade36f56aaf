/*
 * Translation tab: when another tab shows a sentence, the page is recentred on it. The
 * ResetTranslation command calls resetTranslation.
 */
#include "TranslationRoom.h"

#include "TranslationSelfTest.h"

#include "modes/TranslationPage.h"

namespace kelvaro {

namespace {

class TranslationRoom : public ModeRoom
{
public:
    void sentenceShownElsewhere(MainContext& context) override
    {
        centreTranslationView(context.state);
    }

    bool perform(MainContext& context, Command command) override
    {
        // Every other command returns false without touching the page.
        if (command != Command::ResetTranslation)
            return false;
        resetTranslation(context);
        return true;
    }
};

} // namespace

std::unique_ptr<ModeRoom> makeTranslationRoom()
{
    return std::make_unique<TranslationRoom>();
}

} // namespace kelvaro
