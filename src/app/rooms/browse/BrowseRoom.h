#pragma once

#include "app/ModeRoom.h"

namespace kelvaro {

/// Sentence browse: after the last reading of a sentence, "自动进入下一句" (and the compact
/// player, always) goes on to the next one, from the last back to the first.
std::unique_ptr<ModeRoom> makeBrowseRoom();

} // namespace kelvaro
