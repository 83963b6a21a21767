#include <QApplication>
#include <csignal>

#include "main/app_title.h"
#include "main/qt_platform.h"
#include "main/tmainform.h"

int main(int argc, char* argv[])
{
    // A file-size limit must make saving fail with a message, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    QApplication::setDesktopFileName(QStringLiteral("tobrimeer"));

    QtPlatform platform;
    TMainForm MainForm(platform);
    platform.SetParent(&MainForm);
    MainForm.show();
    return QApplication::exec();
}
