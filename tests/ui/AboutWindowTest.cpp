// Help, About: a modal window whose caption follows the language at each showing, with the date
// and time of the build; and the build's moment taken from SOURCE_DATE_EPOCH.

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "WindowFixture.h"
#include "lang/AboutTexts.h"

namespace trivox::test {

using namespace trivox::lang;

namespace {

class AboutWindowTest : public WindowTest {
  protected:
    // Opens Help, About, runs `whileOpen` on the open window, then closes it with `close`.
    void ShowAbout(const std::function<void(QDialog*)>& whileOpen,
                   const std::function<void(QDialog*)>& close) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr);
            seen = true;
            whileOpen(about);
            close(about);
        });
        Find<QAction>("MenuAbout")->trigger(); // returns when the window has closed
        EXPECT_TRUE(seen);
    }

    static void ClickOk(QDialog* about) {
        QTest::mouseClick(about->findChild<QPushButton*>("LabelExit"), Qt::LeftButton);
    }
};

TEST_F(AboutWindowTest, CaptionFollowsTheLanguageChosenBeforeEachShowing) {
    const QStringList items = {"MenuEnglish", "MenuGerman", "MenuFrench", "MenuCzech"};
    const QStringList captions = {"About TRIVOX", "Über Programm TRIVOX", "Information TRIVOX",
                                  "O programu TRIVOX"};
    MakeWindow();
    for (int language : {1, 3, 2, 0}) {
        SCOPED_TRACE(language);
        Find<QAction>(items.at(language))->trigger();
        QString caption;
        bool modal = false;
        ShowAbout(
            [&](QDialog* about) {
                caption = about->windowTitle();
                modal = about->isModal() && about->objectName() == "FormAbout";
            },
            ClickOk);
        EXPECT_EQ(caption, captions.at(language));
        EXPECT_TRUE(modal);
        EXPECT_FALSE(Find<QDialog>("FormAbout")->isVisible());
    }
}

TEST_F(AboutWindowTest, ClosesByOkByEscapeAndByTheTitleBarAndGivesTheKeysBack) {
    MakeWindow();
    const std::function<void(QDialog*)> closers[] = {
        ClickOk, [](QDialog* about) { QTest::keyClick(about, Qt::Key_Escape); },
        [](QDialog* about) { about->close(); }, // what the title bar's close button asks
    };
    for (const auto& close : closers) {
        ShowAbout([](QDialog*) {}, close);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(Find<QDialog>("FormAbout")->isVisible());
    }
    // The main window takes its keys again: F7 starts a Read.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F7);
    EXPECT_EQ(window->Controller().Mode(), protocol::TransferMode::Read);
}

TEST_F(AboutWindowTest, IsMadeWhenFirstAskedForAndShowsTheBuildDateAndTimeInTheirForms) {
    MakeWindow();
    EXPECT_EQ(window->findChild<QDialog*>("FormAbout"), nullptr); // nothing to build at start-up
    ShowAbout([](QDialog*) {}, ClickOk);
    const auto* about = Find<QDialog>("FormAbout");
    const QString date = about->findChild<QLabel*>("LabelDate")->text();
    const QString time = about->findChild<QLabel*>("LabelTime")->text();
    EXPECT_TRUE(QRegularExpression(R"(^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) )"
                                   R"([ 123]\d \d{4}$)")
                    .match(date)
                    .hasMatch())
        << date.toStdString();
    EXPECT_TRUE(QRegularExpression(R"(^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$)").match(time).hasMatch())
        << time.toStdString();
    const QString title = about->findChild<QLabel*>("Label6")->text();
    EXPECT_TRUE(title.contains(TRIVOX_VERSION)) << title.toStdString();
    EXPECT_TRUE(about->findChild<QLabel*>("Label3")->text().contains(qVersion()));
}

// The build writes its moment with cmake/WriteBuildEpoch.cmake; with SOURCE_DATE_EPOCH set it
// must take that moment, so that two builds of one commit are the same.
TEST(BuildEpoch, SourceDateEpochFixesTheBuildsDateAndTime) {
    const QTemporaryDir folder;
    const QString output = folder.filePath("BuildEpoch.cpp");
    QString written;
    for (int run = 0; run < 2; ++run) {
        QProcess cmake;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SOURCE_DATE_EPOCH", "1159797240");
        cmake.setProcessEnvironment(environment);
        cmake.start(TRIVOX_CMAKE_COMMAND, {"-DOUTPUT=" + output, "-P", TRIVOX_BUILD_EPOCH_SCRIPT});
        ASSERT_TRUE(cmake.waitForFinished(30000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        if (run == 1) {
            EXPECT_EQ(text, written); // the same source, byte for byte
        }
        written = text;
    }
    const QRegularExpressionMatch number =
        QRegularExpression(R"(kBuildEpochSeconds = (\d+);)").match(written);
    ASSERT_TRUE(number.hasMatch()) << written.toStdString();
    const BuildStampTexts texts = BuildStampFromEpoch(number.captured(1).toLongLong());
    EXPECT_EQ(texts.date, "Oct  2 2006");
    EXPECT_EQ(texts.time, "13:54:00");
}

} // namespace
} // namespace trivox::test
