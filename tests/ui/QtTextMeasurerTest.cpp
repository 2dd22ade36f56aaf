// The real measurer against Qt's plain measuring of each whole text: its remembered widths and
// its summed Latin widths must change no size and no geometry of an opened lesson.
#include "LessonTexts.h"
#include "ShellFixture.h"

#include "app/StartUp.h"
#include "app/rooms/Rooms.h"
#include "modes/FullTextPage.h"
#include "ui/Fonts.h"
#include "ui/QtTextMeasurer.h"

#include <QFontMetricsF>
#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

using namespace kelvaro;

namespace {

/// Measures every text afresh, as Qt shapes it whole: what the views' sizes must stay.
class ShapingMeasurer : public TextMeasurer
{
public:
    // Twips per pixel is 1440 divided by the logical DPI: 15 at 96 dpi and 10 at 144 dpi.
    explicit ShapingMeasurer(int logicalDpi) : m_twipsPerPixel(1440.0 / logicalDpi) {}

    QSize measure(const QString& text, TextFont font) const override
    {
        // horizontalAdvance takes the whole string at once, so kerning pairs and ligatures count
        // as Qt shapes them together.
        const double width = QFontMetricsF(fontFor(font)).horizontalAdvance(text);
        // The width is rounded up to whole twips: 30.5 px at 96 dpi is 457.5 twips and becomes
        // 458. The height is this font's line height.
        return QSize(int(std::ceil(width * m_twipsPerPixel)), lineHeight(font));
    }

    int lineHeight(TextFont font) const override
    {
        // The font's pixel height is turned into twips and rounded up in the same way as a width.
        return int(std::ceil(QFontMetricsF(fontFor(font)).height() * m_twipsPerPixel));
    }

private:
    double m_twipsPerPixel;
};

// Seven fonts, each measured at both DPIs in the first test below.
constexpr TextFont kFonts[] = {TextFont::SentenceWord,       TextFont::SentenceChinese,
                               TextFont::FullTextWord,       TextFont::FullTextChinese,
                               TextFont::TranslationEnglish, TextFont::TranslationChinese,
                               TextFont::PopupHeadword};

class QtTextMeasurerTest : public ::testing::Test
{
protected:
    // Runs before each test, ahead of any fontFor call made by either measurer.
    void SetUp() override { registerFontSubstitutions(); }
};

} // namespace

TEST_F(QtTextMeasurerTest, EveryFontGivesTheWidthOfTheWholeTextAgainAndAgain)
{
    // The texts cover the empty string, kerning pairs and a ligature, Chinese, mixed scripts with
    // full-width punctuation, curly quotes with an accent and a dash, and a tab.
    const QStringList texts = {
        QString(),
        QStringLiteral("The books are walking."),
        QStringLiteral("AVAT ffi, To. 1/2"),
        QStringLiteral("中文翻译，第12句。"),
        QStringLiteral("Tom 说：“你好！”"),
        QStringLiteral("\u201cQuoted,\u201d she said \u2014 caf\u00e9."),
        QStringLiteral("tab\tand more"),
    };
    // Two DPIs check the twip rounding at 15 and at 10 twips per pixel.
    for (const int dpi : {96, 144}) {
        const QtTextMeasurer measurer(dpi);
        const ShapingMeasurer shaping(dpi);
        for (const TextFont font : kFonts) {
            SCOPED_TRACE(testing::Message() << "dpi " << dpi << ", font " << int(font));
            EXPECT_EQ(measurer.lineHeight(font), shaping.lineHeight(font));
            // Both rounds must equal the shaping measurer, so a remembered size can never differ
            // from a fresh one.
            for (int round = 0; round < 2; ++round) { // measured, then remembered
                for (const QString& text : texts)
                    EXPECT_EQ(measurer.measure(text, font), shaping.measure(text, font))
                        << qPrintable(text);
            }
        }
    }
}

TEST_F(QtTextMeasurerTest, AFontThatForgetsItsTextsStillMeasuresThem)
{
    const QtTextMeasurer measurer(96);
    const ShapingMeasurer shaping(96);
    const TextFont font = TextFont::TranslationChinese;
    // The texts differ only in their number, so each one is distinct.
    auto text = [](int i) { return QStringLiteral("第%1句。").arg(i); };
    const QSize first = measurer.measure(text(1), font);
    // This measures kRememberedTexts + 9 further texts after text 1, more than the count named
    // kRememberedTexts.
    for (int i = 2; i <= QtTextMeasurer::kRememberedTexts + 10; ++i)
        measurer.measure(text(i), font);
    // Text 1, measured again after all the others, must give the same size as the first time.
    EXPECT_EQ(measurer.measure(text(1), font), first);
    // The last text measured must also match a fresh measure of the whole string.
    EXPECT_EQ(measurer.measure(text(QtTextMeasurer::kRememberedTexts + 10), font),
              shaping.measure(text(QtTextMeasurer::kRememberedTexts + 10), font));
}

namespace {

/// A lesson with varied text: mixed case, punctuation, digits, curly quotes and accents (which
/// are shaped, not summed), sentences long enough to wrap on the translation page and to fill
/// many full-text lines.
QString variedLesson()
{
    // The words bring kerning pairs, "ffi" and "ffl" ligatures, a digit group with a comma, an
    // apostrophe, an accent, curly quotes and dotted capitals.
    const QStringList words = {
        QStringLiteral("Tom"),     QStringLiteral("AVAILABLE"), QStringLiteral("office"),
        QStringLiteral("waffle"),  QStringLiteral("1,000"),     QStringLiteral("It's"),
        QStringLiteral("Yes"),     QStringLiteral("caf\u00e9"), QStringLiteral("\u201cWow\u201d"),
        QStringLiteral("walking"), QStringLiteral("To"),        QStringLiteral("V.A.T."),
    };
    const QStringList marks = {QStringLiteral(""), QStringLiteral(", "), QStringLiteral("; "),
                               QStringLiteral(" - ")};
    // A fixed seed makes the lesson the same on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    QStringList records;
    // There are 120 sentences. Every seventh one (s = 0, 7, 14, …) has 40 words and the rest have
    // 1 to 11, since bounded's upper end is excluded.
    for (int s = 0; s < 120; ++s) {
        QString english = QStringLiteral("^");
        const int count = s % 7 == 0 ? 40 : random.bounded(1, 12);
        for (int w = 0; w < count; ++w) {
            const QString& word = words[random.bounded(words.size())];
            // Each word is written with a lower-case copy between dollar signs, in the shape the
            // lesson records use.
            english += word + QStringLiteral(" $") + word.toLower() + QStringLiteral("$^");
            const QString& mark = marks[random.bounded(marks.size())];
            // The empty mark adds nothing; each of the other marks is followed by a caret.
            if (!mark.isEmpty())
                english += mark + u'^';
        }
        english += QStringLiteral(".^");
        QString chinese = QStringLiteral("第%1句：").arg(s + 1);
        // Every fifth sentence gets 60 Chinese characters and the others 1 to 14, drawn from the
        // 1280 code points starting at U+4E00.
        for (int c = s % 5 == 0 ? 60 : random.bounded(1, 15); c > 0; --c)
            chinese += QChar(0x4E00 + random.bounded(0x500));
        records.append(
            lessonRecord(english, chinese + u'。', QString::number(s), QString::number(s + 1)));
    }
    return lessonText(records);
}

void expectSameGeometry(const ElementArray& actual, const ElementArray& expected, const char* name)
{
    // A fatal failure here returns from this helper only; the calling test goes on to its next
    // check.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (int i = 0; i < actual.size(); ++i) {
        // Geometry and the wrap flag are compared element by element, and the index is printed so
        // a mismatch can be found.
        EXPECT_EQ(actual[i].geometry, expected[i].geometry) << name << ' ' << i;
        EXPECT_EQ(actual[i].wraps, expected[i].wraps) << name << ' ' << i;
    }
}

} // namespace

TEST_F(QtTextMeasurerTest, AnOpenedLessonIsLaidOutAsWithEveryTextShapedWhole)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.folder.isValid());
    ASSERT_TRUE(shell.writeLesson(1, variedLesson()));
    const QtTextMeasurer real(shell.screen.logicalDpi());
    const ShapingMeasurer shaping(shell.screen.logicalDpi());
    // Each call builds its own MainContext on the same folder and fakes, differing only in the
    // measurer, and starts it up.
    auto open = [&](const TextMeasurer& measurer) {
        auto context = std::make_unique<MainContext>(
            shell.folder.root(),
            Ports{shell.timers, shell.lessonPlayer, shell.wordPlayer, shell.dialogs, shell.desktop,
                  shell.screen, measurer, shell.recorder, shell.feedback, shell.background,
                  shell.lessonAudio},
            registerRooms);
        EXPECT_TRUE(startUp(*context));
        return context;
    };
    // The shaping measurer gives the sizes expected; the real one gives what is checked against
    // them.
    const auto expected = open(shaping);
    const auto actual = open(real);
    MainState& a = actual->state;
    MainState& e = expected->state;
    // All 120 generated sentences must be loaded before the layouts are compared.
    ASSERT_EQ(a.SentenceCount, 120);

    // The page with and without the Chinese lines.
    for (const bool chinese : {true, false}) {
        SCOPED_TRACE(chinese ? "English and Chinese" : "English only");
        layoutFullText(a, chinese);
        layoutFullText(e, chinese);
        expectSameGeometry(a.fullText.AllWordTextLabel, e.fullText.AllWordTextLabel, "cell");
        expectSameGeometry(a.fullText.AllWordLine, e.fullText.AllWordLine, "underline");
        expectSameGeometry(a.fullText.AllChineseLabel, e.fullText.AllChineseLabel, "Chinese");
        EXPECT_EQ(a.fullText.scroll.page, e.fullText.scroll.page);
    }
    const TranslationView& at = a.translation;
    const TranslationView& et = e.translation;
    expectSameGeometry(at.EnglishTextLabel, et.EnglishTextLabel, "English");
    expectSameGeometry(at.ChineseTextLabel, et.ChineseTextLabel, "Chinese");
    expectSameGeometry(at.ChinesePointLabel, et.ChinesePointLabel, "cover");
    expectSameGeometry(at.SenLine, et.SenLine, "line");
    EXPECT_EQ(at.scroll.page, et.scroll.page);
    // Some lines of each language wrap, so the widths decided the heights below them.
    auto wrapped = [](const ElementArray& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.wraps; });
    };
    EXPECT_GT(wrapped(at.EnglishTextLabel), 0);
    EXPECT_GT(wrapped(at.ChineseTextLabel), 0);
}
