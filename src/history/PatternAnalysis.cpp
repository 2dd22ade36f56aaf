/*
 * Turns pattern counts into the review's misspelling text: the first three classified patterns in
 * the order given, numbered, each with its count, the learner's own example and advice, or else a
 * single fallback sentence.
 */
#include "PatternAnalysis.h"

#include "SpellingPattern.h"

#include <QStringList>

namespace kelvaro {

QString patternAnalysisText(const std::vector<PatternCount>& patterns)
{
    QStringList lines;
    int shown = 0;
    bool unclassified = false;
    for (const PatternCount& pattern : patterns) {
        if (pattern.pattern == SpellingPattern::Other) {
            // Other never gets a line of its own, but any nonzero count of it chooses the fallback
            // that says no pattern shows yet, instead of the one saying nothing is recorded.
            unclassified = unclassified || pattern.count > 0;
            continue;
        }
        if (shown == 3)
            continue;
        ++shown;
        lines << QStringLiteral("%1. %2（%3次），例：把 %4 写成 %5\n    %6")
                     .arg(shown)
                     .arg(patternName(pattern.pattern))
                     .arg(pattern.count)
                     .arg(pattern.exampleWord, pattern.exampleTyped,
                          patternAdvice(pattern.pattern));
    }
    if (!lines.isEmpty())
        return lines.join(QLatin1Char('\n'));
    return unclassified ? QStringLiteral("已记录的拼写错误还看不出常见的规律，多练几次再来看。")
                        : QStringLiteral("还没有拼写错误的记录。");
}

} // namespace kelvaro
