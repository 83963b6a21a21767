#include "window/window_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// Beside the program in the build tree, or in the installed data folder.
QStringList TranslationFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + QStringLiteral("/translations"),
            QDir::cleanPath(programFolder + QStringLiteral("/../share/tobrimeer/translations"))};
}

}  // namespace

WindowTranslations::WindowTranslations(const QLocale& locale)
{
    loaded_ = locale.language() == QLocale::English;
    for (const QString& folder : TranslationFolders()) {
        if (program_.load(locale, QStringLiteral("tobrimeer"), QStringLiteral("_"), folder)) {
            loaded_ = QCoreApplication::installTranslator(&program_);
            break;
        }
    }
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    // Numbers the window shows follow the language it speaks: "56,44mm" in Dutch.
    if (loaded_)
        QLocale::setDefault(locale);
}

WindowTranslations::~WindowTranslations()
{
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&qt_);
    QLocale::setDefault(previous_);
}
