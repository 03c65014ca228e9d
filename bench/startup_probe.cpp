// Starts either the Corvane window or a bare Qt window of the same size, waits until
// it is shown and exits: the benchmark times and measures the whole process.
//   startup_probe corvane|bare
#include "app/corvane.h"
#include "app/qt_dialogs.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    if (argc > 1 && std::strcmp(argv[1], "corvane") == 0) {
        corvane::QtDialogs dialogs(&window);
        corvane::SystemPlatform platform;
        corvane::Corvane corvane(&window, dialogs, platform);
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
    }
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(1400, 1050);
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
}
