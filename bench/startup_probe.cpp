// Starts either the Corvane window or a bare Qt window of the same size, waits until
// it is shown and exits: the benchmark times the whole process. With a second
// argument it writes its peak resident memory (VmHWM, in KiB) to that file.
// The "label" window adds one text label in Corvane's font, to show what the first
// text on screen costs (Qt loads its font database for it).
//   startup_probe corvane|bare|label [peak-file]
#include "app/corvane.h"
#include "app/qt_dialogs.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <fstream>
#include <string>

namespace {

int finish(QWidget& window, int argc, char* argv[]) {
    const bool shown = QTest::qWaitForWindowExposed(&window);
    if (argc > 2) {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmHWM:", 0) == 0) {
                std::ofstream(argv[2]) << std::stol(line.substr(6)) << '\n';
            }
        }
    }
    return shown ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    if (argc > 1 && std::strcmp(argv[1], "corvane") == 0) {
        corvane::QtDialogs dialogs(&window);
        corvane::SystemPlatform platform;
        corvane::Corvane corvane(&window, dialogs, platform);
        window.show();
        QMetaObject::invokeMethod(&corvane, &corvane::Corvane::start, Qt::QueuedConnection);
        return finish(window, argc, argv);
    }
    window.setWindowTitle(QStringLiteral("bare"));
    if (argc > 1 && std::strcmp(argv[1], "label") == 0) {
        auto* label = new QLabel(QStringLiteral("Corvane"), &window);
        label->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    }
    window.resize(1400, 1050);
    window.show();
    return finish(window, argc, argv);
}
