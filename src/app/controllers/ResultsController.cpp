// The results view's handlers of the window.
#include "MainController.h"

#include "app/rooms/dictation/LessonCompletion.h"
#include "app/rooms/dictation/ResultsActions.h"

namespace kelvaro {

void MainController::showResults()
{
    // With no lesson open, nothing is shown and done() is skipped.
    if (!m_context.state.lessonOpen)
        return;
    // Qualified with kelvaro:: to call the free function and not this member of the same name.
    kelvaro::showResults(m_context);
    done();
}

void MainController::showResultsPage(bool bookPage)
{
    kelvaro::showResultsPage(m_context, bookPage);
    done();
}

void MainController::closeResults()
{
    kelvaro::closeResults(m_context);
    done();
}

void MainController::resultsSentenceClicked(const QString& entry)
{
    kelvaro::resultsSentenceClicked(m_context, entry);
    done();
}

void MainController::clearLessonResults()
{
    confirmAndClearLessonResults(m_context);
    done();
}

void MainController::clearBookResults()
{
    confirmAndClearBookResults(m_context);
    done();
}

} // namespace kelvaro
