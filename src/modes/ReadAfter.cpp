/*
 * Runs the read-after panel's recorder. It opens the recorder on the program folder's recorder
 * file, then records, stops and replays takes. It keeps ReadAfterView's microphone flag and button
 * states in step with the VoiceRecorder.
 */
#include "ReadAfter.h"

#include <utility>

namespace kelvaro {

QString microphoneMissingNotice()
{
    return QStringLiteral("没有找到麦克风，无法录音。接上麦克风后即可录音。");
}

QString readAfterHint(const MainState& state, const ReadAfterView& view)
{
    // A recording problem takes priority over a missing microphone, so the hint names it first.
    if (!state.recordingProblem.isEmpty())
        return state.recordingProblem + QStringLiteral("，无法对比读音。");
    if (view.microphoneMissing)
        return microphoneMissingNotice();
    return QStringLiteral("先听标准读音，再录下自己的读音，对比一下。");
}

void openRecorder(const MainState& state, ReadAfterView& view, VoiceRecorder& recorder)
{
    // The recorder is closed before it is opened again.
    recorder.close();
    recorder.open(state.folder.recorder());
    view.microphoneMissing = !recorder.microphoneAvailable();
}

bool checkMicrophone(ReadAfterView& view, const VoiceRecorder& recorder)
{
    const bool missing = !recorder.microphoneAvailable();
    // std::exchange stores the new flag and returns the old one, so the result is true only when
    // availability changed.
    return std::exchange(view.microphoneMissing, missing) != missing;
}

void startRecording(const MainState& state, ReadAfterView& view, VoiceRecorder& recorder)
{
    // Uses the flag from the last open or check; the recorder is not queried again here.
    if (view.microphoneMissing)
        return;
    openRecorder(state, view, recorder); // a fresh open discards the previous take
    recorder.record();
    view.RecordStopCommandEnabled = true;
}

void stopRecording(ReadAfterView& view, VoiceRecorder& recorder)
{
    view.RecordStopCommandEnabled = false;
    view.UserVoiceCommandEnabled = true;
    recorder.stop();
}

void playRecording(VoiceRecorder& recorder)
{
    recorder.playFromStart();
}

} // namespace kelvaro
