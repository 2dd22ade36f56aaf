#pragma once

#include "app/ModeRoom.h"
#include "modes/ResultsView.h"

namespace kelvaro {

/// The dictation tab, both its sub-modes (free spelling and the test share one room, so a
/// switch between them keeps what the sentence has so far): the lines, the score and the word
/// slots follow the sentence; entering the test starts the sentence's words afresh. The room
/// holds the results view of the lesson and the book.
class DictationRoom : public ModeRoom
{
public:
    ResultsView& results() { return m_results; }

    void sentenceShown(MainContext& context) override;
    void enter(MainContext& context) override;
    bool perform(MainContext& context, Command command) override;

private:
    ResultsView m_results;
};

std::unique_ptr<ModeRoom> makeDictationRoom();

/// The dictation results view, held by the dictation tab's room.
ResultsView& resultsView(MainContext& context);

} // namespace kelvaro
