// How long the window is busy when the category grid grows to thousands of
// rows, and when a build of 100,000 categories fills the text area: the time
// until the click returns, the longest time the event loop is blocked, and
// the time until the text is shown. Run it with QT_QPA_PLATFORM=offscreen or
// on a display.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdio>

#include "window/qt_platform.h"
#include "window/tmainform.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtPlatform platform;
    TMainForm form(platform);
    form.show();
    QApplication::processEvents();
    QElapsedTimer clock;
    for (const char* count : {"5000", "6", "5000", "100000"}) {
        clock.start();
        form.EditParten->setCurrentText(QString::fromLatin1(count));
        QApplication::processEvents();
        std::printf("categories %s: the grid followed in %lld ms\n", count, clock.elapsed());
    }

    clock.start();
    form.BtnMaakSVGClick();
    const qint64 clickReturned = clock.elapsed();
    qint64 longestBlock = clickReturned, last = clickReturned;
    while (form.IsLoadingText()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = clock.elapsed();
        longestBlock = std::max(longestBlock, now - last);
        last = now;
    }
    QApplication::processEvents();
    const qint64 shown = clock.elapsed();
    longestBlock = std::max(longestBlock, shown - last);
    std::printf("click returned after %lld ms; longest time without answering %lld ms; text shown after %lld ms "
                "(%d lines)\n",
                clickReturned, longestBlock, shown, form.Memo1->blockCount());
    return 0;
}
