/*
 * Builds the Qt import dialog the first time open() is called and forwards every later call to it.
 * The pointer to it is guarded, so calls made before that, or after the parent has deleted the
 * dialog, find it null and do nothing.
 */
#include "LazyImportDialog.h"

#include "QtImportDialog.h"

namespace kelvaro {

void LazyImportDialog::open(const ImportForm& form, const QStringList& books,
                            ImportDialogHandler& handler)
{
    // The QPointer turns null if the parent deletes the dialog, so a later open() builds a fresh
    // one.
    if (m_dialog.isNull())
        m_dialog = new QtImportDialog(&m_parent);
    m_dialog->open(form, books, handler);
}

// Until it has been opened there is nothing shown to change.
void LazyImportDialog::fill(const ImportForm& form)
{
    if (m_dialog)
        m_dialog->fill(form);
}

void LazyImportDialog::showRunning(bool running)
{
    if (m_dialog)
        m_dialog->showRunning(running);
}

void LazyImportDialog::showProgress(int percent)
{
    if (m_dialog)
        m_dialog->showProgress(percent);
}

void LazyImportDialog::showProblem(const QString& message)
{
    if (m_dialog)
        m_dialog->showProblem(message);
}

void LazyImportDialog::close()
{
    if (m_dialog)
        m_dialog->close();
}

} // namespace kelvaro
