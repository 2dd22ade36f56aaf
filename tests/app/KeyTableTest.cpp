// Every window key in every mode: what it does there, and that elsewhere it leaves all untouched.
#include "LessonTexts.h"
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "app/CommandTable.h"
#include "app/SentenceDisplay.h"
#include "app/WordCueActions.h"
#include "app/rooms/dictation/Dictation.h"
#include "app/rooms/fillin/FillInRoom.h"
#include "modes/WordCueHints.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace kelvaro;

namespace {

// Key words (◆): Tom in sentence 1, Good and morning in 3, Children in 4; sentence 2 has none.
const QStringList kRecords = {
    lessonRecord(QStringLiteral("^Hello$hello$^, ^Tom$tom$◆^.^"), QStringLiteral("你好，汤姆。"),
                 "0.1", "1.2"),
    lessonRecord(QStringLiteral("^The $the$^books$book$^.^"), QStringLiteral("这些书。"), "1.5",
                 "2.5"),
    lessonRecord(QStringLiteral("^Good $good$◆^morning$morning$◆^!^"), QStringLiteral("早上好！"),
                 "3", "4"),
    lessonRecord(QStringLiteral("^Children$child$◆^.^"), QStringLiteral("孩子们。"), "4.5", "5"),
};
// Sentence 3 has sentences on both sides, so PageUp, PageDown and Home each land somewhere
// different (2, 4 and 1), and expectEffect can tell them apart.
const int kStart = 3; // every case starts on sentence 3 (in the fill-in mode: its blank "Good")

/// What a key may change, read off the state and the fakes.
struct Observed
{
    int sentence = 0;
    int keyWord = 0;
    int dictationWord = 0;
    bool ctrl = false;
    bool lessonPlays = false;
    bool wordPlays = false;
    // operator== compares the four score members it names one by one, so a hint key's deduction
    // counts as a change.
    DictationScore score;
    QString writeText, englishLine, chineseLine;
    QString blank;
    std::array<QString, 3> hints;
    bool bubble = false;
    // The number of recall word labels now covered; F12's recall reset shows up here as one more.
    int covered = 0;
    // The count of dialog messages, so a key that opens a message box in a mode where it should do
    // nothing fails the equality check.
    int messages = 0;

    bool operator==(const Observed& o) const
    {
        return sentence == o.sentence && keyWord == o.keyWord && dictationWord == o.dictationWord &&
               ctrl == o.ctrl && lessonPlays == o.lessonPlays && wordPlays == o.wordPlays &&
               score.score == o.score.score && score.wrongWords == o.score.wrongWords &&
               score.progressive == o.score.progressive &&
               score.directHints == o.score.directHints && writeText == o.writeText &&
               englishLine == o.englishLine && chineseLine == o.chineseLine && blank == o.blank &&
               hints == o.hints && bubble == o.bubble && covered == o.covered &&
               messages == o.messages;
    }
};

// Googletest finds this PrintTo by argument lookup, so a failed EXPECT_EQ on two Observed values
// prints every field instead of raw bytes.
void PrintTo(const Observed& o, std::ostream* out)
{
    *out << "sentence " << o.sentence << ", key word " << o.keyWord << ", dictation word "
         << o.dictationWord << ", ctrl " << o.ctrl << ", plays " << o.lessonPlays << '/'
         << o.wordPlays << ", score " << o.score.score << '/' << o.score.wrongWords << '/'
         << o.score.progressive << '/' << o.score.directHints << ", typed \""
         << o.writeText.toStdString() << "\", lines \"" << o.englishLine.toStdString() << "\" \""
         << o.chineseLine.toStdString() << "\", blank \"" << o.blank.toStdString() << "\", hints \""
         << o.hints[0].toStdString() << "\" \"" << o.hints[1].toStdString() << "\" \""
         << o.hints[2].toStdString() << "\", bubble " << o.bubble << ", covered " << o.covered
         << ", messages " << o.messages;
}

/// One mode's window, started on sentence 3 with a little state that the keys could undo.
class ModeWindow
{
public:
    // Settings and lesson are written before startUp because start-up reads them; the sentence,
    // typing and score are set afterwards, and the fakes are cleared last so only the key's own
    // calls remain.
    explicit ModeWindow(Mode mode, int start = kStart, int count = 1)
    {
        EXPECT_TRUE(shell.folder.isValid());
        Settings settings = defaultSettings();
        settings.modeIndex = modeNumber(mode);
        settings.writeMode =
            mode == Mode::DictationTest ? WriteMode::DictationTest : WriteMode::FreeSpelling;
        // The F7 test passes count 0 here to check which modes still read with no repeats.
        for (RepeatOption* option :
             {&settings.sen, &settings.write, &settings.all, &settings.click, &settings.pen})
            option->count = count;          // at 1 F7 plays in every mode
        settings.writeEnglishCheck = false; // the free-spelling lines start hidden for F8 and F9
        settings.writeChineseCheck = false;
        settings.currentWordChinese = false; // no fill-in hint is shown before its key
        settings.currentWordRead = false;
        EXPECT_TRUE(shell.writeSettings(settings));
        EXPECT_TRUE(shell.writeLesson(1, lessonText(kRecords)));
        EXPECT_TRUE(shell.startUp());
        MainState& state = shell.state();
        // The sentence number is set directly and then showSentence is called, so the mode's view
        // is drawn for that sentence.
        state.CurrentSentence = start;
        showSentence(shell.context());
        // Something for "重做", "重置" and the page keys of free spelling to undo.
        state.dictation.WriteText = QStringLiteral("Good");
        // A score of 90 lets the hint keys' deductions show: F5 expects 89 and F6 expects 85 in
        // expectEffect.
        state.dictation.score = {90, 1, 0, 0};
        // In recall one word is revealed here, so F12's reset can be seen as the covered count
        // rising by one.
        if (mode == Mode::Recall)
            cueFullReveal(shell.context(), 1);
        // Typing "Good " one character at a time, each after a key press, moves the dictation box
        // to word 2. F12's redo then has a word 1 to go back to. This is done only on sentence 3,
        // the sentence the typed word belongs to.
        if (mode == Mode::DictationTest && start == kStart) {
            for (QChar c : QStringLiteral("Good ")) {
                dictationKeyPressed(shell.context());
                dictationTextChanged(shell.context(), state.dictation.WriteWordText + c);
            }
            EXPECT_EQ(state.dictation.DictationWordIndex, 2);
        }
        // The clock moves on before the fakes are cleared, so timer work left over from setup
        // cannot be counted as the key's.
        shell.clock.advance(10);
        shell.lessonPlayer.clearCalls();
        shell.wordPlayer.clearCalls();
        shell.dialogs.clear();
    }

    /// The window after the clock moved on by the word timer's 10 ms.
    Observed observe()
    {
        // observe runs both before and after the key, so both snapshots get the same 10 ms
        // advance.
        shell.clock.advance(10);
        const MainState& state = shell.state();
        const FillInView& fillIn = fillInView(shell.context());
        Observed o;
        o.sentence = state.CurrentSentence;
        // The fill-in view is read in every mode, so a key that moved the fill-in word outside the
        // fill-in mode would still show as a change.
        o.keyWord = fillIn.CurrentWordIndex;
        o.dictationWord = state.dictation.DictationWordIndex;
        o.ctrl = state.CtrlHeld;
        o.lessonPlays = shell.lessonPlayer.calls().contains(QStringLiteral("play"));
        o.wordPlays = shell.wordPlayer.calls().contains(QStringLiteral("play"));
        o.score = state.dictation.score;
        o.writeText = state.dictation.WriteText;
        o.englishLine = state.dictation.WriteSenEnglishLabel;
        o.chineseLine = state.dictation.WriteSenChineseLabel;
        o.blank = fillIn.CurrentWordWriteText.caption;
        for (int i = 0; i < 3; ++i)
            o.hints[i] = fillIn.CurrentWordTextLabel[i].caption;
        o.bubble = fillIn.bubble.visible;
        // Recall labels are counted from index 1, the same way the word label arrays are walked
        // elsewhere in these tests.
        for (int k = 1; k < state.recall.ClickWordLabel.size(); ++k)
            o.covered += isRecallWordCovered(state, k) ? 1 : 0;
        o.messages = shell.dialogs.messages().size();
        return o;
    }

    ShellFixture shell;
};

// Each value selects one branch of expectEffect; Nothing means the whole Observed must come out
// unchanged.
enum class Effect {
    Nothing,
    HoldCtrl,
    PreviousSentence,
    NextSentence,
    FirstSentence,
    PreviousKeyWord,
    NextKeyWord,
    FirstKeyWord,
    Play,
    SpeakWord,
    WordHint,
    MeaningHint,
    TranscriptionHint,
    ProgressiveHint,
    DirectHint,
    EnglishCue,
    ChineseCue,
    FillBlank,
    RedoDictation,
    ResetRecall,
};

const Mode kModes[] = {Mode::FullText,      Mode::SentenceBrowse, Mode::Translation,
                       Mode::DictationTest, Mode::ReadAfter,      Mode::FreeSpelling,
                       Mode::Recall,        Mode::FillIn};

/// The key table: a key's effect in the modes it names; in every other mode it does nothing.
struct KeyRow
{
    WindowKey key;
    const char* name;
    std::map<int, Effect> modes; // mode number -> effect; -1 = every mode not named
};

// effectIn looks up -1 only after the mode's own number misses, so a named mode always overrides
// the fallback.
const int kOthers = -1;
constexpr int kFillIn = modeNumber(Mode::FillIn);
constexpr int kDictationTest = modeNumber(Mode::DictationTest);
constexpr int kFreeSpelling = modeNumber(Mode::FreeSpelling);
constexpr int kRecall = modeNumber(Mode::Recall);

// A row without a -1 entry does nothing outside the modes it names: F1 in recall, for example,
// must leave everything as it was.
const KeyRow kKeyTable[] = {
    // Backspace only acts while the fill-in bubble is up; the table's start has none.
    {WindowKey::Backspace, "Backspace", {}},
    {WindowKey::Ctrl, "Ctrl", {{kOthers, Effect::HoldCtrl}}},
    {WindowKey::PageUp,
     "PageUp",
     {{kFillIn, Effect::PreviousKeyWord}, {kOthers, Effect::PreviousSentence}}},
    {WindowKey::PageDown,
     "PageDown",
     {{kFillIn, Effect::NextKeyWord}, {kOthers, Effect::NextSentence}}},
    {WindowKey::Home, "Home", {{kFillIn, Effect::FirstKeyWord}, {kOthers, Effect::FirstSentence}}},
    {WindowKey::F1, "F1", {{kFillIn, Effect::MeaningHint}}},
    {WindowKey::F2, "F2", {{kFillIn, Effect::SpeakWord}}},
    {WindowKey::F3, "F3", {{kFillIn, Effect::TranscriptionHint}}},
    {WindowKey::F4, "F4", {{kFillIn, Effect::WordHint}}},
    {WindowKey::F5, "F5", {{kDictationTest, Effect::ProgressiveHint}}},
    {WindowKey::F6, "F6", {{kDictationTest, Effect::DirectHint}, {kFillIn, Effect::WordHint}}},
    {WindowKey::F7, "F7", {{kOthers, Effect::Play}}},
    {WindowKey::F8, "F8", {{kFreeSpelling, Effect::EnglishCue}}},
    {WindowKey::F9, "F9", {{kFreeSpelling, Effect::ChineseCue}}},
    {WindowKey::F10, "F10", {{kFillIn, Effect::FillBlank}}},
    {WindowKey::F12,
     "F12",
     {{kDictationTest, Effect::RedoDictation}, {kRecall, Effect::ResetRecall}}},
};

// Example: PageUp in the fill-in mode finds its own entry, PreviousKeyWord. In recall it misses,
// falls back to -1 and gives PreviousSentence. F1 in recall matches neither and gives Nothing.
Effect effectIn(const KeyRow& row, Mode mode)
{
    if (auto it = row.modes.find(modeNumber(mode)); it != row.modes.end())
        return it->second;
    if (auto it = row.modes.find(kOthers); it != row.modes.end())
        return it->second;
    return Effect::Nothing;
}

/// The fields the effect must change from before (b) to after (a); the rest must stay.
void expectEffect(Effect effect, Mode mode, Observed b, const Observed& a)
{
    // Cases that break copy the expected change into b, so the final check proves every other
    // field stayed put. Cases that return skip that check because their effect also redraws or
    // fills fields not listed.
    switch (effect) {
    case Effect::Nothing:
        break;
    case Effect::HoldCtrl:
        EXPECT_TRUE(a.ctrl);
        b.ctrl = true;
        break;
    case Effect::PreviousSentence:
    case Effect::NextSentence:
    case Effect::FirstSentence:
        // From sentence 3: previous gives 2, next gives 4, and first gives 1.
        EXPECT_EQ(a.sentence, effect == Effect::PreviousSentence ? 2
                              : effect == Effect::NextSentence   ? 4
                                                                 : 1);
        // Turning the page in free spelling clears the typed "Good"; Home's typing is not checked.
        if (mode == Mode::FreeSpelling && effect != Effect::FirstSentence) {
            EXPECT_EQ(a.writeText, QString());
        }
        // The sentence shown anew redraws its view; only the sentence is checked here.
        return;
    case Effect::PreviousKeyWord:
    case Effect::NextKeyWord:
    // Previous and First expect the same pair because sentence 2 has no key word. The key word
    // before Good is therefore Tom, which is also the lesson's first.
    case Effect::FirstKeyWord:
        // Tom in sentence 1, Good (the start), morning in the same sentence 3.
        EXPECT_EQ(std::make_pair(a.keyWord, a.sentence),
                  effect == Effect::NextKeyWord ? std::make_pair(3, 3) : std::make_pair(1, 1));
        EXPECT_FALSE(a.lessonPlays); // a step waits at the sentence's start
        return;
    case Effect::Play:
        EXPECT_TRUE(a.lessonPlays);
        b.lessonPlays = true;
        break;
    case Effect::SpeakWord:
        EXPECT_TRUE(a.wordPlays);
        b.wordPlays = true;
        break;
    case Effect::WordHint:
    case Effect::MeaningHint:
    case Effect::TranscriptionHint: {
        // The index matches hints[0..2]. The transcription has no expected text, so it is only
        // checked to be non-empty.
        const int i = effect == Effect::WordHint ? 0 : effect == Effect::MeaningHint ? 1 : 2;
        const QString expected[] = {QStringLiteral("good"), QStringLiteral("adj. 好的"), QString()};
        EXPECT_FALSE(a.hints[i].isEmpty());
        if (!expected[i].isEmpty()) {
            EXPECT_EQ(a.hints[i], expected[i]);
        }
        b.hints[i] = a.hints[i];
        break;
    }
    case Effect::ProgressiveHint:
        // Example: 90 becomes 89, and the progressive count goes from 0 to 1.
        EXPECT_EQ(a.score.score, b.score.score - 1);
        EXPECT_EQ(a.score.progressive, b.score.progressive + 1);
        return; // the hint also reveals letters in the box
    case Effect::DirectHint:
        // Example: 90 becomes 85, with one more direct hint counted.
        EXPECT_EQ(a.score.score, b.score.score - 5);
        EXPECT_EQ(a.score.directHints, b.score.directHints + 1);
        return;
    case Effect::EnglishCue:
        EXPECT_EQ(a.englishLine, QStringLiteral("Good morning!"));
        b.englishLine = a.englishLine;
        break;
    case Effect::ChineseCue:
        EXPECT_EQ(a.chineseLine, QStringLiteral("早上好！"));
        b.chineseLine = a.chineseLine;
        break;
    case Effect::FillBlank:
        EXPECT_EQ(a.blank, QStringLiteral("Good"));
        return; // with its sound and bubble
    case Effect::RedoDictation:
        // The box goes back to the first word; the score and its counters stay.
        EXPECT_EQ(a.dictationWord, 1);
        b.dictationWord = 1;
        break;
    case Effect::ResetRecall:
        // The word revealed in the constructor is covered again, so exactly one more is covered.
        EXPECT_EQ(a.covered, b.covered + 1);
        b.covered = a.covered;
        break;
    }
    EXPECT_EQ(a, b) << "the key changed more than its own effect";
}

} // namespace

// Each key and mode pair gets a fresh window, so one key's effect cannot leak into the next case.
// The key must report itself handled exactly when its effect is not Nothing.
TEST(KeyTableTest, EveryKeyInEveryModeDoesItsOwnJobAndNothingElse)
{
    for (const KeyRow& row : kKeyTable) {
        for (Mode mode : kModes) {
            SCOPED_TRACE(std::string(row.name) + " in mode " + std::to_string(modeNumber(mode)));
            ModeWindow window(mode);
            const Observed before = window.observe();
            const Effect effect = effectIn(row, mode);
            const bool handled = keyPressed(window.shell.context(), row.key);
            EXPECT_EQ(handled, effect != Effect::Nothing);
            expectEffect(effect, mode, before, window.observe());
        }
    }
}

// F7 pressed while Ctrl is held must not end the Ctrl state; only keyReleased ends it.
TEST(KeyTableTest, AnyKeyReleasedEndsTheCtrlStateInEveryMode)
{
    for (Mode mode : kModes) {
        SCOPED_TRACE(mode);
        ModeWindow window(mode);
        keyPressed(window.shell.context(), WindowKey::Ctrl);
        keyPressed(window.shell.context(), WindowKey::F7);
        EXPECT_TRUE(window.shell.state().CtrlHeld);
        keyReleased(window.shell.context());
        EXPECT_FALSE(window.shell.state().CtrlHeld);
    }
}

// Sentence 1 has nothing before it and sentence 4 nothing after. These starts are not 3, so no
// dictation typing is set up, but the free-spelling "Good" must survive the refused page key.
TEST(KeyTableTest, AtEitherEndThePageKeysDoNothingAndTheTypingStays)
{
    const struct
    {
        int start;
        WindowKey key;
    } ends[] = {{1, WindowKey::PageUp}, {4, WindowKey::PageDown}};
    for (const auto& end : ends) {
        for (Mode mode : kModes) {
            SCOPED_TRACE(std::to_string(end.start) + " in mode " +
                         std::to_string(modeNumber(mode)));
            ModeWindow window(mode, end.start);
            const Observed before = window.observe();
            EXPECT_FALSE(keyPressed(window.shell.context(), end.key));
            expectEffect(Effect::Nothing, mode, before, window.observe());
        }
    }
}

// Count 0 turns off every repeat family; F7 then plays only in the three modes listed and must
// change nothing elsewhere.
TEST(KeyTableTest, WithoutRepeatsF7PlaysOnlyWhereTheModeAlwaysReads)
{
    // Translation and read-after always read; the fill-in's F7 is its own "read" button.
    const QList<Mode> alwaysReads = {Mode::Translation, Mode::ReadAfter, Mode::FillIn};
    for (Mode mode : kModes) {
        SCOPED_TRACE(mode);
        ModeWindow window(mode, kStart, 0);
        const Observed before = window.observe();
        keyPressed(window.shell.context(), WindowKey::F7);
        expectEffect(alwaysReads.contains(mode) ? Effect::Play : Effect::Nothing, mode, before,
                     window.observe());
    }
}
