/*
 * Lays out and refreshes the read-after panel. It shows the sentence and its Chinese on the
 * canvas, the navigation and voice buttons, a hint line, and a voice comparison picture with a
 * score column beside it. refresh() reads the read-after view from the controller's context and
 * enables the buttons from it. layoutControls() and refresh() both lead to placeVoicePicture(),
 * which fits the picture between the sentence's bottom and the hint and hides it when too little
 * height is left.
 */
#include "ReadAfterPanel.h"

#include "ElementCanvas.h"
#include "PanelParts.h"
#include "Theme.h"
#include "VoiceComparisonPicture.h"

#include "app/controllers/MainController.h"
#include "app/rooms/readafter/ReadAfterRoom.h"
#include "modes/ReadAfter.h"

#include <QStyle>

namespace kelvaro {

ReadAfterPanel::ReadAfterPanel(const TwipScale& scale, MainController& controller, QWidget* parent)
    : SentencePanel(QStringLiteral("VoiceModePicture"), scale, controller, parent)
{
    addCanvas();
    // The navigation buttons act only when sentence browse's own would.
    addBottomButtons({{Command::FirstSentence, QStringLiteral("首句"), EnabledWhen::Sentences},
                      {Command::PreviousSentence, QStringLiteral("上一句"), EnabledWhen::BackGroup},
                      {Command::NextSentence, QStringLiteral("下一句"), EnabledWhen::NextGroup}},
                     1110, 120);
    // The buttons keep the order given here, so buttons[1] to buttons[3] below are record, stop
    // and the learner's reading.
    m_voiceRow =
        addButtons({{Command::ReadSentence, QStringLiteral("标准读音"), EnabledWhen::Sentences},
                    {Command::Record, QStringLiteral("录音")},
                    {Command::StopRecording, QStringLiteral("停止")},
                    {Command::PlayTake, QStringLiteral("您的读音")}},
                   1400, 120, 480);
    m_record = m_voiceRow.buttons[1];
    m_stop = m_voiceRow.buttons[2];
    m_user = m_voiceRow.buttons[3];
    m_hint = makeLabel(QStringLiteral("VoiceHintLabel"), QStringLiteral("Muted"), this);
    // Two slots; refresh() fills only slot 1, from the sentence's Chinese label.
    m_chinese.resize(2);

    // The voice picture: a click plays the reading under it from that point.
    m_picture = new VoiceComparisonPicture(this);
    m_score = makeLabel(QStringLiteral("VoiceScoreLabel"), QString(), this);
    m_score->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    m_scoreUnit = makeLabel(QStringLiteral("VoiceScoreUnitLabel"), QStringLiteral("Muted"), this);
    m_scoreUnit->setText(QStringLiteral("分"));
    m_scoreUnit->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_advice = makeLabel(QStringLiteral("VoiceAdviceLabel"), QStringLiteral("Caption"), this);
    m_advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_advice->setWordWrap(true);
    connect(m_picture, &VoiceComparisonPicture::lessonClicked, &controller,
            &MainController::voiceLessonClicked);
    connect(m_picture, &VoiceComparisonPicture::takeClicked, &controller,
            &MainController::voiceTakeClicked);
}

void ReadAfterPanel::layoutControls(const TwipRect& panel, int)
{
    // The voice row sits 1500 twips above the panel's bottom and the hint 480 above that.
    // placeVoicePicture repeats these numbers for its bottom edge, so they must change together.
    const int voiceRow = panel.height - 1500;
    placeGroup(m_voiceRow, 450, voiceRow);
    m_hint->setGeometry(px({450, voiceRow - 480, panel.width - 900, 400}));
    // Kept for placeVoicePicture, which refresh() also calls when the sentence's height changes.
    m_panel = panel;
    placeVoicePicture();
}

void ReadAfterPanel::placeVoicePicture()
{
    constexpr int kScoreColumn = 2000;
    constexpr int kLeastHeight = 1200; // below this the contours say nothing: no picture
    // For example, a panel 6000 twips high with the sentence ending at 1800 gives a top of 2000
    // and a bottom of 3900, a height of 1900, and the picture shows. If the sentence ends at 2800,
    // the height is 900 and the picture, score and advice are hidden.
    const int top = m_sentenceBottom + 200;
    const int bottom = m_panel.height - 1500 - 480 - 120; // the hint's top - 120
    const TwipRect picture{450, top, m_panel.width - 900 - kScoreColumn, bottom - top};
    m_room = picture.height >= kLeastHeight && picture.width > 0;
    for (QWidget* part : {static_cast<QWidget*>(m_picture), static_cast<QWidget*>(m_score),
                          static_cast<QWidget*>(m_advice)})
        part->setVisible(m_room);
    // The unit shows only beside a real score, so it stays hidden while the dash stands in for a
    // missing take.
    m_scoreUnit->setVisible(m_room && m_picture->picture().comparison);
    if (!m_room)
        return;
    m_picture->setGeometry(px(picture));
    // The score column starts 200 twips right of the picture; the unit sits 1190 twips in, just
    // past the 1150-wide score.
    const int column = picture.right() + 200;
    m_score->setGeometry(px({column, top, 1150, 760}));
    m_scoreUnit->setGeometry(px({column + 1190, top, 600, 700}));
    m_advice->setGeometry(px({column, top + 860, kScoreColumn - 200, bottom - top - 860}));
}

void ReadAfterPanel::refresh(const MainState& state)
{
    placeTitle(state);
    // The sentence as sentence browse lays it out, key words in their colour, Chinese under it.
    m_chinese[1] = state.sentence.SenChineseLabel;
    m_chinese[1].visible = true;
    m_chinese[1].foreground = theme::kChineseTextRgb;
    m_canvas->setLayers({{0, &state.sentence.SenWordLabel, LayerKind::Text, TextFont::SentenceWord},
                         {1, &m_chinese, LayerKind::Text, TextFont::SentenceChinese}});
    refreshNavigation(state);
    const ReadAfterView& view = readAfterView(m_controller.context());
    const bool microphone = !view.microphoneMissing;
    m_record->setEnabled(microphone);
    m_hint->setText(readAfterHint(state, view));
    m_stop->setEnabled(view.RecordStopCommandEnabled);
    m_user->setEnabled(view.UserVoiceCommandEnabled);

    // The voice picture and the score; a cursor's move only redraws the picture.
    const VoiceComparison* comparison = view.comparison.get();
    m_score->setText(comparison ? QString::number(comparison->score) : QStringLiteral("—"));
    // The "empty" property is a style-sheet hook. The widget must be re-polished before the style
    // picks up the change, and this is done only when the property flips.
    if (m_score->property("empty").toBool() != !comparison) {
        m_score->setProperty("empty", !comparison); // the dash before a take is quiet
        m_score->style()->polish(m_score);
    }
    m_advice->setText(comparison ? voiceAdviceText(comparison->advice) : QString());
    m_picture->setReadings(view.lessonVoice, view.comparison);
    m_picture->setCursors(view.lessonCursor, view.takeCursor);
    m_scoreUnit->setVisible(m_room && comparison);
    // The Chinese line's bottom marks where the sentence ends, so the picture is placed again only
    // when the sentence's height changes.
    const int sentenceBottom = m_chinese[1].geometry.bottom();
    if (sentenceBottom != m_sentenceBottom) {
        m_sentenceBottom = sentenceBottom;
        placeVoicePicture();
    }
}

} // namespace kelvaro
