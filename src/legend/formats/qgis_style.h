#pragma once

// Reading a legend from a QGIS layer style (.qml) or project (.qgs, or .qgz:
// a zip holding the .qgs): the classes of a categorized or graduated
// renderer, or the attributes of a pie or histogram diagram, as categories;
// the size rule of the diagram or of a marker's data-defined size as object
// size, maximal value and scaling (in points); QGIS's own size legend as the
// values to show.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legend/formats/qgis_archive.h"
#include "legend/formats/qgis_ramp.h"
#include "legend/legend_error.h"
#include "legend/legend_form.h"

namespace legend {

// What a style gives the legend; nothing where it has nothing to say.
struct QgisLegend {
    struct Category {
        std::string label;
        std::string colour;  // #rrggbb
        // The class's own symbol, as its row's cells take it; empty: the
        // key draws it as every class.
        std::string outlineWidth = {}, outlineColour = {}, lineWidth = {}, pattern = {}, background = {};
    };
    std::vector<Category> categories;
    std::optional<int> diagramType;
    std::optional<int> circlePositions;  // from QGIS's size legend: collapsed or separated
    // Field texts, as the legend reads them.
    std::optional<std::string> objectSize, maxValue, barWidth, circleColour, scaling, minValue, minSize, values,
        title, suffix, valueLabels;
    // The diagram's pen and opacity.
    std::optional<std::string> outlineWidth, outlineColour, fillOpacity;
    // Where a pie diagram's first slice starts and which way they run.
    std::optional<std::string> startAngle, direction;
    // The key: break values at the ranges' bounds, the no-data class, and
    // the shape the classes' symbols share.
    std::optional<std::string> classLabels, breaks, noData, noDataColour, keyShape;
    // The classes as the key beside the size symbols ("classes"): size and colour in one legend.
    std::optional<std::string> key;
    std::optional<QgisRamp> ramp;  // the classes' or a raster's colours as a colour ramp
    // How the renderer's labels group thousands, for the break values.
    std::optional<std::string> thousands, decimalMark;
    std::string layerName;  // the project's layer read; empty for a style file
    // What was read, from where, what was skipped and why: one line each.
    std::vector<Message> report;
};

// A project with several layers to take from, and no layer named (or one
// that is not among them): the names to choose from.
class QgisLayerChoice : public LegendError {
public:
    QgisLayerChoice(Message message, std::vector<std::string> layers)
        : LegendError(std::move(message)), layers_(std::move(layers))
    {
    }
    const std::vector<std::string>& Layers() const { return layers_; }

private:
    std::vector<std::string> layers_;
};

// The most bytes a style file, or a project unpacked from a .qgz, may have.
inline constexpr std::size_t kMostQgisBytes = 256 * 1024 * 1024;

// Reads a style's or project's bytes; fileName only names it in messages;
// layer names the project's layer to read; a .qgz is unpacked with
// `unpack`; mapScale, the scale denominator of the map the legend goes with
// (0: unknown), turns sizes in map units into points. Throws LegendError
// (or QgisLayerChoice) with a message that names the file.
QgisLegend ReadQgisStyleBytes(std::string_view bytes, const std::string& fileName,
                              const std::optional<std::string>& layer, UnpackFunction unpack, double mapScale = 0);

// Puts what the style gave into the form: the grid's rows and the count, the
// type and the fields it has texts for. An imported legend shows the values
// of QGIS's size legend, or round ones (never the fixed series, whose labels
// crowd at map sizes); its title is the size legend's, or the project
// layer's name; its empty descriptions are left out.
void ApplyQgisLegend(const QgisLegend& legend, LegendForm& form);

}  // namespace legend
