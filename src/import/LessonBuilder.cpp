/*
 * Converts a parsed transcript into lesson sentences and their file records. Each cue is checked
 * for a start time, non-decreasing starts and a start inside the recording, and is given an end.
 * Its English is split into segments against the lemma source, and it is emitted twice: as an
 * ImportedSentence for display and as a record line for the lesson file. The first refused cue
 * ends the whole build with an error naming that cue's line.
 */
#include "LessonBuilder.h"

#include "content/LessonFileText.h"
#include "content/TranscriptText.h"

#include <algorithm>

namespace kelvaro {

// Formats milliseconds as minutes:seconds.millis; for example, 83456 gives 1:23.456. Minutes are
// never wrapped into hours.
QString clockText(qint64 milliseconds)
{
    return QStringLiteral("%1:%2.%3")
        .arg(milliseconds / 60000)
        .arg(milliseconds / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
}

Result<ImportedRecords> buildRecords(const Transcript& transcript, const QString& transcriptPath,
                                     qint64 lengthMs, const SpeechEnd& speechEnd,
                                     const LemmaSource& words)
{
    // Untimed plain text is refused as a whole, without a cue's line, before the per-cue checks,
    // which would otherwise report only its first cue.
    if (transcript.kind == TranscriptKind::PlainText &&
        std::any_of(transcript.cues.begin(), transcript.cues.end(),
                    [](const TranscriptCue& cue) { return cue.startMs < 0; }))
        return transcriptError(transcript.kind, transcriptPath, 0,
                               QStringLiteral("纯文本没有时间，需要先与录音对齐。"));
    if (transcript.cues.isEmpty())
        return noSentenceError(transcript.kind, transcriptPath);

    ImportedRecords lesson;
    qint64 previousStart = -1;
    for (const TranscriptCue& cue : transcript.cues) {
        auto refuse = [&](const QString& what) {
            return transcriptError(transcript.kind, transcriptPath, cue.line, what);
        };
        if (cue.startMs < 0)
            return refuse(QStringLiteral("这句没有时间"));
        // Equal starts are allowed; only a start earlier than the previous cue's is refused.
        if (cue.startMs < previousStart)
            return refuse(QStringLiteral("时间倒退了"));
        if (cue.startMs >= lengthMs)
            return refuse(QStringLiteral("这句开始于 %1，录音只有 %2 长")
                              .arg(clockText(cue.startMs), clockText(lengthMs)));
        if (cue.endMs >= 0 && cue.endMs < cue.startMs)
            return refuse(QStringLiteral("时间倒退了"));
        // A missing (negative) end comes from speechEnd, or is the recording's length when there
        // is no speechEnd. An end at or before the start falls back to the length, and every end
        // is capped at the length. For example, start 5000 with speechEnd giving 4000 on a 60000
        // recording ends at 60000.
        qint64 end = cue.endMs;
        if (end < 0) {
            end = speechEnd ? speechEnd(cue.startMs) : lengthMs;
            if (end <= cue.startMs)
                end = lengthMs;
        }
        end = std::min(end, lengthMs);
        previousStart = cue.startMs;

        const QVector<SentenceSegment> segments = segmentPlainSentence(cue.english, words);
        const QString chinese = fieldSafeText(cue.chinese).simplified();
        lesson.sentences.append({displayText(segments), chinese, cue.startMs, end, std::nullopt});
        lesson.records.append(recordText(englishField(segments), chinese,
                                         millisecondsText(cue.startMs), millisecondsText(end),
                                         QString()));
    }
    return lesson;
}

} // namespace kelvaro
