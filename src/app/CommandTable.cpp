#include "CommandTable.h"

#include "ContinuousReading.h"
#include "Dictation.h"
#include "FillInActions.h"
#include "FreeSpellingActions.h"
#include "SentenceDisplay.h"
#include "TranslationSelfTest.h"
#include "VoiceComparing.h"

#include "modes/FreeSpelling.h"
#include "modes/ReadAfter.h"
#include "modes/Recall.h"

#include <initializer_list>

namespace kelvaro {

namespace {

/// Whether a panel shows a button for the command (its object name is the command's name).
enum class Button : bool { None, OnPanel };

/// One row of the command table: the command and its name, the keys that perform it in the
/// modes named (a row with keys but no modes serves every mode that no row of the same key
/// names), whether panels show a button for it, and what it does. The action returns whether
/// it did something.
struct CommandRow
{
    Command command;
    const char16_t* name;
    std::initializer_list<WindowKey> keys;
    std::initializer_list<Mode> modes;
    Button button;
    bool (*action)(MainContext&);
};

bool holdCtrl(MainContext& context)
{
    context.state.CtrlHeld = true;
    return true;
}

// PageUp and PageDown in free spelling also empty the box, but only when the sentence moved.
template <bool (*move)(MainContext&)> bool spellingMoveByKey(MainContext& context)
{
    if (!move(context))
        return false;
    emptyWriteText(context.state);
    return true;
}

bool previousKeyWord(MainContext& context)
{
    return context.state.fillIn.previousKeyWordEnabled && stepKeyWord(context, false);
}

bool nextKeyWord(MainContext& context)
{
    return context.state.fillIn.nextKeyWordEnabled && stepKeyWord(context, true);
}

bool readFillInSentence(MainContext& context)
{
    // The sentence whatever the repeat count, then back to the blank.
    readAloud(context);
    if (context.state.fillIn.CurrentWordWriteText.visible)
        context.focus = FocusTarget::CurrentWordWriteText;
    return true;
}

bool playForMode(MainContext& context)
{
    playSentenceForMode(context);
    return true;
}

template <FillInHint hint> bool fillInHintKey(MainContext& context)
{
    return fillInHint(context, hint);
}

template <void (*action)(MainContext&)> bool always(MainContext& context)
{
    action(context);
    return true;
}

bool recallReset(MainContext& context)
{
    resetRecall(context.state);
    return true;
}

bool record(MainContext& context)
{
    startRecording(context.state, context.ports.recorder);
    if (!context.state.readAfter.microphoneMissing)
        voiceTakeStarted(context);
    return true;
}

bool stopRecordingTake(MainContext& context)
{
    stopRecording(context.state, context.ports.recorder);
    pausePlayers(context);
    compareTake(context);
    return true;
}

bool playTake(MainContext& context)
{
    playRecording(context.ports.recorder);
    followVoiceCursors(context);
    return true;
}

// The window's keys and the panels' command buttons, mode by mode. Keys and modes not listed
// do nothing.
const CommandRow kCommandTable[] = {
    // acts only while the fill-in bubble shows
    {Command::EmptyFilledBlank,
     u"EmptyFilledBlank",
     {WindowKey::Backspace},
     {},
     Button::None,
     fillInBackspace},
    {Command::HoldCtrl, u"HoldCtrl", {WindowKey::Ctrl}, {}, Button::None, holdCtrl},
    {Command::PreviousKeyWord,
     u"PreviousKeyWord",
     {WindowKey::PageUp},
     {Mode::FillIn},
     Button::OnPanel,
     previousKeyWord},
    {Command::SpellingPreviousByKey,
     u"SpellingPreviousByKey",
     {WindowKey::PageUp},
     {Mode::FreeSpelling},
     Button::None,
     spellingMoveByKey<offeredPreviousSentence>},
    {Command::PreviousSentence,
     u"PreviousSentence",
     {WindowKey::PageUp},
     {},
     Button::OnPanel,
     offeredPreviousSentence},
    {Command::NextKeyWord,
     u"NextKeyWord",
     {WindowKey::PageDown},
     {Mode::FillIn},
     Button::OnPanel,
     nextKeyWord},
    {Command::SpellingNextByKey,
     u"SpellingNextByKey",
     {WindowKey::PageDown},
     {Mode::FreeSpelling},
     Button::None,
     spellingMoveByKey<offeredNextSentence>},
    {Command::NextSentence,
     u"NextSentence",
     {WindowKey::PageDown},
     {},
     Button::OnPanel,
     offeredNextSentence},
    {Command::FirstKeyWord,
     u"FirstKeyWord",
     {WindowKey::Home},
     {Mode::FillIn},
     Button::OnPanel,
     firstKeyWord},
    {Command::FirstSentence,
     u"FirstSentence",
     {WindowKey::Home},
     {},
     Button::OnPanel,
     offeredFirstSentence},
    {Command::MeaningHint,
     u"MeaningHint",
     {WindowKey::F1},
     {Mode::FillIn},
     Button::None,
     fillInHintKey<FillInHint::Meaning>},
    {Command::SpeakHint,
     u"SpeakHint",
     {WindowKey::F2},
     {Mode::FillIn},
     Button::None,
     fillInHintKey<FillInHint::Speak>},
    {Command::TranscriptionHint,
     u"TranscriptionHint",
     {WindowKey::F3},
     {Mode::FillIn},
     Button::None,
     fillInHintKey<FillInHint::Transcription>},
    {Command::WordHint,
     u"WordHint",
     {WindowKey::F4, WindowKey::F6},
     {Mode::FillIn},
     Button::None,
     fillInHintKey<FillInHint::Word>},
    {Command::ProgressiveHint,
     u"ProgressiveHint",
     {WindowKey::F5},
     {Mode::DictationTest},
     Button::OnPanel,
     always<progressiveHint>},
    {Command::DirectHint,
     u"DirectHint",
     {WindowKey::F6},
     {Mode::DictationTest},
     Button::OnPanel,
     always<directHint>},
    {Command::ReadFillInSentence,
     u"ReadFillInSentence",
     {WindowKey::F7},
     {Mode::FillIn},
     Button::OnPanel,
     readFillInSentence},
    {Command::PlayForMode, u"PlayForMode", {WindowKey::F7}, {}, Button::None, playForMode},
    {Command::CueEnglish,
     u"CueEnglish",
     {WindowKey::F8},
     {Mode::FreeSpelling},
     Button::OnPanel,
     always<cueEnglish>},
    {Command::CueChinese,
     u"CueChinese",
     {WindowKey::F9},
     {Mode::FreeSpelling},
     Button::OnPanel,
     always<cueChinese>},
    {Command::FillInAnswer,
     u"FillInAnswer",
     {WindowKey::F10},
     {Mode::FillIn},
     Button::OnPanel,
     fillInAnswer},
    {Command::DictationRedo,
     u"DictationRedo",
     {WindowKey::F12},
     {Mode::DictationTest},
     Button::OnPanel,
     always<resetDictationSentence>},
    {Command::ResetRecall,
     u"ResetRecall",
     {WindowKey::F12},
     {Mode::Recall},
     Button::OnPanel,
     recallReset},
    // Buttons only
    {Command::ReadSentence, u"ReadSentence", {}, {}, Button::OnPanel, always<readAloud>},
    {Command::ReadBlankWord, u"ReadBlankWord", {}, {}, Button::OnPanel, always<readBlankWord>},
    {Command::SpellingFirst,
     u"SpellingFirst",
     {},
     {},
     Button::OnPanel,
     always<spellingFirstSentence>},
    {Command::SpellingPrevious,
     u"SpellingPrevious",
     {},
     {},
     Button::OnPanel,
     always<spellingPreviousSentence>},
    {Command::SpellingNext, u"SpellingNext", {}, {}, Button::OnPanel, always<spellingNextSentence>},
    {Command::SpellingRead, u"SpellingRead", {}, {}, Button::OnPanel, always<spellingReadAloud>},
    {Command::DictationFirst,
     u"DictationFirst",
     {},
     {},
     Button::OnPanel,
     always<dictationFirstSentence>},
    {Command::DictationPrevious,
     u"DictationPrevious",
     {},
     {},
     Button::OnPanel,
     always<dictationPreviousSentence>},
    {Command::DictationNext,
     u"DictationNext",
     {},
     {},
     Button::OnPanel,
     always<dictationNextSentence>},
    {Command::DictationRead, u"DictationRead", {}, {}, Button::OnPanel, always<dictationReadAloud>},
    {Command::Record, u"Record", {}, {}, Button::OnPanel, record},
    {Command::StopRecording, u"StopRecording", {}, {}, Button::OnPanel, stopRecordingTake},
    {Command::PlayTake, u"PlayTake", {}, {}, Button::OnPanel, playTake},
    {Command::ReadAll, u"ReadAll", {}, {}, Button::OnPanel, always<allReadClicked>},
    {Command::PauseReading, u"PauseReading", {}, {}, Button::OnPanel, always<pauseReadClicked>},
    {Command::ResetTranslation,
     u"ResetTranslation",
     {},
     {},
     Button::OnPanel,
     always<resetTranslation>},
};

template <typename T> bool contains(std::initializer_list<T> list, T value)
{
    for (const T& item : list) {
        if (item == value)
            return true;
    }
    return false;
}

/// The row of the key for the mode: the one naming the mode, else the key's row for every
/// other mode; nullptr when the key does nothing there.
const CommandRow* rowFor(WindowKey key, Mode mode)
{
    const CommandRow* otherModes = nullptr;
    for (const CommandRow& row : kCommandTable) {
        if (!contains(row.keys, key))
            continue;
        if (contains(row.modes, mode))
            return &row;
        if (row.modes.size() == 0)
            otherModes = &row;
    }
    return otherModes;
}

} // namespace

bool keyPressed(MainContext& context, WindowKey key)
{
    const CommandRow* row = rowFor(key, context.state.ModeIndex);
    return row && row->action(context);
}

void keyReleased(MainContext& context)
{
    context.state.CtrlHeld = false;
}

bool performCommand(MainContext& context, Command command)
{
    for (const CommandRow& row : kCommandTable) {
        if (row.command == command)
            return row.action(context);
    }
    return false;
}

QString commandName(Command command)
{
    for (const CommandRow& row : kCommandTable) {
        if (row.command == command)
            return QString::fromUtf16(row.name);
    }
    return {};
}

std::optional<Command> commandOfButton(QStringView objectName)
{
    for (const CommandRow& row : kCommandTable) {
        if (row.button == Button::OnPanel && objectName == QStringView(row.name))
            return row.command;
    }
    return std::nullopt;
}

QStringList commandButtons()
{
    QStringList names;
    for (const CommandRow& row : kCommandTable) {
        if (row.button == Button::OnPanel)
            names.append(QString::fromUtf16(row.name));
    }
    return names;
}

} // namespace kelvaro
