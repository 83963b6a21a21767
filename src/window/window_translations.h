#pragma once

#include <QLocale>
#include <QTranslator>

// The window's texts in the language of a locale: English as the code has
// them, or the program's translation (tobrimeer_<language>.qm), with Qt's
// own for its standard buttons and dialogs. Installed while the object
// lives. A locale without a translation leaves the English texts.
class WindowTranslations {
public:
    explicit WindowTranslations(const QLocale& locale);
    ~WindowTranslations();
    WindowTranslations(const WindowTranslations&) = delete;
    WindowTranslations& operator=(const WindowTranslations&) = delete;

    // Whether the window speaks the locale's language: English, or a
    // language whose translation was found.
    bool Loaded() const { return loaded_; }

private:
    QTranslator program_;
    QTranslator qt_;
    bool loaded_ = false;
    QLocale previous_;  // the default locale before
};
