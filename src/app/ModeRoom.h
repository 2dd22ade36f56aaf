#pragma once

#include "Command.h"

#include <memory>

namespace kelvaro {

struct MainContext;

/// A practice tab's own steps: what it does as the sentence changes, when it is entered and
/// left, the commands of its panel, and its part in the readings. Only the tab shown follows
/// the sentence as it changes; a tab that missed sentences catches up when it is entered.
/// Every step has a default that does nothing (or the common thing), so a room overrides
/// only what is its own.
class ModeRoom
{
public:
    virtual ~ModeRoom() = default;

    /// Once, when the window's timers exist: the room sets up the timers and the
    /// devices it watches.
    virtual void install(MainContext&) {}
    /// Once, when the window starts on its program folder, before the settings are read: the
    /// room opens the devices it uses.
    virtual void start(MainContext&) {}
    /// The current sentence has been shown: the tab's own parts follow it.
    virtual void sentenceShown(MainContext&) {}
    /// The current sentence has been shown while another tab is current: what the tab holds
    /// of the sentence left and must not keep goes (it catches up in full when entered).
    virtual void sentenceShownElsewhere(MainContext&) {}
    /// The tab is being shown (a tab click, a lesson opened, a results entry chosen).
    virtual void enter(MainContext&) {}
    /// Another tab is about to be shown.
    virtual void leave(MainContext&) {}
    /// Whether the room shows the lesson's key words, and so follows a mark at once, whichever
    /// tab is current.
    virtual bool showsKeyWords() const { return false; }
    /// A key word was marked or unmarked (after the rooms that show key words followed it).
    virtual void keyWordsChanged(MainContext&) {}
    /// The window's layout changed (normal or maximised): the sentence's words stand elsewhere.
    virtual void layoutChanged(MainContext&) {}
    /// A reading of the current sentence has started while this tab is shown.
    virtual void readingStarted(MainContext&) {}
    /// The pause after a reading of this tab's repeat family is over, count readings being
    /// asked for: by default the sentence is read again until it has been read count times.
    virtual void pauseOver(MainContext& context, double count);
    /// One of the room's own commands (see the command table); whether it did something.
    virtual bool perform(MainContext&, Command) { return false; }
};

} // namespace kelvaro
