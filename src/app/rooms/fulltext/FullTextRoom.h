#pragma once

#include "app/ModeRoom.h"

namespace kelvaro {

/// The full-text page: continuous reading ("全文朗读", "暂停朗读") goes on from sentence to
/// sentence after each pause; while another tab is shown, the page keeps the sentence centred.
std::unique_ptr<ModeRoom> makeFullTextRoom();

} // namespace kelvaro
