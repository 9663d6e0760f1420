// What the window keeps between runs, in a settings folder of the test's own.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <csignal>
#include <sys/resource.h>

#include "DialogDriver.h"
#include "WindowFixture.h"
#include "files/ImageFile.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::ui;

namespace {

// Gives the file's bytes, or the marker "<missing>" when the file cannot be opened. A missing file
// then differs from any expected content instead of looking like an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Both files live in a config folder under the test's settings folder: trivox.ini holds the
// session, and _trivox.ini holds the parameter image.
class SettingsTest : public WindowTest {
  protected:
    QString Folder() const { return settingsFolder.filePath("config"); }
    QString SettingsFile() const { return Folder() + "/trivox.ini"; }
    QString ImageFile() const { return Folder() + "/_trivox.ini"; }
    // Creates the folder when needed. The test fails if the file cannot be opened or fewer bytes
    // are written than given.
    void Put(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(Folder());
        QFile file(Folder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Closes the window as the user does and starts it again.
    void Restart(QStringList arguments = {}) {
        // The close writes both files; the new window then reads them back.
        window->close();
        MakeWindow(std::move(arguments));
    }
    bool AllTicked() const { return Find<QCheckBox>("CheckBoxIgnAll")->isChecked(); }
};

TEST_F(SettingsTest, FirstStartWithNothingOnDiskThenTheCloseWritesBothFiles) {
    MakeWindow();
    const QRect screen = window->screen()->geometry();
    EXPECT_EQ(window->size(), TFormHlav::kDefaultSize);
    // Centred across the screen: a screen 1920 wide starting at 0 and a window 900 wide give x = 0
    // + (1920 - 900) / 2 = 510.
    EXPECT_EQ(window->x(), screen.left() + (screen.width() - window->width()) / 2);
    EXPECT_EQ(window->CurrentSession().ComPort, 1);
    EXPECT_EQ(window->CurrentSession().LanguageIndex, 0);
    EXPECT_EQ(Text("LabelFile2"), "");
    EXPECT_EQ(window->CurrentFilePath(), "");
    EXPECT_FALSE(AllTicked());
    DeviceImage defaults;
    LoadDefaults(defaults);
    EXPECT_EQ(window->Image()[field::BaseAdv], defaults[field::BaseAdv]);

    window->close();
    const QByteArray settings = Contents(SettingsFile());
    // Written with CRLF line ends, and the FORM_HLAV section comes first, starting with Left.
    EXPECT_TRUE(settings.startsWith("[FORM_HLAV]\r\nLeft=")) << settings.toStdString();
    // The keys follow in this fixed order. ComDevice records the device the test ports give for
    // Com 1.
    EXPECT_TRUE(settings.contains("\r\nComPort=1\r\nLanguage=0\r\nFile=\r\nIniDir=\r\n"
                                  "CheckBoxIgnAll->Checked=0\r\nComDevice=/dev/ttyTEST0\r\n"));
    // The image file holds exactly what WriteImageFile makes of the window's image.
    EXPECT_EQ(Contents(ImageFile()),
              QByteArray::fromStdString(files::WriteImageFile(window->Image())));
}

TEST_F(SettingsTest, EveryItemComesBackAfterARestart) {
    // DEUTSCH gives language index 1, which the restart without arguments must still show.
    MakeWindow({"DEUTSCH"}); // the argument wins this run, and the close keeps it
    window->move(30, 40);
    window->resize(900, 760); // no smaller than the layout allows
    window->MenuCom1Click(3);
    Find<QCheckBox>("CheckBoxIgnAll")->setChecked(true);
    Spinner("UpDownBaseAdv")->setValue(33); // typed, never applied: the close gathers it
    FileDialogAnswer save{settingsFolder.filePath("road.ign")};
    save.Arm();
    window->MenuSaveClick();
    Restart();

    EXPECT_EQ(window->pos(), QPoint(30, 40));
    EXPECT_EQ(window->size(), QSize(900, 760));
    EXPECT_EQ(window->CurrentSession().ComPort, 3);
    EXPECT_EQ(window->CurrentSession().LanguageIndex, 1);
    EXPECT_EQ(Text("LabelFile2"), settingsFolder.filePath("road.ign"));
    EXPECT_EQ(window->CurrentFilePath(), settingsFolder.filePath("road.ign"));
    EXPECT_TRUE(AllTicked());
    EXPECT_EQ(Spinner("UpDownBaseAdv")->value(), 33);
    EXPECT_EQ(window->Image()[field::BaseAdv], 33);

    // After a Read the label is empty and the path stays: both are kept so.
    window->Controller().StartRead();
    // An argument given on restart overrides the saved language: ENGLISH gives index 0.
    Restart({"ENGLISH"});
    EXPECT_EQ(Text("LabelFile2"), "");
    EXPECT_EQ(window->CurrentFilePath(), settingsFolder.filePath("road.ign"));
    EXPECT_EQ(window->CurrentSession().LanguageIndex, 0);
}

TEST_F(SettingsTest, FilesWrittenByHandAreReadAndNormalised) {
    // LF ends, blanks, other sections, out-of-range values, and an image file of 55 numbers.
    Put("trivox.ini", "[OTHER]\nLeft=1\n\n[FORM_HLAV]\nComPort = 12\nLanguage=7\n"
                      "File=/maps/a b.ign\nIniDir = /maps/a b.ign\nCheckBoxIgnAll->Checked=5\n"
                      "Unknown=1\n[MORE]\nx=y\n");
    // Fifty 7s, then five more values on a new line.
    QByteArray image;
    for (int i = 0; i < 50; ++i) {
        image += "7 ";
    }
    image += "\n0 5 12 90 140"; // Bike, PocetBodu, BaseAdv, Omez1, Omez2
    Put("_trivox.ini", image);
    MakeWindow();

    // ComPort 12 and Language 7 are out of range and fall back to 1 and 0. Blanks around '=' are
    // read, and CheckBoxIgnAll 5 counts as ticked.
    EXPECT_EQ(window->CurrentSession().ComPort, 1);
    EXPECT_EQ(window->CurrentSession().LanguageIndex, 0);
    EXPECT_EQ(Text("LabelFile2"), "/maps/a b.ign");
    EXPECT_TRUE(AllTicked());
    EXPECT_EQ(window->Image()[0], 7);
    EXPECT_EQ(window->Image()[field::PocetBodu], 5);
    EXPECT_EQ(window->Image()[field::BaseAdv], 12);
    EXPECT_EQ(window->Image()[field::Omez1], 90);
    DeviceImage defaults;
    LoadDefaults(defaults);
    // Bytes after Omez2 take their default values; Bike, Input1 and Input2 are left out of the
    // comparison.
    for (std::size_t i = field::Omez2 + 1; i < kImageSize; ++i) {
        if (i != field::Bike && i != field::Input1 && i != field::Input2) {
            EXPECT_EQ(window->Image()[i], defaults[i]) << "byte " << i;
        }
    }
    // Five points show the fifth rpm-advance edit and hide the sixth.
    EXPECT_EQ(Shown("EditRpmAdv5"), true);
    EXPECT_EQ(Shown("EditRpmAdv6"), false);

    // The close keeps what it does not know.
    window->close();
    const QByteArray settings = Contents(SettingsFile());
    // The close writes ComPort back in range.
    EXPECT_TRUE(settings.contains("ComPort=1\r\n"));
    // The unknown key is kept at the end of FORM_HLAV, and the foreign section OTHER is written
    // after it.
    EXPECT_TRUE(settings.contains("Unknown=1\r\n[OTHER]\r\nLeft=1\r\n"));
}

// The saved device exists as a plain file, while Com 2 now maps to /dev/ttyTEST1. The window must
// ask for the saved device by its path rather than by the number. The test ports refuse it, so the
// box answer takes the refusal box.
TEST_F(SettingsTest, APortNumberThatNowMeansAnotherDeviceOpensTheSavedOne) {
    QTemporaryDir devices;
    const QString saved = devices.filePath("ttyUSB7");
    QFile(saved).open(QIODevice::WriteOnly); // the adapter is still there
    Put("trivox.ini", ("[FORM_HLAV]\r\nComPort=2\r\nComDevice=" + saved + "\r\n").toUtf8());
    BoxAnswer refused; // the test ports cannot open it: the usual box
    refused.Arm();
    MakeWindow();
    EXPECT_EQ(ports.devicesAsked, QStringList{saved});
    EXPECT_EQ(window->statusBar()->currentMessage(),
              "Com 2 now means /dev/ttyTEST1; the saved device " + saved + " was opened.");

    window->close();
    // The saved device is now gone: the window falls back to the device that Com 2 maps to, and
    // that port is open.
    Put("trivox.ini", "[FORM_HLAV]\r\nComPort=2\r\nComDevice=/gone/ttyUSB9\r\n");
    MakeWindow();
    EXPECT_EQ(ports.devicesAsked, QStringList{saved}); // no further device asked for
    EXPECT_TRUE(ports.unit.IsOpen());
    EXPECT_EQ(window->statusBar()->currentMessage(),
              "The saved device /gone/ttyUSB9 of Com 2 is missing; /dev/ttyTEST1 was opened.");
}

TEST_F(SettingsTest, AWindowSavedOffTheScreenComesBackOntoItAtItsSize) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Left lies 2000 pixels past the screen's right edge, and Top lies 100 above its bottom.
    Put("trivox.ini", QString("[FORM_HLAV]\r\nLeft=%1\r\nTop=%2\r\nHeight=760\r\nWidth=900\r\n")
                          .arg(screen.right() + 2000)
                          .arg(screen.bottom() - 100)
                          .toUtf8());
    MakeWindow();
    // The offscreen screen is smaller than the window: its left and top edges.
    EXPECT_EQ(window->size(), QSize(900, 760));
    // Clamped so the window ends at the screen's right edge, but never starts left of the screen.
    // An 800-pixel screen at 0 gives max(0, 800 - 900) = 0.
    EXPECT_EQ(window->x(), std::max(screen.left(), screen.right() + 1 - 900));
    EXPECT_EQ(window->y(), std::max(screen.top(), screen.bottom() + 1 - 760));
}

TEST_F(SettingsTest, ACloseThatCannotWriteSaysSoOnceAndStillCloses) {
    MakeWindow();
    // This first close writes the files whose contents the failed close must leave untouched.
    window->close();
    const QByteArray earlierImage = Contents(ImageFile());
    const QByteArray earlierSettings = Contents(SettingsFile());

    // A folder root can write into cannot be made read-only with chmod: the kernel's file size
    // limit makes every write fail, for root too.
    MakeWindow();
    Spinner("UpDownBaseAdv")->setValue(21);
    BoxAnswer box;
    box.Arm();
    // The limit is saved, lowered to 50 bytes only for the close, and then put back. SIGXFSZ is
    // ignored, so a write past the limit fails with an error instead of ending the process.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 50;
    setrlimit(RLIMIT_FSIZE, &limit);
    window->close();
    setrlimit(RLIMIT_FSIZE, &saved);

    // One box names both files, each followed by its error.
    EXPECT_EQ(box.boxes, 1);
    EXPECT_TRUE(box.text.contains("Unable to write to " + SettingsFile() + ": "))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("Unable to write to " + ImageFile() + ": "));
    EXPECT_FALSE(window->isVisible());
    // A failed write leaves the earlier contents of each file as they were.
    EXPECT_EQ(Contents(ImageFile()), earlierImage);
    EXPECT_EQ(Contents(SettingsFile()), earlierSettings);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 2) << "no temporary file left";

    // One file that cannot be written does not stop the other.
    ASSERT_TRUE(QFile::remove(SettingsFile()));
    // Every write to /dev/full fails with a full-disk error, while the image file can still be
    // written normally.
    ASSERT_TRUE(QFile::link("/dev/full", SettingsFile()));
    MakeWindow();
    BoxAnswer once;
    once.Arm();
    window->close();
    EXPECT_EQ(once.boxes, 1);
    EXPECT_TRUE(once.text.startsWith("Unable to write to " + SettingsFile()));
    EXPECT_FALSE(once.text.contains(ImageFile()));
    EXPECT_EQ(Contents(ImageFile()),
              QByteArray::fromStdString(files::WriteImageFile(window->Image())));
}

TEST_F(SettingsTest, TheTestSwitchShowsTheTestLabelsFilledFromTheMonitor) {
    const struct {
        const char* content;
        bool on;
    } cases[] = {{"x MDRO_OKNMBV\r\ny", true}, {"mdro_oknmbv", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        Put("test_qarvel.txt", c.content);
        MakeWindow({}, true);
        EXPECT_EQ(window->TestMode(), c.on);
        for (int n = 1; n <= 8; ++n) {
            EXPECT_EQ(Shown(QString("LabelTest%1").arg(n)), c.on) << n;
        }
        // The labels start at "---" and are filled from the monitor after some ticks, whether they
        // are shown or not.
        EXPECT_EQ(Text("LabelTest1"), "Test1 = ---");
        ASSERT_TRUE(TickUntil([&] { return Text("LabelTest1") != "Test1 = ---"; }));
        EXPECT_TRUE(Text("LabelTest8").startsWith("Test8 = "));
    }
}

} // namespace

} // namespace trivox::test
