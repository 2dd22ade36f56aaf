#include "MiniCommandTable.h"

#include "MiniModeController.h"

#include <initializer_list>

namespace kelvaro {

namespace {

/// One row of the compact player's table: the command, the object name of its button (every
/// command has one), the keys that perform it too, and the controller's step that does.
struct MiniCommandRow
{
    MiniCommand command;
    const char16_t* name;
    std::initializer_list<Qt::Key> keys;
    void (MiniModeController::*action)();
};

const MiniCommandRow kMiniCommandTable[] = {
    {MiniCommand::Leave, u"MiniBackCommand", {Qt::Key_Escape}, &MiniModeController::leave},
    {MiniCommand::PreviousSentence,
     u"MiniBackSentenceCommand",
     {Qt::Key_Left, Qt::Key_Up},
     &MiniModeController::previous},
    {MiniCommand::PlayPause, u"MiniPlayCommand", {Qt::Key_Space}, &MiniModeController::playPause},
    {MiniCommand::NextSentence,
     u"MiniNextSentenceCommand",
     {Qt::Key_Right, Qt::Key_Down},
     &MiniModeController::next},
    {MiniCommand::ToggleChinese, u"MiniChineseCommand", {}, &MiniModeController::toggleChinese},
};

const MiniCommandRow* rowOf(MiniCommand command)
{
    for (const MiniCommandRow& row : kMiniCommandTable) {
        if (row.command == command)
            return &row;
    }
    return nullptr;
}

} // namespace

std::optional<MiniCommand> miniCommandOfKey(Qt::Key key)
{
    for (const MiniCommandRow& row : kMiniCommandTable) {
        for (Qt::Key rowKey : row.keys) {
            if (rowKey == key)
                return row.command;
        }
    }
    return std::nullopt;
}

void performMiniCommand(MiniModeController& controller, MiniCommand command)
{
    if (const MiniCommandRow* row = rowOf(command))
        (controller.*row->action)();
}

QString miniCommandName(MiniCommand command)
{
    const MiniCommandRow* row = rowOf(command);
    return row ? QString::fromUtf16(row->name) : QString();
}

} // namespace kelvaro
