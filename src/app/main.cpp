#include <QApplication>
#include <csignal>

#include "app/quit_when_painted.h"
#include "window/app_title.h"
#include "window/qt_platform.h"
#include "window/tmainform.h"
#include "window/window_translations.h"

int main(int argc, char* argv[])
{
    // A file-size limit must make saving fail with a message, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    QApplication::setOrganizationName(kAppTitle);
    QApplication::setDesktopFileName(QStringLiteral("tobrimeer"));
    const WindowTranslations translations(QLocale::system());

    QtPlatform platform;
    TMainForm MainForm(platform);
    platform.SetParent(&MainForm);
    // For the start-up benchmark: the program ends at the window's first paint.
    QuitWhenPainted quitWhenPainted;
    if (qEnvironmentVariableIsSet("TOBRIMEER_QUIT_WHEN_SHOWN"))
        MainForm.installEventFilter(&quitWhenPainted);
    MainForm.show();
    // tobrimeer FILE opens a legend file.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        MainForm.OpenLegend(arguments.at(1));
    return QApplication::exec();
}
