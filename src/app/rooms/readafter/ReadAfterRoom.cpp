#include "ReadAfterRoom.h"

#include "VoiceComparing.h"

#include "app/SentenceDisplay.h"
#include "modes/ReadAfter.h"

namespace kelvaro {

namespace {

class ReadAfterRoom : public ModeRoom
{
public:
    void install(MainContext& context) override
    {
        installVoiceComparing(context);
        watchMicrophones(context);
    }
    void sentenceShown(MainContext& context) override { followVoiceSentence(context); }
    // The pictures of the sentence left go at once, and a comparison under way is dropped.
    void sentenceShownElsewhere(MainContext& context) override { followVoiceSentence(context); }
    void enter(MainContext& context) override { followVoiceSentence(context); }
    // The cursor follows the reading over its picture.
    void readingStarted(MainContext& context) override { followVoiceCursors(context); }

    bool perform(MainContext& context, Command command) override
    {
        MainState& state = context.state;
        switch (command) {
        case Command::Record:
            startRecording(state, context.ports.recorder);
            if (!state.readAfter.microphoneMissing)
                voiceTakeStarted(context);
            return true;
        case Command::StopRecording:
            stopRecording(state, context.ports.recorder);
            pausePlayers(context);
            compareTake(context);
            return true;
        case Command::PlayTake:
            playRecording(context.ports.recorder);
            followVoiceCursors(context);
            return true;
        default:
            return false;
        }
    }
};

} // namespace

std::unique_ptr<ModeRoom> makeReadAfterRoom()
{
    return std::make_unique<ReadAfterRoom>();
}

} // namespace kelvaro
