/*
 * Describes each view's option menu as a static tree of MenuItem rows and turns one tree into a
 * QMenu on demand. Captions, check marks and actions are stored as functions. buildOptionMenu
 * finds a tree by the object name menuName gives. addItems walks that tree, reading captions and
 * marks from the state passed in and connecting each action to its chosen function on the
 * controller. The tree is built once and shared, but each QMenu is new and parented to the
 * caller's widget, so it shows the state as it was when built and must be rebuilt to follow later
 * changes.
 */
#include "OptionMenus.h"

#include "app/RepeatScheduler.h"
#include "app/controllers/MainController.h"
#include "app/rooms/fillin/FillInActions.h"
#include "content/TextRules.h"
#include "modes/Recall.h"
#include "modes/TranslationReveal.h"

#include <QActionGroup>
#include <QMenu>

#include <functional>
#include <optional>
#include <vector>

namespace kelvaro {

namespace {

/// How the checkable items of one menu level go together.
enum class Group { None, Exclusive, ExclusiveOptional };

/// One row of a menu: an item, a separator or a submenu with its own rows.
struct MenuItem
{
    // A Separator uses no other field. A Submenu uses name, caption, items and group. An Item uses
    // name, caption, checked and chosen.
    enum class Kind { Item, Separator, Submenu };
    Kind kind = Kind::Item;
    QString name;
    std::function<QString(const MainState&)> caption;
    /// Empty for an item without a check mark.
    std::function<bool(const MainState&)> checked;
    std::function<void(MainController&)> chosen;
    std::vector<MenuItem> items; ///< a submenu's rows
    Group group = Group::None;   ///< a submenu's checkable rows
};

using Caption = std::function<QString(const MainState&)>;

Caption fixed(const QString& text)
{
    // The text is copied into the closure, so the caption does not depend on the caller's string
    // living on.
    return [text](const MainState&) { return text; };
}

MenuItem item(const QString& name, Caption caption, std::function<void(MainController&)> chosen)
{
    // These braces follow MenuItem's member order (kind, name, caption, checked, chosen, items,
    // group). Reordering the members means changing this helper and the three below it.
    return {MenuItem::Kind::Item, name, std::move(caption), {}, std::move(chosen), {}, {}};
}

MenuItem checkItem(const QString& name, const QString& caption,
                   std::function<bool(const MainState&)> checked,
                   std::function<void(MainController&)> chosen)
{
    return {
        MenuItem::Kind::Item, name, fixed(caption), std::move(checked), std::move(chosen), {}, {}};
}

MenuItem separator()
{
    // Every function stays empty. addItems never calls them for a separator.
    return {MenuItem::Kind::Separator, {}, {}, {}, {}, {}, {}};
}

MenuItem submenu(const QString& name, const QString& caption, std::vector<MenuItem> items,
                 Group group = Group::None)
{
    return {MenuItem::Kind::Submenu, name, fixed(caption), {}, {}, std::move(items), group};
}

/// A Chinese toggle: its caption names the next action.
Caption chineseToggle(std::function<bool(const MainState&)> shown)
{
    return [shown](const MainState& state) {
        // The state decides the caption each time the menu is built: the hide caption while the
        // text is shown, the show caption otherwise.
        return shown(state) ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文");
    };
}

// kCountCaptions has 8 entries and kPauseCaptions has 9. The loops below index them by position in
// kRepeatCounts and kPausesMs, so entry i must label entry i of those tables, and each caption
// array needs at least as many entries.
const char* const kCountCaptions[] = {"不朗读", "1次", "2次", "3次", "5次", "8次", "10次", "20次"};
const char* const kPauseCaptions[] = {"无间隔", "1秒",  "2秒",  "3秒", "5秒",
                                      "10秒",   "20秒", "30秒", "60秒"};

/// A mode's "朗读次数" and "间隔时间" submenus, from the repeat-count and pause families.
std::vector<MenuItem> repeatFamilyItems(Mode mode)
{
    // Dereferenced without a check, so every mode passed here must have a family. The table below
    // passes FullText, SentenceBrowse, DictationTest, FreeSpelling and Recall.
    const RepeatFamily& family = *repeatFamily(mode);
    const QString prefix = QString::fromLatin1(family.prefix);
    // option is a pointer to a member of the options, so s.options.*option reaches this mode's own
    // count and pause.
    const auto option = family.option;
    std::vector<MenuItem> counts, pauses;
    for (int i = 0; i < int(kRepeatCounts.size()); ++i) {
        counts.push_back(checkItem(
            prefix + QStringLiteral("ModeRead") + QString::number(i),
            QString::fromUtf8(kCountCaptions[i]),
            [option, i](const MainState& s) {
                // Row i is marked when checkedItem places the stored count at index i. Row 2, for
                // example, is named prefix + ModeRead2 and sets kRepeatCounts[2]. The
                // ExclusiveOptional group allows no row to be marked.
                return checkedItem(kRepeatCounts, (s.options.*option).count) == i;
            },
            [mode, i](MainController& c) { c.setRepeatCount(mode, kRepeatCounts[i]); }));
    }
    for (int i = 0; i < int(kPausesMs.size()); ++i) {
        pauses.push_back(checkItem(
            prefix + QStringLiteral("ReadTime") + QString::number(i),
            QString::fromUtf8(kPauseCaptions[i]),
            [option, i](const MainState& s) {
                // The same scheme as the counts, applied to the stored pause in milliseconds
                // against kPausesMs.
                return checkedItem(kPausesMs, (s.options.*option).pauseMs) == i;
            },
            [mode, i](MainController& c) { c.setRepeatPause(mode, kPausesMs[i]); }));
    }
    return {submenu(prefix + QStringLiteral("ModeRead"), QStringLiteral("朗读次数"),
                    std::move(counts), Group::ExclusiveOptional),
            submenu(prefix + QStringLiteral("ReadTime"), QStringLiteral("间隔时间"),
                    std::move(pauses), Group::ExclusiveOptional)};
}

bool dictationTestShown(const MainState& state)
{
    // Only DictationTest counts as the test. Any other writeMode is treated as free spelling by
    // the two items below.
    return state.options.writeMode == WriteMode::DictationTest;
}

/// "选择听写模式": the item of the sub-mode shown is checked and does nothing.
MenuItem subModeMenu(const QString& name, const QString& freeName, const QString& testName)
{
    return submenu(name, QStringLiteral("选择听写模式"),
                   {checkItem(
                        freeName, QStringLiteral("自由拼写模式"),
                        [](const MainState& s) { return !dictationTestShown(s); },
                        [](MainController& c) {
                            // The guard makes choosing the sub-mode already shown do nothing.
                            // These two rows have no group, so the marks are independent, but the
                            // menu closes on any choice anyway.
                            if (dictationTestShown(c.state()))
                                c.selectFreeSpelling();
                        }),
                    checkItem(testName, QStringLiteral("听写测试模式"), dictationTestShown,
                              [](MainController& c) {
                                  if (!dictationTestShown(c.state()))
                                      c.selectDictationTest();
                              })});
}

/// "设置过关分数": listed from 60 up to 100; the item names count down from WriteSet1 = 100.
MenuItem passMarkMenu()
{
    std::vector<MenuItem> marks;
    // Rows come out in the reverse of kPassMarks, and each name is WriteSet + (i + 1). With five
    // marks, the first row is WriteSet5 for kPassMarks[4], and the last is WriteSet1 for
    // kPassMarks[0].
    for (int i = int(kPassMarks.size()) - 1; i >= 0; --i) {
        const int value = kPassMarks[i];
        marks.push_back(checkItem(
            QStringLiteral("WriteSet%1").arg(i + 1), QStringLiteral("%1分").arg(value),
            [value](const MainState& s) { return double(value) == s.options.setFraction; },
            [value](MainController& c) { c.setPassMark(value); }));
    }
    // WriteSet0 names the submenu, so its rows never share a name with it. Exclusive keeps a
    // marked row marked when it is clicked again.
    return submenu(QStringLiteral("WriteSet0"), QStringLiteral("设置过关分数"), std::move(marks),
                   Group::Exclusive);
}

std::vector<MenuItem> concat(std::vector<MenuItem> items, std::vector<MenuItem> more)
{
    // The rows are moved, not copied, and stay in order: all of items first, then more.
    for (MenuItem& m : more)
        items.push_back(std::move(m));
    return items;
}

MenuItem fillInToggle(const QString& name, const QString& caption, bool Settings::*value,
                      FillInOption option)
{
    // The mark reads the named bool in the options. The choice passes the FillInOption as an int
    // to the controller, which toggles it.
    return checkItem(
        name, caption, [value](const MainState& s) { return s.options.*value; },
        [option](MainController& c) { c.toggleFillInOption(int(option)); });
}

MenuItem revealItem(const QString& name, const QString& caption, RevealMode mode)
{
    return checkItem(
        name, caption,
        [mode](const MainState& s) { return revealModeOf(s.options.translationMode) == mode; },
        [mode](MainController& c) { c.chooseRevealMode(mode); });
}

/// The object name of each option menu.
QString menuName(OptionMenu menu)
{
    // These strings must match the root names in optionMenus. None yields an empty name, which
    // matches no root, so buildOptionMenu returns nullptr for it.
    switch (menu) {
    case OptionMenu::FullText:
        return QStringLiteral("AllModeSet");
    case OptionMenu::SentenceBrowse:
        return QStringLiteral("SenModeSet");
    case OptionMenu::Translation:
        return QStringLiteral("YL");
    case OptionMenu::DictationTest:
        return QStringLiteral("WriteSet");
    case OptionMenu::FreeSpelling:
        return QStringLiteral("PenModeSet");
    case OptionMenu::Recall:
        return QStringLiteral("ClickSet");
    case OptionMenu::FillIn:
        return QStringLiteral("CurrentWordModeSet");
    case OptionMenu::None:
        break;
    }
    return {};
}

/// Every option menu: its name, its title and its rows.
const std::vector<MenuItem>& optionMenus()
{
    // A function-local static, built once on first use and never changed. No row holds state: each
    // lambda reads the state or the controller it is given.
    static const std::vector<MenuItem> menus = {
        submenu(
            QStringLiteral("AllModeSet"), QStringLiteral("全文模式设置"),
            concat({item(QStringLiteral("SetKeyWord"), fixed(QStringLiteral("添加/取消重点词")),
                         [](MainController& c) { c.showKeyWordHelp(); }),
                    item(QStringLiteral("KeyWordColor"), fixed(QStringLiteral("设置重点词颜色")),
                         [](MainController& c) { c.chooseKeyWordColour(); }),
                    separator()},
                   repeatFamilyItems(Mode::FullText))),
        submenu(
            QStringLiteral("SenModeSet"), QStringLiteral("句子浏览设置"),
            concat(
                concat({item(QStringLiteral("SenModeChinese"),
                             chineseToggle([](const MainState& s) { return s.senChineseShown(); }),
                             [](MainController& c) { c.toggleSentenceChinese(); }),
                        separator()},
                       repeatFamilyItems(Mode::SentenceBrowse)),
                {separator(),
                 submenu(QStringLiteral("SetPlayMode"), QStringLiteral("播放模式"),
                         {checkItem(
                              QStringLiteral("SetPlayMode1"), QStringLiteral("手动进入下一句"),
                              [](const MainState& s) { return !s.options.playMode; },
                              [](MainController& c) { c.setPlayMode(0); }),
                          checkItem(
                              QStringLiteral("SetPlayMode2"), QStringLiteral("自动进入下一句"),
                              [](const MainState& s) { return s.options.playMode; },
                              [](MainController& c) { c.setPlayMode(1); })},
                         Group::Exclusive)})),
        submenu(QStringLiteral("YL"), QStringLiteral("英汉互译设置"),
                {revealItem(QStringLiteral("RS1"), QStringLiteral("点出中文"),
                            RevealMode::PointChinese),
                 revealItem(QStringLiteral("RS2"), QStringLiteral("点出英文"),
                            RevealMode::PointEnglish),
                 revealItem(QStringLiteral("RS3"), QStringLiteral("点出中文和英文"),
                            RevealMode::PointEnglishChinese)},
                Group::Exclusive),
        submenu(QStringLiteral("WriteSet"), QStringLiteral("听写测试设置"),
                concat({subModeMenu(QStringLiteral("ModeSelect"), QStringLiteral("WordMode1"),
                                    QStringLiteral("WordMode2")),
                        separator(), passMarkMenu(),
                        item(QStringLiteral("WriteSet6"), fixed(QStringLiteral("查看评分标准")),
                             [](MainController& c) { c.showScoringRules(); }),
                        item(QStringLiteral("LookResults"), fixed(QStringLiteral("查看听写成绩")),
                             [](MainController& c) { c.showResults(); }),
                        separator(),
                        item(QStringLiteral("SenSetChinese"), chineseToggle([](const MainState& s) {
                                 return s.options.wordChineseCheck;
                             }),
                             [](MainController& c) { c.toggleDictationChinese(); }),
                        separator()},
                       repeatFamilyItems(Mode::DictationTest))),
        submenu(QStringLiteral("PenModeSet"), QStringLiteral("自由拼写设置"),
                concat({subModeMenu(QStringLiteral("ModeSelect2"), QStringLiteral("PenMode1"),
                                    QStringLiteral("PenMode2")),
                        separator()},
                       repeatFamilyItems(Mode::FreeSpelling))),
        submenu(
            QStringLiteral("ClickSet"), QStringLiteral("句子回想设置"),
            concat({item(QStringLiteral("ClickSetChinese"),
                         chineseToggle([](const MainState& s) { return recallChineseShown(s); }),
                         [](MainController& c) { c.toggleRecallChinese(); }),
                    separator()},
                   repeatFamilyItems(Mode::Recall))),
        submenu(QStringLiteral("CurrentWordModeSet"), QStringLiteral("单词填空设置"),
                {fillInToggle(QStringLiteral("CurrentWordChinese"), QStringLiteral("提示词义"),
                              &Settings::currentWordChinese, FillInOption::Meaning),
                 fillInToggle(QStringLiteral("CurrentWordRead"), QStringLiteral("提示读音"),
                              &Settings::currentWordRead, FillInOption::Speak),
                 fillInToggle(QStringLiteral("CurrentWordPron"), QStringLiteral("提示音标"),
                              &Settings::currentWordPron, FillInOption::Transcription),
                 fillInToggle(QStringLiteral("CurrentWordEnglish"), QStringLiteral("提示单词"),
                              &Settings::currentWordEnglish, FillInOption::Word)}),
    };
    return menus;
}

void addItems(QMenu* menu, const MenuItem& level, const MainState& state,
              MainController& controller)
{
    // Each level gets its own group, parented to its menu, so the group is deleted with the menu
    // and never spans two submenus.
    QActionGroup* group = nullptr;
    if (level.group != Group::None) {
        group = new QActionGroup(menu);
        // ExclusiveOptional lets clicking the marked row unmark it and leave none marked. Plain
        // Exclusive keeps one marked.
        if (level.group == Group::ExclusiveOptional)
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    for (const MenuItem& row : level.items) {
        switch (row.kind) {
        case MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::Submenu: {
            QMenu* sub = menu->addMenu(row.caption(state));
            sub->setObjectName(row.name);
            // The recursion uses the submenu row's own group setting, not this level's.
            addItems(sub, row, state, controller);
            break;
        }
        case MenuItem::Kind::Item: {
            QAction* action = menu->addAction(row.caption(state));
            action->setObjectName(row.name);
            if (row.checked) {
                action->setCheckable(true);
                // The mark is set before the action joins the group, and only rows with a checked
                // function become checkable.
                action->setChecked(row.checked(state));
                if (group)
                    group->addAction(action);
            }
            // chosen runs on every trigger, whether the click marked or unmarked the row. The
            // std::function is copied into the lambda, and the controller is both the target and
            // the connection's context.
            QObject::connect(action, &QAction::triggered, &controller,
                             [&controller, chosen = row.chosen] { chosen(controller); });
            break;
        }
        }
    }
}

} // namespace

QMenu* buildOptionMenu(OptionMenu which, const MainState& state, MainController& controller,
                       QWidget* parent)
{
    const QString name = menuName(which);
    // A linear search by name; the first root whose name matches is built.
    for (const MenuItem& root : optionMenus()) {
        if (root.name != name)
            continue;
        auto* menu = new QMenu(parent);
        menu->setObjectName(root.name);
        // The title is the caption a parent menu would show if this menu were added to it.
        menu->setTitle(root.caption(state));
        addItems(menu, root, state, controller);
        return menu;
    }
    return nullptr;
}

} // namespace kelvaro
