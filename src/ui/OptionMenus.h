#pragma once

#include "app/OptionMenu.h"
#include "modes/MainState.h"

class QMenu;
class QWidget;

namespace kelvaro {

class MainController;

/// The option menu of a view, named as the settings know it ("AllModeSet", "SenModeSet", "YL",
/// "WriteSet", "PenModeSet", "ClickSet", "CurrentWordModeSet"). Each is built from one table of
/// items, with captions and check marks read from the live state. nullptr for None.
QMenu* buildOptionMenu(OptionMenu menu, const MainState& state, MainController& controller,
                       QWidget* parent);

} // namespace kelvaro
