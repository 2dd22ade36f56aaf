#pragma once

#include "modes/Mode.h"

#include <array>
#include <memory>

namespace kelvaro {

class ModeRoom;
struct MainContext;

/// The tabs' rooms, one per row of the mode table (the two dictation tabs share one), and
/// which sentence each of them last followed. The rooms are registered once by the wiring
/// place; a tab without a room of its own has one that does nothing.
class ModeRooms
{
public:
    ModeRooms();
    ~ModeRooms();
    ModeRooms(const ModeRooms&) = delete;
    ModeRooms& operator=(const ModeRooms&) = delete;

    /// The room of mode's tab from now on (the room of the mode table's row).
    void add(Mode mode, std::unique_ptr<ModeRoom> room);

    ModeRoom& operator[](Mode mode);

    /// Every room, once the window's timers exist.
    void install(MainContext& context);
    /// Every room, when the window starts on its program folder.
    void start(MainContext& context);
    /// A sentence has been shown while current is the tab shown: its room follows at once,
    /// the others when they are entered.
    void sentenceShown(MainContext& context, Mode current);
    /// The room of mode catches up with the sentence shown if it missed it. Called before the
    /// tab becomes current, so that it catches up exactly as it would have as a hidden tab.
    void catchUp(MainContext& context, Mode mode);
    /// A key word was marked or unmarked: the rooms that show key words follow now, whichever
    /// tab is current.
    void keyWordsChanged(MainContext& context);
    /// The window's layout changed: every room places its parts again.
    void layoutChanged(MainContext& context);

    /// The room registered for mode, as the type it was registered as (a room's own helpers
    /// reach the room's state this way).
    template <typename Room> Room& room(Mode mode) { return dynamic_cast<Room&>((*this)[mode]); }

private:
    std::size_t slot(Mode mode) const;
    void follow(MainContext& context, std::size_t slot);

    std::array<std::unique_ptr<ModeRoom>, kModeSlots> m_rooms;
    std::array<int, kModeSlots> m_followed{}; ///< the sentence generation each room last followed
    int m_generation = 0;                     ///< bumped by every sentence shown
};

} // namespace kelvaro
