// The read-after voice picture: what the painter draws where, what a click on it plays, and the
// score column of the panel.
#include "picture/PictureColours.h"
#include "ui/ReadAfterPanel.h"
#include "ui/VoiceComparisonPicture.h"

#include "app/controllers/MainController.h"
#include "app/rooms/readafter/ReadAfterRoom.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ShellFixture.h"

namespace kelvaro {
namespace {

// A quiet NaN marks a frame with no pitch; the painter test below expects no contour line across
// frames that hold it.
constexpr float kUnvoiced = std::numeric_limits<float>::quiet_NaN();

// A reading of `frames` frames whose speech, at half scale, fills [begin, end).
VoiceTrack reading(int frames, int begin, int end)
{
    // Builds a reading with only loudness and pitch filled in; the caller must keep 0 <= begin <=
    // end <= frames, since std::fill below is not bounds-checked.
    VoiceTrack track;
    track.seconds = frames * kVoiceFrameSeconds;
    // Outside the speech the envelope sits at a small non-zero floor rather than at zero, so the
    // waveform strips have almost nothing to draw there.
    track.envelope.assign(size_t(frames), 0.001f);
    std::fill(track.envelope.begin() + begin, track.envelope.begin() + end, 0.5f);
    track.energyDb.assign(size_t(frames), -60.0f);
    track.pitchHz.assign(size_t(frames), 0.0f);
    // Every frame starts unvoiced; voice() then puts pitch into chosen ranges, so any frame not
    // voiced later stays a gap in the contour.
    track.semitones.assign(size_t(frames), kUnvoiced);
    // The coefficients are one flat vector, frames times kVoiceMfccCoefficients long.
    track.mfcc.assign(size_t(frames) * kVoiceMfccCoefficients, 0.0f);
    track.medianHz = 200;
    track.speechBegin = begin;
    track.speechEnd = end;
    return track;
}

// Sets the half-open range [from, to) to one pitch in semitones; like reading(), it trusts the
// caller to stay inside the vector.
void voice(std::vector<float>& semitones, int from, int to, float value)
{
    std::fill(semitones.begin() + from, semitones.begin() + to, value);
}

// The lesson speaks frames 20..180 (1.6 s) with a high syllable (+3) then a low one (-3) and an
// unvoiced gap between; the take speaks twice as slowly, its only rise (+6) warped onto lesson
// frames 120..160.
VoiceComparison slowTake()
{
    VoiceComparison c;
    c.lesson = reading(200, 20, 180);
    voice(c.lesson.semitones, 40, 80, 3);
    voice(c.lesson.semitones, 100, 140, -3);
    c.take = reading(360, 20, 340);
    // One slot per lesson frame; -1 means the lesson frame has no aligned take frame, which holds
    // for the frames before 20 and from 180 on.
    c.takeFrameAt.assign(200, -1);
    // Lesson frame l pairs with take frame 20 + 2(l - 20), so lesson 60 maps to take 100 and
    // lesson 179, the last, maps to take 338; the mapping test below checks these pairs.
    for (int l = 20; l < 180; ++l) {
        c.path.emplace_back(l, 20 + 2 * (l - 20));
        c.takeFrameAt[size_t(l)] = 20 + 2 * (l - 20);
    }
    // The warped take pitch is indexed by lesson frame, so its +6 rise over 120..160 is drawn on
    // the lesson's time axis, not on the take's.
    c.warpedTakeSemitones.assign(200, kUnvoiced);
    voice(c.warpedTakeSemitones, 120, 160, 6);
    // The take's speech runs 320 frames (20..340) against the lesson's 160, hence a ratio of 2.
    c.durationRatio = 2;
    // The panel test expects this score as the label text "41" and this advice as the advice
    // label's text.
    c.score = 41;
    c.advice = VoiceAdvice::TooSlow;
    return c;
}

// Sums the absolute red, green and blue differences and accepts anything under 60, so anti-aliased
// edges still count as the colour; alpha is ignored.
bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

// Pairs a rendered image with the layout computed for the same rectangle and font, so each test
// can turn frames, seconds and semitones into pixels and read what is there.
struct Drawn
{
    QImage image;
    VoicePictureLayout layout;
    // Truncates to whole pixels, so a point is read from the pixel it falls in.
    QColor at(double x, double y) const { return image.pixelColor(int(x), int(y)); }
};

Drawn draw(const VoicePicture& picture)
{
    Drawn drawn{QImage(800, 440, QImage::Format_ARGB32_Premultiplied), {}};
    // A white background makes every spot the painter leaves alone read as white, which the
    // negative checks rely on.
    drawn.image.fill(Qt::white);
    QPainter painter(&drawn.image);
    // The layout below is computed with this same font, so that the positions the test reads agree
    // with what was painted.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(14);
    painter.setFont(font);
    const QRectF rect(0, 0, 800, 440);
    paintVoicePicture(painter, rect, picture);
    // The layout is computed separately from the painting, from the same rect, font and picture;
    // the pixel checks only hold while layoutVoicePicture and paintVoicePicture agree.
    drawn.layout = layoutVoicePicture(rect, font, picture);
    return drawn;
}

TEST(VoicePicturePainter, DrawsEachContourWhereItsFramesLieAndLeavesUnvoicedGapsOpen)
{
    VoiceComparison c = slowTake();
    // Frame 120 lies inside the take's warped rise, and the stress-mark checks at the end of the
    // test look for it at that frame.
    c.stressFrame = 120;
    const Drawn d = draw({&c.lesson, &c, -1, -1});
    const VoiceTimeAxis& lesson = d.layout.lessonAxis;
    ASSERT_TRUE(lesson.isValid());
    struct Spot
    {
        const char* what;
        int frame;
        double semitones;
        QColor colour;
        bool drawn;
    };
    // Each spot is read at (frameX, pitchY): frame 60 sits in the lesson's +3 syllable (40..80),
    // 120 in its -3 syllable (100..140), 90 in the gap between them, and 140 in the take's warped
    // rise (120..160); frame 60 has no take pitch at all.
    const Spot spots[] = {
        {"lesson's high syllable", 60, 3, theme::kLessonVoice, true},
        {"lesson's low syllable", 120, -3, theme::kLessonVoice, true},
        {"no lesson line across the gap", 90, 0, theme::kLessonVoice, false},
        {"take's rise where the warp puts it", 140, 6, theme::kLearnerVoice, true},
        {"no take rise where the take is unvoiced", 60, 6, theme::kLearnerVoice, false},
        {"no take line at the lesson's pitch", 60, 3, theme::kLearnerVoice, false},
    };
    for (const Spot& s : spots)
        EXPECT_EQ(near(d.at(lesson.frameX(s.frame), d.layout.pitchY(s.semitones)), s.colour),
                  s.drawn)
            << s.what;
    // The stress mark stands over the lesson's frame 120 at the top of the pitch panel.
    EXPECT_TRUE(
        near(d.at(lesson.frameX(120), d.layout.pitchPanel.top() + 2), theme::kLearnerVoice));
    // The mark appears only at the stress frame: at frame 60 the same height shows no learner
    // colour.
    EXPECT_FALSE(
        near(d.at(lesson.frameX(60), d.layout.pitchPanel.top() + 2), theme::kLearnerVoice));
}

TEST(VoicePicturePainter, BothWaveformsShareOneScaleSoASlowTakeIsDrawnLonger)
{
    const VoiceComparison c = slowTake();
    const Drawn d = draw({&c.lesson, &c, -1, -1});
    const VoiceTimeAxis& lesson = d.layout.lessonAxis;
    const VoiceTimeAxis& take = d.layout.takeAxis;
    // One pixels-per-second for both strips is what makes the twice-as-slow take come out twice as
    // long.
    EXPECT_DOUBLE_EQ(lesson.pixelsPerSecond, take.pixelsPerSecond);
    // Each strip starts just before its speech, so the first syllables stand one above the other.
    EXPECT_NEAR(lesson.x(0.2), take.x(0.2), 1);
    const double lessonMiddle = d.layout.lessonStrip.center().y();
    const double takeMiddle = d.layout.takeStrip.center().y();
    // The lesson speaks until frame 180 and the take until 340, so 1.0 s is inside the first and
    // 3.0 s inside the second; each point is read just above the strip's centre line.
    EXPECT_TRUE(near(d.at(lesson.x(1.0), lessonMiddle - 5), theme::kLessonVoice));
    EXPECT_TRUE(near(d.at(take.x(3.0), takeMiddle - 5), theme::kLearnerVoice));
    // At the take's 3rd second the lesson has long finished.
    EXPECT_FALSE(near(d.at(lesson.x(3.0), lessonMiddle - 5), theme::kLessonVoice));
}

TEST(VoicePicturePainter, BeforeATakeOnlyTheLessonIsDrawn)
{
    VoiceTrack lesson = slowTake().lesson;
    // With no comparison there is no take, so the take axis must be invalid and its strip empty.
    const Drawn d = draw({&lesson, nullptr, -1, -1});
    const VoiceTimeAxis& axis = d.layout.lessonAxis;
    EXPECT_FALSE(d.layout.takeAxis.isValid());
    EXPECT_TRUE(near(d.at(axis.frameX(60), d.layout.pitchY(3)), theme::kLessonVoice));
    // These times all fall inside the lesson's speech, where a take would have shown learner
    // colour had one been drawn.
    for (double seconds : {0.5, 1.0, 1.5})
        EXPECT_FALSE(
            near(d.at(axis.x(seconds), d.layout.takeStrip.center().y() - 5), theme::kLearnerVoice))
            << seconds;
}

TEST(VoicePicturePainter, ATakeFrameMapsToTheLessonFrameItWasAlignedTo)
{
    const VoiceComparison c = slowTake();
    // Take 100 maps to lesson 60 by 20 + 2(60 - 20); odd take frame 101, between the paired take
    // frames 100 and 102, is expected to give 61; 338 is the last pair; 339, 10 and -1 lie outside
    // the path and give -1.
    const std::pair<int, int> cases[] = {
        {20, 20}, {100, 60}, {101, 61}, {338, 179}, {339, -1}, {10, -1}, {-1, -1},
    };
    for (const auto& [take, lesson] : cases)
        EXPECT_EQ(lessonFrameForTake(c, take), lesson) << "take frame " << take;
    // A default comparison, with no path, maps every frame to -1.
    EXPECT_EQ(lessonFrameForTake(VoiceComparison{}, 0), -1);
}

TEST(VoiceComparisonPictureWidget, AClickPlaysTheReadingUnderItFromThatPoint)
{
    auto comparison = std::make_shared<const VoiceComparison>(slowTake());
    VoiceComparisonPicture picture;
    picture.resize(700, 300);
    picture.setReadings(std::make_shared<const VoiceTrack>(comparison->lesson), comparison);
    picture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picture));
    const VoicePictureLayout layout = picture.pictureLayout();
    // The click point is rounded to whole pixels by toPoint(), so the reported time may be off by
    // up to one pixel's worth of seconds.
    const double tolerance = 1 / layout.lessonAxis.pixelsPerSecond;
    enum class Plays { Nothing, Lesson, Take };
    struct Case
    {
        const char* where;
        QPointF point;
        Plays plays;
        double seconds;
    };
    // The pitch panel runs on the lesson's axis and so plays the lesson; 3.0 s on the lesson strip
    // is past its 2 s reading; x = 4 falls left of the strips, in the caption.
    const Case cases[] = {
        {"lesson strip",
         {layout.lessonAxis.x(1.0), layout.lessonStrip.center().y()},
         Plays::Lesson,
         1.0},
        {"pitch panel",
         {layout.lessonAxis.x(0.5), layout.pitchPanel.center().y()},
         Plays::Lesson,
         0.5},
        {"take strip", {layout.takeAxis.x(2.5), layout.takeStrip.center().y()}, Plays::Take, 2.5},
        {"lesson strip past its end",
         {layout.lessonAxis.x(3.0), layout.lessonStrip.center().y()},
         Plays::Nothing,
         0},
        {"caption", {4, layout.takeStrip.center().y()}, Plays::Nothing, 0},
    };
    for (const Case& c : cases) {
        // Fresh spies for each case, so the counts below cover only this one click.
        QSignalSpy lesson(&picture, &VoiceComparisonPicture::lessonClicked);
        QSignalSpy take(&picture, &VoiceComparisonPicture::takeClicked);
        QTest::mouseClick(&picture, Qt::LeftButton, {}, c.point.toPoint());
        ASSERT_EQ(lesson.size(), c.plays == Plays::Lesson ? 1 : 0) << c.where;
        ASSERT_EQ(take.size(), c.plays == Plays::Take ? 1 : 0) << c.where;
        QSignalSpy& spy = c.plays == Plays::Take ? take : lesson;
        if (c.plays != Plays::Nothing) {
            // The first argument of the first emitted signal is the time, in seconds, to play
            // from.
            EXPECT_NEAR(spy.front().front().toDouble(), c.seconds, tolerance) << c.where;
        }
    }

    // Before a take, the take's strip plays nothing.
    picture.setReadings(std::make_shared<const VoiceTrack>(comparison->lesson), nullptr);
    // The layout taken before the take was dropped is reused, so the click lands where the take's
    // strip was.
    QSignalSpy take(&picture, &VoiceComparisonPicture::takeClicked);
    QTest::mouseClick(&picture, Qt::LeftButton, {},
                      QPoint(int(layout.lessonAxis.x(1.0)), int(layout.takeStrip.center().y())));
    EXPECT_EQ(take.size(), 0);
}

TEST(VoiceComparisonPictureWidget, ANewTakeIsDrawnAtOnceAndTheCursorsComeAndGo)
{
    auto comparison = std::make_shared<const VoiceComparison>(slowTake());
    auto lesson = std::make_shared<const VoiceTrack>(comparison->lesson);
    VoiceComparisonPicture picture;
    picture.resize(700, 300);
    picture.setReadings(lesson, nullptr);
    // grab() renders the widget on demand, so the colours reflect the latest setReadings or
    // setCursors without the widget being shown.
    const auto colourAt = [&picture](QPointF point) {
        return picture.grab().toImage().pixelColor(point.toPoint());
    };
    // On the take's strip, where its speech lies once there is one.
    VoicePictureLayout layout = picture.pictureLayout();
    // Before a take the strip holds no learner colour at the spot where the take's speech will be
    // drawn.
    EXPECT_FALSE(near(colourAt({layout.lessonAxis.x(1.0), layout.takeStrip.center().y() - 5}),
                      theme::kLearnerVoice));
    picture.setReadings(lesson, comparison);
    layout = picture.pictureLayout();
    // The layout is taken again because adding a take changes it; the take's 1.0 s is inside its
    // speech (frames 20..340).
    EXPECT_TRUE(near(colourAt({layout.takeAxis.x(1.0), layout.takeStrip.center().y() - 5}),
                     theme::kLearnerVoice));

    // The lesson's cursor at 1.0 s over a quiet spot of the pitch panel, then gone again.
    const QPointF quiet(layout.lessonAxis.x(1.0), layout.pitchY(-4.5));
    // The spot must be white beforehand, so that the change below can only come from the cursor.
    ASSERT_TRUE(near(colourAt(quiet), Qt::white));
    picture.setCursors(1.0, -1);
    EXPECT_FALSE(near(colourAt(quiet), Qt::white));
    // -1 for both times removes the cursors, and the spot returns to white.
    picture.setCursors(-1, -1);
    EXPECT_TRUE(near(colourAt(quiet), Qt::white));
}

// Members initialise in declaration order, so the shell exists before the controller takes its
// context and the scale before the panel takes it.
class VoicePanelTest : public ::testing::Test
{
protected:
    VoicePanelTest() : controller(shell.context()), panel(scale, controller)
    {
        // The Chinese line starts 900 twips down and is 300 high; the picture is expected 200
        // twips under its bottom, at 1400.
        shell.state().sentence.SenChineseLabel.geometry = {450, 900, 6000, 300};
    }
    template <typename T> T* child(const char* name)
    {
        return panel.findChild<T*>(QLatin1String(name));
    }

    ShellFixture shell;
    MainController controller;
    TwipScale scale{96};
    ReadAfterPanel panel;
};

TEST_F(VoicePanelTest, ThePictureStandsUnderTheSentenceWithTheScoreBesideIt)
{
    panel.layoutChildren({0, 0, 9000, 7000});
    panel.refresh(shell.state());
    auto* picture = child<VoiceComparisonPicture>("VoiceComparisonPicture");
    auto* score = child<QLabel>("VoiceScoreLabel");
    auto* unit = child<QLabel>("VoiceScoreUnitLabel");
    auto* advice = child<QLabel>("VoiceAdviceLabel");
    ASSERT_TRUE(picture && score && unit && advice);
    // Under the Chinese line, above the hint, clear of the score column.
    EXPECT_EQ(picture->geometry(), scale.rect({450, 1400, 9000 - 900 - 2000, 4900 - 1400}));
    EXPECT_FALSE(picture->isHidden());
    // With no comparison yet the score shows a dash, the unit is hidden and the advice is empty.
    EXPECT_EQ(score->text(), QStringLiteral("—"));
    EXPECT_TRUE(unit->isHidden());
    EXPECT_TRUE(advice->text().isEmpty());

    // The comparison is put into the read-after view directly; only the refresh below brings it
    // into the panel.
    readAfterView(shell.context()).comparison = std::make_shared<const VoiceComparison>(slowTake());
    panel.refresh(shell.state());
    EXPECT_EQ(score->text(), QStringLiteral("41"));
    EXPECT_FALSE(unit->isHidden());
    EXPECT_EQ(advice->text(), voiceAdviceText(VoiceAdvice::TooSlow));
    // The picture points at the very comparison the view holds, not at a copy of it.
    EXPECT_EQ(picture->picture().comparison, readAfterView(shell.context()).comparison.get());
    EXPECT_GE(score->geometry().left(), picture->geometry().right());

    // A longer sentence pushes the picture down.
    shell.state().sentence.SenChineseLabel.geometry.height = 900;
    // With a 900-high line the picture's top becomes 900 + 900 + 200 twips.
    panel.refresh(shell.state());
    EXPECT_EQ(picture->geometry().top(), scale.px(900 + 900 + 200));
}

TEST_F(VoicePanelTest, ThePictureAndScoreHideWhenThePanelIsTooLowForThem)
{
    // A comparison is loaded first, so the hiding below comes from the panel's height and not from
    // there being no take.
    readAfterView(shell.context()).comparison = std::make_shared<const VoiceComparison>(slowTake());
    panel.refresh(shell.state());
    // 3300 twips high: the hint's top is 1320, under the sentence's 1400.
    panel.layoutChildren({0, 0, 9000, 3300});
    for (const char* name :
         {"VoiceComparisonPicture", "VoiceScoreLabel", "VoiceScoreUnitLabel", "VoiceAdviceLabel"})
        EXPECT_TRUE(child<QWidget>(name)->isHidden()) << name;
    // Restoring the height brings all four widgets back, so hiding is not permanent.
    panel.layoutChildren({0, 0, 9000, 7000});
    for (const char* name :
         {"VoiceComparisonPicture", "VoiceScoreLabel", "VoiceScoreUnitLabel", "VoiceAdviceLabel"})
        EXPECT_FALSE(child<QWidget>(name)->isHidden()) << name;
}

} // namespace
} // namespace kelvaro
