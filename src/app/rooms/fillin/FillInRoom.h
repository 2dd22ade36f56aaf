#pragma once

#include "app/ModeRoom.h"
#include "modes/FillInView.h"

namespace kelvaro {

/// Word fill-in: every sentence shown gets its blank (or the note that it has no key word); a
/// key word marked anywhere moves the blanks at once. The room holds the panel's state.
class FillInRoom : public ModeRoom
{
public:
    FillInView& view() { return m_view; }

    void sentenceShown(MainContext& context) override;
    bool showsKeyWords() const override { return true; }
    void keyWordsChanged(MainContext& context) override;
    void layoutChanged(MainContext& context) override;
    bool perform(MainContext& context, Command command) override;

private:
    FillInView m_view;
};

std::unique_ptr<ModeRoom> makeFillInRoom();

/// The fill-in panel's state, held by the fill-in tab's room.
FillInView& fillInView(MainContext& context);

} // namespace kelvaro
