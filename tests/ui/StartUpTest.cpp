/*
 * Checks the main window as it first appears on the fixture's in-memory ports. It covers the
 * default values and which fields are greyed, shown or hidden, the fonts of the controls, and the
 * connection indicator on a silent unit. It also covers the language taken from the first
 * argument, hints split between tool-tip and status bar, and closing, which writes typed values
 * into the image and closes the port. Each test builds its window through WindowTest::MakeWindow,
 * which drops any earlier window, and moves time only through Ticks.
 */
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "WindowFixture.h"
#include "params/ParameterFields.h"
#include "ui/RadioGroup.h"
#include "ui/WidgetStyle.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::ui;

namespace {

TEST_F(WindowTest, StartUpShowsTheDefaultParameterSet) {
    // There are no arguments and each test has its own settings folder, so the window starts in
    // English on port 1, which the fixture backs with the virtual unit.
    MakeWindow();

    // The defaults: two curve points at 1000 and 2000 rpm, 10 degrees each.
    EXPECT_EQ(Spinner("UpDownPocetBodu")->value(), 2);
    EXPECT_EQ(Spinner("UpDownRpmAdv1")->value(), 1000);
    EXPECT_EQ(Spinner("UpDownRpmAdv2")->value(), 2000);
    EXPECT_EQ(Spinner("UpDownAdvance1")->value(), 10);
    EXPECT_EQ(Spinner("UpDownBaseAdv")->value(), 10);
    EXPECT_EQ(Spinner("UpDownOmez1")->value(), 10000);
    EXPECT_EQ(Spinner("UpDownOmez2")->value(), 15000);
    EXPECT_EQ(Spinner("UpDownRetard")->value(), 6);
    EXPECT_EQ(Spinner("UpDownLedRazeni")->value(), 12000);
    EXPECT_EQ(Spinner("UpDownClutch1")->value(), 200);
    EXPECT_EQ(Spinner("UpDownClutch2")->value(), 1000);
    EXPECT_EQ(Spinner("UpDownRpmPulsu")->value(), 1);
    EXPECT_EQ(Spinner("UpDownRpmKorekce")->value(), 0);
    EXPECT_EQ(Find<QComboBox>("ComboBoxBike")->currentIndex(), 0);
    EXPECT_EQ(Find<QComboBox>("ComboBoxPocPalcu")->currentIndex(), 0); // 1 ignition per turn
    EXPECT_EQ(Find<RadioGroup>("RadioGroupPolarita")->ItemIndex(), 2); // Selfsearch
    EXPECT_EQ(Find<RadioGroup>("RadioGroupInput1")->ItemIndex(), 0);
    EXPECT_EQ(Find<RadioGroup>("RadioGroupInput2")->ItemIndex(), 0);

    // The field shows the spinner's value; speeds with the locale's grouping, degrees plain.
    EXPECT_EQ(Find<QLineEdit>("EditOmez2")->text(), QLocale().toString(15000));
    EXPECT_EQ(Find<QLineEdit>("EditAdvance1")->text(), "10");

    // Both inputs off: the function fields are greyed and lose their arrows.
    for (const char* name : {"UpDownOmez1", "UpDownRetard", "UpDownClutch1", "UpDownClutch2"}) {
        EXPECT_FALSE(Spinner(name)->isEnabled()) << name;
        EXPECT_FALSE(Spinner(name)->IsSpinnerVisible()) << name;
    }
    // Only the function fields are greyed: UpDownOmez2 keeps its arrows while both inputs are off.
    EXPECT_TRUE(Spinner("UpDownOmez2")->IsSpinnerVisible());
    EXPECT_TRUE(Shown("EditRpmAdv2"));
    // The point fields follow the count of 2: the second point's field shows and the third's is
    // hidden.
    EXPECT_FALSE(Shown("UpDownRpmAdv3"));

    // Of these labels, only LabelSpojeni is on view before any tick runs.
    EXPECT_FALSE(Shown("LabelHlaseni"));
    EXPECT_FALSE(Shown("CGaugeProgram"));
    EXPECT_FALSE(Shown("LabelVersion"));
    EXPECT_FALSE(Shown("LabelEeDataErr"));
    EXPECT_FALSE(Shown("LabelTest1"));
    EXPECT_TRUE(Shown("LabelSpojeni"));
    // No tick has run yet, so the monitor and counter labels still hold their --- placeholders.
    EXPECT_EQ(Text("LabelMon_Advance"), "Advance= --- [°]");
    EXPECT_EQ(Text("LabelPocetProgramovani"), "Number of Programing=  ---");
    EXPECT_EQ(Text("LabelMonInput2In"), "Input 2: ---");
    EXPECT_EQ(window->windowTitle(), "Programming of TRIVOX unit");
    EXPECT_EQ(window->size(), TFormHlav::kDefaultSize);

    // MenuCom1 is the checked port item, matching the port 1 that a first start uses.
    EXPECT_TRUE(Find<QAction>("MenuCom1")->isChecked());
    EXPECT_FALSE(Find<QAction>("MenuCom2")->isChecked());
    EXPECT_FALSE(Find<QAction>("MenuSimulated")->isChecked());
}

TEST_F(WindowTest, ControlsCarryTheirFontHeightAndWeight) {
    MakeWindow();
    struct Case {
        const char* control;
        int pixels;
        bool bold;
    };
    const Case cases[] = {
        {"LabelSpojeni", 23, true},      {"GroupBoxMonInput", 13, false},
        {"LabelMonInput1In", 16, false}, {"LabelRpm", 16, true},
        {"LabelMon_Advance", 16, true},  {"LabelNapeti", 16, true},
        {"LabelSnimac", 16, false},      {"LabelPolaritaMer", 16, false},
        {"LabelHlaseni", 13, true},      {"LabelVerze1", 13, false},
        {"LabelVersion", 19, true},      {"LabelEeDataErr", 19, true},
        {"LabelTest8", 13, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const QFont font = Find(c.control)->font();
        // The expected font comes from FontOfPixelHeight, so each pixel height is checked through
        // the point size that helper gives, not against a fixed number.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), FontOfPixelHeight(c.pixels).pointSizeF());
        EXPECT_EQ(font.bold(), c.bold);
    }
}

TEST_F(WindowTest, IndicatorShowsAfterEighteenSilentTicksAndHidesOnTheNextFrame) {
    // Silence is set before the window exists, so the unit answers no frame from the very first
    // tick.
    ports.unit.Unit().Faults().silent = true;
    MakeWindow();
    // Eighteen silent ticks leave the indicator hidden; the nineteenth is the first to show it.
    Ticks(18);
    EXPECT_FALSE(Shown("LabelSpojeni"));
    Ticks(1);
    EXPECT_TRUE(Shown("LabelSpojeni"));

    ports.unit.Unit().Faults().silent = false;
    // Once the unit answers again, the indicator must go within 20 ticks.
    EXPECT_TRUE(TickUntil([&] { return !Shown("LabelSpojeni"); }, 20));
}

TEST_F(WindowTest, FirstArgumentChoosesTheLanguageOnlyWhenItMatchesExactly) {
    struct Case {
        QStringList arguments;
        QString title;
        QString readCaption;
    };
    // Only the first argument is read, and only an exact name matches. Lower-case english and
    // GERMAN fall back to the English default, FRANCE after --x is never looked at, and DEUTSCH
    // wins over a later FRANCE.
    const Case cases[] = {
        {{"CESKY"}, "Programování jednotky TRIVOX", "&Čtení"},
        {{"DEUTSCH", "FRANCE"}, "Programmierung der TRIVOX Zündbox", "&Lesen"},
        {{"english"}, "Programming of TRIVOX unit", "&Read"},
        {{"GERMAN"}, "Programming of TRIVOX unit", "&Read"},
        {{"--x", "FRANCE"}, "Programming of TRIVOX unit", "&Read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // MakeWindow drops the previous case's window before building the next, so only one window
        // at a time holds the ports.
        MakeWindow(c.arguments);
        EXPECT_EQ(window->windowTitle(), c.title);
        // The button and the menu item share one caption, mnemonic ampersand included.
        EXPECT_EQ(Find<QAbstractButton>("ButtonRead")->text(), c.readCaption);
        EXPECT_EQ(Find<QAction>("MenuRead")->text(), c.readCaption);
    }
}

TEST_F(WindowTest, LanguageAppliesToCaptionsItemsHintsAndPlaceholders) {
    MakeWindow({"DEUTSCH"});
    EXPECT_EQ(Text("LabelMon_Advance"), "Vorzündung= --- [°]");
    EXPECT_EQ(Text("LabelMonStartLimiterOut"), "Startbegrenzer: ---");
    EXPECT_EQ(Text("LabelMonInput1In"), "Eingang 1: ---");
    EXPECT_EQ(Find<RadioGroup>("RadioGroupInput1")->Items().at(1), "Not Aus");
    EXPECT_EQ(Find<RadioGroup>("RadioGroupInput1")->title(), "Eingang 1");
    EXPECT_EQ(Find<RadioGroup>("RadioGroupPolarita")->ItemIndex(), 2); // kept across the items
    EXPECT_EQ(Find<QComboBox>("ComboBoxPocPalcu")->itemText(3),
              "1 Zündung pro 2 Umdrehungen (Nockenwelle)");
    EXPECT_EQ(Find<QAction>("MenuCom4")->statusTip(), "Com-Anschluß auswahl 4");
    EXPECT_EQ(Find<QAbstractButton>("ButtonVerify")->toolTip(),
              "Eingestellte Parameter mit der Zündung vergleichen");
    // The file label's text carries underline markup around its mnemonic letter, so the check
    // looks for the markup rather than the plain word.
    EXPECT_TRUE(Text("LabelFile1").contains("<u>D</u>atei:")) << Text("LabelFile1").toStdString();
}

TEST_F(WindowTest, HintsSplitIntoToolTipAndStatusBar) {
    MakeWindow();
    // The long part always goes to the status bar; only some controls show the short part as a
    // tool-tip. The speed headings have a short part but no tool-tip.
    struct Case {
        const char* control;
        std::string toolTip;
        std::string statusTip;
    };
    const Case cases[] = {
        {"LabelRpm1", "", "Speed - Round per Minute"},
        {"LabelRpm2", "", "Speed - Round per Minute"},
        {"ButtonRead", "Reading parametrs from ignition", "Reading parametrs from ignition"},
        {"ComboBoxBike", "Type of keying", "Type of keying"},
        {"ComboBoxPocPalcu", "Type of keying", "Type of keying"},
        {"CheckBoxProgHned", "Programing at once after change", "Programing at once after change"},
        {"LabelVerze2", "Date of program in ignition", "Date of program in ignition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const QWidget* control = Find(c.control);
        EXPECT_EQ(control->toolTip().toStdString(), c.toolTip);
        EXPECT_EQ(control->statusTip().toStdString(), c.statusTip);
    }

    QAction* read = Find<QAction>("MenuRead");
    EXPECT_EQ(read->shortcut(), QKeySequence(Qt::Key_F7));

    // A highlighted menu item shows its hint; the menu closing empties the status bar.
    auto* menu = Find<QMenu>("MenuDevice");
    // The menu must be exposed before an active action can post its hint; the ASSERT stops the
    // test if it never shows.
    ASSERT_TRUE(OpenFromMenuBar(*window, menu));
    menu->setActiveAction(Find<QAction>("MenuVerify"));
    EXPECT_EQ(window->statusBar()->currentMessage(),
              "Compare set parametrs  with parametrs of ignition");
    menu->hide();
    EXPECT_EQ(window->statusBar()->currentMessage(), "");
}

TEST_F(WindowTest, ClosingGathersWhatWasTypedAndClosesThePort) {
    MakeWindow();
    // Port 1 is open from the start, since it is the fixture's virtual unit.
    EXPECT_TRUE(ports.unit.IsOpen());
    Spinner("UpDownOmez2")->setValue(13700);
    // Setting the spinner leaves the image at 150, the entry for the default 15000; typed values
    // reach the image only when the window gathers them.
    EXPECT_EQ(window->Image()[field::Omez2], 150);
    window->close();
    // Closing gathered the spinner: 13700 is now stored as 137, a hundredth, just as 15000 was
    // stored as 150.
    EXPECT_EQ(window->Image()[field::Omez2], 137);
    EXPECT_FALSE(ports.unit.IsOpen());
}

} // namespace
} // namespace trivox::test
