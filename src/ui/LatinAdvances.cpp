/*
 * Builds each printable character's advance once, in whole 1/64 pixel steps, when constructed. A
 * text's width is then the sum of its characters' advances plus the adjustment of each
 * neighbouring pair, where each pair is shaped the first time it appears. Any shaped width that is
 * not a whole number of steps clears the exactness flag.
 */
#include "LatinAdvances.h"

#include <cmath>

namespace kelvaro {

LatinAdvances::LatinAdvances(const QFont& font)
    : m_metrics(font), m_pairs(size_t(kCount) * kCount, kUnknown)
{
    for (int c = 0; c < kCount; ++c)
        m_advances[c] = shaped(QString(QChar(kFirst + c)));
}

bool LatinAdvances::covers(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() < kFirst || c.unicode() >= kFirst + kCount)
            return false;
    }
    return true;
}

qint32 LatinAdvances::shaped(const QString& text)
{
    const qreal steps = m_metrics.horizontalAdvance(text) * 64;
    const qreal whole = std::round(steps);
    // A width of 10.3 px is 659.2 steps, which is not whole, so sums of rounded steps could differ
    // from Qt's own width.
    if (whole != steps)
        m_exact = false;
    return qint32(whole);
}

qint32 LatinAdvances::measurePair(int a, int b)
{
    const QChar both[] = {QChar(kFirst + a), QChar(kFirst + b)};
    // Shaping the two characters together, minus their single advances, gives the pair's
    // adjustment: 700 + 700 shaped as 1340 gives -60.
    const qint32 adjustment = shaped(QString(both, 2)) - m_advances[a] - m_advances[b];
    m_pairs[size_t(a) * kCount + size_t(b)] = adjustment;
    return adjustment;
}

qreal LatinAdvances::horizontalAdvance(QStringView text)
{
    qint64 steps = 0;
    int previous = -1;
    for (const QChar c : text) {
        const int index = c.unicode() - kFirst;
        // Only covered text is valid here: index is used unchecked, so every character must lie in
        // the table's range.
        steps += m_advances[index];
        if (previous >= 0)
            steps += pair(previous, index);
        previous = index;
    }
    // Qt sums its advances in 1/64 pixel steps and converts the sum alike.
    return qreal(steps) / qreal(64);
}

} // namespace kelvaro
