// The floor of the window's start-up: a Qt main window with a text area,
// shown, quitting at its first paint as the window does under
// TOBRIMEER_QUIT_WHEN_SHOWN.
#include <QApplication>
#include <QMainWindow>
#include <QTextEdit>

#include "app/quit_when_painted.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* text = new QTextEdit(&window);
    text->setPlainText(QStringLiteral("Bare window"));
    window.setCentralWidget(text);
    window.resize(894, 652);
    QuitWhenPainted quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
