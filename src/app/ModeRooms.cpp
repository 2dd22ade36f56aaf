/*
 * Keeps one room per slot and a generation counter of sentences shown. Each sentenceShown bumps
 * the counter; the current tab's room follows at once and records it, while the other rooms only
 * drop what they must not keep. catchUp later compares a room's record with the counter, so a
 * hidden room replays sentenceShown at most once per new sentence.
 */
#include "ModeRooms.h"

#include "ModeRoom.h"
#include "ModeTable.h"

namespace kelvaro {

ModeRooms::ModeRooms()
{
    // Only rows that are their own room get a do-nothing default, which add() later replaces;
    // modes sharing a room have no slot of their own.
    for (const ModeRow& row : kModeTable) {
        if (row.room == row.mode)
            m_rooms[std::size_t(row.mode)] = std::make_unique<ModeRoom>();
    }
}

ModeRooms::~ModeRooms() = default;

void ModeRooms::add(Mode mode, std::unique_ptr<ModeRoom> room)
{
    m_rooms[slot(mode)] = std::move(room);
}

std::size_t ModeRooms::slot(Mode mode) const
{
    return std::size_t(modeRow(mode).room);
}

ModeRoom& ModeRooms::operator[](Mode mode)
{
    return *m_rooms[slot(mode)];
}

void ModeRooms::install(MainContext& context)
{
    for (const std::unique_ptr<ModeRoom>& room : m_rooms) {
        if (room)
            room->install(context);
    }
}

void ModeRooms::start(MainContext& context)
{
    for (const std::unique_ptr<ModeRoom>& room : m_rooms) {
        if (room)
            room->start(context);
    }
}

void ModeRooms::sentenceShown(MainContext& context, Mode current)
{
    ++m_generation;
    const std::size_t shown = slot(current);
    m_followed[shown] = m_generation;
    for (std::size_t i = 0; i < m_rooms.size(); ++i) {
        if (m_rooms[i] && i != shown)
            m_rooms[i]->sentenceShownElsewhere(context);
    }
    m_rooms[shown]->sentenceShown(context);
}

void ModeRooms::follow(MainContext& context, std::size_t slot)
{
    m_followed[slot] = m_generation;
    m_rooms[slot]->sentenceShown(context);
}

void ModeRooms::keyWordsChanged(MainContext& context)
{
    // follow records the current generation, so a later catchUp of these rooms does not repeat the
    // step.
    for (std::size_t i = 0; i < m_rooms.size(); ++i) {
        if (m_rooms[i] && m_rooms[i]->showsKeyWords())
            follow(context, i);
    }
    for (const std::unique_ptr<ModeRoom>& room : m_rooms) {
        if (room)
            room->keyWordsChanged(context);
    }
}

void ModeRooms::layoutChanged(MainContext& context)
{
    for (const std::unique_ptr<ModeRoom>& room : m_rooms) {
        if (room)
            room->layoutChanged(context);
    }
}

void ModeRooms::catchUp(MainContext& context, Mode mode)
{
    int& followed = m_followed[slot(mode)];
    // Example: with the counter at 5 and the room last following at 3, sentenceShown runs once and
    // records 5. Entering again before a new sentence does nothing, and before any sentence both
    // values are 0.
    if (followed == m_generation)
        return;
    followed = m_generation;
    (*this)[mode].sentenceShown(context);
}

} // namespace kelvaro
