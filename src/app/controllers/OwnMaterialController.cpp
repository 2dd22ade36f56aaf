/*
 * Handles the learner's own books: the import dialog, and renaming or removing a lesson, all
 * through a MainContext, an ImportDialog and an ImportRunner held by reference. An import runs
 * importRequested, which prefills the dialog, then recordingChosen or transcriptChosen, which
 * refill the form. importPressed checks the trimmed form, builds an ImportJob and starts the
 * runner; the runner's finish callback reaches importFinished, which reloads the library and opens
 * the new lesson. Rename and remove change the folder through the OwnBooks functions, then call
 * reloadLibrary and emit changed so the widgets redraw. m_lastBook carries the book of the last
 * successful import into the next dialog's default.
 */
#include "OwnMaterialController.h"

#include "app/ImportChoices.h"
#include "app/LessonOpening.h"
#include "app/LibraryLoading.h"

#include "content/OwnBooks.h"

#include <QFileInfo>

namespace kelvaro {

namespace {

// Caption of every warning box this file shows.
const QString kTitle = QStringLiteral("提示");

// The reason the entries cannot be imported; empty when they can.
QString formProblem(const ImportForm& form, const QStringList& ownBooks)
{
    // Checks run in a fixed order: recording, transcript, book title, lesson name. Only the first
    // problem found is returned, and each file must exist as a regular file, not merely be named.
    if (form.recording.isEmpty())
        return QStringLiteral("请选择录音文件。");
    if (!QFileInfo(form.recording).isFile())
        return QStringLiteral("找不到录音文件 \"%1\"。").arg(form.recording);
    if (form.transcript.isEmpty())
        return QStringLiteral("请选择字幕或文本文件（LRC、SRT、VTT 或 TXT）。");
    if (!QFileInfo(form.transcript).isFile())
        return QStringLiteral("找不到字幕文件 \"%1\"。").arg(form.transcript);
    if (Status title = checkBookTitle(form.book, ownBooks); !title)
        return title.error();
    if (Status name = checkLessonName(form.name); !name)
        return name.error();
    return {};
}

} // namespace

OwnMaterialController::OwnMaterialController(MainContext& context, ImportDialog& dialog,
                                             ImportRunner& runner, QObject* parent)
    : QObject(parent), m_context(context), m_dialog(dialog), m_runner(runner)
{
}

// Library entry 0 is left out, so own books are entries 1 to size-1; renameRequested and
// removeRequested likewise reject place.book <= 0.
QStringList OwnMaterialController::ownBooks() const
{
    QStringList books;
    for (qsizetype b = 1; b < m_context.state.library.size(); ++b)
        books << m_context.state.library[b].title;
    return books;
}

QString OwnMaterialController::defaultBook() const
{
    const QStringList books = ownBooks();
    // m_lastBook is returned without checking it against books.
    if (!m_lastBook.isEmpty())
        return m_lastBook;
    // The open lesson's book counts only when it is an own book, so an open built-in lesson falls
    // through to the last own book in library order.
    if (books.contains(m_context.state.BookName))
        return m_context.state.BookName;
    if (!books.isEmpty())
        return books.back();
    return QStringLiteral("我的课本");
}

void OwnMaterialController::importRequested(const QStringList& files)
{
    // A second request while an import runs is ignored.
    if (m_runner.running())
        return; // the dialog of the import under way is still open
    // The existence test is passed in as a predicate built on QFileInfo.
    const ImportForm form = formForFiles(
        files, defaultBook(), [](const QString& path) { return QFileInfo(path).isFile(); });
    m_dialog.open(form, ownBooks(), *this);
}

void OwnMaterialController::recordingChosen(const ImportForm& form)
{
    // A new recording replaces the transcript with the one found beside it, and the lesson name
    // with one taken from the recording's path, dropping what was entered before.
    ImportForm next = form;
    next.transcript = transcriptBeside(
        form.recording, [](const QString& path) { return QFileInfo(path).isFile(); });
    next.name = lessonNameFor(form.recording);
    m_dialog.fill(withAlignmentRule(next));
}

void OwnMaterialController::transcriptChosen(const ImportForm& form)
{
    m_dialog.fill(withAlignmentRule(form));
}

void OwnMaterialController::importPressed(const ImportForm& entered)
{
    if (m_runner.running())
        return;
    // The form goes through withAlignmentRule again and is trimmed before the checks, so spaces
    // around the book or lesson name neither fail a check nor reach the job.
    ImportForm form = withAlignmentRule(entered);
    form.book = form.book.trimmed();
    form.name = form.name.trimmed();
    if (const QString problem = formProblem(form, ownBooks()); !problem.isEmpty()) {
        m_dialog.showProblem(problem);
        return;
    }
    // Absolute paths keep the job independent of the working directory.
    const ImportJob job{m_context.state.folder.root(),
                        form.book,
                        form.name,
                        QFileInfo(form.recording).absoluteFilePath(),
                        QFileInfo(form.transcript).absoluteFilePath(),
                        form.align};
    // The old problem is cleared and the progress is set to 0 before the runner starts, so a
    // repeated import begins from an empty bar.
    m_dialog.showProblem(QString());
    m_dialog.showProgress(0);
    m_dialog.showRunning(true);
    // job is captured by copy because the local one is gone once importPressed returns.
    m_runner.start(
        job, [this](int percent) { m_dialog.showProgress(percent); },
        [this, job](const ImportOutcome& outcome) { importFinished(job, outcome); });
}

void OwnMaterialController::cancelPressed()
{
    // Cancel does nothing when no import runs; otherwise the dialog stays open with the cancel
    // message.
    if (!m_runner.running())
        return;
    m_runner.cancel();
    m_dialog.showRunning(false);
    m_dialog.showProblem(QStringLiteral("导入已取消，课本没有改变。"));
}

void OwnMaterialController::importFinished(const ImportJob& job, const ImportOutcome& outcome)
{
    // On failure the dialog stays open and shows the runner's message, or a generic text when that
    // message is empty.
    if (!outcome.imported) {
        m_dialog.showRunning(false);
        m_dialog.showProblem(outcome.message.isEmpty() ? QStringLiteral("导入失败。")
                                                       : outcome.message);
        return;
    }
    // m_lastBook changes only on success.
    m_lastBook = job.book;
    m_dialog.close();
    // The library is read again before the lookup, so the new lesson has a node.
    reloadLibrary();
    MainState& state = m_context.state;
    const int node = nodeOfLesson(state.library, job.book, outcome.lesson);
    // A node of 0 or less means the lesson was not found in the reloaded tree.
    if (node > 0) {
        // As a click on its node: the lesson opens at sentence 1 in the tab shown, and the
        // settings keep its node at shut-down.
        treeNodeClicked(m_context, node);
    } else {
        m_context.ports.dialogs.warning(
            kTitle, QStringLiteral("课程已导入，但在课本 \"%1\" 中找不到第 %2 课。")
                        .arg(job.book)
                        .arg(outcome.lesson));
    }
    emit changed();
}

void OwnMaterialController::reloadLibrary()
{
    MainState& state = m_context.state;
    loadLibrary(m_context);
    // Adding or removing a lesson can shift node numbers, so nodes are found again by book and
    // number. When nothing is found (0), the old node stays.
    if (const int node = nodeOfLesson(state.library, state.BookName, state.LessonNumber))
        state.LessonNode = node;
    if (const int node =
            nodeOfLesson(state.library, state.PreviousBookName, state.PreviousLessonNumber))
        state.PreviousLessonNode = node;
}

void OwnMaterialController::renameRequested(int node)
{
    MainState& state = m_context.state;
    const LibraryPlace place = placeOfNode(state.library, node);
    // Both parts must be positive. The lesson number is 1-based, hence lesson - 1 when indexing
    // lessonNames.
    if (place.book <= 0 || place.lesson <= 0)
        return;
    const QString book = state.library[place.book].title;
    QString name = state.library[place.book].lessonNames[place.lesson - 1];
    Dialogs& dialogs = m_context.ports.dialogs;
    // Asks until a valid name is entered or the box is cancelled. After a warning, the rejected
    // trimmed name is offered again.
    for (;;) {
        const std::optional<QString> typed =
            dialogs.askText(QStringLiteral("重命名课程"), QStringLiteral("新的课名："), name);
        if (!typed)
            return;
        name = typed->trimmed();
        const Status checked = checkLessonName(name);
        if (checked)
            break;
        dialogs.warning(kTitle, checked.error());
    }
    const Status renamed = renameOwnLesson(state.folder, book, place.lesson, name);
    if (!renamed) {
        dialogs.warning(kTitle, QStringLiteral("课程没有改名。\n\n") + renamed.error());
        return;
    }
    reloadLibrary();
    // The open lesson's title is updated in place, so the window shows the new name without
    // reopening.
    if (state.lessonOpen && state.BookName == book && state.LessonNumber == place.lesson)
        state.LessonTitle = name;
    emit changed();
}

void OwnMaterialController::removeRequested(int node)
{
    MainState& state = m_context.state;
    const LibraryPlace place = placeOfNode(state.library, node);
    if (place.book <= 0 || place.lesson <= 0)
        return;
    const QString book = state.library[place.book].title;
    const QString name = state.library[place.book].lessonNames[place.lesson - 1];
    Dialogs& dialogs = m_context.ports.dialogs;
    if (!dialogs.question(QStringLiteral("删除课程"),
                          QStringLiteral("要删除课本 \"%1\" 的第 %2 课 \"%3\" 吗？\n\n"
                                         "这一课的课文、录音和成绩都将删除，不能恢复。")
                              .arg(book)
                              .arg(place.lesson)
                              .arg(name),
                          Dialogs::Answer::No))
        return;
    // Worked out before the lesson numbers below are shifted.
    const bool wasOpen =
        state.lessonOpen && state.BookName == book && state.LessonNumber == place.lesson;
    const Status removed = removeOwnLesson(state.folder, book, place.lesson);
    // On failure the library is still read again and the window redrawn.
    if (!removed) {
        dialogs.warning(kTitle, QStringLiteral("课程没有删除。\n\n") + removed.error());
        reloadLibrary();
        emit changed();
        return;
    }
    if (m_context.history)
        m_context.history->forget(book, QString::number(place.lesson));
    // The later lessons of the book moved down one number, their recordings too.
    bool openMoved = false;
    // Example: removing lesson 3 while lesson 5 of the same book is open makes it lesson 4.
    if (state.BookName == book && state.LessonNumber > place.lesson) {
        --state.LessonNumber;
        openMoved = true;
    }
    if (state.PreviousBookName == book && state.PreviousLessonNumber > place.lesson)
        --state.PreviousLessonNumber;
    reloadLibrary();
    // If the removed lesson was open, the lesson nearest its old node opens. If the open lesson
    // was only renumbered, the player is stopped and pointed at the recording under its new
    // number.
    if (wasOpen) {
        treeNodeClicked(m_context, nearestLessonNode(state.library, node));
    } else if (openMoved && state.lessonOpen) {
        MediaPlayer& player = m_context.ports.lessonPlayer;
        player.stop();
        player.setFile(lessonRecording(state));
    }
    emit changed();
}

} // namespace kelvaro
