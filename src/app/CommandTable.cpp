/*
 * Turns window key presses and panel button clicks into commands through one static table,
 * kCommandTable, whose rows each pair a command and its name with its keys, the modes those keys
 * serve, whether panels show a button, and a handler. A handler is either a shared step of the
 * window or a tab's room, which receives the command through ModeRoom::perform. Key presses are
 * resolved against the current ModeIndex, and a row naming the mode beats a row that names no
 * modes. Other callers find rows by command or by a button's object name, which equals the row's
 * name.
 */
#include "CommandTable.h"

#include "ModeRoom.h"
#include "SentenceDisplay.h"

#include <initializer_list>

namespace kelvaro {

namespace {

/// Who performs a command: a step of the shared window, or the room of a tab (its perform).
struct Handler
{
    // The shared step of the window; when it is set, the room below is never read.
    bool (*action)(MainContext&) = nullptr;
    // The mode whose room performs the command when action is null; ModeRooms maps it to that
    // room's slot, so a mode sharing a room reaches the same object.
    Mode room = Mode::FullText;
};

constexpr Handler shared(bool (*action)(MainContext&))
{
    return {action};
}

constexpr Handler inRoom(Mode mode)
{
    return {nullptr, mode};
}

/// Whether a panel shows a button for the command (its object name is the command's name).
enum class Button : bool { None, OnPanel };

/// One row of the command table: the command and its name, the keys that perform it in the
/// modes named (a row with keys but no modes serves every mode that no row of the same key
/// names), whether panels show a button for it, and who performs it; performing it answers
/// whether it did something.
struct CommandRow
{
    Command command;
    const char16_t* name;
    // Empty for button-only rows, which rowFor therefore never returns.
    std::initializer_list<WindowKey> keys;
    std::initializer_list<Mode> modes;
    Button button;
    Handler handler;
};

// Calls the shared step, or hands the row's command to the room's perform, which chooses what to
// do by the command; the result says whether anything happened.
bool perform(MainContext& context, const CommandRow& row)
{
    const Handler& handler = row.handler;
    return handler.action ? handler.action(context)
                          : context.rooms[handler.room].perform(context, row.command);
}

// Always reports success, so the Ctrl key counts as handled; keyReleased clears the flag again.
bool holdCtrl(MainContext& context)
{
    context.state.CtrlHeld = true;
    return true;
}

bool playForMode(MainContext& context)
{
    playSentenceForMode(context);
    return true;
}

// Adapts a void step to the bool handler signature and reports that it always acted; the table
// uses it for readAloud.
template <void (*action)(MainContext&)> bool always(MainContext& context)
{
    action(context);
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
     inRoom(Mode::FillIn)},
    {Command::HoldCtrl, u"HoldCtrl", {WindowKey::Ctrl}, {}, Button::None, shared(holdCtrl)},
    {Command::PreviousKeyWord,
     u"PreviousKeyWord",
     {WindowKey::PageUp},
     {Mode::FillIn},
     Button::OnPanel,
     inRoom(Mode::FillIn)},
    {Command::SpellingPreviousByKey,
     u"SpellingPreviousByKey",
     {WindowKey::PageUp},
     {Mode::FreeSpelling},
     Button::None,
     inRoom(Mode::DictationTest)},
    {Command::PreviousSentence,
     u"PreviousSentence",
     {WindowKey::PageUp},
     {},
     Button::OnPanel,
     shared(offeredPreviousSentence)},
    {Command::NextKeyWord,
     u"NextKeyWord",
     {WindowKey::PageDown},
     {Mode::FillIn},
     Button::OnPanel,
     inRoom(Mode::FillIn)},
    {Command::SpellingNextByKey,
     u"SpellingNextByKey",
     {WindowKey::PageDown},
     {Mode::FreeSpelling},
     Button::None,
     inRoom(Mode::DictationTest)},
    {Command::NextSentence,
     u"NextSentence",
     {WindowKey::PageDown},
     {},
     Button::OnPanel,
     shared(offeredNextSentence)},
    {Command::FirstKeyWord,
     u"FirstKeyWord",
     {WindowKey::Home},
     {Mode::FillIn},
     Button::OnPanel,
     inRoom(Mode::FillIn)},
    {Command::FirstSentence,
     u"FirstSentence",
     {WindowKey::Home},
     {},
     Button::OnPanel,
     shared(offeredFirstSentence)},
    {Command::MeaningHint,
     u"MeaningHint",
     {WindowKey::F1},
     {Mode::FillIn},
     Button::None,
     inRoom(Mode::FillIn)},
    {Command::SpeakHint,
     u"SpeakHint",
     {WindowKey::F2},
     {Mode::FillIn},
     Button::None,
     inRoom(Mode::FillIn)},
    {Command::TranscriptionHint,
     u"TranscriptionHint",
     {WindowKey::F3},
     {Mode::FillIn},
     Button::None,
     inRoom(Mode::FillIn)},
    {Command::WordHint,
     u"WordHint",
     {WindowKey::F4, WindowKey::F6},
     {Mode::FillIn},
     Button::None,
     inRoom(Mode::FillIn)},
    {Command::ProgressiveHint,
     u"ProgressiveHint",
     {WindowKey::F5},
     {Mode::DictationTest},
     Button::OnPanel,
     inRoom(Mode::DictationTest)},
    {Command::DirectHint,
     u"DirectHint",
     {WindowKey::F6},
     {Mode::DictationTest},
     Button::OnPanel,
     inRoom(Mode::DictationTest)},
    {Command::ReadFillInSentence,
     u"ReadFillInSentence",
     {WindowKey::F7},
     {Mode::FillIn},
     Button::OnPanel,
     inRoom(Mode::FillIn)},
    {Command::PlayForMode, u"PlayForMode", {WindowKey::F7}, {}, Button::None, shared(playForMode)},
    {Command::CueEnglish,
     u"CueEnglish",
     {WindowKey::F8},
     {Mode::FreeSpelling},
     Button::OnPanel,
     inRoom(Mode::DictationTest)},
    {Command::CueChinese,
     u"CueChinese",
     {WindowKey::F9},
     {Mode::FreeSpelling},
     Button::OnPanel,
     inRoom(Mode::DictationTest)},
    {Command::FillInAnswer,
     u"FillInAnswer",
     {WindowKey::F10},
     {Mode::FillIn},
     Button::OnPanel,
     inRoom(Mode::FillIn)},
    {Command::DictationRedo,
     u"DictationRedo",
     {WindowKey::F12},
     {Mode::DictationTest},
     Button::OnPanel,
     inRoom(Mode::DictationTest)},
    {Command::ResetRecall,
     u"ResetRecall",
     {WindowKey::F12},
     {Mode::Recall},
     Button::OnPanel,
     inRoom(Mode::Recall)},
    // Buttons only
    {Command::ReadSentence, u"ReadSentence", {}, {}, Button::OnPanel, shared(always<readAloud>)},
    {Command::ReadBlankWord, u"ReadBlankWord", {}, {}, Button::OnPanel, inRoom(Mode::FillIn)},
    {Command::SpellingFirst,
     u"SpellingFirst",
     {},
     {},
     Button::OnPanel,
     inRoom(Mode::DictationTest)},
    {Command::SpellingPrevious,
     u"SpellingPrevious",
     {},
     {},
     Button::OnPanel,
     inRoom(Mode::DictationTest)},
    {Command::SpellingNext, u"SpellingNext", {}, {}, Button::OnPanel, inRoom(Mode::DictationTest)},
    {Command::SpellingRead, u"SpellingRead", {}, {}, Button::OnPanel, inRoom(Mode::DictationTest)},
    {Command::DictationFirst,
     u"DictationFirst",
     {},
     {},
     Button::OnPanel,
     inRoom(Mode::DictationTest)},
    {Command::DictationPrevious,
     u"DictationPrevious",
     {},
     {},
     Button::OnPanel,
     inRoom(Mode::DictationTest)},
    {Command::DictationNext,
     u"DictationNext",
     {},
     {},
     Button::OnPanel,
     inRoom(Mode::DictationTest)},
    {Command::DictationRead,
     u"DictationRead",
     {},
     {},
     Button::OnPanel,
     inRoom(Mode::DictationTest)},
    {Command::Record, u"Record", {}, {}, Button::OnPanel, inRoom(Mode::ReadAfter)},
    {Command::StopRecording, u"StopRecording", {}, {}, Button::OnPanel, inRoom(Mode::ReadAfter)},
    {Command::PlayTake, u"PlayTake", {}, {}, Button::OnPanel, inRoom(Mode::ReadAfter)},
    {Command::ReadAll, u"ReadAll", {}, {}, Button::OnPanel, inRoom(Mode::FullText)},
    {Command::PauseReading, u"PauseReading", {}, {}, Button::OnPanel, inRoom(Mode::FullText)},
    {Command::ResetTranslation,
     u"ResetTranslation",
     {},
     {},
     Button::OnPanel,
     inRoom(Mode::Translation)},
};

// A linear scan by ==; an empty list contains nothing.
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
    // Holds the fallback: a row with an empty mode list. A later such row for the same key
    // replaces an earlier one, but a row naming the mode wins wherever it stands, because it
    // returns at once.
    const CommandRow* otherModes = nullptr;
    for (const CommandRow& row : kCommandTable) {
        if (!contains(row.keys, key))
            continue;
        // Example: PageUp in FillIn returns the PreviousKeyWord row here, and in FreeSpelling the
        // SpellingPreviousByKey row. In any other mode neither row names the mode, so the
        // PreviousSentence row, which lists no modes, is returned at the end.
        if (contains(row.modes, mode))
            return &row;
        if (row.modes.size() == 0)
            otherModes = &row;
    }
    // nullptr when no row has the key with this mode or with an empty mode list. For example, F6
    // outside FillIn and DictationTest, or F12 outside DictationTest and Recall.
    return otherModes;
}

} // namespace

// Short-circuits, so no handler runs when the key has no row in the current mode.
bool keyPressed(MainContext& context, WindowKey key)
{
    const CommandRow* row = rowFor(key, context.state.ModeIndex);
    return row && perform(context, *row);
}

// Clears the flag on any key's release, not only Ctrl's.
void keyReleased(MainContext& context)
{
    context.state.CtrlHeld = false;
}

// The first row with the command wins, and each command has a single row in the table. A command
// with no row returns false and does nothing.
bool performCommand(MainContext& context, Command command)
{
    for (const CommandRow& row : kCommandTable) {
        if (row.command == command)
            return perform(context, row);
    }
    return false;
}

// An empty QString when the command has no row.
QString commandName(Command command)
{
    for (const CommandRow& row : kCommandTable) {
        if (row.command == command)
            return QString::fromUtf16(row.name);
    }
    return {};
}

// Only OnPanel rows match, so names such as HoldCtrl or EmptyFilledBlank give nullopt even though
// they name commands.
std::optional<Command> commandOfButton(QStringView objectName)
{
    for (const CommandRow& row : kCommandTable) {
        if (row.button == Button::OnPanel && objectName == QStringView(row.name))
            return row.command;
    }
    return std::nullopt;
}

// One name per OnPanel row, in table order.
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
