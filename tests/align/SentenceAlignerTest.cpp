/*
 * Checks sentence alignment against recordings whose true speech spans are known. Each fixture
 * comes from speech synthesis or a recorded voice, and alignSentences must give one span per
 * sentence that holds all of its speech and none of its neighbours', with cuts near the speech
 * edges. Further tests check refusals for wrong text, a recording too short or a cancel, progress
 * reporting, and the pure helpers snapToPauses and edgeMarginFrames on small frame tables.
 */
#include "SpokenFixture.h"

#include "align/SentenceAligner.h"
#include "align/SentenceBoundaries.h"
#include "align/SpeechPauses.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kelvaro;
using namespace kelvaro::test;

namespace {

// Seven sentences; the timed-transcript case below gives one shift per sentence.
const QStringList kSentences = {
    QStringLiteral("Good morning, Lily!"),
    QStringLiteral("Good morning, Tom. How are you today?"),
    QStringLiteral("I'm fine, thanks. And you?"),
    QStringLiteral("Not bad. This is my friend, Ben."),
    QStringLiteral("Nice to meet you, Ben."),
    QStringLiteral("Where is the nearest bank, please?"),
    QStringLiteral("Go straight on and turn left at the second corner."),
};

// One line per sentence, aligned span and true speech in ms, printed on failure. It relies on the
// size check before it, since it indexes speechMs by the aligned count.
std::string describe(const SpokenFixture& fixture, const QVector<AlignedSentence>& aligned)
{
    std::string out;
    for (int k = 0; k < aligned.size(); ++k)
        out += QStringLiteral("%1..%2 speech %3..%4\n")
                   .arg(aligned[k].startMs)
                   .arg(aligned[k].endMs)
                   .arg(fixture.speechMs[size_t(k)].first)
                   .arg(fixture.speechMs[size_t(k)].second)
                   .toStdString();
    return out;
}

TEST(SentenceAligner, EachSentenceHoldsItsOwnSpeechAndNoneOfItsNeighbours)
{
    struct Case
    {
        const char* what;
        std::function<SpokenFixture()> make;
        std::vector<qint64> priorShiftMs; ///< empty: plain text; else timed, off by these
        qint64 medianMs = 50; ///< the median distance of a cut from the speech's edge, at most
    };
    // Noise cases allow a median edge distance under 170 ms instead of the default 50.
    constexpr qint64 kHissMedianMs = 170;
    // These plans outlive the vector, so the [&] lambdas that capture them are safe to run in the
    // loop.
    FixturePlan noisy;
    noisy.pausesMs = {600, 1200, 500};
    noisy.noise = 0.02f;
    noisy.speedSpread = 0.15;
    FixturePlan slowMan;
    slowMan.voice = EspeakVoice{"en-us+m3", 120, 30};
    slowMan.pausesMs = {1000, 500, 1500};
    const std::vector<Case> cases = {
        {"another voice, pauses of 0.5 to 1.5 s",
         [] {
             FixturePlan plan;
             plan.pausesMs = {500, 1500, 800};
             return spokenFixture(kSentences, plan);
         },
         {}},
        // A hiss hides soft onsets and tails: the cuts keep more pause, up to 150 ms, and the
        // edge itself is found to a 10 ms frame.
        {"noise under a voice of uneven pace",
         [&] { return spokenFixture(kSentences, noisy); },
         {},
         kHissMedianMs},
        {"a slower, lower voice", [&] { return spokenFixture(kSentences, slowMan); }, {}},
        {"a person's voice (alsa-utils)",
         [] {
             return alsaFixture({500, 900, 1300});
         },
         {}},
        {"a timed transcript up to a second off",
         [&] { return spokenFixture(kSentences, noisy); },
         {700, -900, 400, -300, 1000, -600, 200},
         kHissMedianMs},
    };
    // A failed ASSERT inside this loop ends the whole test, so the later cases are not run.
    for (const Case& c : cases) {
        const SpokenFixture fixture = c.make();
        // A missing tool fails that case and the loop goes on to the next one.
        if (!fixture.ok) {
            ADD_FAILURE() << c.what << ": no fixture (espeak-ng or alsa-utils missing)";
            continue;
        }
        AlignOptions options;
        // Only the timed case fills priorMs. A sentence spoken at 1000..2400 ms with shift -900
        // gets a prior of 100..1500.
        for (size_t k = 0; k < c.priorShiftMs.size(); ++k)
            options.priorMs.emplace_back(fixture.speechMs[k].first + c.priorShiftMs[k],
                                         fixture.speechMs[k].second + c.priorShiftMs[k]);
        const Result<QVector<AlignedSentence>> aligned =
            alignSentences(fixture.samples, kSpokenRate, fixture.sentences, options);
        ASSERT_TRUE(aligned.ok()) << c.what << ": " << aligned.error().toStdString();
        ASSERT_EQ(aligned->size(), fixture.sentences.size()) << c.what;
        const BoundaryReport report = measureBoundaries(*aligned, fixture.speechMs);
        EXPECT_EQ(report.ownSpeechCut, 0) << c.what << "\n" << describe(fixture, *aligned);
        EXPECT_EQ(report.neighbourIncluded, 0) << c.what << "\n" << describe(fixture, *aligned);
        // In the pause, close to the speech: no sentence carries a long silence.
        EXPECT_LE(report.worstMs(), 250) << c.what << "\n" << describe(fixture, *aligned);
        // Strictly below the case's limit, for example under 50 ms for a clean voice.
        EXPECT_LT(report.medianMs(), c.medianMs) << c.what << "\n" << describe(fixture, *aligned);
        for (const AlignedSentence& sentence : *aligned) {
            // Confidence must lie in [0, 1] for every sentence.
            EXPECT_GE(sentence.confidence, 0.0) << c.what;
            EXPECT_LE(sentence.confidence, 1.0) << c.what;
        }
    }
}

TEST(SentenceAligner, RefusesTextThatIsNotWhatTheRecordingSaysAndStopsWhenCancelled)
{
    FixturePlan plan;
    plan.pausesMs = {500, 1500, 800};
    const SpokenFixture fixture = spokenFixture(kSentences, plan);
    ASSERT_TRUE(fixture.ok);
    // The right words in the wrong order must be refused just like other words.
    QStringList reordered = kSentences;
    std::reverse(reordered.begin(), reordered.end());
    const QStringList other = {
        QStringLiteral("The weather will be warm and sunny all weekend long."),
        QStringLiteral("Please remember to bring your umbrella tomorrow."),
        QStringLiteral("Our train leaves at half past seven from platform nine."),
        QStringLiteral("She bought three apples and a loaf of bread."),
        QStringLiteral("Mathematics is my favourite subject at school."),
        QStringLiteral("They played football in the park after dinner."),
        QStringLiteral("Could you open the window, please?")};
    // Two sentences spoken, but all seven given as text.
    const SpokenFixture firstTwo = spokenFixture(kSentences.mid(0, 2), plan);
    ASSERT_TRUE(firstTwo.ok);
    // Set before the call, so alignment must stop at its first check.
    std::atomic_bool cancel{true};
    AlignOptions cancelled;
    cancelled.cancel = &cancel;
    struct Refusal
    {
        const char* what;
        // A reference member: the fixtures above outlive the vector.
        const SpokenFixture& recording;
        QStringList text;
        AlignOptions options;
        // A substring the error message must contain.
        QString says;
    };
    const std::vector<Refusal> refusals = {
        {"other sentences", fixture, other, {}, QStringLiteral("不相符")},
        {"the same sentences in another order", fixture, reordered, {}, QStringLiteral("不相符")},
        {"a text far longer than the recording", firstTwo, kSentences, {}, QStringLiteral("短")},
        {"cancelled", fixture, kSentences, cancelled, QStringLiteral("取消")},
    };
    for (const Refusal& r : refusals) {
        const Result<QVector<AlignedSentence>> aligned =
            alignSentences(r.recording.samples, kSpokenRate, r.text, r.options);
        ASSERT_FALSE(aligned.ok()) << r.what;
        EXPECT_TRUE(aligned.error().contains(r.says))
            << r.what << ": " << aligned.error().toStdString();
    }
}

TEST(SentenceAligner, ReportsProgressSteadilyToTheEnd)
{
    // Three sentences with the default plan.
    const SpokenFixture fixture = spokenFixture(kSentences.mid(0, 3), FixturePlan());
    ASSERT_TRUE(fixture.ok);
    std::vector<int> seen;
    AlignOptions options;
    options.progress = [&seen](int percent) { seen.push_back(percent); };
    ASSERT_TRUE(alignSentences(fixture.samples, kSpokenRate, fixture.sentences, options).ok());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 100);
    // is_sorted allows repeats, so equal reports in a row pass.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // At least 20 reports for three sentences.
    EXPECT_GE(seen.size(), 20u);
}

TEST(SentenceBoundaries, EdgesGoIntoTheFittingPauseOrMeetHalfWay)
{
    // Frames of 10 ms; the warp's guesses [begin, end) of each sentence's speech.
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, int>> speech;
        std::vector<SpeechPause> pauses;
        int frames;
        std::vector<SentenceSpan> expected;
    };
    // In the first case each cut stands 15 frames into its pause: 45 - 15 = 30, 230 + 15 = 245,
    // 290 - 15 = 275, 410 + 15 = 425. The short pause 190..206 near the guess is passed over for
    // 230..290.
    const std::vector<Case> cases = {
        {"a long pause beats a stop's closure nearer the guess",
         {{50, 200}, {260, 400}},
         {{0, 45}, {190, 206}, {230, 290}, {410, 500}},
         500,
         {{30, 245, true, true}, {275, 425, true, true}}},
        {"no pause near: the neighbours meet half-way",
         {{50, 200}, {210, 400}},
         {{0, 45}, {410, 500}},
         500,
         {{30, 205, true, false}, {205, 425, false, true}}},
        {"speech from the first frame to the last",
         {{0, 100}, {130, 200}},
         {{105, 125}},
         200,
         {{0, 113, false, true}, {117, 200, true, false}}},
        {"two gaps never take the same pause, nor do spans overlap",
         {{10, 100}, {105, 110}, {115, 200}},
         {{0, 5}, {102, 140}},
         200,
         {{0, 117, true, true}, {125, 125, true, false}, {125, 200, false, false}}},
    };
    for (const Case& c : cases) {
        // Spans come back in sentence order, one per speech guess.
        const std::vector<SentenceSpan> spans = snapToPauses(c.speech, c.pauses, c.frames);
        ASSERT_EQ(spans.size(), c.expected.size()) << c.what;
        for (size_t k = 0; k < spans.size(); ++k) {
            EXPECT_EQ(spans[k].begin, c.expected[k].begin) << c.what << " sentence " << k;
            EXPECT_EQ(spans[k].end, c.expected[k].end) << c.what << " sentence " << k;
            EXPECT_EQ(spans[k].beginInPause, c.expected[k].beginInPause) << c.what << " " << k;
            EXPECT_EQ(spans[k].endInPause, c.expected[k].endInPause) << c.what << " " << k;
        }
    }
}

} // namespace

TEST(SpeechPauses, TheEdgeMarginGrowsWithTheBackgroundThatHidesSoftEdges)
{
    // Half the frames speech at -20 dB, half background at the level given.
    auto levels = [](float backgroundDb) {
        // The first 100 frames get the background level and the last 100 stay at the -20 dB speech
        // level.
        std::vector<float> l(200, -20.0f);
        std::fill(l.begin(), l.begin() + 100, backgroundDb);
        return l;
    };
    struct Case
    {
        const char* what;
        float backgroundDb;
        int frames;
    };
    // Margins in 10 ms frames, from 4 for digital silence up to 15 (150 ms) for a hiss close to
    // the speech level.
    const Case cases[] = {
        {"digital silence: the edges are found to a frame", -120, 4},
        {"a quiet room, 50 dB under the speech", -70, 7},
        {"a hiss 35 dB under the speech hides ~19 dB of it", -55, 12},
        {"a hiss almost as loud as the speech: at most 150 ms", -22, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edgeMarginFrames(levels(c.backgroundDb)), c.frames) << c.what;
}
