// The window tests need a QApplication; without a display they draw offscreen, which also lets
// CTest list the tests at build time.

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform warns about every window it cannot resize for its contents.
void DropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains("does not support propagateSizeHints")) {
        return;
    }
    standardHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(DropOffscreenNoise);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // A window a test builds without its own folders still never touches the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
