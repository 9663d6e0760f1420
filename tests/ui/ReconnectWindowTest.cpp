// The window on trivox-sim through the real serial port: the unit's process is killed and started
// again on a new pseudo-terminal, reached by the same stable name, as an adapter that is pulled
// and plugged in again. The status line says how the link stands; only the loss has a box.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QStatusBar>

#include <memory>

#include "SimulatedUnitProcess.h"
#include "WindowFixture.h"
#include "platform/QtSerialPort.h"

namespace trivox::test {

using namespace trivox::platform;
using namespace trivox::ui;

namespace {

constexpr int kStateWaitMs = 6000; // a try every second, then the unit's first poll

// Closes every message box the window opens, and counts them.
class BoxWatcher {
  public:
    BoxWatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start(20);
    }
    QStringList texts;

  private:
    QTimer timer_;
};

class ReconnectWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(stableNames.isValid() && devices.isValid()); }

    // Starts the unit and points the stable name at its pseudo-terminal.
    void PlugUnit() {
        unit = std::make_unique<SimulatedUnitProcess>(QStringLiteral(TRIVOX_SIM_PATH));
        ASSERT_FALSE(unit->DevicePath().isEmpty()) << unit->Problem().toStdString();
        QFile::remove(StableName());
        ASSERT_TRUE(QFile::link(unit->DevicePath(), StableName()));
    }
    // The adapter goes, and with it its stable name, as the system removes a by-id link.
    // The link goes first: left behind for a moment, it would lead to whatever pseudo-terminal
    // takes the number next, another test's.
    void PullUnit() {
        QFile::remove(StableName());
        unit.reset();
    }
    QString StableName() const { return stableNames.filePath("usb-Maker_Unit_A1-if00-port0"); }

    void MakeWindow(const QStringList& arguments) {
        WindowOptions options;
        options.arguments = arguments;
        options.deviceDirectory = devices.path();
        options.stableNameDirectory = stableNames.path();
        options.portDevices = {{1, StableName()}};
        options.timerRunning = true;
        options.settingsFolder = settings.path();
        window = std::make_unique<TFormHlav>(options);
        window->show();
    }

    QString StatusLine() const { return window->findChild<QLabel*>("LabelPortStatus")->text(); }
    bool WaitForState(const QString& state) {
        return QTest::qWaitFor([&] { return StatusLine().endsWith(state); }, kStateWaitMs);
    }

    QTemporaryDir stableNames;
    QTemporaryDir devices; // no adapters: only the pinned number leads anywhere
    QTemporaryDir settings;
    std::unique_ptr<SimulatedUnitProcess> unit;
    std::unique_ptr<TFormHlav> window;
};

TEST_F(ReconnectWindowTest, APulledUnitIsFoundAgainWithOneBoxAndItsReturnInTheStatusLine) {
    PlugUnit();
    MakeWindow({"DEUTSCH"});
    BoxWatcher boxes;
    ASSERT_TRUE(WaitForState("verbunden")) << StatusLine().toStdString();
    EXPECT_TRUE(StatusLine().startsWith("Com 1  " + StableName())) << StatusLine().toStdString();

    PullUnit();
    ASSERT_TRUE(WaitForState("Anschluss verloren, verbinde erneut")) << StatusLine().toStdString();
    QTest::qWait(2500); // tries that find nothing show nothing
    EXPECT_EQ(boxes.texts, QStringList{"Die Verbindung zum Anschluss wurde unterbrochen."});

    PlugUnit(); // a new pseudo-terminal behind the same name
    ASSERT_TRUE(WaitForState("verbunden")) << StatusLine().toStdString();
    EXPECT_EQ(boxes.texts.size(), 1) << "a return has no box";
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("wieder da"))
        << window->statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(window->findChild<QAction*>("MenuCom1")->isChecked());

    // A loss after the unit answered again is news again.
    PullUnit();
    ASSERT_TRUE(WaitForState("Anschluss verloren, verbinde erneut"));
    EXPECT_EQ(boxes.texts.size(), 2);

    // Choosing another port ends the search: the unit that comes back is left alone.
    window->findChild<QAction*>("MenuSimulated")->trigger();
    EXPECT_TRUE(StatusLine().endsWith("simulierte Zündung")) << StatusLine().toStdString();
    PlugUnit();
    QTest::qWait(1500);
    QtSerialPort probe;
    probe.SetDevice(StableName());
    EXPECT_TRUE(probe.Open().ok) << "the window holds the port it was told to leave";
    EXPECT_EQ(boxes.texts.size(), 2);
}

TEST_F(ReconnectWindowTest, TheStatusLineSpeaksEachLanguage) {
    struct Case {
        QString argument;
        QString connected;
    };
    const QList<Case> cases = {
        {"ENGLISH", "connected"},
        {"FRANCE", "connecté"},
        {"CESKY", "připojeno"},
    };
    PlugUnit();
    for (const Case& c : cases) {
        MakeWindow({c.argument});
        EXPECT_TRUE(WaitForState(c.connected)) << StatusLine().toStdString();
        window.reset(); // the port is free for the next window
    }
}

} // namespace
} // namespace trivox::test
