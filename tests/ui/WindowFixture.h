#pragma once
// A window on in-memory ports: the virtual unit on a clock the test drives, and a port that
// refuses to open. The test ticks the window itself.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "link/LinkController.h"
#include "params/History.h"
#include "params/ParameterFields.h"
#include "platform/PortProvider.h"
#include "sim/SimulatedPort.h"
#include "ui/MainWindow.h"
#include "ui/StepSpinBox.h"

namespace trivox::test {

class RefusingPort : public protocol::SerialPort {
  public:
    protocol::PortOpenResult Open() override { return answer; }
    void Close() override {}
    bool IsOpen() const override { return false; }
    std::size_t BytesQueued() override { return 0; }
    std::size_t Read(std::span<std::uint8_t>) override { return 0; }
    void Write(const protocol::LinkFrame&) override {}
    void WaitUntilSent() override {}

    protocol::PortOpenResult answer{false, "/dev/ttyTEST2",
                                    "Permission denied: the user is not in group dialout"};
};

class TestPorts : public platform::PortProvider {
  public:
    protocol::SerialPort* NumberedPort(std::uint8_t number) override {
        if (number < 1 || number > params::kPortCount) {
            return nullptr;
        }
        return number == refusedNumber ? static_cast<protocol::SerialPort*>(&refusing) : &unit;
    }
    void Refresh() override {} // the numbers keep their ports
    QString DevicePath(std::uint8_t number) const override {
        return QString("/dev/ttyTEST%1").arg(number - 1);
    }
    QString DescribePort(std::uint8_t number, const QString&) const override {
        ++descriptionsAsked;
        return DevicePath(number);
    }
    // Paths that name no test device open nothing, as a missing device would.
    protocol::SerialPort* DevicePort(const QString& device) override {
        devicesAsked << device;
        return device.startsWith("/dev/ttyTEST") ? static_cast<protocol::SerialPort*>(&unit)
                                                 : &refusing;
    }
    sim::SimulatedPort& SimulatedUnit() override { return simulated; }

    sim::ManualClock clock;
    sim::SimulatedPort unit{clock};      // behind every number but the refused one
    sim::SimulatedPort simulated{clock}; // the "Simulated unit" item
    RefusingPort refusing;
    std::uint8_t refusedNumber = 0;
    QStringList devicesAsked;
    // Describing a port asks the system about every serial device: worth counting.
    mutable int descriptionsAsked = 0;
};

// Opens one of the window's menus as a click on its title in the menu bar does; whether it showed.
inline bool OpenFromMenuBar(QMainWindow& window, QMenu* menu) {
    window.menuBar()->setActiveAction(menu->menuAction());
    return QTest::qWaitForWindowExposed(menu);
}

// Closes the next modal box as soon as it is shown, keeping its texts.
struct ModalBoxCloser {
    QString text;
    QString informativeText;
    int boxesSeen = 0;
    // Runs while the box is still open, just before it is closed.
    std::function<void()> beforeClose;
    // The button pressed, when the box has it; otherwise the box is closed with Ok.
    QMessageBox::StandardButton answer = QMessageBox::NoButton;

    void Arm(int afterMs = 0) {
        QTimer::singleShot(afterMs, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                informativeText = box->informativeText();
                ++boxesSeen;
                if (beforeClose) {
                    beforeClose();
                }
                if (QAbstractButton* button = box->button(answer)) {
                    button->click();
                } else {
                    box->done(QMessageBox::Ok);
                }
            }
        });
    }
};

// The bytes a parameter file carries: the parameter page without those only the unit knows.
inline std::vector<std::uint8_t> FileBytes(const params::DeviceImage& image) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = params::kPageSize; i < params::kImageSize; ++i) {
        if (!params::field::IsUnitOwned(i)) {
            bytes.push_back(image[i]);
        }
    }
    return bytes;
}

class WindowTest : public ::testing::Test {
  protected:
    // Without a port on the command line: the settings' port, port 1 on a first start.
    void MakeWindow(QStringList arguments = {}, bool simulated = false, bool timerRunning = false) {
        std::optional<platform::PortChoice> port;
        if (simulated) {
            port.emplace().kind = platform::PortKind::VirtualUnit;
        }
        MakeWindowOn(port, std::move(arguments), timerRunning);
    }

    // The window as the command line's --port starts it.
    void MakeWindowOn(const std::optional<platform::PortChoice>& port, QStringList arguments = {},
                      bool timerRunning = false) {
        ui::WindowOptions options;
        options.arguments = std::move(arguments);
        options.port = port;
        options.ports = &ports;
        options.timerRunning = timerRunning;
        // Each test has its own settings and documents: nothing of the user's, nothing of another
        // test's.
        options.settingsFolder = settingsFolder.filePath("config");
        options.documentsFolder = settingsFolder.filePath("documents");
        options.backupFolder = settingsFolder.filePath("backups");
        options.printers = false;
        options.manualFolders = manualFolders;
        // No viewer starts in a test: the path it would get is noted.
        options.openDocument = [this](const QString& path) {
            documentsOpened << path;
            return viewerOpens;
        };
        window.reset(); // one window at a time holds the ports
        window = std::make_unique<ui::TFormHlav>(options);
        // Shortcuts and mouse clicks reach only a shown, active window.
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            ports.clock.Advance(protocol::kTickMs);
            window->Tick();
        }
    }

    // Ticks until the condition holds; fails after `limit` ticks.
    template <typename Condition> bool TickUntil(Condition condition, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) {
                return true;
            }
            Ticks(1);
        }
        return condition();
    }

    // How many steps Undo could go back now.
    int UndoSteps() const {
        params::History history = window->EditHistory();
        int steps = 0;
        while (history.Undo() != nullptr) {
            ++steps;
        }
        return steps;
    }

    template <typename T = QWidget> T* Find(const QString& name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString Text(const QString& label) const { return Find<QLabel>(label)->text(); }
    ui::StepSpinBox* Spinner(const QString& name) const { return Find<ui::StepSpinBox>(name); }
    // Shown on the window (not hidden by itself or a parent), whether or not it is on screen.
    bool Shown(const QString& name) const { return Find(name)->isVisibleTo(window.get()); }

    QTemporaryDir settingsFolder;
    TestPorts ports;
    // Where Help, Contents looks; empty: the tool's own folders.
    QStringList manualFolders;
    QStringList documentsOpened;
    bool viewerOpens = true;
    std::unique_ptr<ui::TFormHlav> window;
};

} // namespace trivox::test
