/*
 * Builds and reads the import tool's command line and the two text channels it answers on.
 * importArguments writes the options in an order parseImportArguments accepts. Progress goes out
 * as "progress N" lines, and a plain import's standard output carries only the lesson number.
 */
#include "ImportProtocol.h"

#include <QtGlobal>

namespace kelvaro {

namespace {

const QString kFolder = QStringLiteral("--folder");
const QString kBook = QStringLiteral("--book");
const QString kName = QStringLiteral("--name");
const QString kAlign = QStringLiteral("--align");
const QString kJson = QStringLiteral("--json");
const QString kProgress = QStringLiteral("--progress");
constexpr QStringView kProgressPrefix = u"progress ";

} // namespace

QString importUsage()
{
    return QStringLiteral(
        "usage: kelvaro-tool import --folder DIR --book TITLE [--name LESSON_NAME] [--align]\n"
        "                           [--json] [--progress] AUDIO TRANSCRIPT");
}

QStringList importArguments(const ImportCall& call)
{
    const ImportJob& job = call.job;
    // The recording and the transcript go after every option, so the parser sees them as its two
    // positional values.
    QStringList args = {QStringLiteral("import"), kFolder, job.folder, kBook, job.book};
    if (!job.name.isEmpty())
        args << kName << job.name;
    if (job.align)
        args << kAlign;
    if (call.json)
        args << kJson;
    if (call.progress)
        args << kProgress;
    return args << job.recording << job.transcript;
}

Result<ImportCall> parseImportArguments(const QStringList& args)
{
    ImportCall call;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        QString* value = arg == kFolder ? &call.job.folder
                         : arg == kBook ? &call.job.book
                         : arg == kName ? &call.job.name
                                        : nullptr;
        // An option that takes a value consumes the next argument, whatever it looks like;
        // "--folder" as the last argument is an error.
        if (value) {
            if (++i == args.size())
                return Error{QStringLiteral("%1 needs a value.\n").arg(arg) + importUsage()};
            *value = args[i];
        } else if (arg == kJson) {
            call.json = true;
        } else if (arg == kProgress) {
            call.progress = true;
        } else if (arg == kAlign) {
            call.job.align = true;
        } else if (arg.startsWith(u"--")) {
            return Error{QStringLiteral("Unknown option %1.\n").arg(arg) + importUsage()};
        } else {
            positional << arg;
        }
    }
    // Exactly two positional values are required. The folder must be non-empty, while the book is
    // only tested for being null.
    if (positional.size() != 2 || call.job.folder.isEmpty() || call.job.book.isNull())
        return Error{importUsage()};
    call.job.recording = positional[0];
    call.job.transcript = positional[1];
    return call;
}

QString importProgressLine(int percent)
{
    return kProgressPrefix.toString() + QString::number(percent);
}

std::optional<int> parseImportProgressLine(QStringView line)
{
    if (!line.startsWith(kProgressPrefix))
        return std::nullopt;
    bool ok = false;
    const int percent = line.mid(kProgressPrefix.size()).toInt(&ok);
    if (!ok)
        return std::nullopt;
    // For example, "progress 150" gives 100, "progress -3" gives 0 and "progress x" gives nullopt.
    return qBound(0, percent, 100);
}

std::optional<int> parseImportedLesson(QStringView output)
{
    bool ok = false;
    // Surrounding whitespace is dropped, so "17\n" gives 17; zero or a negative number names no
    // lesson.
    const int lesson = output.trimmed().toInt(&ok);
    if (!ok || lesson <= 0)
        return std::nullopt;
    return lesson;
}

} // namespace kelvaro
