#pragma once

#include "ports/LessonAudio.h"

namespace kelvaro {

/// The lesson audio by the lesson player's own decode, seek and fence (renderSegment): what
/// the pictures analyse is what the learner hears.
class RenderedLessonAudio : public LessonAudio
{
public:
    Result<PcmSound> segment(const QString& path, double start, double end) const override;
};

} // namespace kelvaro
