#pragma once

namespace kelvaro {

/// What went wrong in a misspelt word, in the patterns Chinese speakers are known for.
/// The numbers are stored in the history file: append, never renumber.
enum class SpellingPattern {
    Other = 0,
    DroppedEnding = 1,   ///< "walk" for "walked", "book" for "books"
    AddedEnding = 2,     ///< "cats" for "cat", "goed" for "go"
    WrongEnding = 3,     ///< "walking" for "walked"
    Th = 4,              ///< "sink", "fink", "dis" for "think", "this"
    LR = 5,              ///< "right" for "light"
    VW = 6,              ///< "wery" for "very"
    SingleForDouble = 7, ///< "leter" for "letter"
    DoubleForSingle = 8, ///< "untill" for "until"
    Vowel = 9,           ///< "sheep" for "ship", "reed" for "read", "cot" for "cut"
    Swapped = 10,        ///< "fro" for "for"
    MissingLetter = 11,  ///< "goverment" for "government"
    ExtraLetter = 12,    ///< "wherre" for "where"
};

inline constexpr int kSpellingPatternCount = 13;

} // namespace kelvaro
