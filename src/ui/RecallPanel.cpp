/*
 * Builds the recall panel: a canvas with the sentence's words, a line layer and the Chinese, plus
 * a caption, help text, navigation and reset buttons and an options gear. Canvas mouse events
 * reach the controller only for layer 0, the words. refresh() reloads the three layers from the
 * state's recall view.
 */
#include "RecallPanel.h"

#include "ElementCanvas.h"
#include "PanelParts.h"
#include "Theme.h"

#include "app/ModeTable.h"
#include "app/controllers/MainController.h"

namespace kelvaro {

RecallPanel::RecallPanel(const TwipScale& scale, MainController& controller, QWidget* parent)
    : SentencePanel(QStringLiteral("ClickWordModePicture"), scale, controller, parent)
{
    addCanvas(QStringLiteral("ClickWordCanvas"));
    // Only the words layer reacts; releases on the line or the Chinese are dropped, and the
    // background's click has a handler of its own.
    connect(m_canvas, &ElementCanvas::elementReleased, &controller,
            [&controller](int layer, int index, Qt::MouseButton, Qt::KeyboardModifiers) {
                if (layer == 0)
                    controller.recallWordReleased(index);
            });
    connect(m_canvas, &ElementCanvas::elementDoubleClicked, &controller,
            [&controller](int layer, int index) {
                if (layer == 0)
                    controller.recallWordDoubleClicked(index);
            });
    connect(m_canvas, &ElementCanvas::elementHovered, &controller,
            [&controller](int layer, int index) {
                if (layer == 0)
                    controller.recallWordHovered(index);
            });
    connect(m_canvas, &ElementCanvas::backgroundClicked, &controller,
            &MainController::recallBackgroundClicked);

    m_caption = makeLabel(QStringLiteral("ClickWordCaption"), QStringLiteral("Caption"), this);
    m_caption->setText(QStringLiteral("句子"));
    m_help = makeLabel(QStringLiteral("ClickWordHelp"), QStringLiteral("Muted"), this);
    m_help->setText(QStringLiteral("双击显示单词，连续单击渐进提示"));

    // The navigation acts only when sentence browse's own buttons would.
    addBottomButtons({{Command::FirstSentence, QStringLiteral("首句"), EnabledWhen::Sentences},
                      {Command::PreviousSentence, QStringLiteral("上一句"), EnabledWhen::BackGroup},
                      {Command::NextSentence, QStringLiteral("下一句"), EnabledWhen::NextGroup},
                      {Command::ReadSentence, QStringLiteral("朗读"), EnabledWhen::Sentences},
                      {Command::ResetRecall, QStringLiteral("重置"), EnabledWhen::Sentences}},
                     1110, 120);
    addGear(QStringLiteral("ClickWordSetImage"), QStringLiteral("句子回想设置"),
            modeRow(Mode::Recall).optionMenu);
    // Two slots; refresh() sets only slot 1, from the recall view's Chinese label.
    m_chinese.resize(2);
}

void RecallPanel::layoutControls(const TwipRect& panel, int)
{
    m_caption->setGeometry(px({450, 600, 900, 360}));
    // Starts where the caption ends (450 + 900) and stops 900 twips short of the panel's right
    // edge.
    m_help->setGeometry(px({1350, 600, panel.width - 1350 - 900, 360}));
}

void RecallPanel::refresh(const MainState& state)
{
    placeTitle(state);
    const RecallView& view = state.recall;
    m_chinese[1] = view.ClickWordChineseLabel;
    // Unlike the read-after panel, the label's visibility is left as the recall view set it.
    m_chinese[1].foreground = theme::kChineseTextRgb;
    m_canvas->setLayers({{0, &view.ClickWordLabel, LayerKind::Text, TextFont::SentenceWord, true},
                         {1, &view.ClickWordLine, LayerKind::Line},
                         {2, &m_chinese, LayerKind::Text, TextFont::SentenceChinese}});
    refreshNavigation(state);
}

} // namespace kelvaro
