#pragma once

#include "MainContext.h"

namespace kelvaro {

/// Asks for the popup's word to be spoken; it sounds 10 ms later, so the caller
/// finishes showing the popup (and pausing or moving the lesson player) first.
void readWord(MainContext& context);

/// The word player plays word from its start: the folder's recording of it, or the open
/// voice's for a word the folder has no recording of. A new word cuts off the one sounding.
void speakWord(MainContext& context, const QString& word);

/// wordDelayTimer has fired: speaks the popup's word.
void speakPendingWord(MainContext& context);

/// Installs wordDelayTimer's handler (one-shot, 10 ms).
void installWordTimer(MainContext& context);

} // namespace kelvaro
