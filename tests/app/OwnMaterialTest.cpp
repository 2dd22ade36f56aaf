/*
 * Drives OwnMaterialController through a fake import dialog and a fake import runner.
 * importRequested prefills and opens the dialog, and importPressed checks the form and hands a job
 * to the runner. The runner's report and finish then update the dialog or, on success, reload the
 * library and open the new lesson. Other tests rename and remove own lessons through the shell's
 * fake dialogs and check the results file's marks. The pure helpers transcriptBeside and
 * formForFiles are tested on their own, with a lambda standing in for the file system.
 */
#include "FakeImportDialog.h"
#include "FakeImportRunner.h"
#include "LessonTexts.h"
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "app/ImportChoices.h"
#include "app/LessonOpening.h"
#include "app/LibraryLoading.h"
#include "app/ModeSwitching.h"
#include "app/StartUp.h"
#include "app/controllers/OwnMaterialController.h"
#include "content/OwnBooks.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The same name that SetUp writes into BookList.dat.
const QString kOwnBook = QStringLiteral("My Book");

// Sentence n runs from n - 1 to n. For example, n = 2 gives the times "1" and "2".
QString ownRecord(const QString& english, const QString& chinese, int n)
{
    return lessonRecord(english, chinese, QString::number(n - 1), QString::number(n));
}

// The fixture's built-in book and an own book with two lessons, each of two sentences; a
// recording with its transcript beside it waits to be imported.
class OwnMaterialTest : public ::testing::Test
{
protected:
    // Writes the book list, the book's two lesson names, and a results file with a mark before
    // each name. It also writes two lessons with fake recordings at Sound/My Book/n.mp3, and
    // incoming/talk.mp3 with talk.lrc beside it under the same stem. The dialogs are cleared after
    // start-up, so tests see only their own messages.
    void SetUp() override
    {
        ASSERT_TRUE(shell.folder.isValid());
        ASSERT_TRUE(shell.folder.writeCp936(QStringLiteral("SETTING/BookList.dat"),
                                            QStringLiteral("^My Book^")));
        ASSERT_TRUE(shell.folder.writeCp936(QStringLiteral("SETTING/BookList/My Book.dat"),
                                            QStringLiteral("^Episode one^Episode two^")));
        ASSERT_TRUE(shell.folder.writeCp936(QStringLiteral("SETTING/Results/My Book.dat"),
                                            QStringLiteral("^☆Episode one^★Episode two^")));
        for (int n = 1; n <= 2; ++n) {
            ASSERT_TRUE(writeOwnLesson(n, QStringLiteral("Episode")));
            ASSERT_TRUE(shell.folder.writeBytes(QStringLiteral("Sound/My Book/%1.mp3").arg(n),
                                                QByteArray("mp3 of ") + QByteArray::number(n)));
        }
        ASSERT_TRUE(shell.folder.writeBytes(QStringLiteral("incoming/talk.mp3"), "mp3"));
        ASSERT_TRUE(shell.folder.writeBytes(QStringLiteral("incoming/talk.lrc"), "[00:01.00]Hi"));
        ASSERT_TRUE(shell.startUp());
        shell.dialogs.clear();
    }

    // Writes Book/My Book/n.dat in CP936 with two sentences. The first sentence's Chinese carries
    // n, so a test can tell which lesson's text is loaded.
    bool writeOwnLesson(int n, const QString& word)
    {
        return shell.folder.writeCp936(
            QStringLiteral("Book/My Book/%1.dat").arg(n),
            lessonText(
                {ownRecord(QStringLiteral("^%1 $%1$^%2^.^").arg(word).arg(n),
                           QStringLiteral("第%1课").arg(n), 1),
                 ownRecord(QStringLiteral("^Second$second$^.^"), QStringLiteral("第二句"), 2)}));
    }

    MainState& state() { return shell.state(); }
    // Book index 1 is the own book, with the built-in book at index 0, as the library[1] checks
    // below show.
    int ownNode(int lesson) { return nodeOfPlace(state().library, 1, lesson); }
    QString incoming(const QString& name) { return shell.folder.path("incoming/" + name); }
    // What the tool leaves on success: the lesson added to the book.
    int toolAddsLesson(const QString& book, const QString& name)
    {
        OwnLesson lesson{
            book, name,
            lessonText({ownRecord(QStringLiteral("^New $new$^.^"), QStringLiteral("新课"), 1),
                        ownRecord(QStringLiteral("^More$more$^.^"), QStringLiteral("第二句"), 2)}),
            incoming(QStringLiteral("talk.mp3"))};
        return addOwnLesson(state().folder, lesson).value();
    }
    void openTheDialogAndImport()
    {
        controller.importRequested({incoming(QStringLiteral("talk.mp3"))});
        ASSERT_TRUE(dialog.isOpen());
        dialog.handler().importPressed(dialog.form());
        // If the form was refused, the failure message shows the dialog's problem text.
        ASSERT_TRUE(runner.running()) << dialog.problem().toStdString();
    }

    ShellFixture shell;
    FakeImportDialog dialog;
    FakeImportRunner runner;
    // Members are initialised in declaration order, so shell, dialog and runner already exist when
    // the controller takes them.
    OwnMaterialController controller{shell.context(), dialog, runner};
};

} // namespace

// Starts on the Translation tab at sentence 2. After the import, lesson 3 must open at sentence 1
// while the tab stays the one that was shown.
TEST_F(OwnMaterialTest, ASuccessfulImportOpensTheNewLessonAtSentenceOneInTheTabShown)
{
    tabClicked(shell.context(), Mode::Translation);
    state().CurrentSentence = 2;
    const Mode mode = state().ModeIndex;

    controller.importRequested({incoming(QStringLiteral("talk.mp3"))});
    // Prefilled: the transcript beside the recording, its name, the own book.
    EXPECT_EQ(dialog.form().transcript, incoming(QStringLiteral("talk.lrc")));
    EXPECT_EQ(dialog.form().name, QStringLiteral("talk"));
    EXPECT_EQ(dialog.form().book, kOwnBook);
    // Only own books are offered; the built-in book is not in the list.
    EXPECT_EQ(dialog.books(), QStringList{kOwnBook});

    dialog.handler().importPressed(dialog.form());
    ASSERT_EQ(runner.jobs().size(), 1);
    const ImportJob& job = runner.jobs().front();
    EXPECT_EQ(job.folder, state().folder.root());
    EXPECT_EQ(job.book, kOwnBook);
    EXPECT_EQ(job.name, QStringLiteral("talk"));
    EXPECT_EQ(job.transcript, incoming(QStringLiteral("talk.lrc")));
    // The transcript is a timed .lrc, so no alignment is asked for. The plain-text test below
    // shows the opposite case.
    EXPECT_FALSE(job.align);
    EXPECT_TRUE(dialog.running());
    runner.report(40);
    // The runner's progress reaches the dialog unchanged.
    EXPECT_EQ(dialog.progress(), 40);

    int changes = 0;
    // Connected only now, so the count covers just the emission caused by finish.
    QObject::connect(&controller, &OwnMaterialController::changed, [&] { ++changes; });
    // The tool's files must exist before finish reports the lesson number that the controller then
    // opens.
    const int lesson = toolAddsLesson(kOwnBook, QStringLiteral("talk"));
    runner.finish({true, lesson, {}});

    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(changes, 1);
    // The library was reloaded: the own book now lists the two original lessons plus "talk".
    ASSERT_EQ(state().library[1].lessonNames.size(), 3);
    EXPECT_EQ(state().BookName, kOwnBook);
    EXPECT_EQ(state().LessonNumber, 3);
    EXPECT_EQ(state().LessonNode, ownNode(3));
    EXPECT_EQ(state().LessonTitle, QStringLiteral("talk"));
    EXPECT_EQ(state().CurrentSentence, 1);
    EXPECT_EQ(state().fields(1).chinese, QStringLiteral("新课"));
    EXPECT_EQ(state().ModeIndex, mode);
    // The lesson player now holds the recording of the third own lesson.
    EXPECT_TRUE(shell.lessonPlayer.file().endsWith(QStringLiteral("Sound/My Book/3.mp3")));
    EXPECT_TRUE(shell.dialogs.messages().isEmpty());

    // The next start opens it again.
    ASSERT_TRUE(shutDown(shell.context()));
    // shutDown saves the settings, and the saved lessonNode points at the imported lesson.
    EXPECT_EQ(loadSettings(state().folder.settings()).lessonNode, ownNode(3));
    // The book just used is the next import's default.
    EXPECT_EQ(controller.defaultBook(), kOwnBook);
}

// A failed finish keeps the dialog open and shows the tool's message word for word. The lesson,
// the library revision and the message boxes are all left as they were.
TEST_F(OwnMaterialTest, ARefusalShowsTheToolsMessageAndKeepsTheLessonOpen)
{
    const int node = state().LessonNode;
    const int revision = state().libraryRevision;
    openTheDialogAndImport();
    const QString refusal = QStringLiteral("字幕文件 \"talk.lrc\" 第 3 行：时间倒退");
    runner.finish({false, 0, refusal});

    EXPECT_TRUE(dialog.isOpen());
    EXPECT_FALSE(dialog.running());
    EXPECT_EQ(dialog.problem(), refusal);
    EXPECT_EQ(state().LessonNode, node);
    EXPECT_EQ(state().libraryRevision, revision);
    EXPECT_TRUE(shell.dialogs.messages().isEmpty());

    // The learner can try again from the same dialog.
    dialog.handler().importPressed(dialog.form());
    // The second press queues a second job, so a refusal does not block a retry.
    EXPECT_EQ(runner.jobs().size(), 2);
}

// Cancelling during progress cancels the runner once and shows a cancel text in the dialog, and
// nothing is added to the library.
TEST_F(OwnMaterialTest, ACancelStopsTheRunAndLeavesTheLibraryAsItWas)
{
    const QVector<LibraryBook> library = state().library;
    const int node = state().LessonNode;
    openTheDialogAndImport();
    runner.report(70);
    dialog.handler().cancelPressed();

    EXPECT_EQ(runner.cancels(), 1);
    EXPECT_FALSE(runner.running());
    EXPECT_FALSE(dialog.running());
    EXPECT_TRUE(dialog.problem().contains(QStringLiteral("取消")));
    EXPECT_EQ(state().library.size(), library.size());
    EXPECT_EQ(state().library[1].lessonNames, library[1].lessonNames);
    EXPECT_EQ(state().LessonNode, node);
    // Two lessons plus one: no lesson number was used up by the cancelled run.
    EXPECT_EQ(nextLessonNumber(state().folder, kOwnBook).value(), 3);
}

TEST_F(OwnMaterialTest, EntriesThatCannotBeImportedAreRefusedInTheDialog)
{
    controller.importRequested({incoming(QStringLiteral("talk.mp3"))});
    const ImportForm good = dialog.form();
    struct Case
    {
        const char* why;
        std::function<void(ImportForm&)> change;
        QString mentions;
    };
    // Each case breaks one field of the prefilled form. importPressed must refuse to start a job
    // and name the problem, here through a word or the value itself.
    const Case cases[] = {
        {"no recording", [](ImportForm& f) { f.recording.clear(); }, QStringLiteral("录音")},
        {"missing recording", [&](ImportForm& f) { f.recording = incoming("gone.mp3"); },
         QStringLiteral("gone.mp3")},
        {"no transcript", [](ImportForm& f) { f.transcript.clear(); }, QStringLiteral("字幕")},
        {"bad book", [](ImportForm& f) { f.book = QStringLiteral("a/b"); }, QStringLiteral("a/b")},
        {"built-in book", [](ImportForm& f) { f.book = builtInBookName(); },
         QStringLiteral("内置")},
        {"empty name", [](ImportForm& f) { f.name = QStringLiteral("  "); },
         QStringLiteral("课名")},
        {"caret in name", [](ImportForm& f) { f.name = QStringLiteral("a^b"); },
         QStringLiteral("^")},
    };
    for (const Case& c : cases) {
        // A fresh copy of the prefilled form each time, so each case has exactly one fault.
        ImportForm form = good;
        c.change(form);
        dialog.handler().importPressed(form);
        EXPECT_FALSE(runner.running()) << c.why;
        EXPECT_TRUE(dialog.problem().contains(c.mentions))
            << c.why << ": " << dialog.problem().toStdString();
    }
    EXPECT_TRUE(runner.jobs().isEmpty());
}

// Choosing a plain .txt transcript sets align and locks it. Even a form that arrives with align
// false is imported with alignment.
TEST_F(OwnMaterialTest, APlainTextTranscriptAlwaysAligns)
{
    ASSERT_TRUE(shell.folder.writeBytes(QStringLiteral("incoming/notes.txt"), "Hi."));
    controller.importRequested({incoming(QStringLiteral("talk.mp3"))});
    ImportForm form = dialog.form();
    form.transcript = incoming(QStringLiteral("notes.txt"));
    dialog.handler().transcriptChosen(form);
    EXPECT_TRUE(dialog.form().align);
    EXPECT_TRUE(dialog.form().alignLocked);
    form = dialog.form();
    form.align = false; // a disabled box cannot be unchecked; the rule holds all the same
    dialog.handler().importPressed(form);
    ASSERT_EQ(runner.jobs().size(), 1);
    EXPECT_TRUE(runner.jobs().front().align);

    // Back to a timed transcript: the box is free again and unchecked.
    runner.cancel();
    form.transcript = incoming(QStringLiteral("talk.lrc"));
    dialog.handler().transcriptChosen(form);
    EXPECT_FALSE(dialog.form().alignLocked);
    EXPECT_FALSE(dialog.form().align);
}

// The transcript must sit in the recording's own folder under the same stem. The cases show which
// one wins when several exist: .lrc over .srt, .vtt over .txt, .srt over .txt, and .txt when it is
// the only one. A stem that differs in case is not taken, while an upper-case extension is. Only
// the last dot ends the stem, as with "ep.1". A near stem, another folder or an empty recording
// path gives an empty result.
TEST(ImportChoices, TheTranscriptBesideARecordingIsFoundByItsStem)
{
    struct Case
    {
        QStringList present;
        QString recording;
        QString expected;
    };
    const Case cases[] = {
        {{"/m/talk.lrc", "/m/talk.srt"}, "/m/talk.mp3", "/m/talk.lrc"},
        {{"/m/talk.txt", "/m/talk.vtt"}, "/m/talk.mp3", "/m/talk.vtt"},
        {{"/m/talk.srt", "/m/talk.txt"}, "/m/talk.m4a", "/m/talk.srt"},
        {{"/m/talk.txt"}, "/m/talk.wav", "/m/talk.txt"},
        {{"/m/TALK.SRT", "/m/talk.SRT"}, "/m/talk.mp4", "/m/talk.SRT"},
        {{"/m/ep.1.lrc"}, "/m/ep.1.mp3", "/m/ep.1.lrc"},
        {{"/m/talk.lrc"}, "/other/talk.mp3", ""},
        {{"/m/talks.lrc", "/m/tal.lrc"}, "/m/talk.mp3", ""},
        {{"/m/.lrc"}, "", ""},
    };
    for (const Case& c : cases) {
        // The set stands in for the files on disk, and the lambda asks it whether a path exists.
        const QSet<QString> present(c.present.begin(), c.present.end());
        EXPECT_EQ(transcriptBeside(c.recording,
                                   [&](const QString& path) { return present.contains(path); }),
                  c.expected)
            << c.recording.toStdString();
    }
}

TEST(ImportChoices, DroppedFilesFillTheForm)
{
    const auto exists = [](const QString& path) { return path == u"/m/a.lrc"; };
    // From the drop, a.mkv is taken as the recording ahead of b.mp3. The dropped notes.TXT is
    // taken as the transcript even though a.lrc exists beside it, and the name comes from the
    // recording's stem. A plain-text transcript forces alignment and locks it.
    ImportForm form =
        formForFiles({"/m/notes.TXT", "/m/a.mkv", "/m/b.mp3"}, QStringLiteral("书"), exists);
    EXPECT_EQ(form.recording, QStringLiteral("/m/a.mkv"));
    EXPECT_EQ(form.transcript, QStringLiteral("/m/notes.TXT")); // the one dropped with it
    EXPECT_EQ(form.name, QStringLiteral("a"));
    EXPECT_EQ(form.book, QStringLiteral("书"));
    EXPECT_TRUE(form.align && form.alignLocked);

    // With only a recording dropped, the transcript is found beside it through the exists
    // predicate. A timed .lrc leaves alignment free and unchecked.
    form = formForFiles({"/m/a.mp3"}, QString(), exists);
    EXPECT_EQ(form.transcript, QStringLiteral("/m/a.lrc"));
    EXPECT_FALSE(form.align || form.alignLocked);

    // A drop with no recording or transcript leaves the recording, transcript and name empty.
    form = formForFiles({"/m/picture.png"}, QString(), exists);
    EXPECT_TRUE(form.recording.isEmpty() && form.transcript.isEmpty() && form.name.isEmpty());
}

// The answers are used in order. "a^b" is refused with one message, and the request repeats
// prefilled with the refused text. " Part two " is then accepted trimmed, and the results file
// keeps the lesson's ★ before the new name.
TEST_F(OwnMaterialTest, RenamingAsksUntilTheNameIsGoodAndKeepsTheStar)
{
    treeNodeClicked(shell.context(), ownNode(2));
    shell.dialogs.setTextAnswers({QStringLiteral("a^b"), QStringLiteral(" Part two ")});
    controller.renameRequested(ownNode(2));

    EXPECT_EQ(shell.dialogs.textRequests(),
              (QStringList{QStringLiteral("Episode two"), QStringLiteral("a^b")}));
    EXPECT_EQ(shell.dialogs.countMentioning(QStringLiteral("a^b")), 1); // the refusal
    EXPECT_EQ(state().library[1].lessonNames,
              (QStringList{QStringLiteral("Episode one"), QStringLiteral("Part two")}));
    EXPECT_EQ(state().LessonTitle, QStringLiteral("Part two"));
    EXPECT_EQ(shell.folder.readText(QStringLiteral("SETTING/Results/My Book.dat")),
              QStringLiteral("^☆Episode one^★Part two^"));
}

TEST_F(OwnMaterialTest, OnlyLessonsOfOwnBooksAreRenamedOrRemoved)
{
    shell.dialogs.setQuestionAnswer(true);
    shell.dialogs.setTextAnswers({QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")});
    // Answers are ready for every prompt, so a node that was wrongly accepted would show up as a
    // message or a changed lesson list. None of these nodes is a lesson of an own book.
    for (int node : {1, 2, ownNode(0), 10000}) {
        controller.renameRequested(node);
        controller.removeRequested(node);
    }
    EXPECT_TRUE(shell.dialogs.messages().isEmpty());
    EXPECT_EQ(state().library[1].lessonNames.size(), 2);
}

// Removal asks a question that names the lesson and defaults to No. Answering No keeps both the
// list entry and the lesson's file.
TEST_F(OwnMaterialTest, RemovingAskWithNoAsTheDefaultAndAnswerNoKeepsTheLesson)
{
    shell.dialogs.setQuestionAnswer(false);
    controller.removeRequested(ownNode(1));
    ASSERT_EQ(shell.dialogs.messages().size(), 1);
    EXPECT_EQ(shell.dialogs.messages()[0].kind, FakeDialogs::Kind::Question);
    EXPECT_EQ(shell.dialogs.messages()[0].defaultAnswer, Dialogs::Answer::No);
    EXPECT_TRUE(shell.dialogs.messages()[0].text.contains(QStringLiteral("Episode one")));
    EXPECT_EQ(state().library[1].lessonNames.size(), 2);
    EXPECT_TRUE(shell.folder.exists(QStringLiteral("Book/My Book/2.dat")));
}

// Removing lesson 1 while lesson 2 is open renumbers lesson 2 as lesson 1. The node fields and the
// player's recording follow it without reopening the lesson, so sentence 2 stays current. The
// results file drops the removed lesson's entry.
TEST_F(OwnMaterialTest, RemovingAnEarlierLessonKeepsTheOpenOneOpenUnderItsNewNumber)
{
    treeNodeClicked(shell.context(), ownNode(2));
    state().CurrentSentence = 2;
    shell.dialogs.setQuestionAnswer(true);
    controller.removeRequested(ownNode(1));

    EXPECT_EQ(state().library[1].lessonNames, QStringList{QStringLiteral("Episode two")});
    EXPECT_EQ(state().LessonNumber, 1);
    EXPECT_EQ(state().LessonNode, ownNode(1));
    EXPECT_EQ(state().PreviousLessonNode, ownNode(1));
    EXPECT_EQ(state().CurrentSentence, 2); // not opened again
    EXPECT_TRUE(shell.lessonPlayer.file().endsWith(QStringLiteral("Sound/My Book/1.mp3")));
    EXPECT_EQ(shell.folder.readText(QStringLiteral("SETTING/Results/My Book.dat")),
              QStringLiteral("^★Episode two^"));
    // A click on the node opens the lesson that moved there.
    treeNodeClicked(shell.context(), ownNode(1));
    EXPECT_EQ(state().LessonTitle, QStringLiteral("Episode two"));
    EXPECT_EQ(state().fields(1).chinese, QStringLiteral("第2课"));
}

// Three lessons are removed one after the other. Each case opens the lesson it removes and checks
// which lesson opens next, at sentence 1.
TEST_F(OwnMaterialTest, RemovingTheOpenLessonOpensTheNearestOne)
{
    struct Case
    {
        int removed;
        QString opensBook;
        int opensLesson;
    };
    // One after the other on a book of three lessons.
    toolAddsLesson(kOwnBook, QStringLiteral("Episode three"));
    // The library is reloaded so the tree shows the third lesson that the tool helper wrote.
    loadLibrary(shell.context());
    const Case cases[] = {
        {1, kOwnBook, 1},          // the next lesson moved into its place
        {2, kOwnBook, 1},          // the book's last lesson: the one before it
        {1, builtInBookName(), 0}, // the book's only lesson: the last built-in lesson
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        treeNodeClicked(shell.context(), ownNode(c.removed));
        ASSERT_EQ(state().LessonNumber, c.removed);
        shell.dialogs.setQuestionAnswer(true);
        controller.removeRequested(ownNode(c.removed));
        EXPECT_EQ(state().BookName, c.opensBook);
        // An opensLesson of 0 stands for the built-in book's last lesson. Its number is the lesson
        // count read after the reopening.
        const int lesson = c.opensLesson ? c.opensLesson : int(state().lessonNames.size());
        EXPECT_EQ(state().LessonNumber, lesson);
        EXPECT_EQ(state().CurrentSentence, 1);
        EXPECT_EQ(placeOfNode(state().library, state().LessonNode).lesson, lesson);
    }
    EXPECT_EQ(state().library.size(), 1); // the emptied book is gone from the tree
}
