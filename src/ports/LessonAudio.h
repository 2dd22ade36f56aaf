#pragma once

#include "PcmSound.h"

#include "content/Result.h"

#include <QString>

namespace kelvaro {

/// The lesson recordings as the lesson player plays them, for what is drawn or scored from
/// them (the read-after pictures). Called from the background work's thread too.
class LessonAudio
{
public:
    virtual ~LessonAudio() = default;
    /// Exactly the samples the lesson player plays for start..end (seconds) of the recording
    /// at path. The error names the file.
    virtual Result<PcmSound> segment(const QString& path, double start, double end) const = 0;
};

} // namespace kelvaro
