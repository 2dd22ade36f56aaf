#pragma once

namespace kelvaro {

/// The option menus that the panels' gears open, one per practice page.
enum class OptionMenu {
    None, ///< the panel has no gear
    FullText,
    SentenceBrowse,
    Translation,
    DictationTest,
    FreeSpelling,
    Recall,
    FillIn,
};

} // namespace kelvaro
