#pragma once

#include "Command.h"
#include "MainContext.h"

#include <QStringList>
#include <QStringView>

#include <optional>

namespace kelvaro {

/// A key press on the main window. Returns true when the key did something.
bool keyPressed(MainContext& context, WindowKey key);

/// Any key released: the Ctrl state ends.
void keyReleased(MainContext& context);

/// A button's command. Returns whether it did something.
bool performCommand(MainContext& context, Command command);

/// The command's name, which is also the object name of its buttons ("NextSentence").
QString commandName(Command command);

/// The command of the panel button named objectName; nullopt for a button that is no command.
std::optional<Command> commandOfButton(QStringView objectName);

/// The names of the commands that panels show buttons for.
QStringList commandButtons();

} // namespace kelvaro
