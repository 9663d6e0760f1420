// What the window keeps between runs (geometry, port, language, file name, "All" and the whole
// image), read while it is created and written when it closes, and the test switch.

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>

#include "files/ImageFile.h"
#include "files/SettingsFile.h"
#include "files/TestSwitch.h"
#include "platform/AtomicFile.h"
#include "platform/PortProvider.h"
#include "ui/CurveEditorPanel.h"
#include "ui/MainWindow.h"
#include "ui/StatusPanel.h"

namespace trivox::ui {

using namespace trivox::files;
using namespace trivox::lang;
using namespace trivox::params;
using namespace trivox::platform;

namespace {

// The part of the window by which the user moves it.
constexpr int kGripWidth = 100;
constexpr int kGripHeight = 30;

} // namespace

void TFormHlav::LoadSettings(const WindowOptions& options) {
    // Every value the file does not hold keeps the one set so far: the centred position, the
    // design size, port 1, English, no file, "All" clear.
    StoredSettings s = SettingsInForce();
    const std::optional<QByteArray> content = ReadStartUpFile(settingsPaths_.settings);
    if (content) {
        ReadSettingsFile(BytesView(*content), s);
    }
    move(s.Left, s.Top);
    resize(s.Width, s.Height);
    if (content) { // the first start stays centred, even on a screen smaller than the window
        MoveOntoAScreen();
    }
    if (!options.port) { // a port named on the command line wins over the settings
        session_.ComPort = static_cast<std::uint8_t>(s.ComPort);
    }
    session_.LanguageIndex = static_cast<std::uint8_t>(s.Language);
    status_->ShowFileName(QString::fromStdString(s.File));
    currentFilePath_ = QString::fromStdString(s.IniDir);
    curveEditor_->SetAllPointsTicked(s.IgnAll != 0);
    savedComDevice_ = QString::fromStdString(s.ComDevice);

    // The bytes after the last number read keep the defaults; normalisation follows.
    if (const std::optional<QByteArray> content = ReadStartUpFile(settingsPaths_.image)) {
        ReadImageFile(BytesView(*content), image_);
    }
}

void TFormHlav::MoveOntoAScreen() {
    // A window saved on a monitor that is gone, or at another resolution, comes back onto the
    // screen that holds most of it, at its saved size. One whose top left corner (where the user
    // grabs it) lies on a screen stays where it is, larger than that screen or not.
    const QRect window(pos(), size());
    const QRect corner(window.topLeft(), QSize(std::min(window.width(), kGripWidth),
                                               std::min(window.height(), kGripHeight)));
    const QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestArea = -1;
    for (const QScreen* candidate : QGuiApplication::screens()) {
        if (candidate->geometry().contains(corner)) {
            return;
        }
        const QRect common = candidate->geometry().intersected(window);
        const qint64 area = common.isEmpty() ? 0 : qint64{common.width()} * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = candidate;
        }
    }
    if (best == nullptr) {
        return;
    }
    const QRect room = best->availableGeometry();
    const int left = std::max(room.left(), std::min(window.left(), room.right() + 1 - width()));
    const int top = std::max(room.top(), std::min(window.top(), room.bottom() + 1 - height()));
    move(left, top);
}

ChosenPort TFormHlav::PortFromSettings() {
    PortChoice number;
    number.kind = PortKind::Number;
    number.number = session_.ComPort;
    const QString meantNow = ports_->DevicePath(session_.ComPort);
    if (session_.ComPort == 0 || savedComDevice_.isEmpty() || savedComDevice_ == meantNow) {
        return ChoosePort(*ports_, number);
    }
    // Adapters came or went since the close: the number now leads elsewhere, and frames must
    // not go to a device the user did not mean.
    const QString now = meantNow.isEmpty() ? QStringLiteral("-") : meantNow;
    if (QFileInfo::exists(savedComDevice_)) {
        statusBar1_->showMessage(
            Message(MsgPortDeviceMoved).arg(session_.ComPort).arg(now, savedComDevice_));
        PortChoice device;
        device.kind = PortKind::Device;
        device.device = savedComDevice_.toStdString();
        return ChoosePort(*ports_, device);
    }
    statusBar1_->showMessage(
        Message(MsgPortDeviceGone).arg(savedComDevice_).arg(session_.ComPort).arg(now));
    return ChoosePort(*ports_, number);
}

files::StoredSettings TFormHlav::SettingsInForce() const {
    StoredSettings s;
    s.Left = x();
    s.Top = y();
    s.Height = height();
    s.Width = width();
    s.ComPort = session_.ComPort;
    s.Language = session_.LanguageIndex;
    s.File = status_->FileName().toStdString();
    s.IniDir = currentFilePath_.toStdString();
    s.IgnAll = curveEditor_->AllPointsTicked() ? 1 : 0;
    s.ComDevice = simulated_ ? std::string() : openedDevice_.toStdString();
    return s;
}

void TFormHlav::SaveSettings() {
    const StoredSettings s = SettingsInForce();

    const std::optional<QByteArray> previous = ReadStartUpFile(settingsPaths_.settings);
    const std::string settingsText =
        WriteSettingsFile(s, previous ? BytesView(*previous) : std::string_view());
    const std::string imageText = WriteImageFile(image_);
    const std::vector<SettingsWriteFailure> failures =
        WriteSettingsFiles(settingsPaths_, QByteArray::fromStdString(settingsText),
                           QByteArray::fromStdString(imageText));
    if (failures.empty()) {
        return;
    }
    // One box for both files; the window closes after it.
    QStringList lines;
    for (const SettingsWriteFailure& failure : failures) {
        lines << Message(MsgSettingsWriteError).arg(failure.path) + ": " + failure.reason;
    }
    QMessageBox box(QMessageBox::Warning, windowTitle(), lines.join('\n'), QMessageBox::Ok, this);
    box.exec();
}

void TFormHlav::ReadTestSwitch() {
    testMode_ = false;
    if (const std::optional<QByteArray> content = ReadStartUpFile(settingsPaths_.testSwitch)) {
        testMode_ = TestSwitchOn(BytesView(*content));
    }
}

} // namespace trivox::ui
