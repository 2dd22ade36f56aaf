#pragma once

#include "MainState.h"

#include "ports/VoiceRecorder.h"

#include "analysis/VoiceAnalysis.h"

#include <memory>

namespace kelvaro {

/// The read-after panel's recorder buttons.
struct ReadAfterView
{
    bool RecordStopCommandEnabled = false; ///< "停止"
    bool UserVoiceCommandEnabled = false;  ///< "您的读音"
    // Without a microphone "录音" is disabled and the panel says why.
    bool microphoneMissing = false;

    // The voice picture under the sentence: the lesson's reading, and the take set against it.
    std::shared_ptr<const VoiceTrack> lessonVoice;     ///< null until the sentence is analysed
    std::shared_ptr<const VoiceComparison> comparison; ///< null until a take of this sentence
    double lessonCursor = -1; ///< seconds into the sentence being heard; -1 when none is
    double takeCursor = -1;   ///< seconds into the take being heard; -1 when it is not
};

/// The read-after recorder: "录音" discards the last take and records a new one (nothing
/// without a microphone).
void startRecording(const MainState& state, ReadAfterView& view, VoiceRecorder& recorder);

/// "停止": the take ends and can be played back. (The caller also pauses the lesson reading.)
void stopRecording(ReadAfterView& view, VoiceRecorder& recorder);

/// "您的读音": the take from its start.
void playRecording(VoiceRecorder& recorder);

/// What the read-after panel says when there is no microphone.
QString microphoneMissingNotice();

/// The read-after panel's hint line: why it cannot compare (the lesson's recording cannot be
/// played, or there is no microphone), else how to use it.
QString readAfterHint(const MainState& state, const ReadAfterView& view);

/// Opens the recorder at start-up on the program folder's recorder file, and notes whether
/// there is a microphone.
void openRecorder(const MainState& state, ReadAfterView& view, VoiceRecorder& recorder);

/// Notes again whether there is a microphone; true when that changed.
bool checkMicrophone(ReadAfterView& view, const VoiceRecorder& recorder);

} // namespace kelvaro
