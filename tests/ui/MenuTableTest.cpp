// Every option menu in the real window: opened from its picture in its mode, its items in order
// with their exact captions, and every check mark matching the live values after each choice.
#include "ui/MainWindow.h"
#include "ui/ModePanel.h"
#include "ui/PlayerApplication.h"

#include "app/RepeatScheduler.h"
#include "app/controllers/MainController.h"
#include "app/rooms/dictation/DictationRoom.h"
#include "modes/TranslationReveal.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "QtPrinters.h"
#include "TestFolder.h"
#include "WindowFixture.h"

using namespace kelvaro;

namespace {

// Drives each option menu of the real window from a table of rows, each giving the mode, the
// picture clicked to pop the menu up, the menu's object name, its title and its captions in order.
// The free functions flatten a QMenu two ways: into the table's caption format, and into its
// triggerable leaf actions. liveCheck maps a leaf's object name back to the setting it mirrors, so
// expected check marks are always read off the current state instead of being stored in the table.
// The fixture's enter, open and closeMenu run around every click: open first closes the previous
// menu, then keeps the visible match in m_menu. Some tests address rows by their position in the
// table.
const QString kCounts = QStringLiteral("不朗读 1次 2次 3次 5次 8次 10次 20次");
const QString kPauses = QStringLiteral("无间隔 1秒 2秒 3秒 5秒 10秒 20秒 30秒 60秒");
// Counts indexed like the captions of kCounts. An item named with digit 4, such as SenModeRead4,
// stands for kCountValues[4] = 5, so liveCheck marks it when that family's count is 5.
const int kCountValues[] = {0, 1, 2, 3, 5, 8, 10, 20};
// Pauses in milliseconds, indexed like kPauses. The single digit liveCheck reads covers all nine
// indices 0 to 8, so WriteReadTime8 maps to 60000.
const int kPauseValues[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};

/// One menu: the mode it belongs to, the picture that opens it, its items as the window lists
/// them (captions; "—" a separator; "caption ▸ (items)" a submenu).
struct MenuRow
{
    Mode mode;
    // Object name of the widget clicked to open the menu, looked up inside the mode's panel.
    const char* picture;
    // Object name of the QMenu; open keeps the visible child of the panel that has this name.
    const char* menu;
    const char* title;
    // Captions in the format listed produces, compared as whole lists, so order and separators
    // count.
    QStringList items;
};

// Builds a submenu entry in the same format listed produces. For example, family("间隔时间", kPauses)
// gives the caption, " ▸ (", the nine pause captions separated by spaces, and ")".
QString family(const char* caption, const QString& items)
{
    return QString::fromUtf8(caption) + QStringLiteral(" ▸ (") + items + u')';
}

// Shared by every row whose menu carries the two repeat submenus.
const QString kReadCounts = family("朗读次数", kCounts);
const QString kReadPauses = family("间隔时间", kPauses);

// Built once, on the first call. Tests pick rows by index: 0 is full text, 1 is sentence browse, 3
// and 4 are the two dictation menus. Those rows must keep their places.
const QList<MenuRow>& menuTable()
{
    static const QList<MenuRow> rows = {
        {Mode::FullText,
         "AllSetImage",
         "AllModeSet",
         "全文模式设置",
         {"添加/取消重点词", "设置重点词颜色", "—", kReadCounts, kReadPauses}},
        {Mode::SentenceBrowse,
         "SenModeSetImage",
         "SenModeSet",
         "句子浏览设置",
         {"隐藏中文", "—", kReadCounts, kReadPauses, "—",
          family("播放模式", QStringLiteral("手动进入下一句 自动进入下一句"))}},
        {Mode::Translation,
         "OptionCommand",
         "YL",
         "英汉互译设置",
         {"点出中文", "点出英文", "点出中文和英文"}},
        {Mode::DictationTest,
         "WriteSetImage",
         "WriteSet",
         "听写测试设置",
         {family("选择听写模式", QStringLiteral("自由拼写模式 听写测试模式")), "—",
          family("设置过关分数", QStringLiteral("60分 70分 80分 90分 100分")), "查看评分标准",
          "查看听写成绩", "—", "隐藏中文", "—", kReadCounts, kReadPauses}},
        {Mode::FreeSpelling,
         "PrintSetImage",
         "PenModeSet",
         "自由拼写设置",
         {family("选择听写模式", QStringLiteral("自由拼写模式 听写测试模式")), "—", kReadCounts,
          kReadPauses}},
        {Mode::Recall,
         "ClickWordSetImage",
         "ClickSet",
         "句子回想设置",
         {"隐藏中文", "—", kReadCounts, kReadPauses}},
        {Mode::FillIn,
         "FillInSetImage",
         "CurrentWordModeSet",
         "单词填空设置",
         {"提示词义", "提示读音", "提示音标", "提示单词"}},
        // The dictation test's "设置" caption beside its picture opens the same menu.
        {Mode::DictationTest,
         "WriteSetLabel",
         "WriteSet",
         "听写测试设置",
         {family("选择听写模式", QStringLiteral("自由拼写模式 听写测试模式")), "—",
          family("设置过关分数", QStringLiteral("60分 70分 80分 90分 100分")), "查看评分标准",
          "查看听写成绩", "—", "隐藏中文", "—", kReadCounts, kReadPauses}},
    };
    return rows;
}

/// The items of a menu as listed in the table.
QStringList listed(const QMenu* menu)
{
    QStringList items;
    for (QAction* action : menu->actions()) {
        // Separators become "—" and submenus recurse, so a nested menu yields the same string
        // family builds for the table.
        if (action->isSeparator())
            items << QStringLiteral("—");
        else if (action->menu())
            items << action->text() + QStringLiteral(" ▸ (") + listed(action->menu()).join(u' ') +
                         u')';
        else
            items << action->text();
    }
    return items;
}

/// Every item that is no submenu, in menu order, submenus' items included.
QList<QAction*> leaves(const QMenu* menu)
{
    QList<QAction*> result;
    for (QAction* action : menu->actions()) {
        // Submenus are walked depth-first instead of being returned themselves, so the result
        // holds only triggerable actions, in on-screen order.
        if (action->menu())
            result << leaves(action->menu());
        else if (!action->isSeparator())
            result << action;
    }
    return result;
}

/// The names of the checked items of a menu.
QStringList checkedItems(const QMenu* menu)
{
    QStringList names;
    for (QAction* action : leaves(menu)) {
        // Object names are compared, not captions, since some captions change with the state they
        // show.
        if (action->isChecked())
            names << action->objectName();
    }
    return names;
}

class MenuTableTest : public WindowFixture
{
protected:
    void TearDown() override
    {
        // Closes any menu a test left open and flushes its deferred deletion before the window
        // goes.
        closeMenu();
        closeWindow();
    }

    const Settings& options() { return state().options; }

    void enter(Mode mode)
    {
        // The dictation test is reached through the free-spelling tab and then switched with
        // selectDictationTest.
        controller().tabClicked(mode == Mode::DictationTest ? Mode::FreeSpelling : mode);
        if (mode == Mode::DictationTest)
            controller().selectDictationTest();
        ASSERT_EQ(state().ModeIndex, mode);
    }

    /// Clicks the row's picture and returns the menu it popped up.
    QMenu* open(const MenuRow& row)
    {
        // The previous menu is closed first, so when the children are scanned, only the menu this
        // click pops up is visible.
        closeMenu();
        QWidget* picture = window().panel(row.mode)->findChild<QWidget*>(row.picture);
        if (!picture)
            return nullptr;
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        // Several menus may share the name, because earlier popups can still be children of the
        // panel; the last visible one is kept. When none is visible, m_menu stays nullptr from
        // closeMenu.
        for (QMenu* menu : window().panel(row.mode)->findChildren<QMenu*>(row.menu)) {
            if (menu->isVisible())
                m_menu = menu;
        }
        return m_menu;
    }
    void closeMenu()
    {
        if (m_menu)
            m_menu->close();
        m_menu = nullptr;
        // Runs pending deleteLater requests, so menus being destroyed are gone before the next
        // open scans the panel.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    /// What the live state says item name should show as checked, if it is a checkable item.
    std::optional<bool> liveCheck(const QString& name)
    {
        // In a repeat-family item's name, the prefix picks the family, ModeRead or ReadTime picks
        // count or pause, and the digit indexes the value tables. For example, SenReadTime2 is
        // checked when sen.pauseMs is 2000.
        static const QRegularExpression familyItem(
            QStringLiteral("^(Write|Click|Sen|All|Pen)(ModeRead|ReadTime)(\\d)$"));
        if (const auto m = familyItem.match(name); m.hasMatch()) {
            const std::map<QString, const RepeatOption Settings::*> families = {
                {"Write", &Settings::write},
                {"Click", &Settings::click},
                {"Sen", &Settings::sen},
                {"All", &Settings::all},
                {"Pen", &Settings::pen}};
            // families.at finds its key here, because the regex admits only the five prefixes the
            // map holds.
            const RepeatOption& option = options().*(families.at(m.captured(1)));
            const int i = m.captured(3).toInt();
            return m.captured(2) == QLatin1String("ModeRead") ? option.count == kCountValues[i]
                                                              : option.pauseMs == kPauseValues[i];
        }
        // Pass marks run downwards: WriteSet1 is 100, WriteSet3 is 80, WriteSet5 is 60. WriteSet6
        // falls outside [1-5], so it counts as not checkable.
        static const QRegularExpression passMark(QStringLiteral("^WriteSet([1-5])$"));
        if (const auto m = passMark.match(name); m.hasMatch())
            return options().setFraction == 110 - 10 * m.captured(1).toInt();
        // Only the last character is read: SetPlayMode2 is checked when playMode is 1.
        if (name.startsWith(QLatin1String("SetPlayMode")))
            return options().playMode == name.right(1).toInt() - 1;
        // The stored translationMode goes through revealModeOf before it is compared, so RS3
        // matches the value 3 that choosing it stores.
        if (name.startsWith(QLatin1String("RS")))
            return revealModeOf(options().translationMode) ==
                   std::map<QString, RevealMode>{{"RS1", RevealMode::PointChinese},
                                                 {"RS2", RevealMode::PointEnglish},
                                                 {"RS3", RevealMode::PointEnglishChinese}}
                       .at(name);
        // Four independent switches; each is checked exactly when its value is true.
        const std::map<QString, bool> toggles = {
            {"CurrentWordChinese", options().currentWordChinese},
            {"CurrentWordRead", options().currentWordRead},
            {"CurrentWordPron", options().currentWordPron},
            {"CurrentWordEnglish", options().currentWordEnglish}};
        if (toggles.contains(name))
            return toggles.at(name);
        // Both dictation menus carry the sub-mode items under different names, WordMode in the
        // test's menu and PenMode in free spelling's, and both read the same writeMode.
        const bool test = options().writeMode == WriteMode::DictationTest;
        if (name == QLatin1String("WordMode1") || name == QLatin1String("PenMode1"))
            return !test;
        if (name == QLatin1String("WordMode2") || name == QLatin1String("PenMode2"))
            return test;
        // Anything else, such as the Chinese toggles and the items that open a message, has no
        // check mark to compare.
        return std::nullopt;
    }

    /// The value a Chinese toggle flips.
    std::optional<double> chineseValue(const QString& name)
    {
        // A nonzero value means the line is shown; the choice test expects each trigger to turn 0
        // into 1 and any other value into 0.
        if (name == QLatin1String("SenModeChinese"))
            return options().senChineseCheck;
        if (name == QLatin1String("ClickSetChinese"))
            return options().clickChineseCheck;
        // SenSetChinese reads wordChineseCheck and has no entry in chineseLineVisible.
        if (name == QLatin1String("SenSetChinese"))
            return options().wordChineseCheck;
        return std::nullopt;
    }

    /// Whether the line a Chinese toggle shows or hides is visible.
    std::optional<bool> chineseLineVisible(const QString& name)
    {
        if (name == QLatin1String("SenModeChinese"))
            return state().sentence.SenChineseLabel.visible;
        if (name == QLatin1String("ClickSetChinese"))
            return state().recall.ClickWordChineseLabel.visible;
        return std::nullopt;
    }

    /// The message box an item shows: title and text.
    static std::optional<std::pair<QString, QString>> messageOf(const QString& name)
    {
        // WriteSet6 shows the scoring rules instead of setting a mark, which is why passMark stops
        // at 5.
        if (name == QLatin1String("WriteSet6"))
            return std::pair{
                QStringLiteral("评分标准"),
                QStringLiteral("听写中使用渐进提示一次扣除1分，使用直接提示一次扣除5分，"
                               "错误一次扣除3分，最后得分高于设定的过关分数即可完成本"
                               "句听写。")};
        if (name == QLatin1String("SetKeyWord"))
            return std::pair{QStringLiteral("提示"),
                             QStringLiteral("按住键盘上的Ctrl键，用鼠标右键点击单词即可将其设为重点"
                                            "词，再点击则取消。")};
        return std::nullopt;
    }

    /// The checked items a menu should show, read off the live state.
    QStringList expectedChecks(const QMenu* menu)
    {
        QStringList names;
        for (QAction* action : leaves(menu)) {
            if (liveCheck(action->objectName()).value_or(false))
                names << action->objectName();
        }
        return names;
    }

    // The menu open last found, or nullptr once closeMenu has run.
    QMenu* m_menu = nullptr;
};

// Items that switch the view away or open another window are walked by their own tests.
const QStringList kLeavesTheMenusMode = {"WordMode1", "PenMode2", "LookResults", "KeyWordColor"};

} // namespace

TEST_F(MenuTableTest, EveryMenuOpensFromItsPictureWithItsItemsInOrder)
{
    for (const MenuRow& row : menuTable()) {
        SCOPED_TRACE(row.menu);
        enter(row.mode);
        QMenu* menu = open(row);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromUtf8(row.title));
        EXPECT_EQ(listed(menu), row.items);
        // The expected checks come from the live state, so this holds for whatever values the test
        // folder starts with.
        EXPECT_EQ(checkedItems(menu), expectedChecks(menu));
    }
}

TEST_F(MenuTableTest, EveryChoiceChangesTheValueAndTheCheckMarksFollowIt)
{
    for (const MenuRow& row : menuTable()) {
        enter(row.mode);
        QMenu* menu = open(row);
        ASSERT_NE(menu, nullptr) << row.menu;
        // Names are collected first, because every item is triggered on a freshly opened menu, and
        // the QMenu object may differ between openings.
        QStringList names;
        for (QAction* action : leaves(menu))
            names << action->objectName();
        for (const QString& name : names) {
            // Items that switch the mode or open another window would spoil the reopening below;
            // TheItemsThatLeaveTheMenusView covers them.
            if (kLeavesTheMenusMode.contains(name))
                continue;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(row.menu), name).toStdString());
            menu = open(row);
            ASSERT_NE(menu, nullptr);
            QAction* item = menu->findChild<QAction*>(name);
            ASSERT_NE(item, nullptr);
            const QString caption = item->text();
            // Everything the item may change is captured before the trigger: its check state, a
            // Chinese value, and the mode's repeat option.
            const std::optional<bool> before = liveCheck(name);
            const std::optional<double> chineseBefore = chineseValue(name);
            const RepeatFamily* family = repeatFamily(row.mode);
            // When the mode has no repeat family, the default option recorded here is never
            // compared.
            const RepeatOption repeatBefore = family ? options().*(family->option) : RepeatOption{};
            item->trigger();
            closeMenu();
            const auto message = messageOf(name);
            // Exactly one message box for the two items messageOf knows, and none for any other.
            // The fake is cleared so messages do not carry over to the next item.
            if (message) {
                ASSERT_EQ(dialogs.messages().size(), 1);
                EXPECT_EQ(dialogs.messages()[0].title, message->first);
                EXPECT_EQ(dialogs.messages()[0].text, message->second);
            } else
                EXPECT_TRUE(dialogs.messages().isEmpty());
            dialogs.clear();
            EXPECT_EQ(state().ModeIndex, row.mode);
            menu = open(row);
            ASSERT_NE(menu, nullptr);
            const std::optional<bool> after = liveCheck(name);
            if (before) {
                // A toggle flips; a family item is chosen.
                const bool toggle = name.startsWith(QLatin1String("CurrentWord"));
                EXPECT_EQ(*after, toggle ? !*before : true);
            }
            // The whole menu must then agree with the state again, which also checks that choosing
            // one family item unchecks its siblings.
            EXPECT_EQ(checkedItems(menu), expectedChecks(menu));
            if (chineseBefore) {
                // The line flips, and the caption names the next action.
                const double now = *chineseValue(name);
                EXPECT_EQ(now, *chineseBefore == 0 ? 1 : 0);
                EXPECT_EQ(menu->findChild<QAction*>(name)->text(),
                          now != 0 ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文"));
                // The caption must also differ from the one before, so each trigger changes it.
                EXPECT_NE(menu->findChild<QAction*>(name)->text(), caption);
                if (const std::optional<bool> visible = chineseLineVisible(name))
                    EXPECT_EQ(*visible, now != 0);
            }
            const bool count = name.contains(QLatin1String("ModeRead"));
            if (family && (count || name.contains(QLatin1String("ReadTime")))) {
                // A count leaves the pause as it was and a pause the count; the mode's pause
                // timer waits the pause.
                const RepeatOption& now = options().*(family->option);
                if (count)
                    EXPECT_EQ(now.pauseMs, repeatBefore.pauseMs);
                else
                    EXPECT_EQ(now.count, repeatBefore.count);
                // For example, choosing a pause item such as SenReadTime3 leaves the count alone
                // and sets the mode's pause timer to 3000 ms.
                EXPECT_EQ(controller().context().scheduler.pauseTimer(*family).interval(),
                          now.pauseMs);
            }
            // For example, WriteSet2 sets setFraction to 90, and its caption must then read "90分".
            if (name.startsWith(QLatin1String("WriteSet")) && name != QLatin1String("WriteSet6")) {
                // A pass mark's caption is the mark it sets.
                EXPECT_EQ(menu->findChild<QAction*>(name)->text(),
                          QString::number(options().setFraction) + QStringLiteral("分"));
            }
        }
        // The last item leaves its menu open; it is closed before the next row enters its mode.
        closeMenu();
    }
}

TEST_F(MenuTableTest, TheItemsThatLeaveTheMenusView)
{
    const MenuRow& fullText = menuTable()[0];
    enter(Mode::FullText);
    // The colour choice goes to the dialog service; the fake only records the request.
    open(fullText)->findChild<QAction*>(QStringLiteral("KeyWordColor"))->trigger();
    EXPECT_EQ(dialogs.colourRequests().size(), 1);

    // The other sub-mode's item switches; each menu then marks the sub-mode shown.
    const MenuRow& test = menuTable()[3];
    const MenuRow& free = menuTable()[4];
    enter(Mode::DictationTest);
    // WordMode1 in the test's menu moves to free spelling, both in the mode shown and in the
    // stored writeMode.
    open(test)->findChild<QAction*>(QStringLiteral("WordMode1"))->trigger();
    EXPECT_EQ(state().ModeIndex, Mode::FreeSpelling);
    EXPECT_EQ(options().writeMode, WriteMode::FreeSpelling);
    // mid(0, 1) keeps only the first checked leaf, which is the sub-mode item heading the menu;
    // the repeat items checked further down are ignored.
    EXPECT_EQ(checkedItems(open(free)).mid(0, 1), QStringList{"PenMode1"});
    open(free)->findChild<QAction*>(QStringLiteral("PenMode2"))->trigger();
    EXPECT_EQ(state().ModeIndex, Mode::DictationTest);
    EXPECT_EQ(checkedItems(open(test)).mid(0, 1), QStringList{"WordMode2"});

    open(test)->findChild<QAction*>(QStringLiteral("LookResults"))->trigger();
    EXPECT_TRUE(resultsView(controller().context()).visible);
}

TEST_F(MenuTableTest, AFreshFolderChecksTheFirstRunPassMark)
{
    enter(Mode::DictationTest);
    QMenu* menu = open(menuTable()[3]);
    ASSERT_NE(menu, nullptr);
    // Checked because 110 - 10 * 3 = 80.
    EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("WriteSet3"))->isChecked()); // 80
    EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("WriteSet5"))->text(),
              QStringLiteral("60分"));
    // Both ends of the repeat tables are present in this menu: count index 1 and pause index 8.
    EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("WriteModeRead1")), nullptr);
    EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("WriteReadTime8")), nullptr);
    EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("LookResults"))->text(),
              QStringLiteral("查看听写成绩"));
}

TEST_F(MenuTableTest, AValueNoItemOffersChecksNothingAndIsKept)
{
    // 4 is not among kCountValues, so no count item can match it.
    controller().setRepeatCount(Mode::SentenceBrowse, 4);
    enter(Mode::SentenceBrowse);
    QMenu* menu = open(menuTable()[1]);
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("SenModeRead%1").arg(i))->isChecked())
            << i;
    }
    // Opening the menu does not move the count onto an offered value.
    EXPECT_EQ(options().sen.count, 4);
}
