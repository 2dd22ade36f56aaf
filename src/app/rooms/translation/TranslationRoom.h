#pragma once

#include "app/ModeRoom.h"

namespace kelvaro {

/// The translation page: "恢复" covers its lines again; while another tab is shown, the page
/// keeps the sentence centred.
std::unique_ptr<ModeRoom> makeTranslationRoom();

} // namespace kelvaro
