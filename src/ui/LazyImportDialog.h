#pragma once

#include "ports/ImportDialog.h"

#include <QPointer>

class QWidget;

namespace kelvaro {

class QtImportDialog;

/// The import dialog, built over parent when it is first opened: most starts never import,
/// and building its widgets would only delay the window's first paint.
class LazyImportDialog : public ImportDialog
{
public:
    explicit LazyImportDialog(QWidget& parent) : m_parent(parent) {}

    void open(const ImportForm& form, const QStringList& books,
              ImportDialogHandler& handler) override;
    void fill(const ImportForm& form) override;
    void showRunning(bool running) override;
    void showProgress(int percent) override;
    void showProblem(const QString& message) override;
    void close() override;

private:
    QWidget& m_parent;
    QPointer<QtImportDialog> m_dialog; ///< owned by the parent
};

} // namespace kelvaro
