/*
 * Fills the results view's lists from a lesson's sentence fields and from the results-file
 * entries. Any list left empty gets a placeholder string, and the book counts and summary caption
 * are worked out along the way. resultsEntrySentence turns a list entry back into its sentence
 * number, giving 0 for the placeholders.
 */
#include "ResultsView.h"

#include "content/Lesson.h"

namespace kelvaro {

void fillLessonPage(ResultsView& view, const QStringList& records,
                    const QVector<SentenceFields>& sentences)
{
    view.missingSentences.clear();
    view.passedSentences.clear();
    // records is indexed with the same i as sentences, so it needs at least sentences.size()
    // entries; the entry number is 1-based, so index 0 gives "1.".
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const SentenceFields& sentence = sentences[i];
        // Any Done value other than empty or "1" belongs to neither list.
        if (!sentence.doneText.isEmpty() && !sentence.done)
            continue;
        const QString entry =
            QString::number(i + 1) + QLatin1Char('.') + englishDisplayText(records[i]);
        (sentence.done ? view.passedSentences : view.missingSentences).append(entry);
    }
    // Placeholders go in only after the loop, so a list holds either real entries or exactly one
    // placeholder.
    if (view.missingSentences.isEmpty())
        view.missingSentences.append(kNoMissingSentence);
    if (view.passedSentences.isEmpty())
        view.passedSentences.append(kNoPassedSentence);
}

void fillBookPage(ResultsView& view, const QVector<ResultsEntry>& entries)
{
    view.completedLessons.clear();
    view.openLessons.clear();
    int lessons = 0;
    for (const ResultsEntry& entry : entries) {
        if (!entry.counted())
            continue;
        (entry.completed() ? view.completedLessons : view.openLessons).append(entry.title);
        ++lessons;
    }
    // Only counted entries add to N, and M is read before the placeholder is appended, so a
    // placeholder never counts as a completed lesson.
    view.BookLessonCountLabel = lessons;
    view.WriteLessonCountLabel = int(view.completedLessons.size());
    view.BookSummaryCaption = QStringLiteral("本册共有%1课，已听写完成%2课")
                                  .arg(view.BookLessonCountLabel)
                                  .arg(view.WriteLessonCountLabel);
    if (view.completedLessons.isEmpty())
        view.completedLessons.append(kNoCompletedLesson);
    if (view.openLessons.isEmpty())
        view.openLessons.append(kNoMissingLesson);
}

int resultsEntrySentence(const QString& entry)
{
    // Placeholders are rejected by value first, whatever their text.
    if (entry == kNoMissingSentence || entry == kNoPassedSentence)
        return 0;
    const qsizetype dot = entry.indexOf(QLatin1Char('.'));
    // A missing dot (-1) or a dot in first place gives 0; for "12.How are you?" dot is 2, left(2)
    // is "12" and the result is 12, while "ab.c" fails toInt and also gives 0.
    if (dot <= 0)
        return 0;
    bool ok = false;
    const int sentence = entry.left(dot).toInt(&ok);
    return ok ? sentence : 0;
}

} // namespace kelvaro
