#include "Rooms.h"

#include "browse/BrowseRoom.h"
#include "dictation/DictationRoom.h"
#include "fillin/FillInRoom.h"
#include "fulltext/FullTextRoom.h"
#include "readafter/ReadAfterRoom.h"
#include "recall/RecallRoom.h"
#include "translation/TranslationRoom.h"

#include "app/ModeRooms.h"

namespace kelvaro {

void registerRooms(ModeRooms& rooms)
{
    rooms.add(Mode::FullText, makeFullTextRoom());
    rooms.add(Mode::Translation, makeTranslationRoom());
    rooms.add(Mode::SentenceBrowse, makeBrowseRoom());
    rooms.add(Mode::Recall, makeRecallRoom());
    rooms.add(Mode::ReadAfter, makeReadAfterRoom());
    rooms.add(Mode::FillIn, makeFillInRoom());
    // Free spelling and the dictation test share it: a switch keeps what the sentence has.
    rooms.add(Mode::DictationTest, makeDictationRoom());
}

} // namespace kelvaro
