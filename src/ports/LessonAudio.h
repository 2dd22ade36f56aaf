#pragma once

#include "content/Result.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace kelvaro {

/// A stretch of a recording as 16-bit signed interleaved samples.
struct LessonSamples
{
    int rate = 0;
    int channels = 0;
    std::vector<qint16> samples;

    /// Frames held (samples per channel).
    qint64 frames() const { return channels > 0 ? qint64(samples.size()) / channels : 0; }
};

/// The lesson recordings as the lesson player plays them, for what is drawn or scored from
/// them (the read-after pictures). Called from the background work's thread too.
class LessonAudio
{
public:
    virtual ~LessonAudio() = default;
    /// Exactly the samples the lesson player plays for start..end (seconds) of the recording
    /// at path. The error names the file.
    virtual Result<LessonSamples> segment(const QString& path, double start, double end) const = 0;
};

} // namespace kelvaro
