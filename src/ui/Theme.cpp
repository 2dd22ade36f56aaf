/*
 * Returns the application's whole Qt style sheet as one raw string literal, which has static
 * storage and so can be kept for the program's lifetime. Rules select widgets by object name
 * (#MainWindow, #LibraryTree), by the dynamic "class" property (.Panel, .Page, .Command, .Caption,
 * .Muted, .LessonTitle) or by a property value ([empty="true"]). For example, TextPagePanel sets
 * class "Page" on its frame to get the white bordered page look.
 */
#include "Theme.h"

namespace kelvaro::theme {

const char* styleSheet()
{
    // Property selectors such as [empty="true"] are matched when a widget is polished, so a widget
    // whose property changes later must be repolished to switch rules.
    return R"(
QWidget#MainWindow { background: #e9eef3; }
QTreeView#LibraryTree {
    background: #ffffff; border: 1px solid #c9d3de; border-radius: 6px; padding: 4px;
    font-size: 10pt; color: #222b36; outline: 0;
}
QTreeView#LibraryTree::item { padding: 3px 2px; border-radius: 4px; }
QTreeView#LibraryTree::item:selected { background: #2f7fb5; color: white; }
QTreeView#LibraryTree::item:hover:!selected { background: #dceaf6; }
QFrame.Panel { background: #f7f8fa; border: 1px solid #c9d3de; border-radius: 8px; }
QFrame.Page { background: #ffffff; border: 1px solid #d5dde6; border-radius: 4px; }
QPushButton.Command {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e8eef4);
    border: 1px solid #b7c4d2; border-radius: 5px; padding: 3px 12px; color: #222b36; font-size: 10pt;
}
QPushButton.Command:hover { border-color: #2f7fb5; background: #f2f7fc; }
QPushButton.Command:pressed { background: #dceaf6; }
QPushButton.Command:disabled { color: #a7b1bc; border-color: #d5dde6; background: #f3f5f7; }
QLabel.Caption { color: #222b36; font-size: 10pt; }
QLabel.Muted { color: #6b7785; font-size: 9.5pt; }
QLabel#VoiceScoreLabel { color: #222b36; font-size: 26pt; font-weight: bold; }
QLabel#VoiceScoreLabel[empty="true"] { color: #c9d3de; font-weight: normal; }
QLabel#VoiceScoreUnitLabel { padding-bottom: 4px; }
QLabel.LessonTitle { color: #2b4c6f; font-size: 12pt; font-weight: bold; }
QPlainTextEdit#SenNoteText {
    background: #fffdf3; border: 1px solid #e3d9a8; border-radius: 4px; color: #4a4230; font-size: 10.5pt;
}
QLabel#NoneNoteLabel { color: #a39467; font-size: 10pt; background: #fffdf3;
    border: 1px dashed #e3d9a8; border-radius: 4px; }
QMenu { background: #ffffff; border: 1px solid #c9d3de; padding: 4px; font-size: 10pt; color: #222b36; }
QMenu::item { padding: 4px 22px 4px 24px; border-radius: 4px; }
QMenu::item:selected { background: #2f7fb5; color: white; }
QMenu::separator { height: 1px; background: #e1e7ee; margin: 4px 6px; }
)";
}

} // namespace kelvaro::theme
