// The window's program run as a process: --help and --version answer without a display, and an
// unknown option is named while the window still starts.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trivox::test {

namespace {

// An environment with no display at all and a home of its own.
QProcessEnvironment WithoutDisplay(const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path());
    return environment;
}

TEST(WindowCommandLine, HelpAndVersionAnswerWithoutADisplay) {
    struct Case {
        const char* option;
        const char* outputHas;
    };
    const Case cases[] = {
        {"--help", "Usage: trivox [ENGLISH|DEUTSCH|FRANCE|CESKY] [--simulated] [--com N=DEVICE]"},
        {"--version", "trivox " TRIVOX_VERSION "\n"},
    };
    const QTemporaryDir home;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        QProcess window;
        window.setProcessEnvironment(WithoutDisplay(home));
        window.start(QStringLiteral(TRIVOX_WINDOW_PATH), {"DEUTSCH", c.option});
        ASSERT_TRUE(window.waitForFinished(20000));
        EXPECT_EQ(window.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(window.exitCode(), 0) << window.readAllStandardError().toStdString();
        EXPECT_TRUE(window.readAllStandardOutput().contains(c.outputHas));
    }
}

TEST(WindowCommandLine, AnUnknownOptionIsNamedAndTheWindowStillStarts) {
    const QTemporaryDir home;
    QProcessEnvironment environment = WithoutDisplay(home);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess window;
    window.setProcessEnvironment(environment);
    window.setReadChannel(QProcess::StandardError);
    window.start(QStringLiteral(TRIVOX_WINDOW_PATH), {"--simulated", "--lang", "--bogus"});
    QByteArray errors;
    while (!errors.contains("--bogus") && window.waitForReadyRead(20000)) {
        errors += window.readAllStandardError();
    }
    EXPECT_TRUE(errors.contains("unknown option --lang")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("unknown option --bogus")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("--simulated")) << errors.toStdString();
    EXPECT_FALSE(window.waitForFinished(1000)) << "the window runs on";
    window.kill();
    window.waitForFinished();
}

} // namespace
} // namespace trivox::test
