/*
 * Checks the contract between the player, which writes the import tool's command line, and the
 * tool, which reads it back, plus the text lines the tool prints while it works. The first test
 * turns each ImportCall into arguments, drops the leading "import" word and parses the rest,
 * expecting the same job and flags. The second expects every malformed list to fail with an error
 * that contains the usage text. The third covers progress lines and the lesson number printed at
 * the end.
 */
#include "content/ImportProtocol.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Compares all six job fields the round trip must carry: folder, book, name, recording, transcript
// and the align flag.
bool sameJob(const ImportJob& a, const ImportJob& b)
{
    return a.folder == b.folder && a.book == b.book && a.name == b.name &&
           a.recording == b.recording && a.transcript == b.transcript && a.align == b.align;
}

} // namespace

// The player writes the arguments and the tool reads them: whatever the player sends must
// come back as the same job, even a book or a name that looks like an option.
TEST(ImportProtocol, ArgumentsReadBackAsTheSameCall)
{
    // Each call is a job followed by the json and progress flags. The later calls use values that
    // start with "--" (a book, a name) and a recording path starting with "-x", so the parser must
    // not read them as options.
    const ImportCall calls[] = {
        {{"/f", "Daily Talk", "Lesson one", "/a/talk.m4a", "/a/talk.lrc", false}, false, true},
        {{"/f", "--json", "", "/a/x.mp3", "/a/x.txt", true}, true, false},
        {{"/f with space", "书", "--name", "/a/-x.mp3", "/a/-x.srt", false}, false, false},
    };
    for (const ImportCall& call : calls) {
        QStringList args = importArguments(call);
        // The subcommand comes first, and the parser is handed only the words after it.
        ASSERT_EQ(args.takeFirst(), QStringLiteral("import"));
        const Result<ImportCall> read = parseImportArguments(args);
        ASSERT_TRUE(read.ok()) << read.error().toStdString();
        EXPECT_TRUE(sameJob(read->job, call.job)) << args.join(u' ').toStdString();
        EXPECT_EQ(read->json, call.json);
        EXPECT_EQ(read->progress, call.progress);
    }
}

TEST(ImportProtocol, WrongArgumentsAreRefusedWithTheUsage)
{
    // In order: an empty list; only one file after the options; no folder; an unknown "--speed"
    // option; and a trailing "--book" with no value.
    const QStringList wrong[] = {
        {},
        {"--folder", "/f", "--book", "B", "a.mp3"},
        {"--book", "B", "a.mp3", "a.lrc"},
        {"--folder", "/f", "--book", "B", "--speed", "a.mp3", "a.lrc"},
        {"--folder", "/f", "a.mp3", "a.lrc", "--book"},
    };
    for (const QStringList& args : wrong) {
        const Result<ImportCall> read = parseImportArguments(args);
        ASSERT_FALSE(read.ok()) << args.join(u' ').toStdString();
        EXPECT_TRUE(read.error().contains(importUsage()));
    }
}

TEST(ImportProtocol, ProgressAndLessonLines)
{
    // Percent values are clamped to 0..100, so "progress 250" reads as 100 and "progress -3" as 0.
    // Non-numbers, other words and an empty line give no value.
    const struct
    {
        const char* line;
        std::optional<int> percent;
    } lines[] = {
        {"progress 0", 0},  {"progress 42", 42}, {"progress 250", 100}, {"progress -3", 0},
        {"progress x", {}}, {"progressing", {}}, {"读不出录音", {}},    {"", {}},
    };
    for (const auto& c : lines) {
        EXPECT_EQ(parseImportProgressLine(QString::fromUtf8(c.line)), c.percent) << c.line;
        // Only values strictly between 0 and 100 are formatted back and compared, since the
        // clamped lines could not reproduce their source text.
        if (c.percent && *c.percent > 0 && *c.percent < 100)
            EXPECT_EQ(importProgressLine(*c.percent), QString::fromUtf8(c.line));
    }
    // A positive number followed by a newline is a lesson number. Zero and a JSON object give
    // none.
    EXPECT_EQ(parseImportedLesson(u"7\n"), 7);
    EXPECT_EQ(parseImportedLesson(u"0\n"), std::nullopt);
    EXPECT_EQ(parseImportedLesson(u"{\"lesson\": 7}"), std::nullopt);
}
