/*
 * Builds and drives the dictation test panel. It holds a canvas of word slots, their underlines
 * and a Chinese line, a line edit laid over the current word's slot, four score counters, a done
 * cue, and a progress bar with a clickable results icon. It also has navigation and hint buttons,
 * a settings gear with its caption, and help text. The constructor creates the widgets and
 * connects typing, the results icon and the settings caption to the controller, and layoutControls
 * places them in twips. refresh copies everything from MainState each time, but reloads the box's
 * text only when the state's box revision changes, so what the learner types is not overwritten.
 * The event filter empties a selected box on the next key and tells the controller before the base
 * class sees the key.
 */
#include "DictationTestPanel.h"

#include "ElementCanvas.h"
#include "Fonts.h"
#include "PanelParts.h"
#include "Theme.h"

#include "app/ModeTable.h"
#include "app/controllers/MainController.h"
#include "modes/DictationRules.h"
#include "modes/DictationTest.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>

namespace kelvaro {

namespace {

// The object names of the four count labels, in the order of refresh's counts array: wrong words,
// progressive hints, direct hints, score; kCountCaptions follows the same order.
const char* const kCountNames[] = {"WrongCountLabel", "NextCueCountLabel", "WordCueCountLabel",
                                   "SenFractionLabel"};
const char* const kCountCaptions[] = {"错误：", "渐进提示：", "直接提示：", "得分："};

// The results icon: a small bar chart, the picture of the dictation results.
QPixmap resultsPicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The picture is drawn on a ten-unit grid so that it scales with size; e.g. size 30 gives unit
    // 3.
    const double unit = size / 10.0;
    const double heights[] = {4, 7, 9};
    const QColor colours[] = {theme::kDoneSoft, theme::kDone, theme::kAccent};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(colours[i]);
        // Bars are 2.6 units wide, start 3.2 units apart from 0.5, and stand 0.5 units above the
        // bottom; with unit 3 the tallest bar (9 units) spans x 20.7 to 28.5 and y 1.5 to 28.5.
        painter.drawRoundedRect(QRectF(unit * (0.5 + 3.2 * i), size - unit * (heights[i] + 0.5),
                                       unit * 2.6, unit * heights[i]),
                                unit * 0.4, unit * 0.4);
    }
    return picture;
}

} // namespace

DictationTestPanel::DictationTestPanel(const TwipScale& scale, MainController& controller,
                                       QWidget* parent)
    : SentencePanel(QStringLiteral("WriteWordModePicture"), scale, controller, parent)
{
    addCanvas(QStringLiteral("WriteWordCanvas"));
    // Two elements, so that refresh can fill element 1 with the Chinese line; element 0 stays as
    // constructed.
    m_chinese.resize(2);

    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("WriteWordText"));
    m_box->setFont(fontFor(TextFont::SentenceWord));
    m_box->setFrame(false);
    m_box->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2;"
                                        " border: 1px solid %3; border-radius: 3px;"
                                        " padding: 0px 1px; selection-background-color: %4; }")
                             .arg(theme::kPage.name(), theme::kText.name(), theme::kAccent.name(),
                                  theme::kWrongLetter.name()));
    // With input methods off, keys reach the box and this panel's event filter as plain key
    // presses instead of as an input-method composition.
    m_box->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_box->installEventFilter(this);
    // textEdited fires only for the learner's own edits, so the text that refresh puts into the
    // box is not sent back to the controller.
    connect(m_box, &QLineEdit::textEdited, &controller, &MainController::dictationTextChanged);

    for (int i = 0; i < 4; ++i) {
        m_countCaptions[i] = makeLabel(QString(), QStringLiteral("Muted"), this);
        m_countCaptions[i]->setText(QString::fromUtf8(kCountCaptions[i]));
        m_countCaptions[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_counts[i] =
            makeLabel(QString::fromLatin1(kCountNames[i]), QStringLiteral("Caption"), this);
    }
    // The score (index 3) stands out in bold accent colour; the other three counts keep the
    // Caption style.
    m_counts[3]->setStyleSheet(
        QStringLiteral("font-weight: bold; color: %1;").arg(theme::kAccent.name()));
    m_done = makeLabel(QStringLiteral("WriteDoneCuePicture"), QStringLiteral("Caption"), this);
    m_done->setText(QStringLiteral("✔ 本句已听写完成"));
    m_done->setAlignment(Qt::AlignCenter);
    m_done->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 4px;"
                                         " font-weight: bold;")
                              .arg(theme::kPage.name(), theme::kDone.name()));
    m_progressCaption =
        makeLabel(QStringLiteral("ShowResultsPicture"), QStringLiteral("Muted"), this);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    m_progress->setTextVisible(false);
    m_progress->setStyleSheet(
        QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                       "QProgressBar::chunk { background: %2; border-radius: 4px; }")
            .arg(theme::kTrack.name(), theme::kDone.name()));

    // The results icon beside the progress bar.
    m_resultsIcon = new ClickableLabel(QString(), this);
    m_resultsIcon->setObjectName(QStringLiteral("ResultsIcon"));
    // The icon is drawn at 300 twips, the same square that layoutControls gives it.
    m_resultsIcon->setPixmap(resultsPicture(m_scale.px(300)));
    m_resultsIcon->setToolTip(QStringLiteral("查看听写成绩"));
    m_resultsIcon->setCursor(Qt::PointingHandCursor);
    connect(m_resultsIcon, &ClickableLabel::clicked, &controller, &MainController::showResults);

    addBottomButtons(
        {{Command::DictationFirst, QStringLiteral("首句"), EnabledWhen::Sentences},
         {Command::DictationPrevious, QStringLiteral("上一句"), EnabledWhen::BackGroup},
         {Command::DictationNext, QStringLiteral("下一句"), EnabledWhen::NextGroup},
         {Command::DictationRead, QStringLiteral("朗读"), EnabledWhen::Sentences},
         {Command::DictationRedo, QStringLiteral("重做")}},
        960, 90);
    // The two hint buttons are kept so that refresh can enable them only while a word is being
    // written.
    const QList<QPushButton*> hints =
        addBottomButtons({{Command::ProgressiveHint, QStringLiteral("渐进提示")},
                          {Command::DirectHint, QStringLiteral("直接提示")}},
                         1200, 90, 150);
    m_progressiveHint = hints[0];
    m_directHint = hints[1];

    // The gear, and beside it its caption, which opens the same menu.
    addGear(QStringLiteral("WriteSetImage"), QStringLiteral("听写测试设置"),
            modeRow(Mode::DictationTest).optionMenu, 615, 360 + 900);
    m_settingsLabel = new ClickableLabel(QStringLiteral("设置"), this);
    m_settingsLabel->setObjectName(QStringLiteral("WriteSetLabel"));
    m_settingsLabel->setProperty("class", QStringLiteral("Caption"));
    m_settingsLabel->setCursor(Qt::PointingHandCursor);
    connect(m_settingsLabel, &ClickableLabel::clicked, this,
            [this] { popupOptionMenu(modeRow(Mode::DictationTest).optionMenu); });
    m_help = makeLabel(QStringLiteral("WriteHelpLabel"), QStringLiteral("Muted"), this);
    m_help->setText(QStringLiteral("F5渐进提示，F6直接提示，F7复读"));
}

void DictationTestPanel::layoutControls(const TwipRect& panel, int)
{
    // The score row under the title.
    int left = 450;
    for (int i = 0; i < 4; ++i) {
        // The captions of the wrong-word count and the score are 600 twips wide and the two hint
        // captions 1000. Each count sits 30 twips right of its caption, and the next caption
        // starts 600 twips past the caption's end. The four captions therefore start at 450, 1650,
        // 3250 and 4850.
        const int captionWidth = i == 0 || i == 3 ? 600 : 1000;
        m_countCaptions[i]->setGeometry(px({left, 600, captionWidth, 330}));
        m_counts[i]->setGeometry(px({left + captionWidth + 30, 600, 500, 330}));
        left += captionWidth + 600;
    }
    // The settings caption ends 360 twips short of the panel's right edge, on the score row.
    m_settingsLabel->setGeometry(px({panel.width - 360 - 560, 600, 560, 330}));

    const int bottomRow = panel.height - 600;
    m_done->setGeometry(px({450, bottomRow - 1140, 2400, 360}));
    m_progressCaption->setGeometry(px({450, bottomRow - 660, 2400, 330}));
    // The results icon stands 120 twips right of the bar.
    const TwipRect bar{2900, bottomRow - 600, panel.width - 2900 - 600 - 420, 210};
    m_progress->setGeometry(px(bar));
    // The 300-twip icon starts 45 twips above the 210-twip bar, so both share the same vertical
    // centre.
    m_resultsIcon->setGeometry(px({bar.left + bar.width + 120, bar.top - 45, 300, 300}));
    m_help->setGeometry(px({panel.width - 4200, bottomRow - 1140, 3840, 360}));
    m_help->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void DictationTestPanel::placeBox(const MainState& state)
{
    // The slot as it stands now: a window-mode change lays the words out again.
    const TwipRect geometry = dictationBoxGeometry(state);
    const QRect slot = px(geometry).translated(1, 1);
    // At least the word's slot; wider while the learner types more than it holds.
    const int typed = m_box->fontMetrics().horizontalAdvance(m_box->text()) + 8;
    m_box->setGeometry(slot.left(), slot.top(), qMax(slot.width(), typed), slot.height());
}

void DictationTestPanel::refresh(const MainState& state)
{
    placeTitle(state);
    const SentenceBrowseView& sentence = state.sentence;
    m_chinese[1] = sentence.SenChineseLabel;
    m_chinese[1].foreground = theme::kChineseTextRgb;
    // The Chinese line is drawn kDictationChineseDrop below where the sentence view places it, and
    // shows only while the wordChineseCheck option is on.
    m_chinese[1].geometry.top += kDictationChineseDrop;
    m_chinese[1].visible = state.options.wordChineseCheck;
    // A word's underline stops short of the blank its segment carries, so that the slots of
    // neighbouring words stay apart.
    m_lines = state.dictation.WriteWordLine;
    // Built once and reused on every refresh, from the sentence font the canvas draws the words
    // in.
    static const QFontMetricsF metrics(fontFor(TextFont::SentenceWord));
    // Starts at index 1 and stops at the shorter of the line and label arrays, so element 0 is
    // never trimmed.
    for (int i = 1; i < m_lines.size() && i < state.dictation.WriteWordLabel.size(); ++i) {
        const QString& caption = state.dictation.WriteWordLabel[i].caption;
        // blanks is how much longer the caption is than its typed form, and caption.right(blanks)
        // measures those last characters; e.g. if typedWordForm turns "word " into "word", blanks
        // is 1 and the underline loses one space's width in twips.
        const qsizetype blanks = caption.size() - typedWordForm(caption).size();
        if (blanks > 0)
            m_lines[i].geometry.width -=
                m_scale.twips(metrics.horizontalAdvance(caption.right(blanks)));
    }
    // Layer 0 holds the words, layer 1 the trimmed underlines and layer 2 the Chinese line; the
    // lines and the Chinese line are members, so the pointers stay valid after refresh returns.
    m_canvas->setLayers(
        {{0, &state.dictation.WriteWordLabel, LayerKind::Text, TextFont::SentenceWord},
         {1, &m_lines, LayerKind::Line},
         {2, &m_chinese, LayerKind::Text, TextFont::SentenceChinese}});

    const DictationView& view = state.dictation;
    // The box is reloaded only when the controller raises wordBoxRevision, and the blocker keeps
    // that setText and selection from emitting the box's signals.
    if (m_boxRevision != view.wordBoxRevision) {
        m_boxRevision = view.wordBoxRevision;
        const QSignalBlocker blocker(m_box);
        m_box->setText(view.WriteWordText);
        if (view.WriteWordTextSelected)
            m_box->selectAll();
    }
    // Placed after the text is loaded, since the box's width follows the text's width.
    placeBox(state);
    m_box->setVisible(view.WriteWordTextVisible);

    const int counts[] = {view.score.wrongWords, view.score.progressive, view.score.directHints,
                          view.score.score};
    for (int i = 0; i < 4; ++i)
        m_counts[i]->setText(QString::number(counts[i]));
    m_done->setVisible(view.WriteDoneCueVisible);
    m_progressCaption->setText(QStringLiteral("完成：") + state.progressCaption);
    // The range is at least 0 to 1, so a lesson with no sentences still gives a valid bar, and the
    // value is clamped to that maximum.
    m_progress->setRange(0, qMax(1, state.SentenceCount));
    m_progress->setValue(qMin(state.DictatedCount, qMax(1, state.SentenceCount)));

    refreshNavigation(state);
    // The hint buttons work only while the box shows and DictationWordIndex is above 0; index 0
    // disables both.
    const bool word = view.WriteWordTextVisible && view.DictationWordIndex > 0;
    m_progressiveHint->setEnabled(word);
    m_directHint->setEnabled(word);
}

bool DictationTestPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        // After a wrong word the whole word is selected: the next key starts afresh.
        if (m_box->hasSelectedText()) {
            const QSignalBlocker blocker(m_box);
            m_box->clear();
            // The controller hears of the fresh start through dictationKeyPressed, while the
            // blocker keeps clear() from emitting the box's signals.
            m_controller.dictationKeyPressed();
        }
    }
    return SentencePanel::eventFilter(watched, event);
}

QWidget* DictationTestPanel::focusReceiver(FocusTarget target) const
{
    // The box takes focus only for its own target and only while visible; otherwise nullptr leaves
    // focus elsewhere.
    return target == FocusTarget::WriteWordText && m_box->isVisible() ? m_box : nullptr;
}

} // namespace kelvaro
