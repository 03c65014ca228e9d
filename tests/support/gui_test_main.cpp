#include <QApplication>
#include <gtest/gtest.h>

// The window tests run on the offscreen platform with a desktop-sized screen, so the
// window opens at its full size as it does on a desktop monitor.
int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" CORVANE_TEST_SUPPORT_DIR "/desktop_screen.json");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
