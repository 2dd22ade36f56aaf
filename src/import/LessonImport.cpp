/*
 * Runs a lesson import end to end. It first checks the folder, the book title, the lesson name and
 * the next lesson number, then reads the transcript. A non-mp3 recording is made into an mp3 in a
 * temporary folder, and that file is scanned. The transcript is aligned with the sound when it is
 * plain text or the job asks for it, and the records are built with dictionary lemmas. Only then
 * is everything handed to addOwnLesson. Progress is one percent scale that share divides among
 * these steps and steady keeps from going back; every failure returns an Error before the program
 * folder is written.
 */
#include "LessonImport.h"

#include "Mp3Transcoder.h"

#include "align/AlignmentFeatures.h"
#include "align/SentenceAligner.h"

#include "content/Dictionary.h"
#include "content/DictionaryLemmas.h"
#include "content/LessonFileText.h"
#include "content/OwnBooks.h"
#include "content/ProgramFolder.h"
#include "content/TranscriptReader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace kelvaro {

namespace {

/// A reporter of one step as the share [from, to] of the whole.
ImportProgress share(const ImportProgress& progress, int from, int to)
{
    // An empty reporter yields an empty one, so callers can pass no reporter straight through
    // every step.
    if (!progress)
        return {};
    // Maps the step's 0–100 onto from–to; for example, with 30 and 100, a step at 50 percent
    // reports 65.
    return [progress, from, to](int percent) { progress(from + (to - from) * percent / 100); };
}

/// progress reported only when it moves on: the steps below report shares of one whole.
ImportProgress steady(const ImportProgress& progress)
{
    if (!progress)
        return {};
    // The last reported value lives in a shared counter captured by every copy of the returned
    // function. Copies handed to different steps therefore still never report a smaller number.
    auto reported = std::make_shared<int>(-1);
    return [progress, reported](int percent) {
        if (percent > *reported)
            progress(*reported = percent);
    };
}

/// The transcript's sentences given the aligner's times (with the transcript's own as guides
/// when it has them); the confidences in order.
Result<std::vector<double>> alignTranscript(Transcript& transcript, const QString& transcriptPath,
                                            const RecordingScan& recording,
                                            const ImportProgress& progress)
{
    QStringList english;
    AlignOptions options;
    options.progress = progress;
    // Timed transcripts give the aligner each cue's own start and end as priors; plain text gives
    // none.
    const bool timed = transcript.kind != TranscriptKind::PlainText;
    for (const TranscriptCue& cue : transcript.cues) {
        english << cue.english;
        if (timed)
            options.priorMs.emplace_back(cue.startMs, cue.endMs);
    }
    Result<QVector<AlignedSentence>> aligned =
        alignSentences(recording.alignSamples, kAlignRate, english, options);
    if (!aligned)
        return Error{QStringLiteral("无法对齐 \"%1\"：%2").arg(transcriptPath, aligned.error())};
    std::vector<double> confidence;
    // Overwrites each cue's times in place with the aligned sentence at the same index, so the
    // cues carry the recording's times into buildRecords.
    for (int k = 0; k < transcript.cues.size(); ++k) {
        transcript.cues[k].startMs = (*aligned)[k].startMs;
        transcript.cues[k].endMs = (*aligned)[k].endMs;
        confidence.push_back((*aligned)[k].confidence);
    }
    return confidence;
}

} // namespace

Result<ImportedLesson> importLesson(const ImportJob& job, const ImportProgress& progress)
{
    if (!QFileInfo(job.folder).isDir())
        return Error{QStringLiteral("程序文件夹 \"%1\" 不存在").arg(job.folder)};
    const ProgramFolder folder(job.folder);
    Result<QStringList> books = loadOwnBooks(folder);
    if (!books)
        return Error{books.error()};
    if (Status title = checkBookTitle(job.book, *books); !title)
        return Error{title.error()};
    // Without a given name, the recording's file name up to its last suffix names the lesson; for
    // example, "unit 3.m4a" gives "unit 3".
    const QString name =
        job.name.isEmpty() ? QFileInfo(job.recording).completeBaseName() : job.name;
    if (Status ok = checkLessonName(name); !ok)
        return Error{ok.error()};
    Result<int> number = nextLessonNumber(folder, job.book);
    if (!number)
        return Error{number.error()};

    Result<Transcript> transcript = readTranscriptFile(job.transcript);
    if (!transcript)
        return Error{transcript.error()};
    if (!QFileInfo(job.recording).isFile())
        return Error{QStringLiteral("无法读取录音 \"%1\"：文件不存在").arg(job.recording)};

    // Plain text has no times: it is aligned with the recording, which then takes most of the
    // time: decoding reports the first 30 percent, the aligner the rest.
    const bool aligning = transcript->kind == TranscriptKind::PlainText || job.align;
    // When aligning, decoding takes 0–30 and the aligner 30–100. A transcode then takes 0–70 of
    // the decoding share (0–21 overall), and the scan takes 70–100 of it (21–30).
    const ImportProgress whole = aligning ? steady(progress) : progress;
    const ImportProgress decoding = aligning ? share(whole, 0, 30) : whole;

    // Any other format is made an mp3 in a private folder first; the program folder is touched
    // only by addOwnLesson.
    QString mp3 = job.recording;
    // QTemporaryDir removes this folder and any staged mp3 in it when it is destroyed as the
    // function returns.
    QTemporaryDir staging;
    if (QFileInfo(job.recording).suffix().compare(u"mp3", Qt::CaseInsensitive) != 0) {
        if (!staging.isValid())
            return Error{QStringLiteral("无法建立临时文件夹：%1").arg(staging.errorString())};
        mp3 = staging.filePath(QStringLiteral("recording.mp3"));
        const ImportProgress transcoding = aligning ? share(decoding, 0, 70) : decoding;
        if (Status made = transcodeToMp3(job.recording, mp3, transcoding); !made)
            return Error{made.error()};
    }
    // Without transcoding, the scan takes the whole decoding share. After a transcode with no
    // alignment, the scan reports nothing, so progress stays at the transcoder's final 100.
    const ImportProgress scanning = mp3 == job.recording ? decoding
                                    : aligning           ? share(decoding, 70, 100)
                                                         : ImportProgress();
    Result<RecordingScan> scan = scanMp3(mp3, scanning, aligning);
    if (!scan)
        return Error{scan.error().replace(mp3, job.recording)};
    std::vector<double> confidence;
    if (aligning) {
        Result<std::vector<double>> aligned =
            alignTranscript(transcript.value(), job.transcript, *scan, share(whole, 30, 100));
        if (!aligned)
            return Error{aligned.error()};
        confidence = std::move(aligned.value());
        scan.value().alignSamples = {}; // the samples are no longer needed
    }

    // A missing dictionary, or one that fails to load, leaves an empty one and the import goes on;
    // the installed open dictionary is treated the same way.
    Dictionary dictionary;
    if (QFileInfo(folder.dictionary()).isFile()) {
        Result<Dictionary> loaded = Dictionary::load(folder.dictionary());
        if (loaded)
            dictionary = std::move(loaded.value());
    }
    OpenDictionary open;
    if (const QString openPath = OpenDictionary::installedPath(); !openPath.isEmpty()) {
        Result<OpenDictionary> loaded = OpenDictionary::load(openPath);
        if (loaded)
            open = std::move(loaded.value());
    }
    const DictionaryLemmas lemmas(dictionary, folder.dictionary(), &open);
    const RecordingScan& recording = *scan;
    Result<ImportedRecords> records = buildRecords(
        *transcript, job.transcript, recording.lengthMs(),
        [&recording](qint64 fromMs) { return recording.speechEndMs(fromMs); }, lemmas);
    if (!records)
        return Error{records.error()};
    // Confidences are paired with sentences by index, stopping at the shorter list. Without
    // alignment the list is empty, and the sentences keep the empty confidence buildRecords gave
    // them.
    for (size_t k = 0; k < confidence.size() && k < size_t(records->sentences.size()); ++k)
        records.value().sentences[qsizetype(k)].confidence = confidence[k];

    Result<int> added =
        addOwnLesson(folder, OwnLesson{job.book, name, lessonText(records->records), mp3});
    if (!added)
        return Error{added.error()};
    // The returned recording is where the folder keeps the added lesson's audio, not the staged
    // file or the source.
    return ImportedLesson{job.book, *added, name,
                          QDir::cleanPath(folder.ownLessonAudio(job.book, *added)),
                          records->sentences};
}

} // namespace kelvaro
