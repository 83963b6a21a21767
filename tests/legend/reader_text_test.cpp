// What a screen reader says of an atlas legend: its title, its descriptions
// and what it shows, escaped; a classic legend keeps its bytes.
#include <gtest/gtest.h>

#include <string>

#include "legend/form_engine.h"
#include "legend/legend_form.h"

namespace legend {
namespace {

// Builds from a fresh form at each call, so nothing carries over from one style or case to the
// next. A build without an svg comes back as an empty string, in which the atlas search finds
// nothing.
std::string SvgOf(int type, const char* style, std::vector<std::pair<Field, const char*>> texts)
{
    LegendForm form = ChosenStartForm();
    form.diagramType = type;
    form.circlePositions = kOverlapping;
    form.Text(Field::Style) = style;
    // The case's texts go in last, so they replace what the start form holds; an empty text blanks
    // its field.
    for (const auto& [field, text] : texts)
        form.Text(field) = text;
    FixedTextMeasure measure;
    return BuildLegend(form, measure).svg.value_or("");
}

TEST(ReaderText, AnAtlasLegendSaysWhatItShows)
{
    // Blanked descriptions drop out of the desc: the first case keeps only "Description 1.", the
    // second starts at once with the kind of legend. Of 13 categories the desc names 12 and ends
    // in an ellipsis.
    const struct {
        int type;
        std::vector<std::pair<Field, const char*>> texts;
        const char* title;
        const char* description;
    } cases[] = {
        {kPieChartWithCircles,
         {{Field::EditParten, "2"}, {Field::EditLegendaTitel, "Land <use>"}, {Field::EditOmschrijving2, ""}},
         "<title>Land &lt;use&gt;</title>",
         "<desc>Description 1. A pie chart with circles: 2 categories (Label 1, Label 2) and circles for 2.5 to "
         "100</desc>"},
        {kClasses, {{Field::EditParten, "13"}, {Field::EditOmschrijving1, ""}, {Field::EditOmschrijving2, ""}},
         "<title>Legend</title>",
         "<desc>A legend of classes: 13 categories (Label 1, Label 2, Label 3, Label 4, Label 5, Label 6, Label 7, "
         "Label 8, Label 9, Label 10, Label 11, Label 12, \u2026)</desc>"},
    };
    for (const auto& c : cases) {
        const std::string svg = SvgOf(c.type, "atlas", c.texts);
        // The pattern starts at the quote that closes the previous attribute, so role must be the
        // tag's last one, with title and desc directly after it on CRLF lines.
        EXPECT_NE(svg.find("\" role=\"img\">\r\n   " + std::string(c.title) + "\r\n   " + c.description + "\r\n"),
                  std::string::npos)
            << svg.substr(0, 600);
        EXPECT_EQ(SvgOf(c.type, "classic", c.texts).find("<desc>"), std::string::npos);
    }
}

}  // namespace
}  // namespace legend
