// import: a learner's recording and its transcript become the next lesson of an own book; a
// plain text (and, with --align, a timed transcript) is aligned with the recording first.
#include "Commands.h"
#include "ToolIo.h"

#include "content/ImportProtocol.h"
#include "content/LessonFileText.h"
#include "import/LessonImport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kelvaro::tool {

namespace {

// Builds the --json answer. Each time is formatted with millisecondsText and parsed back to a
// double, and a sentence without a confidence gets null.
QJsonObject lessonJson(const ImportedLesson& lesson)
{
    QJsonArray sentences;
    for (const ImportedSentence& sentence : lesson.sentences) {
        sentences.append(QJsonObject{
            {QStringLiteral("english"), sentence.english},
            {QStringLiteral("chinese"), sentence.chinese},
            {QStringLiteral("start"), millisecondsText(sentence.startMs).toDouble()},
            {QStringLiteral("end"), millisecondsText(sentence.endMs).toDouble()},
            {QStringLiteral("confidence"),
             sentence.confidence ? QJsonValue(*sentence.confidence) : QJsonValue()},
        });
    }
    return QJsonObject{
        {QStringLiteral("book"), lesson.book},    {QStringLiteral("lesson"), lesson.number},
        {QStringLiteral("name"), lesson.name},    {QStringLiteral("recording"), lesson.recording},
        {QStringLiteral("sentences"), sentences},
    };
}

} // namespace

// Errors go to stderr, and the result goes to stdout as the lesson number or JSON. The exit code
// is Usage for unreadable arguments, Refused when the import fails and Imported on success.
int importCommand(const QStringList& args)
{
    const Result<ImportCall> call = parseImportArguments(args);
    if (!call) {
        writeErr(call.error());
        return int(ImportExit::Usage);
    }
    ImportProgress progress;
    // Progress lines are written only when asked for; otherwise progress stays an empty function.
    if (call->progress)
        progress = [](int percent) { writeErr(importProgressLine(percent)); };

    const Result<ImportedLesson> lesson = importLesson(call->job, progress);
    if (!lesson) {
        writeErr(lesson.error());
        return int(ImportExit::Refused);
    }
    if (call->json)
        writeJson(QJsonDocument(lessonJson(*lesson)));
    else
        writeOut(QString::number(lesson->number) + u'\n');
    return int(ImportExit::Imported);
}

// The import exit codes must equal the tool's shared codes, so changing one set without the other
// fails to compile.
static_assert(int(ImportExit::Imported) == kOk && int(ImportExit::Refused) == kRefused &&
              int(ImportExit::Usage) == kUsage);

} // namespace kelvaro::tool
