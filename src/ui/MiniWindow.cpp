/*
 * Provides a compact, always-on-top frameless player that stands in for the full window while the
 * mini mode controller is active. Its buttons and its keys both go through performMiniCommand, so
 * a click and its key do the same thing. On the controller's entered signal it hides the full
 * window and shows itself. On left it restores the full window to the geometry saved on entry. On
 * changed it redraws its labels and buttons from the controller's view. Its last position is kept
 * so the next entry reopens where the learner dragged it.
 */
#include "MiniWindow.h"

#include "PanelParts.h"
#include "Theme.h"

#include "app/controllers/MiniCommandTable.h"
#include "app/controllers/MiniModeController.h"
#include "content/Settings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kelvaro {

namespace {

// The size is fixed in pixels, and takeOver() also uses kWidth to place the window against the
// screen's right edge.
constexpr int kWidth = 460;
constexpr int kHeight = 196;
// This is the gap kept from the screen's top and right edges when the window is first placed.
constexpr int kScreenMargin = 24;

// The label wraps its text and starts it at the top left, so a long sentence runs on over several
// lines.
QLabel* wrappedLabel(const QString& objectName, const QString& styleClass, QWidget* parent)
{
    QLabel* label = makeLabel(objectName, styleClass, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

MiniWindow::MiniWindow(MiniModeController& controller, QWidget& fullWindow)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_controller(controller), m_fullWindow(fullWindow)
{
    setObjectName(QStringLiteral("MiniWindow"));
    setWindowTitle(QStringLiteral("迷你模式"));
    setAttribute(Qt::WA_StyledBackground);
    // These rules follow the theme's own, so they are added for the mini window's labels and
    // checked commands on top of the shared style sheet.
    setStyleSheet(QString::fromLatin1(theme::styleSheet()) +
                  QStringLiteral("QLabel#MiniEnglishLabel { color: #222b36; font-size: 12pt; }"
                                 "QLabel#MiniChineseLabel { color: #4a5563; font-size: 10.5pt; }"
                                 "QPushButton.Command:checked { background: #dceaf6; "
                                 "border-color: #2f7fb5; }"));
    setFixedSize(kWidth, kHeight);
    // Strong focus lets the window itself hold the keyboard focus, so keyPressEvent receives the
    // command keys.
    setFocusPolicy(Qt::StrongFocus);

    m_title = makeLabel(QStringLiteral("MiniTitleLabel"), QStringLiteral("LessonTitle"), this);
    m_back = commandButton(MiniCommand::Leave, QStringLiteral("完整窗口"));
    m_back->setToolTip(QStringLiteral("回到完整窗口（Esc）"));
    m_english = wrappedLabel(QStringLiteral("MiniEnglishLabel"), QString(), this);
    m_chinese = wrappedLabel(QStringLiteral("MiniChineseLabel"), QString(), this);
    m_previous = commandButton(MiniCommand::PreviousSentence, QStringLiteral("上一句"));
    m_play = commandButton(MiniCommand::PlayPause, QStringLiteral("播放"));
    m_next = commandButton(MiniCommand::NextSentence, QStringLiteral("下一句"));
    m_chineseButton = commandButton(MiniCommand::ToggleChinese, QStringLiteral("中文"));
    m_chineseButton->setCheckable(true);
    m_position = makeLabel(QStringLiteral("MiniPositionLabel"), QStringLiteral("Muted"), this);
    m_readings = makeLabel(QStringLiteral("MiniReadingsLabel"), QStringLiteral("Muted"), this);
    m_count = new QComboBox(this);
    m_count->setObjectName(QStringLiteral("MiniRepeatCountBox"));
    // The box never takes the focus, so choosing a count does not pull keys away from the window.
    m_count->setFocusPolicy(Qt::NoFocus);
    m_count->setToolTip(QStringLiteral("每句朗读次数"));
    // Each entry keeps its count as a double in its item data. refresh() finds the entry by that
    // value, and the activated handler reads it back.
    for (int count : kRepeatCounts)
        m_count->addItem(QStringLiteral("每句%1遍").arg(count), double(count));

    auto* top = new QHBoxLayout;
    top->addWidget(m_title, 1);
    top->addWidget(m_back);
    auto* counts = new QHBoxLayout;
    counts->addWidget(m_position);
    counts->addSpacing(12);
    counts->addWidget(m_readings);
    counts->addStretch(1);
    counts->addWidget(m_count);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_previous);
    buttons->addWidget(m_play);
    buttons->addWidget(m_next);
    buttons->addStretch(1);
    buttons->addWidget(m_chineseButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 10);
    column->setSpacing(6);
    column->addLayout(top);
    column->addWidget(m_english);
    column->addWidget(m_chinese);
    column->addStretch(1);
    column->addLayout(counts);
    column->addLayout(buttons);

    // activated fires only on the learner's choice, not on setCurrentIndex() from refresh(), so
    // redrawing never sends a count back to the controller.
    connect(m_count, &QComboBox::activated, this, [this](int index) {
        m_controller.setRepeatCount(m_count->itemData(index).toDouble());
    });
    connect(&controller, &MiniModeController::entered, this, &MiniWindow::takeOver);
    connect(&controller, &MiniModeController::left, this, &MiniWindow::giveBack);
    connect(&controller, &MiniModeController::changed, this, &MiniWindow::refresh);
}

QPushButton* MiniWindow::commandButton(MiniCommand command, const QString& caption)
{
    QPushButton* button = makeCommand(miniCommandName(command), caption, this);
    connect(button, &QPushButton::clicked, &m_controller,
            [this, command] { performMiniCommand(m_controller, command); });
    return button;
}

void MiniWindow::refresh()
{
    // While mini mode is not active the window is not shown, so nothing is drawn; takeOver()
    // refreshes once on entry.
    if (!m_controller.isActive())
        return;
    const MiniView view = m_controller.view();
    m_title->setText(view.title);
    m_english->setText(view.english);
    m_chinese->setText(view.chinese);
    m_chinese->setVisible(m_controller.chineseShown());
    m_chineseButton->setChecked(m_controller.chineseShown());
    m_position->setText(view.position);
    m_readings->setText(view.readings);
    m_play->setText(view.playing ? QStringLiteral("暂停") : QStringLiteral("播放"));
    m_previous->setEnabled(view.canGoBack);
    m_next->setEnabled(view.canGoOn);
    // findData gives -1 when the view's count is not among the entries, and index -1 leaves the
    // box with no entry shown.
    const int index = m_count->findData(view.repeatCount);
    m_count->setCurrentIndex(index);
}

void MiniWindow::takeOver()
{
    // The full window's geometry is saved before it is hidden, so giveBack() can put it back as it
    // was.
    m_fullGeometry = m_fullWindow.geometry();
    // A corner is computed only when no place has been kept, which a negative x marks.
    if (m_place.x() < 0) {
        // First shown: the top right corner of the screen the full window is on.
        QScreen* screen =
            m_fullWindow.screen() ? m_fullWindow.screen() : QGuiApplication::primaryScreen();
        // Without any screen, a 1024 x 768 area is assumed.
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        // For an area 1920 wide starting at 0, right() is 1919, so x = 1920 - 460 - 24 = 1436 and
        // y = top + 24.
        m_place = {area.right() + 1 - kWidth - kScreenMargin, area.top() + kScreenMargin};
    }
    move(m_place);
    // The full window is hidden first. Then the mini window is shown, raised, activated and
    // focused, so its keys work at once.
    m_fullWindow.hide();
    show();
    raise();
    activateWindow();
    setFocus();
    refresh();
}

void MiniWindow::giveBack()
{
    // The current position is kept, so the next takeOver() reopens here rather than in the corner.
    m_place = pos();
    hide();
    // The full window's old geometry is restored before it is shown, so it does not appear at its
    // hidden place first.
    m_fullWindow.setGeometry(m_fullGeometry);
    m_fullWindow.show();
    m_fullWindow.raise();
    m_fullWindow.activateWindow();
}

void MiniWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys with no mini command go to QWidget's default handling unhandled.
    const std::optional<MiniCommand> command = miniCommandOfKey(Qt::Key(event->key()));
    if (!command) {
        QWidget::keyPressEvent(event);
        return;
    }
    performMiniCommand(m_controller, *command);
    event->accept();
}

void MiniWindow::closeEvent(QCloseEvent* event)
{
    // Closing the compact player returns to the full window; the program ends from there.
    event->ignore();
    m_controller.leave();
}

void MiniWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPoint = event->position().toPoint();
    // Any left press that reaches the window starts a drag; unlike the main window, there is no
    // background check.
    m_dragging = true;
}

void MiniWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Moving by the pointer's offset from the press point keeps the same spot under the pointer:
    // pressed at (10, 5) and now at (30, 5), the window moves 20 px right.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(pos() - m_pressPoint + event->position().toPoint());
}

void MiniWindow::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

void MiniWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), theme::kWindow);
    p.setPen(theme::kFrame);
    // The frame is shrunk by one pixel on the right and bottom, so its last row and column fall
    // inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace kelvaro
