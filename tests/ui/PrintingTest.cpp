// The printed sheet, as a PDF on a computer without a printer.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "WindowFixture.h"
#include "link/LinkController.h"
#include "params/ParameterFields.h"
#include "ui/SheetPrinter.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::ui;

namespace {

TEST(FitToPage, KeepsTheProportionsAndRoundsToTheNearestPixel) {
    const struct {
        QSize picture, page, drawn;
    } cases[] = {
        {{834, 850}, {2244, 3272}, {2244, 2287}}, // wide for the page: its full width
        {{100, 300}, {2000, 3000}, {1000, 3000}}, // tall: its full height
        {{3, 2}, {10, 10}, {10, 7}},              // 6.67 rounds up
        {{10, 10}, {10, 10}, {10, 10}},           // width not less than W: full width
        {{0, 10}, {10, 10}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitToPage(c.picture, c.page), c.drawn);
    }
}

// What a window shows while its picture is taken.
class SheetWatcher : public QObject {
  public:
    explicit SheetWatcher(TFormHlav* window) : window_(window) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && window_->Printing() && !seen) {
            seen = true;
            const auto shown = [&](const char* name) {
                return window_->findChild<QWidget*>(name)->isVisibleTo(window_);
            };
            rpm5Shown = shown("EditRpmAdv5");
            rpm6Shown = shown("EditRpmAdv6");
            spinner1Shown = window_->findChild<StepSpinBox*>("UpDownRpmAdv1")->IsSpinnerVisible();
            toolBarShown = shown("GroupBoxToolBar");
            connectionShown = shown("LabelSpojeni");
            stamp = window_->findChild<QLabel*>("LabelHlaseni")->text();
        }
        return false;
    }
    bool seen = false, rpm5Shown = false, rpm6Shown = true, spinner1Shown = true,
         toolBarShown = true, connectionShown = true;
    QString stamp;

  private:
    TFormHlav* window_;
};

TEST_F(WindowTest, WithoutAPrinterTheSheetBecomesAPdfAndTheWindowComesBack) {
    ports.refusedNumber = 1; // no unit: the connection indicator shows
    ModalBoxCloser portBox;
    portBox.Arm();
    MakeWindow();
    window->Image()[field::PocetBodu] = 5;
    window->ShowParameterSet();
    Ticks(20);
    ASSERT_TRUE(Shown("LabelSpojeni"));

    SheetWatcher watcher(window.get());
    window->centralWidget()->installEventFilter(&watcher);
    window->SpeedButtonPrintClick();
    window->centralWidget()->removeEventFilter(&watcher);

    ASSERT_TRUE(watcher.seen);
    EXPECT_TRUE(watcher.rpm5Shown);
    EXPECT_FALSE(watcher.rpm6Shown);
    EXPECT_FALSE(watcher.spinner1Shown);
    EXPECT_FALSE(watcher.toolBarShown);
    EXPECT_FALSE(watcher.connectionShown);
    EXPECT_TRUE(watcher.stamp.startsWith("Date and time of printing:  "))
        << watcher.stamp.toStdString();

    const QStringList pdfs =
        QDir(settingsFolder.filePath("documents")).entryList({"trivox-sheet-*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    const QString pdf = settingsFolder.filePath("documents/" + pdfs.first());
    EXPECT_TRUE(Text("LabelHlaseni").contains(pdf));
    EXPECT_TRUE(Text("LabelHlaseni").startsWith(watcher.stamp));

    // The page holds the sheet: a white page with dark text in its upper part, without the red
    // block of the connection indicator (the chart's limiter mark is a few red pixels).
    const QString png = settingsFolder.filePath("page");
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, png}), 0)
        << "pdftoppm from poppler-utils";
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    page.save(TRIVOX_SCREENSHOT_DIR "/printed-sheet.png"); // for a person to look at
    int dark = 0, red = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            dark += c.lightness() < 80 ? 1 : 0;
            red += (c.red() > 200 && c.green() < 60 && c.blue() < 60) ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 2000);
    EXPECT_LT(red, 200);

    // Back to normal, the stamp kept for 200 ticks.
    EXPECT_FALSE(window->Printing());
    EXPECT_TRUE(Spinner("UpDownRpmAdv1")->IsSpinnerVisible());
    EXPECT_TRUE(Shown("GroupBoxToolBar"));
    Ticks(1);
    EXPECT_TRUE(Shown("LabelSpojeni"));
    Ticks(198);
    EXPECT_TRUE(Shown("LabelHlaseni"));
    Ticks(2);
    EXPECT_FALSE(Shown("LabelHlaseni"));
}

} // namespace

} // namespace trivox::test
