#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>

// For the start-up benchmark: installed on a window, ends the program at the
// window's first paint.
class QuitWhenPainted : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};
