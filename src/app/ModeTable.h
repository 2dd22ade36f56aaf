#pragma once

#include "MainContext.h"
#include "OptionMenu.h"
#include "RepeatScheduler.h"

#include <QString>

#include <array>
#include <optional>

namespace kelvaro {

/// What a practice mode is to the window: its tab, where the keyboard goes when it is shown,
/// how it reads a sentence, which option menu its gear opens and which room does its work. A new
/// tab is one row here, its room (registered in rooms/Rooms.cpp) and its panel.
struct ModeRow
{
    Mode mode;
    const char* caption;        ///< the tab's text (UTF-8)
    FocusTarget focus;          ///< None: the focus stays where it is
    const RepeatFamily* repeat; ///< its repeat count, pause and pause timer; nullptr: none
    bool readsWithoutCount;     ///< without a repeat family: "play for the mode" still reads
    OptionMenu optionMenu;      ///< the gear's menu
    Mode room;                  ///< the mode whose room this tab uses (itself, or its sibling's)
    /// The tab is offered only while the dictation runs in this way; nullopt: always.
    std::optional<WriteMode> offeredIn = std::nullopt;
    /// Whose word labels the word hint card stands by while the tab is shown.
    CueHost cueHost = CueHost::Recall;
};

/// The family of the row for mode in kRepeatFamilies.
constexpr const RepeatFamily* familyOf(Mode mode)
{
    for (const RepeatFamily& family : kRepeatFamilies) {
        if (family.mode == mode)
            return &family;
    }
    return nullptr;
}

/// The modes in the order of their tabs, left to right (the two dictation tabs share a place;
/// only one of them is offered).
inline constexpr std::array<ModeRow, 8> kModeTable = {{
    {Mode::FullText, "全文浏览", FocusTarget::FullTextKeys, familyOf(Mode::FullText), false,
     OptionMenu::FullText, Mode::FullText},
    {Mode::Translation, "英汉互译", FocusTarget::TranslationKeys, nullptr, true,
     OptionMenu::Translation, Mode::Translation},
    {Mode::SentenceBrowse, "句子浏览", FocusTarget::None, familyOf(Mode::SentenceBrowse), false,
     OptionMenu::SentenceBrowse, Mode::SentenceBrowse},
    {Mode::Recall, "句子回想", FocusTarget::None, familyOf(Mode::Recall), false, OptionMenu::Recall,
     Mode::Recall},
    {Mode::ReadAfter, "跟读对比", FocusTarget::None, nullptr, true, OptionMenu::None,
     Mode::ReadAfter},
    {Mode::FillIn, "单词填空", FocusTarget::CurrentWordWriteText, nullptr, false,
     OptionMenu::FillIn, Mode::FillIn},
    {Mode::DictationTest, "听写练习", FocusTarget::WriteWordText, familyOf(Mode::DictationTest),
     false, OptionMenu::DictationTest, Mode::DictationTest, WriteMode::DictationTest,
     CueHost::DictationTest},
    {Mode::FreeSpelling, "听写练习", FocusTarget::WriteText, familyOf(Mode::FreeSpelling), false,
     OptionMenu::FreeSpelling, Mode::DictationTest, WriteMode::FreeSpelling},
}};

/// The row of mode; every Mode has one.
const ModeRow& modeRow(Mode mode);

/// The caption of mode's tab.
QString tabCaption(Mode mode);

} // namespace kelvaro
