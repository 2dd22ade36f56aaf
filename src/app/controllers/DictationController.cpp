// The dictation tab's handlers of the window: free spelling and the dictation test.
#include "MainController.h"

#include "app/rooms/dictation/Dictation.h"
#include "app/rooms/dictation/DictationScoring.h"
#include "app/rooms/dictation/FreeSpellingActions.h"

namespace kelvaro {

void MainController::dictationTextChanged(const QString& text)
{
    kelvaro::dictationTextChanged(m_context, text);
    done();
}

// The window is redrawn only when the handler reports a change.
void MainController::dictationKeyPressed()
{
    if (kelvaro::dictationKeyPressed(m_context))
        done();
}

void MainController::selectFreeSpelling()
{
    kelvaro::selectFreeSpelling(m_context);
    done();
}

void MainController::selectDictationTest()
{
    kelvaro::selectDictationTest(m_context);
    done();
}

void MainController::setPassMark(int passMark)
{
    kelvaro::setPassMark(m_context, passMark);
    done();
}

// This only shows information, so no redraw is emitted.
void MainController::showScoringRules()
{
    kelvaro::showScoringRules(m_context);
}

void MainController::toggleDictationChinese()
{
    kelvaro::toggleDictationChinese(m_context);
    done();
}

// changed is emitted whether or not the key is swallowed; the caller uses the return value to drop
// Enter before it lands.
bool MainController::spellingKeyPressed(bool enter, const QString& text)
{
    const bool swallowed = freeSpellingKeyPressed(m_context, enter, text);
    done();
    return swallowed;
}

void MainController::spellingTextEdited(const QString& text)
{
    // No redraw is emitted for each edit.
    freeSpellingTextEdited(m_context, text);
}

void MainController::englishLineClicked()
{
    kelvaro::englishLineClicked(m_context);
    done();
}

void MainController::chineseLineClicked()
{
    kelvaro::chineseLineClicked(m_context);
    done();
}

void MainController::toggleWriteEnglishCheck()
{
    kelvaro::toggleWriteEnglishCheck(m_context);
    done();
}

void MainController::toggleWriteChineseCheck()
{
    kelvaro::toggleWriteChineseCheck(m_context);
    done();
}

} // namespace kelvaro
