// Importing a legend from a QGIS layer style or project.
#include "window/tmainform.h"

#include <QFileInfo>
#include <QStatusBar>

#include "legend/formats/qgis_style.h"
#include "modules/module_sources.h"
#include "window/engine_text.h"
#include "window/platform.h"
#include "window/qt_text.h"
#include "files/legend_files.h"

void TMainForm::ImportQgisStyleClick()
{
    // QFileInfo defines no absolute path for an empty name, so a legend without a path hands the
    // dialog an empty folder instead.
    const QString folder = legendPath_.isEmpty() ? QString() : QFileInfo(legendPath_).absolutePath();
    if (const auto path = platform_.AskQgisStyleName(folder))
        ImportQgisStyle(*path);
}

bool TMainForm::ImportQgisStyle(const QString& path)
{
    // Everything is read before anything changes: a file that does not read
    // leaves the window as it was.
    std::optional<std::string> layer;
    legend::QgisLegend style;
    // A pass ends the loop by reading the style, or returns, or sets layer and tries again. The
    // first pass names no layer; when the reader answers with QgisLayerChoice, the user's pick
    // goes into the next read.
    for (;;) {
        try {
            style = legend::ReadQgisStyle(QFile::encodeName(path).toStdString(), layer, modules::QgisProjectUnpacker());
            break;
        } catch (const legend::QgisLayerChoice& choice) {
            QStringList layers;
            for (const std::string& name : choice.Layers())
                layers << FromUtf8(name);
            const auto chosen = platform_.ChooseLayer(tr("Which layer's legend?"), layers);
            // Cancelling the choice returns before CurrentForm is taken, so the form keeps its
            // values.
            if (!chosen)
                return false;
            layer = chosen->toStdString();
        } catch (const legend::LegendError& error) {
            ShowDefaultError(error.message());
            return false;
        }
    }
    legend::LegendForm form = CurrentForm();
    // The style goes onto a local form, and the window takes the result in one step through
    // ApplyForm.
    legend::ApplyQgisLegend(style, form);
    ApplyForm(form);
    MarkModified();

    platform_.ShowMessage(tr("Taken from %1:").arg(QFileInfo(path).fileName()) + QStringLiteral("\n\n") +
                          EngineReport(style.report));
    StatusBar1->showMessage(tr("Imported %1. Build the SVG code to see the legend.").arg(QFileInfo(path).fileName()));
    return true;
}
