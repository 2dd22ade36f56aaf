/*
 * Builds the parts every mode panel shares: the title and position labels made at construction,
 * their placement along the top, check toggles and gears whose clicks go to the controller, and
 * option menus popped up at the pointer. Subclasses call these helpers while they build and
 * refresh. All sizes are given in twips and turned into pixels through the scale, which the panel
 * holds by reference, so the scale must outlive it.
 */
#include "ModePanel.h"

#include "OptionMenus.h"
#include "PanelParts.h"

#include "app/controllers/MainController.h"

#include <QCursor>
#include <QMenu>

namespace kelvaro {

ModePanel::ModePanel(const QString& objectName, const TwipScale& scale, MainController& controller,
                     QWidget* parent)
    : QFrame(parent), m_scale(scale), m_controller(controller)
{
    setObjectName(objectName);
    setProperty("class", QStringLiteral("Panel"));
    // Presses and double clicks on a panel and its controls are theirs: none may reach the
    // window, which would drag, maximise or restore.
    setAttribute(Qt::WA_NoMousePropagation);
    m_title = makeLabel(QStringLiteral("LessonTitleLabel"), QStringLiteral("LessonTitle"), this);
    m_position = makeLabel(QStringLiteral("PositionLabel"), QStringLiteral("Caption"), this);
    m_position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Uses the panel's current width, so it must run after each resize. The title starts 300 twips in
// and is half the panel wide. The position label is 2400 twips wide, right-aligned, and its right
// edge stops 360 twips short of the panel's right edge. Both are 400 twips tall, 150 twips down.
void ModePanel::placeTitle(const MainState& state)
{
    m_title->setText(state.LessonTitle);
    m_position->setText(state.sentence.positionCaption);
    const int right = width() - m_scale.px(360);
    m_title->setGeometry(m_scale.px(300), m_scale.px(150), width() / 2, m_scale.px(400));
    m_position->setGeometry(right - m_scale.px(2400), m_scale.px(150), m_scale.px(2400),
                            m_scale.px(400));
}

ModePanel::CheckToggle ModePanel::makeCheckToggle(const QString& imageName,
                                                  const QString& labelName, const QString& caption,
                                                  const Click& click)
{
    CheckToggle toggle;
    toggle.image = new ClickableLabel(this);
    toggle.image->setObjectName(imageName);
    toggle.image->setCursor(Qt::PointingHandCursor);
    toggle.label = new ClickableLabel(caption, this);
    toggle.label->setObjectName(labelName);
    toggle.label->setProperty("class", QStringLiteral("Caption"));
    toggle.label->setCursor(Qt::PointingHandCursor);
    // The picture and the caption get the same click. The controller is the connection's context,
    // so the connection ends when the controller is destroyed.
    for (ClickableLabel* part : {toggle.image, toggle.label})
        connect(part, &ClickableLabel::clicked, &m_controller, click);
    return toggle;
}

ClickableLabel* ModePanel::makeGear(const QString& objectName, const QString& caption,
                                    OptionMenu menu)
{
    // The menu is built again on every click, so its captions and check marks follow the state at
    // that moment.
    return makeSettingsButton(
        objectName, caption, m_scale.px(300),
        [this, menu] { return buildOptionMenu(menu, m_controller.state(), m_controller, this); },
        this);
}

void ModePanel::popupOptionMenu(OptionMenu menu)
{
    popupAtPointer(buildOptionMenu(menu, m_controller.state(), m_controller, this));
}

} // namespace kelvaro
