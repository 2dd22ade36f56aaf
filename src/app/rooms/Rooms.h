#pragma once

namespace kelvaro {

class ModeRooms;

/// Gives every tab its room. The wiring place passes it to the window's context as it is made
/// (and a test to its own); a new tab is one line here.
void registerRooms(ModeRooms& rooms);

} // namespace kelvaro
