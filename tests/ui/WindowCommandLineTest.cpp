// The window's command line: the port options taken apart; and the program run as a process:
// --help and --version answer without a display, and an unknown option or a port choice it does
// not understand is named while the window still starts.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/WindowCommandLine.h"

namespace trivox::test {

using namespace trivox::ui;
using namespace trivox::platform;

namespace {

// An environment with no display at all and a home of its own.
QProcessEnvironment WithoutDisplay(const QTemporaryDir& home) {
    // Starting from the system environment and removing DISPLAY, WAYLAND_DISPLAY and
    // QT_QPA_PLATFORM leaves Qt no display to reach and no platform forced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // HOME and XDG_CONFIG_HOME both point into the temporary folder, so whatever the run writes
    // stays out of the user's settings.
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path());
    return environment;
}

TEST(WindowCommandLine, PortOptionsAreTakenOutOfTheLine) {
    struct Case {
        QStringList line;
        std::optional<PortKind> port;
        int number; // of a PortKind::Number
        QMap<int, QString> devices;
        QStringList rest;
        QStringList warnings;
    };
    // Only port options are taken out; other arguments stay in rest, in their order. A later --com
    // for the same number replaces the earlier one, and a second port choice is named in warnings
    // while the first one stays.
    const Case cases[] = {
        {{"DEUTSCH"}, std::nullopt, 0, {}, {"DEUTSCH"}, {}},
        {{"--port", "4", "CESKY"}, PortKind::Number, 4, {}, {"CESKY"}, {}},
        {{"CESKY", "--port", "/dev/ttyUSB1"}, PortKind::Device, 0, {}, {"CESKY"}, {}},
        {{"--port", "sim:silent"}, PortKind::VirtualUnit, 0, {}, {}, {}},
        {{"--simulated", "FRANCE"}, PortKind::VirtualUnit, 0, {}, {"FRANCE"}, {}},
        {{"--com", "2=/dev/pts/7", "--com", "10=/dev/ttyACM0", "--com", "2=/dev/pts/8"},
         std::nullopt,
         0,
         {{2, "/dev/pts/8"}, {10, "/dev/ttyACM0"}},
         {},
         {}},
        {{"--com", "3=/dev/pts/1", "--port", "3"},
         PortKind::Number,
         3,
         {{3, "/dev/pts/1"}},
         {},
         {}},
        // Not understood: named, and the window starts with its usual port.
        {{"--port", "11", "ENGLISH"},
         std::nullopt,
         0,
         {},
         {"ENGLISH"},
         {"--port 11: port numbers are 1 to 10, not 11"}},
        {{"--port", "sim:loud"},
         std::nullopt,
         0,
         {},
         {},
         {"--port sim:loud: sim: unknown option \"loud\" (the options of trivox-sim --help, "
          "without their dashes)"}},
        {{"--port"},
         std::nullopt,
         0,
         {},
         {},
         {"--port needs a value: a number 1 to 10, a device "
          "path, or sim"}},
        {{"--port", "2", "--simulated"},
         PortKind::Number,
         2,
         {},
         {},
         {"--simulated sim: the port is chosen already; this is left out"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.join(' ').toStdString());
        const PortOptions taken = TakePortOptions(c.line);
        // Every case here leaves error empty: a warning still lets the window start, unlike the
        // --com errors tested below.
        EXPECT_EQ(taken.error, "");
        ASSERT_EQ(taken.port.has_value(), c.port.has_value());
        if (c.port) {
            EXPECT_EQ(taken.port->kind, *c.port);
            // The number is checked only for a numbered port; the Case's 0 is ignored for the
            // other kinds.
            if (*c.port == PortKind::Number) {
                EXPECT_EQ(taken.port->number, c.number);
            }
        }
        EXPECT_EQ(taken.devices, c.devices);
        EXPECT_EQ(taken.rest, c.rest);
        EXPECT_EQ(taken.warnings, c.warnings);
    }
}

TEST(WindowCommandLine, AComMappingItCannotFollowStopsTheStart) {
    // The mappings cover no value at all, 0 and 11 outside 1 to 10, a number that is not one, no
    // number, no =, and no device.
    for (const QString mapping :
         {"", "0=/dev/ttyS0", "11=/dev/ttyS0", "x=/dev/ttyS0", "=/dev/ttyS0", "/dev/ttyS0", "3"}) {
        SCOPED_TRACE(mapping.toStdString());
        QStringList line{"--com"};
        // The empty string stands for --com as the last word, so no value is appended and the
        // message quotes an empty mapping.
        if (!mapping.isEmpty()) {
            line << mapping;
        }
        EXPECT_EQ(TakePortOptions(line).error,
                  QString("--com takes N=DEVICE with N from 1 to 10, not \"%1\"").arg(mapping));
    }
}

TEST(WindowCommandLine, HelpAndVersionAnswerWithoutADisplay) {
    struct Case {
        const char* option;
        const char* outputHas;
    };
    const Case cases[] = {
        {"--help", "Usage: trivox [ENGLISH|DEUTSCH|FRANCE|CESKY] [--port CHOICE] [--com N=DEVICE]"},
        {"--version", "trivox " TRIVOX_VERSION "\n"},
    };
    const QTemporaryDir home;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        QProcess window;
        window.setProcessEnvironment(WithoutDisplay(home));
        // DEUTSCH comes first, so --help and --version must answer even after a language argument;
        // each run gets 20 seconds to finish.
        window.start(QStringLiteral(TRIVOX_WINDOW_PATH), {"DEUTSCH", c.option});
        ASSERT_TRUE(window.waitForFinished(20000));
        EXPECT_EQ(window.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(window.exitCode(), 0) << window.readAllStandardError().toStdString();
        // TRIVOX_VERSION is joined to the expected text by literal concatenation, so the version
        // must be followed directly by a newline.
        EXPECT_TRUE(window.readAllStandardOutput().contains(c.outputHas));
    }
}

TEST(WindowCommandLine, AnUnknownOptionIsNamedAndTheWindowStillStarts) {
    const QTemporaryDir home;
    QProcessEnvironment environment = WithoutDisplay(home);
    // The offscreen platform lets the window start without a display, so it can run on after
    // naming the options.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess window;
    window.setProcessEnvironment(environment);
    // Reading standard error makes waitForReadyRead wake on the program's messages.
    window.setReadChannel(QProcess::StandardError);
    window.start(QStringLiteral(TRIVOX_WINDOW_PATH),
                 {"--simulated", "--port", "sim:bogus", "--lang", "--bogus"});
    QByteArray errors;
    // Reading goes on until --bogus, the last option, is named, or until 20 seconds pass with no
    // new output.
    while (!errors.contains("--bogus") && window.waitForReadyRead(20000)) {
        errors += window.readAllStandardError();
    }
    EXPECT_TRUE(errors.contains("unknown option --lang")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("unknown option --bogus")) << errors.toStdString();
    // --simulated is understood, so it is never named, while the --port with sim:bogus is named
    // with the trivox: prefix.
    EXPECT_FALSE(errors.contains("--simulated")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("trivox: --port sim:bogus: sim: unknown option \"bogus\""))
        << errors.toStdString();
    // The window must still be running a second later; kill and the wait after it end the process
    // so it does not outlive the test.
    EXPECT_FALSE(window.waitForFinished(1000)) << "the window runs on";
    window.kill();
    window.waitForFinished();
}

} // namespace
} // namespace trivox::test
