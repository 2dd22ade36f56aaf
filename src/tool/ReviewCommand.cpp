// kelvaro-tool review: the learner's review of a day, as the review tab shows it.
#include "Commands.h"
#include "ToolIo.h"

#include "content/ProgramFolder.h"
#include "history/HistoryDatabase.h"
#include "history/SpellingPattern.h"
#include "history/SqliteHistoryStore.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace kelvaro::tool {

namespace {

// Builds the book, lesson and sentence triple used both for due sentences and for a missed word's
// sources, so both arrays name a sentence the same way.
QJsonObject sentenceJson(const SentenceRef& ref)
{
    return {{QStringLiteral("book"), ref.book},
            {QStringLiteral("lesson"), ref.lesson},
            {QStringLiteral("sentence"), ref.sentence}};
}

QString sentenceText(const SentenceRef& ref)
{
    // Book and lesson fill %1 and %2 in one call, then the sentence fills %3; e.g. book B1, lesson
    // L2 and sentence 5 read "B1 L2/5".
    return QStringLiteral("%1 %2/%3").arg(ref.book, ref.lesson).arg(ref.sentence);
}

// Turns a summary into one JSON object holding today's date, the due, missedWords, patterns and
// days arrays, and the streak and outcome totals, with dates written as ISO text.
QJsonDocument summaryJson(const ReviewSummary& summary)
{
    QJsonArray due;
    for (const DueSentence& d : summary.due) {
        QJsonObject item = sentenceJson(d.ref);
        item.insert(QStringLiteral("lastSeen"), d.lastSeen.toString(Qt::ISODate));
        item.insert(QStringLiteral("due"), d.due.toString(Qt::ISODate));
        item.insert(QStringLiteral("stability"), d.stability);
        due.append(item);
    }
    QJsonArray words;
    for (const MissedWord& w : summary.missedWords) {
        QJsonArray sources;
        for (const SentenceRef& ref : w.sources)
            sources.append(sentenceJson(ref));
        words.append(
            QJsonObject{{QStringLiteral("word"), w.word},
                        {QStringLiteral("misses"), w.misses},
                        {QStringLiteral("wrongForms"), QJsonArray::fromStringList(w.wrongForms)},
                        {QStringLiteral("sources"), sources},
                        {QStringLiteral("rightDays"), w.rightDays}});
    }
    QJsonArray patterns;
    for (const PatternCount& p : summary.patterns) {
        // Each pattern carries its key, display name and advice from the pattern helpers, next to
        // its count and one example of what was typed for which word.
        patterns.append(QJsonObject{{QStringLiteral("pattern"), patternKey(p.pattern)},
                                    {QStringLiteral("name"), patternName(p.pattern)},
                                    {QStringLiteral("count"), p.count},
                                    {QStringLiteral("exampleTyped"), p.exampleTyped},
                                    {QStringLiteral("exampleWord"), p.exampleWord},
                                    {QStringLiteral("advice"), patternAdvice(p.pattern)}});
    }
    QJsonArray days;
    for (const DayTotals& d : summary.days) {
        QJsonObject day{{QStringLiteral("day"), d.day.toString(Qt::ISODate)},
                        {QStringLiteral("practised"), d.practised},
                        {QStringLiteral("passed"), d.passed}};
        // A negative voiceAverage marks a day without a voice score, so such a day leaves the key
        // out instead of writing -1.
        if (d.voiceAverage >= 0)
            day.insert(QStringLiteral("voiceAverage"), d.voiceAverage);
        days.append(day);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("today"), summary.today.toString(Qt::ISODate)},
                                     {QStringLiteral("due"), due},
                                     {QStringLiteral("missedWords"), words},
                                     {QStringLiteral("patterns"), patterns},
                                     {QStringLiteral("days"), days},
                                     {QStringLiteral("streak"), summary.streak},
                                     {QStringLiteral("outcomes"), summary.outcomes}});
}

QString summaryText(const ReviewSummary& summary)
{
    // The header counts due sentences, kept outcomes and streak days; the text form then lists due
    // sentences, missed words and patterns, but not the per-day totals that the JSON carries.
    QString text = QStringLiteral("Review of %1: %2 sentence(s) due, %3 outcome(s) kept, streak %4 "
                                  "day(s)\n")
                       .arg(summary.today.toString(Qt::ISODate))
                       .arg(summary.due.size())
                       .arg(summary.outcomes)
                       .arg(summary.streak);
    text += QStringLiteral("\nDue sentences:\n");
    for (const DueSentence& d : summary.due) {
        text +=
            QStringLiteral("  %1  last seen %2  due %3\n")
                .arg(sentenceText(d.ref), d.lastSeen.toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                     d.due.toString(Qt::ISODate));
    }
    text += QStringLiteral("\nMissed words:\n");
    for (const MissedWord& w : summary.missedWords) {
        QStringList sources;
        for (const SentenceRef& ref : w.sources)
            sources << sentenceText(ref);
        text +=
            QStringLiteral("  %1  %2 miss(es)  typed: %3  in: %4\n")
                .arg(w.word)
                .arg(w.misses)
                .arg(w.wrongForms.join(QStringLiteral(", ")), sources.join(QStringLiteral("; ")));
    }
    text += QStringLiteral("\nPatterns:\n");
    for (const PatternCount& p : summary.patterns) {
        text += QStringLiteral("  %1  %2  e.g. \"%3\" for \"%4\"\n")
                    .arg(patternKey(p.pattern))
                    .arg(p.count)
                    .arg(p.exampleTyped, p.exampleWord);
    }
    return text;
}

} // namespace

// Parses the arguments, finds the history file beside the program folder's settings file, and
// reads the summary for the chosen day; it writes that summary as JSON or text. It returns kUsage
// on bad arguments, kRefused when the database will not open, and kOk otherwise.
int reviewCommand(const QStringList& args)
{
    const QString usage =
        QStringLiteral("usage: kelvaro-tool review --folder DIR [--json] [--today YYYY-MM-DD]");
    QString folder;
    bool json = false;
    QDate today = QDate::currentDate();
    // An unknown argument, or --folder or --today with nothing after it, ends with the usage text;
    // a repeated option keeps its last value.
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--json") {
            json = true;
        } else if (arg == u"--folder" && i + 1 < args.size()) {
            folder = args[++i];
        } else if (arg == u"--today" && i + 1 < args.size()) {
            // A date that does not parse gives an invalid QDate, which the next check turns into a
            // usage error.
            today = QDate::fromString(args[++i], Qt::ISODate);
            if (!today.isValid()) {
                writeErr(QStringLiteral("--today takes a date as YYYY-MM-DD.\n") + usage);
                return kUsage;
            }
        } else {
            writeErr(usage);
            return kUsage;
        }
    }
    if (folder.isEmpty()) {
        writeErr(usage);
        return kUsage;
    }
    // The history path comes from the directory holding the settings file, not from the folder
    // argument as given.
    const QString path =
        historyFilePath(QFileInfo(ProgramFolder(folder).settings()).absolutePath());
    ReviewSummary summary;
    summary.today = today;
    // A missing history file is not an error: the review comes out with no due sentences, words or
    // patterns, and no database is created.
    if (QFileInfo::exists(path)) {
        HistoryDatabase database(path);
        // Any opening result but Opened is refused and reported with the database's own error text
        // after the path.
        if (database.open(false, true) != HistoryDatabase::Opening::Opened) {
            writeErr(QStringLiteral("%1: %2").arg(path, database.lastError()));
            return kRefused;
        }
        // Replaces the whole summary, with today passed in so the stored history is judged as of
        // the chosen day.
        summary = database.summary(today);
    } else {
        // With no history, thirty empty days are listed oldest first, with -1 as the voice average
        // so the JSON omits it; i runs from 29 down to 0, so the first day is 29 days before today
        // and the last is today.
        for (int i = 29; i >= 0; --i)
            summary.days.push_back({today.addDays(-i), 0, 0, -1});
    }
    if (json)
        writeJson(summaryJson(summary));
    else
        writeOut(summaryText(summary));
    return kOk;
}

} // namespace kelvaro::tool
