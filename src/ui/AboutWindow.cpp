/*
 * Builds the modal About dialog as one vertical page: a title line, the banner, then a two-column
 * grid with the fact labels on the left and the build stamp and OK button on the right. The window
 * title starts as the English title and, at each showing, is replaced by the caption for the
 * session's current language when AboutCaption gives one. Each label is made by MakeLabel under a
 * fixed object name, and the facts are selectable with the mouse.
 */
#include "ui/AboutWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "lang/AboutTexts.h"
#include "ui/AboutBanner.h"
#include "ui/BuildEpoch.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetStyle.h"

namespace trivox::ui {

using namespace trivox::lang;

namespace {

constexpr QSize kSize{714, 462};
constexpr int kFactPixels = 16;
constexpr int kStampPixels = 11;
constexpr int kExitPixels = 23;

struct FactLine {
    const char* label; // the object name
    QString text;
};

// The tool's facts, one line each, in English in every language like the title line.
std::vector<FactLine> FactLines() {
    // Built afresh at each call. The Qt line gives the runtime library's version and the version
    // the tool was compiled against, which differ when the tool runs on another Qt.
    return {
        {"Label2", QStringLiteral("Reads, edits, programs and monitors TRIVOX ignition units.")},
        {"Label3", QStringLiteral("Qt %1 (built with Qt %2)").arg(qVersion(), QT_VERSION_STR)},
        {"Label4",
         QStringLiteral("Qt is used under the GNU Lesser General Public License, version 3.")},
        {"Label5", QStringLiteral("To report a problem, give the version and build date shown")},
        {"Label9",
         QStringLiteral("here, what you did, what you expected and what the tool showed.")},
    };
}

} // namespace

TFormAbout::TFormAbout(const params::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("FormAbout");
    setModal(true);
    // The system menu and its close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Black on white whatever the desktop's colours are, as the banner was drawn for.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    // The title label gets this English text once; only the window title follows the language
    // later.
    const QString title = QStringLiteral("TRIVOX programming tool, version %1").arg(TRIVOX_VERSION);
    setWindowTitle(title);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(3, 12, 11, 11);
    QLabel* titleLine = MakeLabel("Label6", this, kFactPixels);
    titleLine->setText(title);
    // The same 29-pixel indent as the lower grid, so the title and the facts start at one edge.
    titleLine->setContentsMargins(29, 0, 0, 0);
    page->addWidget(titleLine);
    page->addSpacing(12);
    page->addWidget(new AboutBanner(this));
    page->addSpacing(12);

    auto* lower = new QGridLayout;
    lower->setContentsMargins(29, 0, 0, 0);
    lower->setHorizontalSpacing(24);
    auto* facts = new QVBoxLayout;
    facts->setSpacing(6);
    for (const FactLine& line : FactLines()) {
        QLabel* label = MakeLabel(line.label, this, kFactPixels);
        label->setText(line.text);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        facts->addWidget(label);
    }
    facts->addStretch(1);
    // The facts span rows 0 and 1 of column 0, so the stamp sits top-right in row 0 and OK
    // bottom-right in row 1 beside them. The stretch on column 0 gives any spare width to the
    // facts.
    lower->addLayout(facts, 0, 0, 2, 1);

    const BuildStampTexts stamp = BuildStampFromEpoch(kBuildEpochSeconds);
    auto* stampRow = new QHBoxLayout;
    stampRow->setSpacing(24);
    QLabel* date = MakeLabel("LabelDate", this, kStampPixels);
    date->setText(QString::fromStdString(stamp.date));
    QLabel* time = MakeLabel("LabelTime", this, kStampPixels);
    time->setText(QString::fromStdString(stamp.time));
    stampRow->addWidget(date);
    stampRow->addWidget(time);
    lower->addLayout(stampRow, 0, 1, Qt::AlignTop | Qt::AlignRight);

    exit_ = new QPushButton(QStringLiteral("OK"), this);
    exit_->setObjectName("LabelExit");
    exit_->setFont(FontOfPixelHeight(kExitPixels));
    // As the default button, OK takes Enter, and its click accepts the dialog.
    exit_->setDefault(true);
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
    lower->addWidget(exit_, 1, 1, Qt::AlignBottom | Qt::AlignRight);
    lower->setColumnStretch(0, 1);
    page->addLayout(lower, 1);

    // expandedTo takes the larger of each dimension, so the layout's hint can only enlarge the 714
    // by 462 start.
    resize(kSize.expandedTo(sizeHint()));
}

// The caption is set before the base class shows the window, and again at every showing, so a
// language changed since the last one is picked up. Focus goes to OK so a key press closes the
// dialog.
void TFormAbout::showEvent(QShowEvent* event) {
    FormActivate();
    exit_->setFocus();
    QDialog::showEvent(event);
}

void TFormAbout::FormActivate() {
    // With no caption for the index, the title stays as it was: the English title or the last
    // caption set.
    if (const std::optional<std::string> caption = AboutCaption(session_.LanguageIndex)) {
        setWindowTitle(QString::fromStdString(*caption));
    }
}

} // namespace trivox::ui
