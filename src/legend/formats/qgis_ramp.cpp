/*
 * Turns QGIS colour ramps into the "value=colour" text and the range that the ramp legend takes.
 * Two readers feed it: one spreads a graduated renderer's class colours and gradient stops over
 * the data, the other takes a raster shader's items at the values they carry. Both collect
 * unsorted stops and hand them to one helper, which sorts them, drops repeated values and writes
 * the text. Applying the result to the form is a separate, later step.
 */
#include "legend/formats/qgis_ramp.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string_view>

#include "legend/formats/qgis_values.h"

namespace legend {
namespace {

// The value is in the data's units, unlike the 0 to 1 offsets of GradientStops, which
// GraduatedRamp converts first.
struct Stop {
    double value;
    std::string colour;  // #rrggbb
};

// The ramp's colours with their offsets from 0 to 1: its first colour, the
// stops between ("0.5;253,141,60,255:0.75;..."; from 3.28 on each stop
// adds its colour model and direction after a further ';'), its last.
std::vector<std::pair<double, std::string>> GradientStops(pugi::xml_node ramp)
{
    std::vector<std::pair<double, std::string>> stops;
    if (std::string_view(ramp.attribute("type").value()) != "gradient")
        return stops;
    const auto colour = [&](std::string_view name) { return ReadRgba(LayerProperty(ramp, name).value_or("")); };
    const auto first = colour("color1"), last = colour("color2");
    if (!first || !last)
        return stops;
    stops.emplace_back(0, first->hex);
    // Keeps the text alive while the views below point into it.
    const std::string stopsText = LayerProperty(ramp, "stops").value_or("");
    std::string_view list = stopsText;
    while (!list.empty()) {
        const size_t end = std::min(list.find(':'), list.size());
        const std::string_view stop = list.substr(0, end);
        // The last stop has no ':' after it, so the cut is capped at what is left; removing more
        // than that from a view is undefined.
        list.remove_prefix(std::min(end + 1, list.size()));
        const size_t mark = stop.find(';');
        const auto offset = ReadNumber(stop.substr(0, mark));
        const std::string_view rest = mark == std::string_view::npos ? std::string_view() : stop.substr(mark + 1);
        const auto stopColour = ReadRgba(rest.substr(0, rest.find(';')));
        // The offsets 0 and 1 belong to the end colours; a stop that cannot be read is passed over
        // and the others stay.
        if (offset && stopColour && *offset > 0 && *offset < 1)
            stops.emplace_back(*offset, stopColour->hex);
    }
    stops.emplace_back(1, last->hex);
    return stops;
}

QgisRamp RampOf(std::vector<Stop> stops, double low, double high)
{
    // Stable, so of stops at one value the first added wins: in GraduatedRamp a class's own colour
    // goes before a gradient stop.
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.value < b.value; });
    QgisRamp ramp{{}, DataNumberText(low), DataNumberText(high)};
    double last = 0;
    for (const Stop& stop : stops) {
        // The first stop is taken whatever its value, even negative, since `last` means nothing
        // until then. Stops at 5, 5 and 20 give two entries.
        if (!ramp.colours.empty() && !(stop.value > last))
            continue;  // one colour a value
        ramp.colours += (ramp.colours.empty() ? "" : "; ") + DataNumberText(stop.value) + "=" + stop.colour;
        last = stop.value;
    }
    return ramp;
}

}  // namespace

std::optional<QgisRamp> GraduatedRamp(pugi::xml_node renderer, const std::vector<std::pair<double, double>>& bounds,
                                      const std::vector<std::string>& colours)
{
    const size_t n = std::min(bounds.size(), colours.size());
    // Also keeps n - 2 below from wrapping around.
    if (n < 2)
        return std::nullopt;
    std::vector<Stop> stops;
    std::vector<double> middles;
    for (size_t i = 0; i < n; ++i) {
        middles.push_back((bounds[i].first + bounds[i].second) / 2);
        stops.push_back({middles.back(), colours[i]});
    }
    // A place t along the ramp lies between the middles of the classes
    // QGIS coloured at the places around it.
    const auto valueAt = [&](double t) {
        // With middles 5, 20 and 50, t = 0.75 gives place 1.5, so i = 1 and the value is 20 + 0.5
        // * 30 = 35.
        const double place = t * static_cast<double>(n - 1);
        // The cap keeps i + 1 a valid index even at t = 1.
        const size_t i = std::min(static_cast<size_t>(place), n - 2);
        return middles[i] + (place - static_cast<double>(i)) * (middles[i + 1] - middles[i]);
    };
    // The ramp's ends are left out, as the first and last classes already stand there with their
    // colours.
    for (const auto& [offset, colour] : GradientStops(renderer.child("colorramp")))
        if (offset > 0 && offset < 1)
            stops.push_back({valueAt(offset), colour});
    // The range runs over the outer bounds, so it is wider than the colours: classes 0-10, 10-30
    // and 30-70 span 0 to 70, coloured from 5 to 50.
    return RampOf(std::move(stops), bounds.front().first, bounds[n - 1].second);
}

std::optional<QgisRamp> RasterRamp(pugi::xml_node style)
{
    const pugi::xml_node renderer = style.child("pipe").child("rasterrenderer");
    const pugi::xml_node shader = renderer.child("rastershader").child("colorrampshader");
    // Missing elements read as empty attributes in pugixml, so a vector style ends here too.
    if (std::string_view(renderer.attribute("type").value()) != "singlebandpseudocolor" ||
        std::string_view(shader.attribute("colorRampType").value()) != "INTERPOLATED")
        return std::nullopt;
    std::vector<Stop> stops;
    for (const pugi::xml_node item : shader.children("item")) {
        const auto value = ReadNumber(item.attribute("value").value());
        const auto colour = ReadHexColour(item.attribute("color").value());
        if (value && colour)
            stops.push_back({*value, colour->hex});
    }
    if (stops.size() < 2)
        return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(stops.begin(), stops.end(),
                                                       [](const Stop& a, const Stop& b) { return a.value < b.value; });
    // The shader's range can widen the items' but not narrow it: with a lowest item of 0, a
    // minimum of -5 gives -5 and one of 10 gives 0.
    const double low = std::min(ReadNumber(shader.attribute("minimumValue").value()).value_or(lowest->value), lowest->value);
    const double high =
        std::max(ReadNumber(shader.attribute("maximumValue").value()).value_or(highest->value), highest->value);
    return RampOf(std::move(stops), low, high);
}

void ApplyQgisRamp(const QgisRamp& ramp, bool sized, LegendForm& form)
{
    form.Text(Field::Ramp) = ramp.colours;
    if (sized)
        return;
    form.Text(Field::MinValue) = ramp.low;
    form.Text(Field::EditMaxWaarde) = ramp.high;
}

// The kind's number is its position in kLegendKinds, found by name so that it follows the table's
// order.
int RampKind()
{
    const auto ramp = std::find_if(kLegendKinds.begin(), kLegendKinds.end(),
                                   [](const LegendKind& kind) { return kind.name == "ramp"; });
    return static_cast<int>(ramp - kLegendKinds.begin());
}

}  // namespace legend
