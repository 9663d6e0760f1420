// Every caption the window shows comes from the language tables: widgets are built without
// text, so a control whose row is missing would stand there blank.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QSet>

#include "WindowFixture.h"
#include "ui/RadioGroup.h"

namespace trivox::test {

namespace {

const QStringList kLanguages = {"ENGLISH", "DEUTSCH", "FRANCE", "CESKY"};

TEST_F(WindowTest, NoControlIsLeftWithoutACaptionInAnyLanguage) {
    // Empty by design until something fills them: the status message, the identification,
    // the file name, the version warning and the ride log's time; and the frames drawn without
    // a title.
    const QSet<QString> emptyUntilFilled = {"LabelHlaseni", "LabelVerze1", "LabelVerze2",
                                            "LabelVerze3",  "LabelFile2",  "LabelVersion",
                                            "LabelRideLog"};
    const QSet<QString> untitled = {"GroupBox6", "GroupBox2", "GroupBox1", "GroupBoxToolBar"};
    for (const QString& language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        MakeWindow({language});
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!emptyUntilFilled.contains(label->objectName())) {
                EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
            }
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // Qt's own buttons (the menu bar's overflow arrow) carry names beginning "qt_"; the
            // tool bar's image buttons show a picture in place of a caption.
            if (!button->objectName().startsWith("qt_")) {
                EXPECT_FALSE(button->text().isEmpty() && button->icon().isNull())
                    << button->objectName().toStdString();
            }
        }
        for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
            EXPECT_EQ(group->title().isEmpty(), untitled.contains(group->objectName()))
                << group->objectName().toStdString();
        }
        for (const QAction* action : window->findChildren<QAction*>()) {
            if (!action->isSeparator() && !action->objectName().isEmpty()) {
                EXPECT_FALSE(action->text().isEmpty()) << action->objectName().toStdString();
            }
        }
        for (const QComboBox* list : window->findChildren<QComboBox*>()) {
            for (int item = 0; item < list->count(); ++item) {
                EXPECT_FALSE(list->itemText(item).isEmpty())
                    << list->objectName().toStdString() << " item " << item;
            }
        }
    }
}

TEST_F(WindowTest, MenuItemAndToolButtonOfACommandShareCaptionAndHint) {
    struct Case {
        const char* item;
        const char* button;
        bool captioned; // an image button shows no caption
    };
    const Case cases[] = {
        {"MenuRead", "ButtonRead", true},
        {"MenuVerify", "ButtonVerify", true},
        {"MenuProgram", "ButtonProgram", true},
        {"MenuNew", "SpeedButton6", false},
    };
    for (const QString& language : kLanguages) {
        MakeWindow({language});
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << language.toStdString() << " " << c.button);
            const QAction* item = Find<QAction>(c.item);
            const QAbstractButton* button = Find<QAbstractButton>(c.button);
            EXPECT_EQ(button->text(), c.captioned ? item->text() : QString());
            EXPECT_FALSE(item->statusTip().isEmpty());
            EXPECT_EQ(button->statusTip(), item->statusTip());
            EXPECT_FALSE(button->toolTip().isEmpty());
        }
    }
}

TEST_F(WindowTest, EditingCommandsCarryTheirShortcutsAndFixedHints) {
    struct Case {
        const char* item;
        QKeySequence shortcut;
        const char* hint; // the status bar's part; nullptr: none
    };
    const Case cases[] = {
        {"MenuNew", QKeySequence(Qt::CTRL | Qt::Key_N), nullptr},
        {"MenuAdvanceMinus", QKeySequence(Qt::Key_F4), "Take off 1 degree of curve A"},
        {"MenuAdvancePlus", QKeySequence(Qt::Key_F5), "Add 1 degree of curve A"},
        {"MenuZpet", QKeySequence(Qt::CTRL | Qt::Key_Z), ""},
        {"MenuZnovu", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z), ""},
    };
    for (const QString& language : kLanguages) {
        MakeWindow({language});
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << language.toStdString() << " " << c.item);
            const QAction* item = Find<QAction>(c.item);
            EXPECT_EQ(item->shortcut(), c.shortcut);
            if (c.hint != nullptr) {
                EXPECT_EQ(item->statusTip(), c.hint);
            }
        }
        EXPECT_TRUE(Find<QAction>("MenuAdvanceMinus")->text().endsWith(" -"));
    }
}

TEST_F(WindowTest, LanguageAppliedAgainLeavesTheReadoutsOfTheLastFrame) {
    // The no-data captions of the readouts that read alike in every language are start-up
    // texts: applying the language again must not put "---" over a value the unit sent.
    MakeWindow();
    ASSERT_TRUE(TickUntil([&] { return window->LiveMonitor().FramesAccepted() > 0; }));
    const QStringList readouts = {"LabelRpm", "LabelNapeti", "LabelKillSwitch", "LabelTest1",
                                  "LabelEeDataErr"};
    QStringList before;
    for (const QString& name : readouts) {
        before << Text(name);
        EXPECT_FALSE(Text(name).contains("---")) << name.toStdString();
    }
    window->ApplyLanguage();
    QStringList after;
    for (const QString& name : readouts) {
        after << Text(name);
    }
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace trivox::test
