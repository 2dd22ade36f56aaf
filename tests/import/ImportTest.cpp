/*
 * Checks that importLesson turns a recording and a timed transcript into a lesson of an own book
 * inside a TestFolder program folder, and that a refused import leaves that folder unchanged.
 * ImportTable runs one import per ImportCase and reads back the lesson file, the lists and the
 * stored mp3. ImportIntoFolder imports repeatedly into one folder to check numbering, naming and
 * book order, then runs a table of refused jobs against folderDigest snapshots. checkBookTitle is
 * checked on its own.
 */
#include "ImportFixtures.h"
#include "TestFolder.h"

#include "content/BookList.h"
#include "content/Lesson.h"
#include "content/OwnBooks.h"
#include "content/TextFile.h"
#include "import/LessonImport.h"
#include "import/Mp3Transcoder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// One sentence as the written lesson must hold it; starts are compared exactly, and ends are too
// except for the last sentence.
struct Expected
{
    QString english;
    qint64 startMs;
    qint64 endMs;
};

struct ImportCase
{
    const char* what;
    int rate;
    int channels;
    bool asMp3; // the wav is made an mp3 first, which the import copies as it is
    QString transcriptName;
    QByteArray transcript;
    std::vector<Expected> sentences;
    qint64 endToleranceMs; // for an end found in the recording's levels
};

// Three seconds: speech-like tone over 200..900 ms and 1200..1800 ms, faint hiss elsewhere.
PcmSound threeSeconds(int rate, int channels)
{
    return toneRecording(rate, channels, 3000, {{200, 900}, {1200, 1800}});
}

// Each case gets a fresh program folder and a separate temporary work folder for its inputs, so
// the inputs never enter the folder being checked.
class ImportTable : public testing::TestWithParam<ImportCase>
{
protected:
    TestFolder m_folder;
    QTemporaryDir m_work;
};

TEST_P(ImportTable, TheLessonTheListsAndTheRecordingAreWritten)
{
    const ImportCase& c = GetParam();
    ASSERT_TRUE(m_folder.isValid() && m_work.isValid());
    const QString wav = m_work.filePath(QStringLiteral("Talk one.wav"));
    ASSERT_TRUE(writeTestWav(wav, threeSeconds(c.rate, c.channels)));
    QString audio = wav;
    // For an mp3 case the wav is transcoded and the mp3, with the same base name Talk one, becomes
    // the import's input.
    if (c.asMp3) {
        audio = m_work.filePath(QStringLiteral("Talk one.mp3"));
        ASSERT_TRUE(transcodeToMp3(wav, audio).ok());
    }
    const QString transcript = m_work.filePath(c.transcriptName);
    ASSERT_TRUE(writeFile(transcript, c.transcript));

    // The lesson name is left empty; the expected name Talk one is the input's base name, shared
    // by the wav and the mp3.
    const Result<ImportedLesson> imported = importLesson(
        ImportJob{m_folder.root(), QStringLiteral("My Book"), {}, audio, transcript, {}});
    ASSERT_TRUE(imported.ok()) << imported.error().toStdString();
    EXPECT_EQ(imported->number, 1);
    EXPECT_EQ(imported->name, QStringLiteral("Talk one"));

    const QString text = m_folder.readText(QStringLiteral("Book/My Book/1.dat"));
    const Result<Lesson> lesson = parseLesson(text, QStringLiteral("1.dat"));
    ASSERT_TRUE(lesson.ok()) << lesson.error().toStdString();
    ASSERT_EQ(lesson->sentenceCount, int(c.sentences.size()));
    for (size_t i = 0; i < c.sentences.size(); ++i) {
        const Expected& want = c.sentences[i];
        const SentenceFields& got = lesson->sentences[qsizetype(i)];
        EXPECT_EQ(englishDisplayText(lesson->records[qsizetype(i)]), want.english);
        EXPECT_DOUBLE_EQ(got.start, double(want.startMs) / 1000);
        const bool last = i + 1 == c.sentences.size();
        // Only the last end may move, by endToleranceMs. In the LRC case the first sentence ends
        // at 1200 ms, where the next starts, and the last ends near 1800 ms, where its tone stops.
        // In the SRT case the 9000 ms end is cut to the 3000 ms recording length.
        EXPECT_NEAR(got.end * 1000, double(want.endMs), last ? double(c.endToleranceMs) : 0.0)
            << "sentence " << i + 1;
        EXPECT_EQ(got.note, QString());
        EXPECT_FALSE(got.done);
    }
    // The book's lesson list holds the name between ^ marks, the results list holds the same name
    // prefixed with ☆, and the book list gains the book.
    EXPECT_EQ(m_folder.readText(QStringLiteral("SETTING/BookList/My Book.dat")),
              QStringLiteral("^Talk one^"));
    EXPECT_EQ(m_folder.readText(QStringLiteral("SETTING/Results/My Book.dat")),
              QStringLiteral("^☆Talk one^"));
    EXPECT_EQ(m_folder.readText(QStringLiteral("SETTING/BookList.dat")),
              QStringLiteral("^My Book^"));
    // The built-in book is left alone.
    EXPECT_EQ(m_folder.readText(QStringLiteral("SETTING/BookList/Kelvaro.dat")),
              TestFolder().readText(QStringLiteral("SETTING/BookList/Kelvaro.dat")));

    QFile stored(m_folder.path(QStringLiteral("Sound/My Book/1.mp3")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    if (c.asMp3) {
        QFile original(audio);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(stored.readAll(), original.readAll()) << "an mp3 is copied as it is";
    } else {
        // A wav input is encoded, so its bytes cannot be compared; the stored file only has to
        // scan as an mp3.
        EXPECT_TRUE(scanMp3(stored.fileName()).ok());
    }
}

// The [ti:] line carries no sentence; each timed line holds English, a slash and Chinese, and only
// the English part is expected as display text.
const QByteArray kLrc = "[ti:Own]\n"
                        "[00:00.20]Good morning. / 早上好。\n"
                        "[00:01.20]The books are walking. / 书在走路。\n";

// In the SRT case the Chinese line of cue 1 stays out of the English text, and the ASCII $, #, *
// and ^ of cue 2 are expected in full-width form. In the VTT case the end 1850 ms is kept as
// written although the tone stops at 1800 ms, so the tolerance is 0. The lambda names each test
// after its what.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportTable,
    testing::Values(
        // LRC's last sentence ends where its speech does, not at the recording's end.
        ImportCase{"lrc_over_mono_wav",
                   22050,
                   1,
                   false,
                   QStringLiteral("talk.lrc"),
                   kLrc,
                   {{QStringLiteral("Good morning."), 200, 1200},
                    {QStringLiteral("The books are walking."), 1200, 1800}},
                   40},
        // An end past the recording is clipped to it.
        ImportCase{"srt_over_stereo_wav",
                   48000,
                   2,
                   false,
                   QStringLiteral("talk.srt"),
                   "1\n00:00:00,200 --> 00:00:00,950\nGood morning.\n早上好。\n\n"
                   "2\n00:00:01,250 --> 00:00:09,000\nI'm walking, $5 #1 * ^!\n\n",
                   {{QStringLiteral("Good morning."), 200, 950},
                    {QStringLiteral("I'm walking, ＄5 ＃1 ＊ ＾!"), 1250, 3000}},
                   0},
        ImportCase{"vtt_over_mp3",
                   44100,
                   1,
                   true,
                   QStringLiteral("talk.vtt"),
                   "WEBVTT\n\n00:00.200 --> 00:00.900\nGood morning.\n\n"
                   "00:01.200 --> 00:01.850\nThe book.\n",
                   {{QStringLiteral("Good morning."), 200, 900},
                    {QStringLiteral("The book."), 1200, 1850}},
                   0}),
    [](const testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.what); });

// Shares a three-second 16 kHz mono wav and kLrc across several imports into one program folder,
// so each import sees the earlier ones.
class ImportIntoFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid() && m_work.isValid());
        m_wav = m_work.filePath(QStringLiteral("talk.wav"));
        ASSERT_TRUE(writeTestWav(m_wav, threeSeconds(16000, 1)));
        m_lrc = m_work.filePath(QStringLiteral("talk.lrc"));
        ASSERT_TRUE(writeFile(m_lrc, kLrc));
    }

    // An empty name leaves naming to the importer; with talk.wav the lesson becomes talk, as the
    // lists below show.
    Result<ImportedLesson> import(const QString& book, const QString& audio,
                                  const QString& transcript, const QString& name = {})
    {
        return importLesson(ImportJob{m_folder.root(), book, name, audio, transcript, {}});
    }

    // EXPECT rather than ASSERT because a gtest ASSERT can only be used in a function returning
    // void.
    QString work(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_work.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }

    TestFolder m_folder;
    QTemporaryDir m_work;
    QString m_wav;
    QString m_lrc;
};

TEST_F(ImportIntoFolder, LessonsFollowEachOtherAndBooksKeepTheirOrder)
{
    // Zoo is made first with the explicit name First, then Apple; the second Zoo import takes
    // number 2 and the default name talk.
    ASSERT_EQ(import(QStringLiteral("Zoo"), m_wav, m_lrc, QStringLiteral("First")).value().number,
              1);
    ASSERT_EQ(import(QStringLiteral("Apple"), m_wav, m_lrc).value().number, 1);
    const Result<ImportedLesson> second = import(QStringLiteral("Zoo"), m_wav, m_lrc);
    ASSERT_TRUE(second.ok()) << second.error().toStdString();
    EXPECT_EQ(second->number, 2);
    EXPECT_TRUE(m_folder.exists(QStringLiteral("Book/Zoo/2.dat")));
    EXPECT_TRUE(m_folder.exists(QStringLiteral("Sound/Zoo/2.mp3")));
    EXPECT_EQ(m_folder.readText(QStringLiteral("SETTING/BookList/Zoo.dat")),
              QStringLiteral("^First^talk^"));
    EXPECT_EQ(m_folder.readText(QStringLiteral("SETTING/Results/Zoo.dat")),
              QStringLiteral("^☆First^☆talk^"));
    // In the order they were made, not sorted.
    EXPECT_EQ(loadOwnBooks(ProgramFolder(m_folder.root())).value(),
              (QStringList{QStringLiteral("Zoo"), QStringLiteral("Apple")}));
    EXPECT_EQ(nextLessonNumber(ProgramFolder(m_folder.root()), QStringLiteral("Zoo")).value(), 3);
}

TEST_F(ImportIntoFolder, ARefusalNamesTheFaultAndLeavesTheFolderAsItWas)
{
    // Makes My Book an own book, which the case-variant refusal below clashes with, and puts a
    // lesson into the digested folder.
    ASSERT_TRUE(import(QStringLiteral("My Book"), m_wav, m_lrc).ok());
    struct Refusal
    {
        const char* what;
        QString book;
        QString audio;
        QString transcript;
        QStringList says;
    };
    const QString late = work(QStringLiteral("late.lrc"), "[00:00.20]Hi.\n[00:03.50]Too late.\n");
    const QString backwards =
        work(QStringLiteral("back.srt"), "1\n00:00:01,000 --> 00:00:02,000\nOne.\n\n"
                                         "2\n00:00:00,500 --> 00:00:00,900\nTwo.\n");
    const QString plain = work(QStringLiteral("notes.txt"), "Good morning.\nHow are you?\n");
    const QString empty = work(QStringLiteral("empty.lrc"), "[ti:Nothing]\n[00:01.00]\n");
    const QString silentMp3 = work(QStringLiteral("nothing.mp3"), QByteArray());
    const QString notAudio = work(QStringLiteral("words.wav"), "Good morning, not a sound.\n");
    const std::vector<Refusal> refusals = {
        {"cue past the end",
         QStringLiteral("My Book"),
         m_wav,
         late,
         {QStringLiteral("late.lrc"), QStringLiteral("第 2 行"), QStringLiteral("录音")}},
        {"times backwards",
         QStringLiteral("My Book"),
         m_wav,
         backwards,
         {QStringLiteral("back.srt"), QStringLiteral("第 6 行"), QStringLiteral("时间倒退")}},
        {"plain text",
         QStringLiteral("My Book"),
         m_wav,
         plain,
         {QStringLiteral("notes.txt"), QStringLiteral("对齐")}},
        {"no cue", QStringLiteral("My Book"), m_wav, empty, {QStringLiteral("empty.lrc")}},
        {"empty recording",
         QStringLiteral("My Book"),
         silentMp3,
         m_lrc,
         {QStringLiteral("nothing.mp3")}},
        {"not a recording",
         QStringLiteral("My Book"),
         notAudio,
         m_lrc,
         {QStringLiteral("words.wav")}},
        {"missing recording",
         QStringLiteral("My Book"),
         m_work.filePath(QStringLiteral("gone.wav")),
         m_lrc,
         {QStringLiteral("gone.wav")}},
        {"built-in book", QStringLiteral("Kelvaro"), m_wav, m_lrc, {QStringLiteral("Kelvaro")}},
        {"own book in other case",
         QStringLiteral("my book"),
         m_wav,
         m_lrc,
         {QStringLiteral("My Book")}},
        {"folder separator", QStringLiteral("a/b"), m_wav, m_lrc, {QStringLiteral("/")}},
    };
    // Every refusal must leave the folder byte for byte as it was. ASSERT_FALSE stops the loop at
    // a wrongly accepted import, which would change the folder and spoil the later comparisons.
    const QByteArray before = folderDigest(m_folder.root());
    for (const Refusal& r : refusals) {
        const Result<ImportedLesson> refused = import(r.book, r.audio, r.transcript);
        ASSERT_FALSE(refused.ok()) << r.what;
        for (const QString& part : r.says)
            EXPECT_TRUE(refused.error().contains(part))
                << r.what << ": " << refused.error().toStdString();
        EXPECT_EQ(folderDigest(m_folder.root()), before) << r.what;
    }
}

// Inner dots and a name only starting like a Windows device name pass. Refused are empty titles,
// the listed special characters, a tab, dot names, a trailing dot or space, nul and COM1.txt,
// Kelvaro in any case and an own book in another case.
TEST(OwnBookTitle, RefusesWhatCannotNameABookFolder)
{
    const QStringList own = {QStringLiteral("Daily Talk")};
    for (const QString& good : {QStringLiteral("Daily Talk"), QStringLiteral("新概念 2"),
                                QStringLiteral("Talk.v2"), QStringLiteral("Console")})
        EXPECT_TRUE(checkBookTitle(good, own).ok()) << good.toStdString();
    for (const QString& bad :
         {QString(), QStringLiteral("a^b"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
          QStringLiteral("a#b"), QStringLiteral("a*b"), QStringLiteral("a$b"),
          QStringLiteral("a\tb"), QStringLiteral("."), QStringLiteral(".."),
          QStringLiteral("Talk."), QStringLiteral("Talk "), QStringLiteral("nul"),
          QStringLiteral("COM1.txt"), QStringLiteral("Kelvaro"), QStringLiteral("KELVARO"),
          QStringLiteral("daily talk")})
        EXPECT_FALSE(checkBookTitle(bad, own).ok()) << bad.toStdString();
}

} // namespace
