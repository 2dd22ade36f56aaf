/*
 * Starts and ends a session. startUp makes the timers only once and warns when the screen's DPI is
 * not 96. It queues the dictionary load, loads the settings and applies them, then loads the book
 * list and the library. It maps a remembered own-lesson place back to its node and opens that
 * lesson, or else the first other lesson of the book that opens. shutDown writes the position,
 * mode, scroll offsets, window flag and own place back, and returns the status of the settings
 * save.
 */
#include "StartUp.h"

#include "LessonOpening.h"
#include "LibraryLoading.h"
#include "ModeRoom.h"
#include "ModeSwitching.h"
#include "RepeatScheduler.h"
#include "SentenceDisplay.h"
#include "SpeedController.h"
#include "WindowModes.h"
#include "WordSpeaking.h"

#include "content/BookList.h"
#include "content/OwnPlace.h"
#include "content/TextFile.h"
#include "content/TextRules.h"
#include "modes/FullTextPage.h"
#include "modes/ReadAfter.h"
#include "modes/TranslationPage.h"

namespace kelvaro {

QString screenCheckNotice()
{
    // The lines are joined with CRLF into a single message for the information box.
    return QStringList{
        QStringLiteral("您的系统DPI非标准值，软件界面可能无法正常显示，解决方法如下："),
        QStringLiteral("[Windows XP]"),
        QStringLiteral("在桌面上点击鼠标右键，在弹出的菜单中选择“属性”，点击“设置”选项卡，再点击“高"
                       "级”按钮，将“DPI "
                       "设置(D:)”改为“正常尺寸（96 DPI）”，再点击确定按钮后重启系统即可。"),
        QStringLiteral("[Windows 7]"),
        QStringLiteral("在桌面上点击鼠标右键，在弹出的菜单中选择“屏幕分辨率”，点击“放大或缩小文本和"
                       "其他项目”，选择“较小(S)-"
                       "100%（默认）”，再点击应用按钮后注销系统即可。"),
    }
        .join(QStringLiteral("\r\n"));
}

void createTimers(MainContext& context)
{
    Timers& t = context.timers;
    TimerFactory& factory = context.ports.timers;
    // All three timers exist before any handler is set. The handlers capture context by reference,
    // so context must outlive them.
    for (Timer** timer : {&t.wordDelayTimer, &t.maximiseTimer, &t.SetFocusTimer})
        *timer = factory.createTimer();
    t.wordDelayTimer->setInterval(10);
    t.maximiseTimer->setInterval(10);
    t.SetFocusTimer->setInterval(100);

    // The scheduler, the word timer and the rooms make their own timers from the same factory.
    // scheduler.installed() later tells startUp that this has already happened.
    context.scheduler.install(context);
    installWordTimer(context);
    context.rooms.install(context);
    // The handler disables its own timer first, so each enable runs it once; startUp enables it at
    // its end.
    t.maximiseTimer->setHandler([&context] {
        context.timers.maximiseTimer->setEnabled(false);
        if (context.state.options.windowMaximised)
            maximiseWindow(context);
        context.notifyChanged();
    });
    // The focus timer also runs once per enable, moving the focus for the current mode about 100
    // ms later.
    t.SetFocusTimer->setHandler([&context] {
        context.timers.SetFocusTimer->setEnabled(false);
        focusForMode(context);
        context.notifyChanged();
    });
}

namespace {

// The remembered lesson is gone or refused: the first other lesson of the book that opens.
// The remembered one is not tried again, so a refused file is reported once.
bool openFirstExistingLesson(MainContext& context)
{
    MainState& state = context.state;
    // The lesson that just failed is skipped in the loop below.
    const int tried = state.LessonNumber;
    for (int n = 1; n <= state.lessonNames.size(); ++n) {
        if (n == tried || !fileExists(state.folder.lessonFile(state.BookName, n)))
            continue;
        // Lesson n is opened through node n + 1, e.g. lesson 3 through node 4. StartSentence and
        // PreviousLessonNode are reset to match.
        state.LessonNode = n + 1;
        applyBuiltInBookRule(state);
        state.StartSentence = 1;
        state.PreviousLessonNode = state.LessonNode;
        // The first lesson that opens ends the search; a failure moves on to the next n.
        if (openLesson(context, true))
            return true;
    }
    return false;
}

} // namespace

void settleDictionary(MainContext& context)
{
    // An empty error means the dictionary read succeeded and no warning is shown.
    const QString error = context.dictionary.takeError();
    if (error.isEmpty())
        return;
    context.ports.dialogs.warning(QStringLiteral("提示"),
                                  QStringLiteral("词典文件无法读取，查词将没有结果：%1\n\n%2")
                                      .arg(context.state.folder.dictionary(), error));
}

bool startUp(MainContext& context)
{
    MainState& state = context.state;
    Dialogs& dialogs = context.ports.dialogs;
    // startUp may run more than once, but the timers are made only the first time.
    if (!context.scheduler.installed())
        createTimers(context);

    if (context.ports.screen.logicalDpi() != 96)
        dialogs.information(QString(), screenCheckNotice());

    // Read once the window has painted (the wiring begins it), or at the first word looked up.
    context.dictionary.startLater(state.folder.dictionary(),
                                  [&context] { emit context.events.dictionaryLoaded(); });

    state.CtrlHeld = false;
    layoutPanels(state);
    context.rooms.start(context);

    // The loaded settings replace the options the pause timers were given at install, so their
    // intervals are set again from the loaded values.
    state.options = loadSettings(state.folder.settings());
    restoreReadingSpeed(context);
    for (const RepeatFamily& family : kRepeatFamilies)
        context.scheduler.pauseTimer(family).setInterval((state.options.*(family.option)).pauseMs);
    state.LessonNode = int(state.options.lessonNode);
    state.PreviousLessonNode = state.LessonNode;
    state.StartSentence = int(state.options.startSentence);
    state.ModeIndex = modeFromNumber(state.options.modeIndex);

    const QString listPath = state.folder.bookList(builtInBookName());
    const auto names = loadBookList(listPath);
    // Without a readable book list, startUp asks to quit and returns false before any lesson is
    // opened.
    if (!names) {
        dialogs.warning(QStringLiteral("提示"),
                        QStringLiteral("课程列表文件有误，程序无法启动。\n\n") + names.error());
        context.quitRequested = true;
        return false;
    }
    state.lessonNames = names.value();
    loadLibrary(context);
    // An own lesson is found again by its book and number, wherever its node went since.
    if (const std::optional<OwnPlace> place = loadOwnPlace(state.folder.ownPlace());
        place && place->node == state.LessonNode) {
        // The own place is used only when its saved node equals the remembered node and its book
        // has lessons. Its lesson is clamped to the book's lesson count, e.g. lesson 12 of a
        // 10-lesson book becomes lesson 10.
        const int book = bookIndex(state.library, place->book);
        if (book > 0 && !state.library[book].lessonNames.isEmpty())
            state.LessonNode =
                nodeOfPlace(state.library, book,
                            std::min(place->lesson, int(state.library[book].lessonNames.size())));
    }
    // A remembered node beyond the tree opens its nearest lesson.
    state.LessonNode = nearestLessonNode(state.library, state.LessonNode);
    state.PreviousLessonNode = state.LessonNode;
    applyBuiltInBookRule(state);
    state.PreviousLessonNumber = state.LessonNumber;
    state.PreviousBookName = state.BookName;

    // When the remembered lesson and every other lesson fail, a warning names the book's folder
    // and the mode panel is shown; startUp still returns true.
    if (!openLesson(context, false) && !openFirstExistingLesson(context)) {
        dialogs.warning(
            QStringLiteral("提示"),
            QStringLiteral("没有可以打开的课文：“%1”一册的课文文件夹中没有一课能打开。\n\n%2")
                .arg(state.BookName, state.folder.path(QStringLiteral("Book/") + state.BookName)));
        showModePanel(context);
    }

    // The saved scroll offsets are brought back within the stops before any centring.
    state.translation.scroll.page.top = int(state.options.mainPictureTop);
    state.translation.scroll.thumbTop = int(state.options.moveImageTop);
    keepWithinStops(state.translation.scroll);
    if (state.lessonOpen) {
        // The full-text page was laid out for the check box when the lesson opened.
        state.fullText.TipPictureVisible = state.options.allChineseCheck != FullTextChinese::Shown;
        centreTranslationView(state);
        centreFullTextView(state);
    }
    updateScrollControls(state.translation.scroll);
    // Both timers fire after startUp returns: one maximises if the settings say so, the other sets
    // the focus.
    context.timers.maximiseTimer->setEnabled(true);
    context.timers.SetFocusTimer->setEnabled(true);
    applyWriteMode(context);
    return true;
}

Status shutDown(MainContext& context)
{
    MainState& state = context.state;
    Settings& o = state.options;
    o.lessonNode = state.LessonNode;
    o.startSentence = state.StartSentence;
    o.modeIndex = modeNumber(state.ModeIndex);
    o.mainPictureTop = state.translation.scroll.page.top;
    o.moveImageTop = state.translation.scroll.thumbTop;
    o.windowMaximised = state.geometry.maximised;
    std::optional<OwnPlace> place;
    // Only an open lesson outside the built-in book is kept as an own place; otherwise nullopt is
    // saved.
    if (state.lessonOpen && state.BookName != builtInBookName())
        place = OwnPlace{state.BookName, state.LessonNumber, state.LessonNode};
    // Losing it costs only the way back to an own lesson after its book changed.
    (void)saveOwnPlace(state.folder.ownPlace(), place);
    // Losing the speed costs only that choice; a folder that cannot be written is reported
    // by the settings file beside it.
    (void)keepReadingSpeed(context);
    // Only the settings save's status reaches the caller; the results of the other two saves are
    // dropped.
    return saveSettings(state.folder.settings(), o);
}

} // namespace kelvaro
