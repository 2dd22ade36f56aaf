#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kelvaro {

/// One lesson to import: a recording and its transcript into an own book. The player hands it
/// to "kelvaro-tool import" as arguments; the tool reads it back from them.
struct ImportJob
{
    QString folder;     ///< the program folder
    QString book;       ///< an own book, new or existing
    QString name;       ///< the lesson's name; empty for the recording's file stem
    QString recording;  ///< an mp3, or any audio or video FFmpeg reads
    QString transcript; ///< LRC, SubRip, WebVTT or plain text (always aligned)
    bool align = false; ///< also align a timed transcript, searching near its own times
};

/// How "kelvaro-tool import" ends: its exit status.
enum class ImportExit : int {
    Imported = 0, ///< standard output holds the new lesson's number
    Refused = 1,  ///< standard error says why, in the learner's language
    Usage = 2,    ///< the arguments were wrong
};

/// The import command as the tool is called: the job and how it reports.
struct ImportCall
{
    ImportJob job;
    bool json = false;     ///< standard output is the lesson as JSON, not its number
    bool progress = false; ///< "progress N" lines on standard error as the work goes on
};

/// The usage line of the import command.
QString importUsage();

/// The tool's arguments for call, the command's name first. The recording and the transcript
/// come last: the caller passes absolute paths, so neither can pass for an option.
QStringList importArguments(const ImportCall& call);

/// The call that args (after the command's name) make; the error says what is wrong, followed
/// by the usage.
Result<ImportCall> parseImportArguments(const QStringList& args);

/// The line that reports percent (0..100) of the work done, without its line end.
QString importProgressLine(int percent);

/// The percent a line of standard error reports, bounded to 0..100; nullopt for any other line.
std::optional<int> parseImportProgressLine(QStringView line);

/// The lesson number that standard output of a plain (not JSON) import names; nullopt when it
/// names none.
std::optional<int> parseImportedLesson(QStringView output);

} // namespace kelvaro
