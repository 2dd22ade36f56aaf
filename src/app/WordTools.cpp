/*
 * Handles the word tools of the sentence and full-text views and the saving of lesson edits. A
 * word click is first checked against the current sentence's record, may toggle the word's
 * key-word mark while Ctrl is held, then looks the word up, fills the popup, places it near the
 * pointer and asks for the word to be spoken. Notes and key-word changes both end in
 * saveLessonText, which rebuilds the whole lesson text from its records and writes the lesson
 * file, keeping the text as unwritten when the write fails. The rest are small handlers for the
 * popup's dictionary link, the key-word colour and help dialogs, and the window's stored position
 * in twips.
 */
#include "WordTools.h"

#include "LessonOpening.h"
#include "SentenceDisplay.h"
#include "StartUp.h"
#include "WindowModes.h"
#include "WordSpeaking.h"

#include "content/LessonEdits.h"
#include "content/TextFile.h"
#include "modes/FullTextPage.h"
#include "modes/KeyWords.h"
#include "modes/WordLookup.h"

#include <QUrl>

#include <cmath>

namespace kelvaro {

namespace {

// An online English-Chinese dictionary whose page takes the word as its last path element.
const char kLookupBase[] = "https://dict.youdao.com/w/eng/";

// Gives word k of the current sentence's record. It returns an empty string when CurrentSentence
// lies outside 1..SentenceCount or when getSentenceWord has no word k, and callers treat empty as
// "not a word that can be clicked".
QString dictionaryWord(const MainState& state, int k)
{
    if (state.CurrentSentence < 1 || state.CurrentSentence > state.SentenceCount)
        return {};
    const auto word = getSentenceWord(state.record(state.CurrentSentence), k);
    return word ? word->word : QString();
}

// The rest of every word click: look the word up, show the popup, speak the word.
void showClickedWord(MainContext& context)
{
    MainState& state = context.state;
    // k is read before keyWordsChanged and written back after it, so the lookup below uses the
    // clicked word whatever that call leaves in ClickedWordNumber.
    const int k = state.ClickedWordNumber;
    // A mark may have changed: the fill-in's blank follows it.
    context.rooms.keyWordsChanged(context);
    state.ClickedWordNumber = k;
    lookUpWord(context, dictionaryWord(state, k));
    state.wordPopup.visible = true;
    // readWord only starts the delay timer, so the word sounds after the popup is already set
    // visible.
    readWord(context);
}

// The lesson file is rewritten only when toggleKeyWord reports a change; None means the mark
// stayed as it was and nothing is saved.
void toggleAndSave(MainContext& context, int k)
{
    if (toggleKeyWord(context.state, k) != KeyWordToggle::None)
        saveLessonText(context, LessonChange::KeyWords);
}

// The sentence's Done field is written back as it stands.
void saveNote(MainContext& context, int sentence, const QString& text)
{
    MainState& state = context.state;
    if (sentence < 1 || sentence > state.SentenceCount)
        return;
    // The record is rebuilt with the new note, keeping the Done text taken from the sentence's
    // parsed fields; an empty result leaves both the record and the file untouched.
    const auto rewritten =
        rewriteRecordTail(state.record(sentence), text, state.fields(sentence).doneText);
    if (!rewritten)
        return; // every record of an opened lesson has its six "#"
    state.setRecord(sentence, *rewritten);
    // Only the sentence on show updates its box and placeholder. The placeholder shows while the
    // Chinese is shown and the note is blank once trimmed, so a note of "  " still counts as
    // empty.
    if (sentence == state.CurrentSentence) {
        // The box keeps the note as stored; the next showing of the sentence trims it.
        state.SentenceNote = state.fields(sentence).note;
        state.sentence.SenNoteText.caption = state.SentenceNote;
        state.sentence.NoneNotePictureVisible =
            state.senChineseShown() && state.SentenceNote.trimmed().isEmpty();
    }
    // The file is written for any sentence in range, not only the current one.
    saveLessonText(context, LessonChange::Notes);
}

} // namespace

// The dictionary is settled before the lookup, and the popup is filled from the result before it
// is placed.
void lookUpWord(MainContext& context, const QString& word)
{
    MainState& state = context.state;
    settleDictionary(context);
    const LookupResult result = context.openWords.lookUp(context.dictionary.get(), word);
    fillWordPopup(state.wordPopup, result, context.ports.measurer);
    if (!result.found)
        context.ports.wordPlayer.stop(); // no earlier word keeps sounding
    const Screen& screen = context.ports.screen;
    // Pointer pixels become twips so the popup and the window share one unit; with tpp 15, a
    // pointer at (100, 40) becomes (1500, 600).
    const double tpp = twipsPerPixel(screen.logicalDpi());
    const QPoint pointer = screen.pointer();
    placeWordPopup(state.wordPopup,
                   QPoint(int(std::lround(pointer.x() * tpp)), int(std::lround(pointer.y() * tpp))),
                   state.geometry.window);
}

// The click counts only when k indexes a label (1..size-1), the label shows the hand cursor and
// the record has word k. With Ctrl held, the mark is toggled before showClickedWord, so
// keyWordsChanged sees the new mark.
void sentenceWordClicked(MainContext& context, int k)
{
    MainState& state = context.state;
    const ElementArray& labels = state.sentence.SenWordLabel;
    if (k < 1 || k >= labels.size() || labels[k].cursor != ElementCursor::Hand ||
        dictionaryWord(state, k).isEmpty())
        return;
    state.ClickedWordNumber = k;
    if (state.CtrlHeld)
        toggleAndSave(context, k);
    showClickedWord(context);
}

// The cell must start with a letter. goToSentence makes the cell's sentence current before the
// word number is worked out.
void fullTextWordReleased(MainContext& context, int index)
{
    MainState& state = context.state;
    const FullTextView& view = state.fullText;
    if (index < 1 || index >= view.AllWordTextLabel.size() ||
        !startsWithLetter(view.AllWordTextLabel[index].caption))
        return;
    goToSentence(context, view.cellSentence[index], false);
    // Turns the cell index into a word number of that sentence: with SentenceCellOffset 40, cell
    // 43 is word 3.
    const int k = index - state.fullText.SentenceCellOffset;
    if (dictionaryWord(state, k).isEmpty())
        return;
    state.ClickedWordNumber = k;
    if (state.CtrlHeld)
        toggleAndSave(context, k);
    // Stops the scheduled reading, so the lesson does not play on while the popup shows.
    context.scheduler.readTimer().setEnabled(false);
    showClickedWord(context);
    // The lesson waits at the sentence's start without sounding.
    MediaPlayer& player = context.ports.lessonPlayer;
    player.setPosition(state.SentenceStart);
    player.play();
    player.pause();
}

// The text is rebuilt from the records before the built-in book rule runs, and the path comes from
// the book name and lesson number. On success the path is cleared from the unwritten list; on
// failure the text and the kind of change are kept and a warning with the error is shown. The
// Status is returned either way.
Status saveLessonText(MainContext& context, LessonChange change)
{
    MainState& state = context.state;
    state.lesson.text = buildLessonText(state.lesson.records);
    applyBuiltInBookRule(state);
    const QString path = state.folder.lessonFile(state.BookName, state.LessonNumber);
    Status written = writeTextFile(path, state.lesson.text);
    if (written) {
        context.unwritten.written(path);
    } else {
        context.unwritten.keep(path, state.lesson.text, change);
        context.ports.dialogs.warning(
            QStringLiteral("提示"),
            QStringLiteral("课文文件保存失败，修改仍保留在程序中，下次保存时会一并写入；"
                           "退出程序时也会提醒您。\n\n") +
                written.error());
    }
    return written;
}

void saveSentenceNote(MainContext& context, const QString& text)
{
    saveNote(context, context.state.CurrentSentence, text);
}

// sentence is the one the box was typed for. The current sentence goes through saveSentenceNote,
// any other sentence in range is saved directly, and a sentence out of range is ignored.
void leaveNoteBox(MainContext& context, int sentence, const QString& text)
{
    MainState& state = context.state;
    if (sentence == state.CurrentSentence)
        saveSentenceNote(context, text);
    else if (sentence >= 1 && sentence <= state.SentenceCount)
        saveNote(context, sentence, text);
}

void notePlaceholderClicked(MainContext& context)
{
    context.state.sentence.NoneNotePictureVisible = false;
}

void chooseKeyWordColour(MainContext& context)
{
    MainState& state = context.state;
    // An empty optional leaves the colour as it was. A chosen value is stored in the options and
    // the key words are recoloured with it.
    const std::optional<int> chosen = context.ports.dialogs.chooseColour(state.keyWordColour());
    if (!chosen)
        return;
    state.options.keyWordColour = *chosen;
    recolourKeyWords(state, colourFromValue(*chosen));
}

void showKeyWordHelp(MainContext& context)
{
    context.ports.dialogs.information(
        QStringLiteral("提示"),
        QStringLiteral("按住键盘上的Ctrl键，用鼠标右键点击单词即可将其设为重点词，再点击则取消。"));
}

// Percent-encoding lets the word stand as one path element: "ice cream" is appended as
// "ice%20cream".
QString wordLookupAddress(const QString& word)
{
    return QString::fromLatin1(kLookupBase) + QString::fromLatin1(QUrl::toPercentEncoding(word));
}

void pressWordLink(MainContext& context)
{
    context.state.wordPopup.linkPressed = true;
}

// The link opens on release rather than on press, and an empty English word opens nothing.
void releaseWordLink(MainContext& context)
{
    WordPopupView& popup = context.state.wordPopup;
    popup.linkPressed = false;
    if (!popup.WordEnglishTextLabel.isEmpty())
        context.ports.desktop.openAddress(wordLookupAddress(popup.WordEnglishTextLabel));
}

void hideWordPopup(MainContext& context)
{
    context.state.wordPopup.visible = false;
    context.state.wordPopup.linkPressed = false;
}

// The position is stored in twips, the same unit lookUpWord converts the pointer into when it
// places the popup against state.geometry.window.
void windowMoved(MainContext& context, QPoint topLeft)
{
    const double tpp = twipsPerPixel(context.ports.screen.logicalDpi());
    TwipRect& window = context.state.geometry.window;
    window.left = int(std::lround(topLeft.x() * tpp));
    window.top = int(std::lround(topLeft.y() * tpp));
}

} // namespace kelvaro
