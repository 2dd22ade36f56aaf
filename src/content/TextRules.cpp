/*
 * Reads and prints the numbers in lesson files and compares text with only ASCII letters folded.
 * leadingNumber gathers the longest numeric prefix into an ASCII string and hands it to
 * from_chars. When the result is out of range, beyondLargest tells overflow from underflow.
 */
#include "TextRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace kelvaro {

namespace {

// from_chars reports a number too large and one too small for a double alike; the decimal
// order of its first significant digit tells which. number is what leadingNumber collected:
// an optional sign, digits with an optional ".", an optional exponent.
bool beyondLargest(std::string_view number)
{
    // With "123.4e5", e is 5, point 3 and first 0, so order is 3; adding the exponent 5 gives 8,
    // beyond the largest double. With "0.001e-400", first is 4 and point 1, so order is -2;
    // subtracting 400 gives underflow.
    const size_t e = std::min(number.find('e'), number.size());
    const std::string_view mantissa = number.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false; // zero
    // The order of the first significant digit: 1 for 1..9, 0 for .1 .. .9, -1 for .01 ...
    qint64 order = first < point ? qint64(point - first) : -qint64(first - point - 1);
    qint64 exponent = 0;
    const bool negative = e + 1 < number.size() && number[e + 1] == '-';
    for (size_t i = e + 1; i < number.size(); ++i) {
        // Exponent digits stop adding at one billion, so the sum cannot overflow; an exponent that
        // large already decides the sign of order.
        if (number[i] >= '0' && number[i] <= '9' && exponent < 1'000'000'000)
            exponent = exponent * 10 + (number[i] - '0');
    }
    order += negative ? -exponent : exponent;
    return order > 0;
}

} // namespace

double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    std::string digits;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        digits += char(text[i++].unicode());
    bool anyDigit = false;
    // Only ASCII digits are taken, since isDigit alone would also accept digits from other
    // scripts.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        digits += char(text[i++].unicode());
        anyDigit = true;
    }
    if (i < n && text[i] == u'.') {
        std::string fraction = ".";
        qsizetype j = i + 1;
        while (j < n && text[j].unicode() >= u'0' && text[j].unicode() <= u'9') {
            fraction += char(text[j++].unicode());
            anyDigit = true;
        }
        digits += fraction;
        i = j;
    }
    // Text with no digit at all, such as "-" or ".", reads as 0; "-.5" reads as -0.5.
    if (!anyDigit)
        return 0.0;
    // An "e" with no digits after it is left out, so "1e" reads as 1.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += char(text[j++].unicode());
        bool expDigit = false;
        while (j < n && text[j].unicode() >= u'0' && text[j].unicode() <= u'9') {
            exponent += char(text[j++].unicode());
            expDigit = true;
        }
        if (expDigit)
            digits += exponent;
    }
    double value = 0.0;
    const char* first = digits.data();
    // from_chars takes a leading "-" but not a "+".
    if (*first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Overflow gives plus or minus HUGE_VAL; underflow gives a signed zero.
        const double magnitude = beyondLargest(digits) ? HUGE_VAL : 0.0;
        return digits[0] == '-' ? -magnitude : magnitude;
    }
    if (ec != std::errc())
        return 0.0;
    return value;
}

QString shortestDecimal(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    // Infinity and NaN print "0", the same as zero.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    char buffer[64];
    // Fixed notation without a precision gives the shortest text that reads back to the same
    // double. A value whose fixed form overflows the 64-byte buffer, such as 1e100, falls back to
    // 17 significant digits.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        return QString::number(value, 'g', 17);
    return QString::fromLatin1(buffer, ptr - buffer);
}

bool equalsIgnoreAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

qsizetype occurrences(QStringView text, QChar c)
{
    qsizetype count = 0;
    for (qsizetype at = text.indexOf(c); at >= 0; at = text.indexOf(c, at + 1))
        ++count;
    return count;
}

qsizetype indexOfIgnoreAsciiCase(QStringView haystack, QStringView needle, qsizetype from)
{
    if (from < 0)
        from = 0;
    // A needle longer than the haystack makes last negative, so the loop never runs. An empty
    // needle matches at from when from is within the haystack.
    const qsizetype last = haystack.size() - needle.size();
    for (qsizetype i = from; i <= last; ++i) {
        if (equalsIgnoreAsciiCase(haystack.mid(i, needle.size()), needle))
            return i;
    }
    return -1;
}

} // namespace kelvaro
