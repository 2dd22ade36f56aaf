/*
 * Supplies the small widgets and pictures the panels are made of: labels that emit clicked on
 * release, command buttons that call the controller, labels whose font shrinks to fit, check and
 * gear pictures that are loaded or drawn, and a thin scroll column. Most factories set an object
 * name, a class property and a pointing-hand cursor, and give the widget a parent, which then owns
 * it. ScrollColumn keeps its thumb in twips and converts it to pixels through the scale when it
 * paints and hit-tests. It turns presses into up, down or drag signals.
 */
#include "PanelParts.h"

#include "app/controllers/MainController.h"

#include "Theme.h"

#include <QCursor>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>

#include <utility>

namespace kelvaro {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Emits only when the release falls inside the label, so pressing and then moving off it
    // cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

QPushButton* makeCommandButton(Command command, const QString& caption, MainController& controller,
                               QWidget* parent)
{
    QPushButton* button = makeCommand(commandName(command), caption, parent);
    QObject::connect(button, &QPushButton::clicked, &controller,
                     [&controller, command] { controller.perform(command); });
    return button;
}

QPushButton* makeCommand(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setProperty("class", QStringLiteral("Command"));
    // With NoFocus, a click does not take the keyboard focus from the widget that had it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel* makeLabel(const QString& objectName, const QString& styleClass, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setProperty("class", styleClass);
    return label;
}

void setFittingText(QLabel* label, const QString& text)
{
    constexpr double kSmallest = 6.0;
    constexpr double kStep = 0.5;
    static const char* const kBaseSize = "fittingBasePointSize";
    // The starting size is stored once, after polishing so the style sheet's font counts. Later
    // calls then shrink from that size, not from a font already shrunk.
    if (!label->property(kBaseSize).isValid()) {
        label->ensurePolished();
        label->setProperty(kBaseSize, label->font().pointSizeF());
    }
    const double base = label->property(kBaseSize).toDouble();
    QFont font = label->font();
    double size = base;
    // Steps down by half a point until the text fits or the next step would go below 6. For a base
    // of 12 and text that first fits at 10.5, it tries 12, 11.5, 11 and 10.5, then stops at 10.5.
    for (;; size -= kStep) {
        font.setPointSizeF(size);
        if (size - kStep < kSmallest ||
            QFontMetrics(font).horizontalAdvance(text) <= label->contentsRect().width())
            break;
    }
    // The style sheet sets the class's size; only the label's own sheet can go below it.
    const QString sheet = size < base ? QStringLiteral("font-size: %1pt;").arg(size) : QString();
    // The sheet is set only when it changes, since each set restyles the label.
    if (label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
    label->setText(text);
}

namespace {

QPixmap loadCheckPicture(const QString& path, bool checked, int size)
{
    QPixmap picture;
    // A readable file is scaled to fit size × size with its aspect kept. Otherwise a rounded box
    // is drawn, filled and ticked when checked.
    if (QFileInfo::exists(path) && picture.load(path))
        return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture = QPixmap(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::kAccent, 1.2));
    p.setBrush(checked ? theme::kAccent : QColor(Qt::white));
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 3, 3);
    if (checked) {
        p.setPen(QPen(Qt::white, 2));
        p.drawPolyline(
            QPolygonF({QPointF(size * 0.25, size * 0.52), QPointF(size * 0.43, size * 0.7),
                       QPointF(size * 0.76, size * 0.3)}));
    }
    return picture;
}

} // namespace

QPixmap checkPicture(const ProgramFolder& folder, bool checked, int size)
{
    // Cached for the program's life, keyed by folder root, checked and size, so each combination
    // is loaded or drawn once.
    static QHash<QString, QPixmap> loaded;
    const QString key = QStringLiteral("%1|%2|%3").arg(folder.root()).arg(checked).arg(size);
    auto found = loaded.find(key);
    if (found == loaded.end())
        found = loaded.insert(key, loadCheckPicture(folder.checkPicture(checked), checked, size));
    return found.value();
}

QPixmap settingsPicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing happens around the centre. Eight teeth, each rotated 45 degrees from the last, go
    // fully round, then a disc and a smaller hole in the panel colour finish the gear.
    p.translate(size / 2.0, size / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::kMuted);
    for (int i = 0; i < 8; ++i) {
        p.drawRoundedRect(QRectF(-size * 0.09, -size * 0.48, size * 0.18, size * 0.22), 1.5, 1.5);
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), size * 0.33, size * 0.33);
    p.setBrush(theme::kPanel);
    p.drawEllipse(QPointF(0, 0), size * 0.14, size * 0.14);
    return picture;
}

void popupAtPointer(QMenu* menu)
{
    // popup does not block, and the menu deletes itself when it closes, so each built menu is
    // freed after use.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

ClickableLabel* makeSettingsButton(const QString& objectName, const QString& caption, int size,
                                   std::function<QMenu*()> buildMenu, QWidget* parent)
{
    auto* button = new ClickableLabel(parent);
    button->setObjectName(objectName);
    button->setPixmap(settingsPicture(size));
    button->setToolTip(caption);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &ClickableLabel::clicked, button,
                     [buildMenu] { popupAtPointer(buildMenu()); });
    return button;
}

ScrollColumn::ScrollColumn(const TwipScale& scale, QWidget* parent)
    : QWidget(parent), m_scale(scale)
{
}

void ScrollColumn::setThumb(int topTwips, int heightTwips)
{
    m_thumbTop = topTwips;
    m_thumbHeight = heightTwips;
    update();
}

void ScrollColumn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The arrow zones at each end are 255 twips tall. The track runs between them, and the thumb
    // is drawn at its twip position.
    const int button = m_scale.px(255);
    const QRectF track(width() / 2.0 - 3, button, 6, height() - 2 * button);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::kTrack);
    p.drawRoundedRect(track, 3, 3);
    p.setBrush(theme::kAccent);
    const QRectF thumb(width() / 2.0 - 4, m_scale.pxF(m_thumbTop), 8, m_scale.pxF(m_thumbHeight));
    p.drawRoundedRect(thumb, 4, 4);
    p.setBrush(theme::kMuted);
    const double cx = width() / 2.0;
    const double s = button * 0.28;
    p.drawPolygon(QPolygonF({QPointF(cx - s, button * 0.65), QPointF(cx + s, button * 0.65),
                             QPointF(cx, button * 0.3)}));
    const double b = height() - button;
    p.drawPolygon(QPolygonF({QPointF(cx - s, b + button * 0.35), QPointF(cx + s, b + button * 0.35),
                             QPointF(cx, b + button * 0.7)}));
}

ScrollColumn::Zone ScrollColumn::zoneAt(const QPointF& point) const
{
    if (!QRectF(rect()).contains(point))
        return Zone::None;
    const double y = point.y();
    const int button = m_scale.px(255);
    // Up covers the top arrow and the track above the thumb; Down covers the bottom arrow and the
    // track below it. A point on the thumb itself gives None.
    if (y < button || y < m_scale.pxF(m_thumbTop))
        return Zone::Up;
    if (y > height() - button || y > m_scale.pxF(m_thumbTop + m_thumbHeight))
        return Zone::Down;
    return Zone::None;
}

void ScrollColumn::mousePressEvent(QMouseEvent* event)
{
    const double y = event->position().y();
    m_pressed = zoneAt(event->position());
    // A press counts as a grab when it lands within the thumb's pixel span, even if it is also
    // over an arrow zone.
    m_grabbed = y >= m_scale.pxF(m_thumbTop) && y <= m_scale.pxF(m_thumbTop + m_thumbHeight);
    m_dragged = false;
    m_grabY = y;
    m_grabThumbTop = m_thumbTop;
}

void ScrollColumn::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_grabbed || !(event->buttons() & Qt::LeftButton))
        return;
    m_dragged = true;
    // The new top is the thumb top at the press plus the pointer's travel converted to twips. It
    // is not limited here.
    emit thumbDragged(m_grabThumbTop + m_scale.twips(event->position().y() - m_grabY));
}

void ScrollColumn::mouseReleaseEvent(QMouseEvent* event)
{
    const bool dragged = m_dragged;
    m_grabbed = m_dragged = false;
    // Like a button: it scrolls only when released over the zone it was pressed on, and the
    // end of a drag is no click on the track.
    const Zone pressed = std::exchange(m_pressed, Zone::None);
    if (dragged)
        return;
    if (pressed == Zone::None || zoneAt(event->position()) != pressed)
        return;
    // Exactly one of the two signals is emitted, chosen by the zone that was pressed.
    pressed == Zone::Up ? emit upClicked() : emit downClicked();
}

} // namespace kelvaro
