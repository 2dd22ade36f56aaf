/*
 * Shows the free-spelling exercise. It holds the sentence's English and Chinese lines, which are
 * clickable, each with a caption and a check picture that toggle its option, a line edit for the
 * learner's spelling with an Enter hint, navigation and cue buttons, a gear and help text.
 * layoutControls stores the panel rectangle and places the help. stackLines stacks the wrapped
 * lines and the box inside that stored rectangle. refresh calls stackLines again after new text,
 * so it relies on the rectangle layoutControls last stored. Keys in the box are handed to the
 * controller, whose answer decides whether the key is consumed.
 */
#include "FreeSpellingPanel.h"

#include "Fonts.h"
#include "OptionMenus.h"
#include "PanelParts.h"
#include "Theme.h"

#include "app/ModeTable.h"
#include "app/controllers/MainController.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

namespace kelvaro {

namespace {

// Twip columns: captions from 450, check pictures from 1080, and the lines and box from 1500, with
// the first line's top at 1050.
constexpr int kCaptionLeft = 450;
constexpr int kCheckLeft = 1080;
constexpr int kLineLeft = 1500;
constexpr int kFirstLineTop = 1050;

// A ClickableLabel with the given object name, a style class read by the style sheet, and a hand
// cursor.
ClickableLabel* makeClickable(const QString& objectName, const QString& styleClass, QWidget* parent)
{
    auto* label = new ClickableLabel(parent);
    label->setObjectName(objectName);
    label->setProperty("class", styleClass);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

FreeSpellingPanel::FreeSpellingPanel(const TwipScale& scale, MainController& controller,
                                     QWidget* parent)
    : SentencePanel(QStringLiteral("WriteModePicture"), scale, controller, parent)
{
    m_english = makeClickable(QStringLiteral("WriteSenEnglishLabel"), QString(), this);
    m_english->setFont(fontFor(TextFont::TranslationEnglish));
    m_english->setWordWrap(true);
    m_english->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_english->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kText.name()));
    m_chinese = makeClickable(QStringLiteral("WriteSenChineseLabel"), QString(), this);
    m_chinese->setFont(fontFor(TextFont::SentenceChinese));
    m_chinese->setWordWrap(true);
    m_chinese->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_chinese->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kChineseText.name()));
    m_englishCaption = makeClickable(QString(), QStringLiteral("Caption"), this);
    m_englishCaption->setText(QStringLiteral("英文："));
    m_chineseCaption = makeClickable(QString(), QStringLiteral("Caption"), this);
    m_chineseCaption->setText(QStringLiteral("中文："));
    m_englishCheck = makeClickable(QStringLiteral("EnglishCheckImage"), QString(), this);
    m_chineseCheck = makeClickable(QStringLiteral("ChineseCheckImage"), QString(), this);
    m_spellCaption = makeLabel(QString(), QStringLiteral("Caption"), this);
    m_spellCaption->setText(QStringLiteral("拼写："));

    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("WriteText"));
    m_box->setFont(fontFor(TextFont::TranslationEnglish));
    m_box->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2;"
                                        " border: 1px solid %3; border-radius: 4px;"
                                        " padding: 1px 6px; selection-background-color: %4; }"
                                        "QLineEdit:focus { border-color: %5; }")
                             .arg(theme::kPage.name(), theme::kText.name(),
                                  theme::kControlBorder.name(), theme::kWrongLetter.name(),
                                  theme::kAccent.name()));
    m_box->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_box->installEventFilter(this);
    connect(m_box, &QLineEdit::textEdited, &controller, &MainController::spellingTextEdited);
    m_checkLabel = makeLabel(QStringLiteral("CheckLabel"), QStringLiteral("Muted"), this);
    m_checkLabel->setText(QStringLiteral("检查(回车)"));

    addBottomButtons({{Command::SpellingFirst, QStringLiteral("首句"), EnabledWhen::Sentences},
                      {Command::SpellingPrevious, QStringLiteral("上一句"), EnabledWhen::BackGroup},
                      {Command::SpellingNext, QStringLiteral("下一句"), EnabledWhen::NextGroup},
                      {Command::SpellingRead, QStringLiteral("朗读"), EnabledWhen::Sentences}},
                     960, 90);
    addBottomButtons({{Command::CueEnglish, QStringLiteral("F8提示英文")},
                      {Command::CueChinese, QStringLiteral("F9提示中文")}},
                     1380, 90, 150);
    connect(m_english, &ClickableLabel::clicked, &controller, &MainController::englishLineClicked);
    connect(m_chinese, &ClickableLabel::clicked, &controller, &MainController::chineseLineClicked);
    // The check picture and the caption both toggle the same option, so a click on either has the
    // same effect.
    for (ClickableLabel* toggle : {m_englishCheck, m_englishCaption})
        connect(toggle, &ClickableLabel::clicked, &controller,
                &MainController::toggleWriteEnglishCheck);
    for (ClickableLabel* toggle : {m_chineseCheck, m_chineseCaption})
        connect(toggle, &ClickableLabel::clicked, &controller,
                &MainController::toggleWriteChineseCheck);

    addGear(QStringLiteral("PrintSetImage"), QStringLiteral("自由拼写设置"),
            modeRow(Mode::FreeSpelling).optionMenu, 615);
    m_help = makeLabel(QStringLiteral("WriteSenHelpLabel"), QStringLiteral("Muted"), this);
    m_help->setText(QStringLiteral("F7复读，F8英文提示，F9中文提示，回车检查"));
}

void FreeSpellingPanel::layoutControls(const TwipRect& panel, int)
{
    m_panel = panel;
    // The help sits 1080 twips above the panel's foot, 450 in from each side.
    m_help->setGeometry(px({450, panel.height - 600 - 480, panel.width - 900, 360}));
    stackLines();
}

// The lines wrap at the panel's width less 1500 twips and stack 180 twips apart: English,
// Chinese, then the box, each with its caption beside it.
void FreeSpellingPanel::stackLines()
{
    // The width never drops below 1500 twips, so the box's width - 1500 never goes negative; e.g.
    // a 12000-twip panel gives 10140, an 8640-twip box, and the check label from 10260 to 11640.
    const int width = qMax(1500, m_panel.width - 1500 - 360);
    const int pxWidth = m_scale.px(width);
    int top = kFirstLineTop;
    for (ClickableLabel* line : {m_english, m_chinese}) {
        // The pixel height of the wrapped text at this width, never less than one line of the
        // font.
        const int height = qMax(line->fontMetrics().height(), line->heightForWidth(pxWidth));
        line->setGeometry(m_scale.px(kLineLeft), m_scale.px(top), pxWidth, height);
        ClickableLabel* caption = line == m_english ? m_englishCaption : m_chineseCaption;
        ClickableLabel* check = line == m_english ? m_englishCheck : m_chineseCheck;
        caption->setGeometry(px({kCaptionLeft, top, 630, 330}));
        check->setGeometry(px({kCheckLeft, top + 45, 240, 240}));
        // The pixel height goes back to twips by 1440 / px(1440), and 180 twips are added; e.g. if
        // px(1440) is 96, a 48-px line moves the next one down 720 + 180 = 900 twips.
        top += int(std::lround(height * 1440.0 / (m_scale.px(1440)))) + 180;
    }
    // The spelling caption sits 30 twips lower than the box's top.
    m_spellCaption->setGeometry(px({kCaptionLeft, top + 30, 630, 330}));
    m_box->setGeometry(px({kLineLeft, top, width - 1500, 420}));
    m_checkLabel->setGeometry(px({kLineLeft + width - 1380, top, 1380, 420}));
}

void FreeSpellingPanel::refresh(const MainState& state)
{
    placeTitle(state);
    const DictationView& view = state.dictation;
    m_english->setText(view.WriteSenEnglishLabel);
    m_chinese->setText(view.WriteSenChineseLabel);
    // The check pictures are fetched again on each refresh from the folder and the current option
    // flags.
    m_englishCheck->setPixmap(
        checkPicture(state.folder, state.options.writeEnglishCheck, m_scale.px(240)));
    m_chineseCheck->setPixmap(
        checkPicture(state.folder, state.options.writeChineseCheck, m_scale.px(240)));
    // New text can wrap to a different height, so the stack is laid out again.
    stackLines();

    // The box is reloaded only when writeTextRevision changes, and the blocker keeps these changes
    // from emitting the box's signals.
    if (m_boxRevision != view.writeTextRevision) {
        m_boxRevision = view.writeTextRevision;
        const QSignalBlocker blocker(m_box);
        if (m_box->text() != view.WriteText)
            m_box->setText(view.WriteText);
        // A non-negative WriteTextSelectStart selects the one character there; otherwise the
        // cursor goes to the end of the text.
        if (view.WriteTextSelectStart >= 0)
            m_box->setSelection(view.WriteTextSelectStart, 1);
        else
            m_box->setCursorPosition(int(m_box->text().size()));
    }

    refreshNavigation(state);
}

bool FreeSpellingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Backspace, or any key whose text starts with a printable character; arrows, function
        // keys and the like go straight to the base filter.
        const bool character =
            key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text()[0].isPrint());
        if (enter || character)
            return m_controller.spellingKeyPressed(enter, m_box->text());
    }
    return SentencePanel::eventFilter(watched, event);
}

QWidget* FreeSpellingPanel::focusReceiver(FocusTarget target) const
{
    return target == FocusTarget::WriteText && m_box->isVisible() ? m_box : nullptr;
}

} // namespace kelvaro
