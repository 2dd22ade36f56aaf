#pragma once

namespace kelvaro {

class ModeRooms;

/// Gives every tab its room. The wiring place calls it once for the window's context (and a
/// test for its own); a new tab is one line here.
void registerRooms(ModeRooms& rooms);

} // namespace kelvaro
