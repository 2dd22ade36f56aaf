#pragma once

#include "ports/ReviewSummary.h"

#include <QString>

#include <vector>

namespace kelvaro {

/// The "错误分析" text of the review page: the three most frequent misspelling patterns with an
/// example of the learner's own and the advice for each. Misspellings that follow no known
/// pattern are not listed, but they are not called absent either.
QString patternAnalysisText(const std::vector<PatternCount>& patterns);

} // namespace kelvaro
