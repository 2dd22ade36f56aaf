/*
 * Gives lesson segments at speed 1 through renderSegment, so the analysed samples are the ones the
 * player plays.
 */
#include "RenderedLessonAudio.h"

#include "SegmentRenderer.h"

namespace kelvaro {

Result<PcmSound> RenderedLessonAudio::segment(const QString& path, double start, double end) const
{
    return renderSegment(path, start, end);
}

} // namespace kelvaro
