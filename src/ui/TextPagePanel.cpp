/*
 * Builds one of two scrolling lesson pages, the full text or the translation lines, chosen once by
 * the Page given to the constructor. The constructor creates the bordered frame, the element
 * canvas inside it, an off-page keyboard receiver and a scroll column. It connects their signals
 * to MainController, using the canvas layer id to pick the controller call. Only the chosen page's
 * click handlers and toolbar widgets are created; the other page's toolbar pointers stay null and
 * are touched only by that page's connect and refresh methods. All geometry, captions and enabled
 * states come from MainState in refresh, which must run before the panel looks right.
 */
#include "TextPagePanel.h"

#include "ElementCanvas.h"
#include "PanelParts.h"
#include "Theme.h"

#include "app/ModeTable.h"
#include "app/RepeatScheduler.h"
#include "app/controllers/MainController.h"
#include "app/rooms/fulltext/ContinuousReading.h"

namespace kelvaro {

namespace {

// Layer ids of the canvases, reported with the clicks.
enum PageLayer {
    // Layer 0 is shared: both pages treat it as the clickable text, so the full text's cells and
    // the translation's English lines reach their controller calls through the same id.
    kWordOrEnglishLayer = 0, ///< full-text cells, translation English lines
    kSpeakerLayer = 1,
    kUnderlineLayer = 2,
    kFullChineseLayer = 3,
    kSenLineLayer = 4,
    kNumberLayer = 5,
    kChineseLayer = 6,
    kChineseCoverLayer = 7,
};

// The toolbar below the viewport: the buttons stand in from the panel's right edge.
constexpr int kFirstButtonIn = 3260;
// The slot between the two button positions is 3260 - 1740 = 1520 twips wide. The pause button
// takes 1520 - 390 = 1130 of it and the option button 1520 - 150 = 1370.
constexpr int kSecondButtonIn = 1740;
// The height of every command button in both toolbars.
constexpr int kButtonHeight = 390;

// The full-text options ("全文模式设置"): key-word help and colour, counts and pauses.
std::optional<TranslationSide> sideOf(int layer)
{
    // Maps a translation layer to its side. A press on the Chinese cover counts as a press on the
    // Chinese line it hides. Number and sentence-line layers give nullopt, so the translation
    // handlers ignore them.
    if (layer == kWordOrEnglishLayer)
        return TranslationSide::English;
    if (layer == kChineseLayer || layer == kChineseCoverLayer)
        return TranslationSide::Chinese;
    return std::nullopt;
}

} // namespace

TextPagePanel::TextPagePanel(Page page, const TwipScale& scale, MainController& controller,
                             QWidget* parent)
    : ModePanel(page == Page::FullText ? QStringLiteral("AllWordModePicture")
                                       : QStringLiteral("TextModePicture"),
                scale, controller, parent),
      m_page(page)
{
    const bool full = (page == Page::FullText);
    m_frame = new QFrame(this);
    // The "class" property "Page" selects the QFrame.Page rule of the theme's style sheet, which
    // gives the frame its white background and 1 px border.
    m_frame->setProperty("class", QStringLiteral("Page"));
    m_frame->setObjectName(full ? QStringLiteral("AllWordTextPicture")
                                : QStringLiteral("TextPicture"));
    m_canvas = new ElementCanvas(scale, m_frame);
    m_canvas->setObjectName(full ? QStringLiteral("AllWordMainPicture")
                                 : QStringLiteral("MainPicture"));
    // Off the page, so it is never seen; a click on the page hands it the keyboard.
    m_keyReceiver = new QWidget(this);
    m_keyReceiver->setObjectName(full ? QStringLiteral("FullTextKeyReceiver")
                                      : QStringLiteral("TranslationKeyReceiver"));
    m_keyReceiver->setFocusPolicy(Qt::StrongFocus);
    // Placed outside the panel at 1 x 1 so it is never drawn, but StrongFocus still lets it hold
    // the keyboard.
    m_keyReceiver->setGeometry(-20, -20, 1, 1);
    m_canvas->setFocusPolicy(Qt::ClickFocus);
    // A click focuses the canvas, and the focus proxy passes that focus on to the receiver, so
    // scrolling keys arrive at the receiver whichever of the two was clicked.
    m_canvas->setFocusProxy(m_keyReceiver);
    m_scrollColumn = new ScrollColumn(scale, this);

    // Captures the controller by reference, so the controller must outlive this panel. Negative
    // steps scroll up and positive steps scroll down, one step per arrow click.
    auto scrollBy = [this, &controller, full](int steps) {
        full ? controller.scrollFullText(steps) : controller.scrollTranslation(steps);
    };
    connect(m_scrollColumn, &ScrollColumn::upClicked, this, [scrollBy] { scrollBy(-1); });
    connect(m_scrollColumn, &ScrollColumn::downClicked, this, [scrollBy] { scrollBy(1); });
    // The thumb drag goes straight to a controller slot, chosen once here by page.
    connect(m_scrollColumn, &ScrollColumn::thumbDragged, &controller,
            full ? &MainController::fullTextThumbDragged
                 : &MainController::translationThumbDragged);
    connect(m_canvas, &ElementCanvas::wheelScrolled, this,
            [scrollBy](int steps) { scrollBy(steps); });
    connect(m_canvas, &ElementCanvas::pointerMoved, this, [&controller, full] {
        controller.pointerMovedOver(full ? PointerArea::FullTextPage
                                         : PointerArea::TranslationPage);
    });
    // A click on empty canvas hides the word popup on both pages.
    connect(m_canvas, &ElementCanvas::backgroundClicked, &controller,
            &MainController::hideWordPopup);
    if (full)
        connectFullText(controller);
    else
        connectTranslation(controller);
}

void TextPagePanel::connectFullText(MainController& controller)
{
    // A right release on a cell makes only the right-button call: the Left check below returns
    // before fullTextCellReleased. Any release with another button on the speaker layer is
    // dropped.
    connect(m_canvas, &ElementCanvas::elementReleased, this,
            [&controller](int layer, int index, Qt::MouseButton button, Qt::KeyboardModifiers) {
                // The right button looks a word up (and with Ctrl marks it).
                if (layer == kWordOrEnglishLayer && button == Qt::RightButton)
                    controller.fullTextCellRightReleased(index);
                if (button != Qt::LeftButton)
                    return;
                if (layer == kWordOrEnglishLayer)
                    controller.fullTextCellReleased(index);
                else if (layer == kSpeakerLayer)
                    controller.sentenceSpeakerClicked(index);
            });
    // Only word cells react to a double click; speaker and Chinese layers ignore it.
    connect(m_canvas, &ElementCanvas::elementDoubleClicked, this,
            [&controller](int layer, int index) {
                if (layer == kWordOrEnglishLayer)
                    controller.fullTextCellDoubleClicked(index);
            });

    m_settings = makeGear(QStringLiteral("AllSetImage"), QStringLiteral("全文模式设置"),
                          modeRow(Mode::FullText).optionMenu);
    m_chineseToggle = makeCheckToggle(
        QStringLiteral("AllChineseCheckImage"), QStringLiteral("AllChineseCheckLabel"),
        QStringLiteral("显示中文句子"), call(&MainController::toggleFullTextChinese));
    m_tip = makeLabel(QStringLiteral("TipPicture"), QStringLiteral("Muted"), this);
    m_tip->setText(QStringLiteral("双击英语句子查看译文"));
    m_allRead = makeCommandButton(Command::ReadAll, QStringLiteral("全文朗读"), controller, this);
    m_pauseRead =
        makeCommandButton(Command::PauseReading, QStringLiteral("暂停朗读"), controller, this);
    // Starts disabled; refreshFullText then enables it whenever the state says a reading runs.
    m_pauseRead->setEnabled(false);
    // The narrower of the two places: less padding, so the whole caption shows.
    m_pauseRead->setStyleSheet(QStringLiteral("padding: 3px 4px;"));
}

void TextPagePanel::connectTranslation(MainController& controller)
{
    // The translation reacts to the press as well as the release. Speaker icons react only to the
    // left button, while text lines pass any button.
    connect(m_canvas, &ElementCanvas::elementPressed, this,
            [&controller](int layer, int index, Qt::MouseButton button) {
                if (layer == kSpeakerLayer) {
                    if (button == Qt::LeftButton)
                        controller.speakerPressed(index);
                } else if (const auto side = sideOf(layer)) {
                    controller.translationLinePressed(index, *side);
                }
            });
    connect(m_canvas, &ElementCanvas::elementReleased, this,
            [&controller](int layer, int index, Qt::MouseButton button, Qt::KeyboardModifiers) {
                if (layer == kSpeakerLayer) {
                    if (button == Qt::LeftButton)
                        controller.speakerReleased(index);
                } else if (const auto side = sideOf(layer)) {
                    controller.translationLineReleased(index, *side);
                }
            });
    // A speaker icon released away from itself goes back to rest and does nothing.
    connect(m_canvas, &ElementCanvas::pressCancelled, this, [&controller](int layer, int) {
        if (layer == kSpeakerLayer)
            controller.speakerPressCancelled();
    });
    connect(m_canvas, &ElementCanvas::elementDoubleClicked, this,
            [&controller](int layer, int index) {
                if (layer == kWordOrEnglishLayer)
                    controller.translationLineDoubleClicked(index);
            });

    // Its text comes from TranslationView::hint on each refresh.
    m_hint = makeLabel(QStringLiteral("RevealHintLabel"), QStringLiteral("Muted"), this);
    m_option = makeCommand(QStringLiteral("OptionCommand"), QStringLiteral("设置"), this);
    // Built afresh each time: its check mark follows the reveal mode in force.
    connect(m_option, &QPushButton::clicked, this,
            [this] { popupOptionMenu(modeRow(Mode::Translation).optionMenu); });
    m_reset =
        makeCommandButton(Command::ResetTranslation, QStringLiteral("恢复"), controller, this);
}

const ScrollView& TextPagePanel::scroll(const MainState& state) const
{
    // Each page reads its own scroll state, so both pages can keep separate positions.
    return m_page == Page::FullText ? state.fullText.scroll : state.translation.scroll;
}

// Empty because refresh places every child from the state rather than from the panel rectangle.
void TextPagePanel::layoutChildren(const TwipRect&) {}

void TextPagePanel::refresh(const MainState& state)
{
    placeTitle(state);
    // The position display is hidden on both of these pages.
    m_position->setVisible(false);
    const ScrollView& view = scroll(state);
    m_frame->setGeometry(px(view.frame));
    // An inset of 1 px on every side keeps the canvas inside the frame's 1 px style-sheet border.
    m_canvas->setGeometry(1, 1, m_frame->width() - 2, m_frame->height() - 2);
    m_scrollColumn->setGeometry(
        px({view.frame.right() + 30, view.frame.top, 240, view.frame.height}));
    m_scrollColumn->setThumb(view.thumbTop, view.thumbHeight);
    m_scrollColumn->setVisible(view.scrollControlsVisible);
    // The page offset moves the drawn elements. page.top goes below zero as the page scrolls down.
    m_canvas->setOffset(view.page.left, view.page.top);
    // The toolbar row lies 150 twips under the frame. For example, a frame ending at 6000 puts the
    // row at 6150.
    const int row = view.frame.bottom() + 150;
    if (m_page == Page::FullText)
        refreshFullText(state, row);
    else
        refreshTranslation(state, row);
}

void TextPagePanel::refreshFullText(const MainState& state, int row)
{
    const FullTextView& full = state.fullText;
    m_canvas->setLayers({
        {kUnderlineLayer, &full.AllWordLine, LayerKind::Line, TextFont::FullTextWord, false},
        {kWordOrEnglishLayer, &full.AllWordTextLabel, LayerKind::Text, TextFont::FullTextWord,
         true},
        {kFullChineseLayer, &full.AllChineseLabel, LayerKind::Text, TextFont::FullTextChinese,
         false},
        {kSpeakerLayer, &full.AllVoiceImage, LayerKind::Speaker, TextFont::FullTextWord, true},
    });
    const ScrollView& view = full.scroll;
    // The check picture shows the saved option itself, not whether Chinese lines are drawn at the
    // moment.
    const bool shown = state.options.allChineseCheck == FullTextChinese::Shown;
    // The 240-twip image sits 90 twips below the row, centred against the 420-twip label: (420 -
    // 240) / 2 = 90.
    m_chineseToggle.image->setGeometry(px({view.frame.left, row + 90, 240, 240}));
    m_chineseToggle.image->setPixmap(checkPicture(state.folder, shown, m_scale.px(240)));
    // Starts 300 twips in, leaving a 60-twip gap after the 240-twip image.
    m_chineseToggle.label->setGeometry(px({view.frame.left + 300, row, 1800, 420}));
    m_tip->setGeometry(px({view.frame.left + 2300, row, 3000, 420}));
    m_tip->setVisible(full.TipPictureVisible);

    // AllSetImage and AllReadCommand stand 3260 and 1740 twips in from the panel's right
    // edge; PauseReadCommand between them.
    const int right = m_scale.twips(width());
    // With right = 9000: the gear spans 5740..6040, pause spans 6085..7215, and read-all spans
    // 7260..8760. That leaves 45-twip gaps between them and 240 twips before the edge.
    m_settings->setGeometry(px({right - kFirstButtonIn, row + 60, 300, 300}));
    m_pauseRead->setGeometry(px({right - kFirstButtonIn + 345, row,
                                 kFirstButtonIn - kSecondButtonIn - 390, kButtonHeight}));
    m_allRead->setGeometry(
        px({right - kSecondButtonIn, row, kSecondButtonIn - 240, kButtonHeight}));
    // Captions and the enabled state are reset from the state on every refresh, so any change the
    // controller makes shows only after the next refresh.
    m_allRead->setText(allReadCaption(state));
    m_pauseRead->setText(pauseReadCaption(state));
    m_pauseRead->setEnabled(full.readingRuns);
}

void TextPagePanel::refreshTranslation(const MainState& state, int row)
{
    const TranslationView& t = state.translation;
    m_canvas->setLayers({
        {kSenLineLayer, &t.SenLine, LayerKind::Line, TextFont::TranslationEnglish, false},
        {kNumberLayer, &t.SenNumLabel, LayerKind::Text, TextFont::TranslationEnglish, false},
        {kSpeakerLayer, &t.HornImage, LayerKind::Speaker, TextFont::TranslationEnglish, true},
        {kWordOrEnglishLayer, &t.EnglishTextLabel, LayerKind::Text, TextFont::TranslationEnglish,
         true},
        {kChineseCoverLayer, &t.ChinesePointLabel, LayerKind::Cover, TextFont::TranslationChinese,
         true},
        {kChineseLayer, &t.ChineseTextLabel, LayerKind::Text, TextFont::TranslationChinese, true},
    });
    const ScrollView& view = t.scroll;
    m_hint->setText(t.hint);
    // The hint gets a fixed 5700-twip width from the frame's left edge.
    m_hint->setGeometry(px({view.frame.left, row, 5700, 420}));
    // OptionCommand and ResetCommand take the places of the full text's first two.
    const int right = m_scale.twips(width());
    // With right = 9000: the option button spans 5740..7110, 150 twips short of the reset button
    // at 7260..8760.
    m_option->setGeometry(
        px({right - kFirstButtonIn, row, kFirstButtonIn - kSecondButtonIn - 150, kButtonHeight}));
    m_reset->setGeometry(px({right - kSecondButtonIn, row, kSecondButtonIn - 240, kButtonHeight}));
}

QWidget* TextPagePanel::focusReceiver(FocusTarget target) const
{
    const FocusTarget mine =
        m_page == Page::FullText ? FocusTarget::FullTextKeys : FocusTarget::TranslationKeys;
    // Answers only for this page's own focus target; any other target gives nullptr.
    return target == mine ? m_keyReceiver : nullptr;
}

} // namespace kelvaro
