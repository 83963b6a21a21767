// Importing a legend from a QGIS layer style or project.
#include "window/tmainform.h"

#include <QFileInfo>
#include <QStatusBar>

#include "legend/engine.h"
#include "window/engine_text.h"
#include "window/platform.h"
#include "window/qt_text.h"

void TMainForm::ImportQgisStyleClick()
{
    const QString folder = legendPath_.isEmpty() ? QString() : QFileInfo(legendPath_).absolutePath();
    if (const auto path = platform_.AskQgisStyleName(folder))
        ImportQgisStyle(*path);
}

bool TMainForm::ImportQgisStyle(const QString& path)
{
    // Everything is read before anything changes: a file that does not read
    // leaves the window as it was.
    std::vector<tobrimeer::Message> report;
    std::optional<std::string> layer;
    // The import works on a copy of the window's form, which is applied only after it succeeds.
    tobrimeer::Request form = CurrentForm();
    // The first pass names no layer. An error that comes with layer names leads to the question
    // and another pass with the chosen one; an error without them ends the import.
    for (;;) {
        tobrimeer::Import import = tobrimeer::ImportQgisStyle(QFile::encodeName(path).toStdString(), layer, 0, form);
        if (!import.error) {
            report = std::move(import.report);
            break;
        }
        if (import.layers.empty()) {
            ShowDefaultError(*import.error);
            return false;
        }
        QStringList layers;
        for (const std::string& name : import.layers)
            layers << FromUtf8(name);
        const auto chosen = platform_.ChooseLayer(tr("Which layer's legend?"), layers);
        // Cancelling the choice leaves the window untouched.
        if (!chosen)
            return false;
        layer = chosen->toStdString();
    }
    ApplyForm(form);
    // ApplyForm holds the mark back while it sets the fields, so it is set here. The legend's path
    // stays, so Save still writes to the file open before.
    MarkModified();

    platform_.ShowMessage(tr("Taken from %1:").arg(QFileInfo(path).fileName()) + QStringLiteral("\n\n") +
                          EngineReport(report));
    StatusBar1->showMessage(tr("Imported %1. Build the SVG code to see the legend.").arg(QFileInfo(path).fileName()));
    return true;
}
