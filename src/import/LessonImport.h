#pragma once

#include "LessonBuilder.h"
#include "RecordingScan.h"

#include "content/ImportProtocol.h"
#include "content/Result.h"

#include <QList>
#include <QString>

namespace kelvaro {

/// The lesson an import added.
struct ImportedLesson
{
    QString book;
    int number = 0;
    QString name;
    QString recording; ///< the stored mp3
    QList<ImportedSentence> sentences;
};

/// Makes the lesson of a recording and its transcript and adds it as the next lesson of an own
/// book; a plain text (or, with job.align, a timed one) is aligned with the recording first.
/// Nothing is written before the whole lesson is ready; a refusal (a Chinese message naming the
/// file) leaves the folder as it was.
Result<ImportedLesson> importLesson(const ImportJob& job, const ImportProgress& progress = {});

} // namespace kelvaro
