#pragma once

#include "ports/SpellingPattern.h"

#include <QString>

#include <vector>

namespace kelvaro {

/// One step of the alignment of a typed word with the right one.
struct SpellingEdit
{
    enum Kind { Match, Substitute, Missing, Extra, Swap } kind = Match;
    QChar right;     ///< the right word's letter (Match, Substitute, Missing; the first of a Swap)
    QChar typed;     ///< the typed letter (Match, Substitute, Extra; the first of a Swap)
    int rightAt = 0; ///< where in the right word (0-based)
    int typedAt = 0; ///< where in the typed word
};

/// The cheapest alignment of typed with right (substitutions, missing and extra letters and
/// swaps of two neighbours cost one each), without regard to case.
std::vector<SpellingEdit> alignSpelling(const QString& typed, const QString& right);

/// The pattern of a misspelling; Other when the typed word is right or fits none.
SpellingPattern classifyMisspelling(const QString& typed, const QString& right);

/// The short Chinese name of a pattern ("词尾遗漏").
QString patternName(SpellingPattern pattern);
/// A stable English key for scripts ("dropped-ending").
QString patternKey(SpellingPattern pattern);
/// One line of advice in Chinese.
QString patternAdvice(SpellingPattern pattern);

} // namespace kelvaro
