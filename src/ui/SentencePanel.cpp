/*
 * Gives sentence panels helpers that declare their canvas, command buttons, Chinese toggle and
 * gear in the constructor, then places and enables them. Buttons added with a rule other than
 * Panel are recorded in m_rules, which refreshNavigation walks on each refresh. layoutChildren
 * places the canvas, the bottom row, the toggle and the gear in twips, then hands the end of the
 * row to the derived layoutControls. refreshChineseToggle uses the toggle's image, so it needs
 * addChineseToggle to have run first.
 */
#include "SentencePanel.h"

#include "ElementCanvas.h"
#include "PanelParts.h"
#include "Theme.h"

#include "app/controllers/MainController.h"

namespace kelvaro {

ElementCanvas* SentencePanel::addCanvas(const QString& objectName)
{
    m_canvas = new ElementCanvas(m_scale, this);
    if (!objectName.isEmpty())
        m_canvas->setObjectName(objectName);
    m_canvas->setBackground(theme::kPanel);
    // Lowered beneath every sibling made so far; siblings made later stack above it anyway.
    m_canvas->lower();
    return m_canvas;
}

SentencePanel::ButtonGroup SentencePanel::addButtons(const QList<Button>& commands, int width,
                                                     int gap, int height)
{
    ButtonGroup group{{}, width, gap, height};
    for (const Button& command : commands) {
        QPushButton* button =
            makeCommandButton(command.command, command.caption, m_controller, this);
        // Panel buttons are left out of m_rules, so refreshNavigation leaves them alone and the
        // panel enables them itself.
        if (command.enabled != EnabledWhen::Panel)
            m_rules.append({button, command.enabled});
        group.buttons.append(button);
    }
    return group;
}

QList<QPushButton*> SentencePanel::addBottomButtons(const QList<Button>& commands, int width,
                                                    int gap, int lead)
{
    // The group is stored in the row before its buttons are returned, so layoutChildren places
    // them in declaration order.
    m_bottomRow.append({addButtons(commands, width, gap), lead});
    return m_bottomRow.last().group.buttons;
}

void SentencePanel::addChineseToggle(const QString& imageName, const QString& labelName,
                                     const QString& caption, const Click& click, int lead)
{
    m_chineseToggle = makeCheckToggle(imageName, labelName, caption, click);
    m_toggleLead = lead;
}

void SentencePanel::addGear(const QString& objectName, const QString& caption, OptionMenu menu,
                            int top, int fromRight)
{
    m_gear = makeGear(objectName, caption, menu);
    m_gearTop = top;
    m_gearFromRight = fromRight;
}

void SentencePanel::placeGroup(const ButtonGroup& group, int left, int top) const
{
    for (QPushButton* button : group.buttons) {
        button->setGeometry(px({left, top, group.width, group.height}));
        left += group.width + group.gap;
    }
}

void SentencePanel::layoutChildren(const TwipRect& panel)
{
    if (m_canvas)
        m_canvas->setGeometry(1, 1, m_scale.px(panel.width) - 2, m_scale.px(panel.height) - 2);
    const int bottomRow = panel.height - kRowAbove;
    int left = kRowLeft;
    for (const RowGroup& part : m_bottomRow) {
        left += part.lead;
        placeGroup(part.group, left, bottomRow);
        // The step counts a gap after the last button too: four 1110-wide buttons with a gap of
        // 120, starting from a left of 450, end at 450 + 4 × 1230 = 5370.
        left += int(part.group.buttons.size()) * (part.group.width + part.group.gap);
    }
    if (m_chineseToggle.image) {
        // The picture, then its caption: a click on either toggles.
        left += m_toggleLead;
        m_chineseToggle.image->setGeometry(px({left, bottomRow + 90, 240, 240}));
        m_chineseToggle.label->setGeometry(px({left + 300, bottomRow, 600, 420}));
        // The picture is 240 wide and the caption starts 300 in, 600 wide, so the pair ends at
        // 900; the row moves on by 1000.
        left += 1000;
    }
    if (m_gear)
        m_gear->setGeometry(px({panel.width - m_gearFromRight, m_gearTop, 300, 300}));
    layoutControls(panel, left);
}

void SentencePanel::refreshNavigation(const MainState& state)
{
    for (const auto& [button, rule] : m_rules) {
        switch (rule) {
        case EnabledWhen::Sentences:
            button->setEnabled(state.SentenceCount > 0);
            break;
        case EnabledWhen::BackGroup:
            button->setEnabled(state.backGroupEnabled);
            break;
        case EnabledWhen::NextGroup:
            button->setEnabled(state.nextGroupEnabled);
            break;
        case EnabledWhen::Panel:
            break;
        }
    }
}

void SentencePanel::refreshChineseToggle(const ProgramFolder& folder, bool shown)
{
    m_chineseToggle.image->setPixmap(checkPicture(folder, shown, m_scale.px(240)));
}

} // namespace kelvaro
