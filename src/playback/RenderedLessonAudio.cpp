#include "RenderedLessonAudio.h"

#include "SegmentRenderer.h"

namespace kelvaro {

Result<LessonSamples> RenderedLessonAudio::segment(const QString& path, double start,
                                                   double end) const
{
    Result<PcmSound> sound = renderSegment(path, start, end);
    if (!sound)
        return Error{sound.error()};
    PcmSound& pcm = sound.value();
    return LessonSamples{pcm.format.rate, pcm.format.channels, std::move(pcm.samples)};
}

} // namespace kelvaro
