#include "app/corvane.h"
#include "app/qt_dialogs.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    corvane::QtDialogs dialogs(&window);
    corvane::SystemPlatform platform;
    corvane::Corvane corvane(&window, dialogs, platform);
    window.show();
    return app.exec();
}
