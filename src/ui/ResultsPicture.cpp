/*
 * Shows the dictation results as a fixed-size overlay centred on its parent. The lesson page holds
 * the missing and passed sentence lists. The book page is a child frame laid over the lower part,
 * with the completed and open lessons, a summary, a progress bar and a notice. All geometry is in
 * twips through the scale and is laid out once in the constructor. refresh() copies a ResultsView
 * into the widgets and shows the book page only when the view asks; the options, clear and close
 * commands and sentence clicks go straight to the controller.
 */
#include "ResultsPicture.h"

#include "PanelParts.h"

#include "app/controllers/MainController.h"
#include "modes/ResultsView.h"

#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QToolButton>

namespace kelvaro {

namespace {

// The view's size in twips; the pages' rows are laid out from its top.
constexpr int kWidth = 7800;
// Through the scale, kWidth and kHeight become the overlay's pixel size in refresh().
constexpr int kHeight = 6420;
constexpr int kMargin = 240;
constexpr int kPageTop = 900; // the book page covers the lesson page from here down

// A list of one-line entries over a string model: a lesson of thousands of sentences is
// listed at once, without an item object per entry.
QListView* makeList(const QString& objectName, QWidget* parent)
{
    auto* list = new QListView(parent);
    list->setObjectName(objectName);
    // The model is parented to the list, so the two are deleted together; setEntries relies on the
    // model being a QStringListModel.
    list->setModel(new QStringListModel(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Uniform item sizes spare the view from measuring every row, which keeps very long lists
    // quick.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

// Lists are filled again only when their entries change, so a list keeps its scroll place.
void setEntries(QListView* list, const QStringList& entries)
{
    auto* model = static_cast<QStringListModel*>(list->model());
    // Comparing first matters, because setStringList resets the model and would drop the selection
    // and scroll position.
    if (model->stringList() != entries)
        model->setStringList(entries);
}

} // namespace

ResultsPicture::ResultsPicture(const TwipScale& scale, MainController& controller, QWidget* parent)
    : QFrame(parent), m_scale(scale)
{
    setObjectName(QStringLiteral("ResultsPicture"));
    setStyleSheet(QStringLiteral(
        "#ResultsPicture { background: #ffffff; border: 1px solid #2b4c6f; border-radius: 6px; }"
        "#BookPicture { background: #ffffff; }"
        "QListView { border: 1px solid #c9d3de; border-radius: 3px; }"
        "QListView::item:hover { background: #dceaf6; }"
        "#ResultsTitle { font-weight: bold; font-size: 11pt; color: #2b4c6f; }"
        "#BookSummaryCaption { color: #222b36; }"
        "#ResultsNotice { color: #d64541; }"));

    m_title = makeLabel(QStringLiteral("ResultsTitle"), QStringLiteral("Caption"), this);
    m_title->setText(QStringLiteral("听写成绩"));
    m_lessonOption = new QRadioButton(QStringLiteral("本课成绩"), this);
    m_lessonOption->setObjectName(QStringLiteral("LessonResultsOption"));
    m_bookOption = new QRadioButton(QStringLiteral("本册成绩"), this);
    m_bookOption->setObjectName(QStringLiteral("BookResultsOption"));
    // The lesson page is the starting choice; refresh() later sets both options from the view.
    m_lessonOption->setChecked(true);
    m_exit = new QToolButton(this);
    m_exit->setObjectName(QStringLiteral("ExitResultsCommand"));
    m_exit->setText(QStringLiteral("✕"));
    m_exit->setToolTip(QStringLiteral("关闭"));
    m_exit->setAutoRaise(true);
    m_exit->setCursor(Qt::PointingHandCursor);

    m_missingCaption = makeLabel(QString(), QStringLiteral("Caption"), this);
    m_missingCaption->setText(QStringLiteral("本课未听写完成的句子："));
    m_missing = makeList(QStringLiteral("missingSentencesList"), this);
    m_passedCaption = makeLabel(QString(), QStringLiteral("Caption"), this);
    m_passedCaption->setText(QStringLiteral("本课已听写完成的句子："));
    m_passed = makeList(QStringLiteral("passedSentencesList"), this);
    m_hint = makeLabel(QString(), QStringLiteral("Muted"), this);
    m_hint->setText(QStringLiteral("点击句子即可听写该句"));
    m_clearLesson =
        makeCommand(QStringLiteral("ClearResultsCommand"), QStringLiteral("清除本课成绩"), this);
    m_closeLesson =
        makeCommand(QStringLiteral("CloseResultsCommand"), QStringLiteral("关闭"), this);

    // The book page is a frame of its own, so one show or hide covers or uncovers the lesson page
    // beneath it.
    m_book = new QFrame(this);
    m_book->setObjectName(QStringLiteral("BookPicture"));
    m_completedCaption = makeLabel(QString(), QStringLiteral("Caption"), m_book);
    m_completedCaption->setText(QStringLiteral("本册已听写完成的课程："));
    m_completed = makeList(QStringLiteral("completedLessonsList"), m_book);
    m_openCaption = makeLabel(QString(), QStringLiteral("Caption"), m_book);
    m_openCaption->setText(QStringLiteral("本册未听写完成的课程："));
    m_open = makeList(QStringLiteral("openLessonsList"), m_book);
    m_summary = makeLabel(QStringLiteral("BookSummaryCaption"), QStringLiteral("Caption"), m_book);
    m_progress = new QProgressBar(m_book);
    m_progress->setObjectName(QStringLiteral("BookProgressPicture"));
    m_progress->setTextVisible(false);
    // A range of 0 to 1000 gives the bar steps of a tenth of a percent; refresh() scales the
    // view's fraction to match.
    m_progress->setRange(0, 1000);
    m_progress->setStyleSheet(
        QStringLiteral("QProgressBar { background: #e4e9ef; border: none; border-radius: 4px; }"
                       "QProgressBar::chunk { background: #3c9a5f; border-radius: 4px; }"));
    m_notice = makeLabel(QStringLiteral("ResultsNotice"), QStringLiteral("Caption"), m_book);
    m_notice->setWordWrap(true);
    m_clearBook = makeCommand(QStringLiteral("ClearBookResultsCommand"),
                              QStringLiteral("清除本册成绩"), m_book);
    m_closeBook =
        makeCommand(QStringLiteral("CloseBookResultsCommand"), QStringLiteral("关闭"), m_book);
    // These count labels are filled on every refresh but are never shown.
    m_completedCount = makeLabel(QStringLiteral("WriteLessonCountLabel"), QString(), this);
    m_completedCount->hide();
    m_lessonCount = makeLabel(QStringLiteral("BookLessonCountLabel"), QString(), this);
    m_lessonCount->hide();

    connect(m_lessonOption, &QRadioButton::clicked, &controller,
            [&controller] { controller.showResultsPage(false); });
    connect(m_bookOption, &QRadioButton::clicked, &controller,
            [&controller] { controller.showResultsPage(true); });
    // All three close controls end in the same controller call.
    for (QAbstractButton* close :
         {static_cast<QAbstractButton*>(m_exit), static_cast<QAbstractButton*>(m_closeLesson),
          static_cast<QAbstractButton*>(m_closeBook)})
        connect(close, &QAbstractButton::clicked, &controller, &MainController::closeResults);
    connect(m_clearLesson, &QPushButton::clicked, &controller, &MainController::clearLessonResults);
    connect(m_clearBook, &QPushButton::clicked, &controller, &MainController::clearBookResults);
    // A release over an entry of either sentence list.
    for (QListView* list : {m_missing, m_passed})
        connect(list, &QListView::clicked, &controller, [&controller](const QModelIndex& index) {
            // The controller gets the entry's text, not its row.
            if (index.isValid())
                controller.resultsSentenceClicked(index.data().toString());
        });

    // Laid out once here: the size is fixed in twips, so each refresh only moves the whole view.
    layoutChildren();
    hide();
}

void ResultsPicture::layoutChildren()
{
    const auto px = [this](int left, int top, int width, int height) {
        return m_scale.rect({left, top, width, height});
    };
    // The inner width is 7800 - 480 = 7320 twips, which every list and caption spans.
    const int inner = kWidth - 2 * kMargin;
    m_title->setGeometry(px(kMargin, 120, 2400, 360));
    m_exit->setGeometry(px(kWidth - kMargin - 360, 90, 360, 360));
    m_lessonOption->setGeometry(px(kMargin, 510, 1500, 330));
    m_bookOption->setGeometry(px(kMargin + 1620, 510, 1500, 330));

    m_missingCaption->setGeometry(px(kMargin, kPageTop + 60, inner, 300));
    m_missing->setGeometry(px(kMargin, kPageTop + 390, inner, 1680));
    m_passedCaption->setGeometry(px(kMargin, kPageTop + 2130, inner, 300));
    m_passed->setGeometry(px(kMargin, kPageTop + 2460, inner, 1680));
    m_hint->setGeometry(px(kMargin, kPageTop + 4200, inner, 300));
    // buttonTop is 6420 - 240 - 420 = 5760, which puts the commands' bottom one margin above the
    // view's bottom.
    const int buttonTop = kHeight - kMargin - 420;
    // Clear spans 4680 to 6180 and close spans 6300 to 7560, leaving 120 twips between them.
    m_clearLesson->setGeometry(px(kWidth - kMargin - 2880, buttonTop, 1500, 420));
    m_closeLesson->setGeometry(px(kWidth - kMargin - 1260, buttonTop, 1260, 420));

    // The book page's children stand relative to it.
    // Inside the view's frame, so that its border stays drawn round the book page too.
    m_book->setGeometry(px(30, kPageTop, kWidth - 60, kHeight - kPageTop - 30));
    // From here on, coordinates are relative to m_book, whose top is at kPageTop.
    m_completedCaption->setGeometry(px(kMargin, 60, inner, 300));
    m_completed->setGeometry(px(kMargin, 390, inner, 1380));
    m_openCaption->setGeometry(px(kMargin, 1830, inner, 300));
    m_open->setGeometry(px(kMargin, 2160, inner, 1380));
    m_summary->setGeometry(px(kMargin, 3600, inner, 300));
    m_progress->setGeometry(px(kMargin, 3960, inner, 210));
    m_notice->setGeometry(px(kMargin, 4230, inner, 600));
    // 5760 - 900 = 4860 places the book page's commands at the same height in the view as the
    // lesson page's commands, which they cover.
    const int bookButtonTop = buttonTop - kPageTop;
    m_clearBook->setGeometry(px(kWidth - kMargin - 2880, bookButtonTop, 1500, 420));
    m_closeBook->setGeometry(px(kWidth - kMargin - 1260, bookButtonTop, 1260, 420));
}

void ResultsPicture::refresh(const ResultsView& view)
{
    setVisible(view.visible);
    if (!view.visible)
        return;
    // Centred in the main window.
    if (QWidget* window = parentWidget()) {
        // The overlay is centred on the parent's rect at every visible refresh, so it follows a
        // resized window once it is refreshed again.
        QRect area(0, 0, m_scale.px(kWidth), m_scale.px(kHeight));
        area.moveCenter(window->rect().center());
        setGeometry(area);
    }
    // Raised so that it stays above the panels it overlays.
    raise();
    m_lessonOption->setChecked(!view.bookPage);
    m_bookOption->setChecked(view.bookPage);
    m_book->setVisible(view.bookPage);
    setEntries(m_missing, view.missingSentences);
    setEntries(m_passed, view.passedSentences);
    setEntries(m_completed, view.completedLessons);
    setEntries(m_open, view.openLessons);
    m_summary->setText(view.BookSummaryCaption);
    // Scaled by 1000 to match the bar's range, so 0.375 becomes 375.
    m_progress->setValue(int(view.bookProgress() * 1000));
    m_notice->setText(view.bookNotice);
    // The notice takes up room only when it has text.
    m_notice->setVisible(!view.bookNotice.isEmpty());
    m_completedCount->setText(QString::number(view.WriteLessonCountLabel));
    m_lessonCount->setText(QString::number(view.BookLessonCountLabel));
}

} // namespace kelvaro
