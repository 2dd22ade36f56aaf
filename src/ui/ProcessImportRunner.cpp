/*
 * Drives one import at a time through a child QProcess running the tool. start() cancels any
 * earlier run, wires the process's signals and launches it with progress turned on. Standard error
 * is cut into lines as it arrives: progress lines go to the progress callback and the rest are
 * kept as messages. When the process finishes or fails to start, end() detaches and disposes of
 * the process and hands one outcome to the finished callback.
 */
#include "ProcessImportRunner.h"

#include <QProcess>

namespace kelvaro {

ProcessImportRunner::ProcessImportRunner(QString tool, QObject* parent)
    : QObject(parent), m_tool(std::move(tool))
{
}

ProcessImportRunner::~ProcessImportRunner()
{
    cancel();
}

void ProcessImportRunner::start(const ImportJob& job, Progress progress, Finished finished)
{
    // A second start kills the first run without calling the first run's finished callback,
    // because cancel() disconnects the process before killing it.
    cancel();
    m_progress = std::move(progress);
    m_finished = std::move(finished);
    m_errors.clear();
    m_messages.clear();
    m_process = new QProcess(this);
    connect(m_process, &QProcess::readyReadStandardError, this, &ProcessImportRunner::readErrors);
    connect(m_process, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) {
                processEnded(exitCode, status == QProcess::CrashExit);
            });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            startFailed();
    });
    m_process->start(m_tool, importArguments({.job = job, .progress = true}));
}

void ProcessImportRunner::cancel()
{
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    // Disconnected first, so the kill's finished signal never reaches processEnded and a cancelled
    // run reports no outcome.
    process->disconnect(this);
    // The tool writes the lesson only once it is whole: killed before that, it leaves nothing.
    process->kill();
    // Waits at most five seconds; the process is deleted whether or not it has ended by then.
    process->waitForFinished(5000);
    delete process;
}

void ProcessImportRunner::readErrors()
{
    m_errors += m_process->readAllStandardError();
    qsizetype end;
    // A trailing piece without a newline stays in m_errors until more output arrives or the
    // process ends.
    while ((end = m_errors.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_errors.left(end)).trimmed();
        m_errors.remove(0, end + 1);
        if (const std::optional<int> percent = parseImportProgressLine(line)) {
            if (m_progress)
                m_progress(*percent);
        } else if (!line.isEmpty()) {
            m_messages << line;
        }
    }
}

void ProcessImportRunner::processEnded(int exitCode, bool crashed)
{
    readErrors();
    // Whatever is left is a last line without a newline, and it is kept as a message too.
    if (!m_errors.trimmed().isEmpty())
        m_messages << QString::fromUtf8(m_errors).trimmed();
    const QString out = QString::fromUtf8(m_process->readAllStandardOutput());
    ImportOutcome outcome;
    const std::optional<int> lesson = parseImportedLesson(out);
    // Success needs all three: no crash, the Imported exit code and a lesson number parsed from
    // standard output.
    if (!crashed && exitCode == int(ImportExit::Imported) && lesson) {
        outcome.imported = true;
        outcome.lesson = *lesson;
    } else if (!crashed && exitCode == int(ImportExit::Refused) && !m_messages.isEmpty()) {
        outcome.message = m_messages.join(u'\n');
    } else {
        // A crash is reported as exit code -1, since a crashed process gives no meaningful code.
        outcome.message = QStringLiteral("导入工具 \"%1\" 意外结束（退出码 %2），课本没有改变。")
                              .arg(m_tool)
                              .arg(crashed ? -1 : exitCode);
        if (!m_messages.isEmpty())
            outcome.message += QStringLiteral("\n\n") + m_messages.join(u'\n');
    }
    end(outcome);
}

void ProcessImportRunner::startFailed()
{
    end({false, 0,
         QStringLiteral("无法启动导入工具 \"%1\"：%2").arg(m_tool, m_process->errorString())});
}

void ProcessImportRunner::end(const ImportOutcome& outcome)
{
    QProcess* process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    // deleteLater rather than delete, because end() runs inside a handler of the process's own
    // signals.
    process->deleteLater();
    // The callback is moved out before it is called, so it may call start() again without
    // overwriting itself mid-call.
    const Finished finished = std::move(m_finished);
    if (finished)
        finished(outcome);
}

} // namespace kelvaro
