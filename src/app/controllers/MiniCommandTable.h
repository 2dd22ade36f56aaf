#pragma once

#include <QString>
#include <Qt>

#include <optional>

namespace kelvaro {

class MiniModeController;

/// What a key or a button of the compact player does; a key and the button of the same
/// command perform it the same way.
enum class MiniCommand {
    Leave,
    PreviousSentence,
    PlayPause,
    NextSentence,
    ToggleChinese,
};

/// The command of a key pressed in the compact player; nullopt for a key it leaves alone.
std::optional<MiniCommand> miniCommandOfKey(Qt::Key key);

/// Performs command on the compact player.
void performMiniCommand(MiniModeController& controller, MiniCommand command);

/// The object name of the command's button ("MiniPlayCommand").
QString miniCommandName(MiniCommand command);

} // namespace kelvaro
