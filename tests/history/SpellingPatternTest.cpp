/*
 * Tests the spelling checks: how a typed word is classified against the right word into a
 * SpellingPattern, and the letter-by-letter alignment behind that. It also checks that every
 * pattern has a name, Chinese advice and a distinct key, and checks the Chinese analysis text
 * built from a list of pattern counts. Every test is table-driven: it loops over cases and reports
 * the failing input.
 */
#include "history/SpellingPattern.h"
#include "history/PatternAnalysis.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace kelvaro;

// Each row gives the typed word first, then the right word. The ending rows cover a typed word
// shorter than the right one (DroppedEnding), a longer one (AddedEnding) and one with a different
// ending (WrongEnding).
TEST(SpellingPatternTest, ClassifiesTheKnownPatterns)
{
    const struct
    {
        const char* typed;
        const char* right;
        SpellingPattern pattern;
    } cases[] = {
        {"walk", "walked", SpellingPattern::DroppedEnding},
        {"book", "books", SpellingPattern::DroppedEnding},
        {"box", "boxes", SpellingPattern::DroppedEnding},
        {"read", "reading", SpellingPattern::DroppedEnding},
        {"cats", "cat", SpellingPattern::AddedEnding},
        {"goed", "go", SpellingPattern::AddedEnding},
        {"walking", "walked", SpellingPattern::WrongEnding},
        {"sink", "think", SpellingPattern::Th},
        {"fink", "think", SpellingPattern::Th},
        {"dis", "this", SpellingPattern::Th},
        {"zey", "they", SpellingPattern::Th},
        {"wis", "with", SpellingPattern::Th},
        {"right", "light", SpellingPattern::LR},
        {"grass", "glass", SpellingPattern::LR},
        {"wery", "very", SpellingPattern::VW},
        {"vest", "west", SpellingPattern::VW},
        {"leter", "letter", SpellingPattern::SingleForDouble},
        {"diferent", "different", SpellingPattern::SingleForDouble},
        {"untill", "until", SpellingPattern::DoubleForSingle},
        {"welll", "well", SpellingPattern::DoubleForSingle},
        {"sheep", "ship", SpellingPattern::Vowel},
        {"reed", "read", SpellingPattern::Vowel},
        {"cot", "cut", SpellingPattern::Vowel},
        {"fro", "for", SpellingPattern::Swapped},
        {"freind", "friend", SpellingPattern::Swapped},
        {"goverment", "government", SpellingPattern::MissingLetter},
        {"wher", "where", SpellingPattern::MissingLetter},
        {"whenre", "where", SpellingPattern::ExtraLetter},
        {"elephant", "dog", SpellingPattern::Other},
        {"Light", "light", SpellingPattern::Other}, // right, only the case differs
    };
    // fromLatin1 is enough because every word in the table is ASCII.
    for (const auto& c : cases) {
        EXPECT_EQ(classifyMisspelling(QString::fromLatin1(c.typed), QString::fromLatin1(c.right)),
                  c.pattern)
            << c.typed << " for " << c.right;
    }
}

// Five edits for "freind": f and r match, the "ei"/"ie" swap counts as one edit covering two
// letters, then n and d match. The swap's rightAt of 2 is where the pair starts in "friend".
TEST(SpellingPatternTest, AlignmentNamesEachStep)
{
    // "freind" for "friend": f r match, "ie" swapped, n d match.
    const std::vector<SpellingEdit> edits =
        alignSpelling(QStringLiteral("freind"), QStringLiteral("friend"));
    ASSERT_EQ(edits.size(), 5u);
    EXPECT_EQ(edits[2].kind, SpellingEdit::Swap);
    EXPECT_EQ(edits[2].rightAt, 2);
    // "wher" for "where": the final e is missing.
    const std::vector<SpellingEdit> missing =
        alignSpelling(QStringLiteral("wher"), QStringLiteral("where"));
    // w, h, e and r match, then one Missing edit for the final letter of "where", whose right
    // letter is 'e'.
    ASSERT_EQ(missing.size(), 5u);
    EXPECT_EQ(missing.back().kind, SpellingEdit::Missing);
    EXPECT_EQ(missing.back().right, u'e');
}

TEST(SpellingPatternTest, EveryPatternHasChineseNameAdviceAndAKey)
{
    QStringList keys;
    // Casts each integer from 0 to kSpellingPatternCount - 1 to a pattern. The advice must contain
    // at least one CJK ideograph in U+4E00 to U+9FFF. Keys are collected as they go, so any
    // repeated key fails.
    for (int i = 0; i < kSpellingPatternCount; ++i) {
        const auto pattern = SpellingPattern(i);
        EXPECT_FALSE(patternName(pattern).isEmpty());
        EXPECT_TRUE(patternAdvice(pattern).contains(
            QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))));
        EXPECT_FALSE(keys.contains(patternKey(pattern)));
        keys << patternKey(pattern);
    }
}

TEST(SpellingPatternTest, TheAnalysisListsThreeKnownPatternsAndNeverDeniesMisspellings)
{
    // Counts are 4, 3, 2, 1 and 1, and the list is in that order. Other leads the list but must
    // not appear in the listing. LR and VW tie at 1, and LR comes first in the input.
    const PatternCount other{SpellingPattern::Other, 4, QStringLiteral("excuce"),
                             QStringLiteral("excuse")};
    const PatternCount vowel{SpellingPattern::Vowel, 3, QStringLiteral("sheep"),
                             QStringLiteral("ship")};
    const PatternCount th{SpellingPattern::Th, 2, QStringLiteral("sink"), QStringLiteral("think")};
    const PatternCount lr{SpellingPattern::LR, 1, QStringLiteral("right"), QStringLiteral("light")};
    const PatternCount vw{SpellingPattern::VW, 1, QStringLiteral("wery"), QStringLiteral("very")};
    const struct
    {
        const char* what;
        std::vector<PatternCount> patterns;
        QStringList says;    ///< each stands in the text
        QStringList saysNot; ///< none stands in it
    } cases[] = {
        {"nothing recorded", {}, {QStringLiteral("还没有拼写错误的记录")}, {QStringLiteral("1.")}},
        {"only misspellings of no known pattern",
         {other},
         {QStringLiteral("看不出常见的规律")},
         {QStringLiteral("还没有"), QStringLiteral("1.")}},
        {"the unclassified left out, the first three known ones listed in order",
         {other, vowel, th, lr, vw},
         {QStringLiteral("1. %1（3次），例：把 ship 写成 sheep")
              .arg(patternName(SpellingPattern::Vowel)),
          QStringLiteral("2. %1（2次）").arg(patternName(SpellingPattern::Th)),
          QStringLiteral("3. %1（1次）").arg(patternName(SpellingPattern::LR)),
          patternAdvice(SpellingPattern::Vowel)},
         {QStringLiteral("4."), QStringLiteral("excuce"), patternName(SpellingPattern::VW)}},
    };
    // For each case, checks that every expected fragment appears in the text and that none of the
    // excluded fragments does.
    for (const auto& c : cases) {
        const QString text = patternAnalysisText(c.patterns);
        for (const QString& part : c.says)
            EXPECT_TRUE(text.contains(part)) << c.what << ": " << text.toStdString();
        for (const QString& part : c.saysNot)
            EXPECT_FALSE(text.contains(part)) << c.what << ": " << text.toStdString();
    }
}
