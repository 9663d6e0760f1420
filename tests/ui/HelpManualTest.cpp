// Help, Contents (F1): the manual of the current language, found where the tool keeps it, handed
// to the desktop's viewer; a box with the file's name when there is none or nothing opens it.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "WindowFixture.h"

namespace trivox::test {

namespace {

const QStringList kLanguageItems = {"MenuEnglish", "MenuGerman", "MenuFrench", "MenuCzech"};
const QStringList kManuals = {"manual_trivox_en.pdf", "manual_trivox_de.pdf",
                              "manual_trivox_fr.pdf", "manual_trivox_cz.pdf"};

class HelpManualTest : public WindowTest {
  protected:
    // F1 as the user presses it, closing a box it may open.
    void PressF1() {
        box.Arm();
        QTest::keyClick(window.get(), Qt::Key_F1);
    }

    ModalBoxCloser box;
};

TEST_F(HelpManualTest, F1OpensTheBuiltManualOfTheCurrentLanguage) {
    manualFolders = {TRIVOX_BUILD_DATA_DIR};
    MakeWindow();
    for (int language : {1, 3, 2, 0}) {
        SCOPED_TRACE(language);
        Find<QAction>(kLanguageItems.at(language))->trigger();
        documentsOpened.clear();
        PressF1();
        EXPECT_EQ(documentsOpened,
                  QStringList{QDir(TRIVOX_BUILD_DATA_DIR).filePath(kManuals.at(language))});
        EXPECT_EQ(box.boxesSeen, 0) << box.text.toStdString();
    }
}

TEST_F(HelpManualTest, TheManualInTheCurrentDirectoryComesFirst) {
    const QTemporaryDir here;
    QFile manual(QDir(here.path()).filePath("manual_trivox_de.pdf"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(here.path()));
    MakeWindow({"DEUTSCH"}); // the tool's own folders: the current one, the build's, the install's
    PressF1();
    QDir::setCurrent(before);
    ASSERT_EQ(documentsOpened.size(), 1);
    EXPECT_EQ(QFileInfo(documentsOpened.first()).canonicalFilePath(),
              QFileInfo(manual.fileName()).canonicalFilePath());
}

TEST_F(HelpManualTest, NoManualOrNoViewerShowsTheBoxWithTheFileName) {
    struct Case {
        const char* argument;
        bool manualThere;
        bool viewerOpens;
        const char* text;
    };
    const Case cases[] = {
        {"ENGLISH", false, true, "Open file error manual_trivox_en.pdf !"},
        {"CESKY", false, true, "Chyba při otevírání souboru manual_trivox_cz.pdf !"},
        {"DEUTSCH", true, false, "Fehler beim öffnen der Datei manual_trivox_de.pdf !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        const QTemporaryDir empty;
        manualFolders = {c.manualThere ? QString(TRIVOX_BUILD_DATA_DIR) : empty.path()};
        viewerOpens = c.viewerOpens;
        MakeWindow({c.argument});
        box = {};
        documentsOpened.clear();
        PressF1();
        EXPECT_EQ(box.boxesSeen, 1);
        EXPECT_EQ(box.text, QString::fromUtf8(c.text));
        EXPECT_EQ(documentsOpened.size(), c.manualThere ? 1 : 0);
    }
}

} // namespace
} // namespace trivox::test
