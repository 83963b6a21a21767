// Every completed build is a document that real SVG readers take: libxml2
// parses it without error and librsvg draws it without error.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fonts/font_measure.h"
#include "legend/drawing/legend_build.h"
#include "legend_test_support.h"
#include "../fonts/script_legends.h"

namespace legend {
namespace {

namespace fs = std::filesystem;
using testing::Session;

// Turns legends into SVG text, hands them to real SVG software and judges the result by pixels.
// Each test writes an SVG into the fixture's temporary folder, runs rsvg-convert on it, and reads
// the PNG back into rows of RGBA pixels. The early tests go through a helper that also parses the
// text with libxml2; the later ones run the converter themselves, because they need a scale at
// which a column number can be compared with a length in points.
struct Rgba {
    unsigned char r, g, b, a;
};

struct Picture {
    unsigned width = 0, height = 0;
    // Row by row without padding, so pixel (x, y) sits at y * width + x. Changing width without
    // repacking the pixels makes At read the wrong ones.
    std::vector<Rgba> pixels;
    const Rgba& At(unsigned x, unsigned y) const { return pixels[y * width + x]; }
};

// Reads in libpng's two steps: the first fills in the size, which the buffer needs, and the second
// decodes into it. A file that is absent or not a PNG gives nullopt.
std::optional<Picture> ReadPng(const std::string& path)
{
    png_image image{};
    // libpng checks the version and refuses the image if it is not set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return std::nullopt;
    // Set between the two steps: the first stores the file's own format here, and the second
    // converts to whatever stands here. Four 8-bit channels in this order match the members of
    // Rgba, which the pixels are written straight into.
    image.format = PNG_FORMAT_RGBA;
    Picture picture{image.width, image.height, std::vector<Rgba>(image.width * image.height)};
    // A row stride of 0 means tightly packed rows, as At expects. No background colour is needed
    // because the alpha channel is kept.
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr))
        return std::nullopt;
    return picture;
}

class SvgReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's files,
        // and out of reach of each other's TearDown.
        folder_ = fs::temp_directory_path() / ("tobrimeer-readers-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Parses with libxml2 and draws with rsvg-convert, fitted into 400 x 400.
    std::optional<Picture> ReadAndDraw(const std::string& svg, const std::string& name)
    {
        xmlDocPtr document = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), name.c_str(), nullptr,
                                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        EXPECT_NE(document, nullptr) << name << " is not well-formed";
        if (!document)
            return std::nullopt;
        // The root node belongs to the document, so its name has to be checked before xmlFreeDoc.
        const xmlNode* root = xmlDocGetRootElement(document);
        EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "svg");
        xmlFreeDoc(document);

        const fs::path input = folder_ / (name + ".svg"), output = folder_ / (name + ".png");
        // The unnamed stream closes at the end of this statement, so the whole file is on disk
        // before rsvg-convert opens it.
        std::ofstream(input, std::ios::binary) << svg;
        // The quotes are needed because case names such as "no categories" contain spaces. With -a
        // the proportions are kept, so a legend that is not square comes out smaller than 400 in
        // one direction.
        const std::string command =
            "rsvg-convert -w 400 -h 400 -a -o '" + output.string() + "' '" + input.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << name << " was not drawn";
        return ReadPng(output.string());
    }

    fs::path folder_;
};

TEST_F(SvgReaders, ParseAndDrawEveryKindOfLegend)
{
    const struct {
        const char* name;
        int type, circles;
        const char *size, *parts, *title, *label;
    } cases[] = {
        {"pie", kPieChart, kNoPosition, "42", "6", "Legend", "Label 1"},
        {"pie-circles", kPieChartWithCircles, kNoPosition, "42", "6", "Legend", "Label 1"},
        {"overlapping", kCircleChart, kOverlapping, "42", "6", "Legend", "Label 1"},
        {"separate", kCircleChart, kSeparate, "42", "6", "Legend", "Label 1"},
        {"bar", kBarChart, kNoPosition, "42", "6", "Legend", "Label 1"},
        {"markup", kPieChart, kNoPosition, "42", "2", "A & B <x> \"q\"", "Tom & \"Jerry\" <b>"},
        {"non-ascii", kBarChart, kNoPosition, "42", "2", "Légende m² 地图", "Ærø"},
        {"no categories", kPieChartWithCircles, kNoPosition, "42", "0", "Legend", ""},
        {"one category", kPieChart, kNoPosition, "42", "1", "Legend", "One"},
        {"eight categories", kBarChart, kNoPosition, "42", "8", "Legend", "x"},
        {"tiny", kPieChart, kNoPosition, "0.001", "2", "Legend", "x"},
        {"huge", kCircleChart, kSeparate, "1e6", "2", "Legend", "x"},
        {"huge pie", kPieChartWithCircles, kNoPosition, "1e6", "8", "Legend", "x"},
    };
    // A fresh Session for each case, so no setting carries over from the one before.
    for (const auto& c : cases) {
        Session s;
        s.form.diagramType = c.type;
        s.form.circlePositions = c.circles;
        s.form.Text(Field::EditStraal) = c.size;
        s.form.Text(Field::EditParten) = c.parts;
        s.form.Text(Field::EditLegendaTitel) = c.title;
        s.form.grid.SetCell(CategoryGrid::kLabel, 1, c.label);
        ASSERT_EQ(s.Build(), std::nullopt) << c.name;
        const auto picture = ReadAndDraw(s.svg.Text(), c.name);
        ASSERT_TRUE(picture.has_value()) << c.name;
        EXPECT_GT(picture->width * picture->height, 0u);
    }
}

TEST_F(SvgReaders, DrawAOneCategoryPieAsAFilledDisc)
{
    Session s;
    s.form.Text(Field::EditParten) = "1";
    ASSERT_EQ(s.Build(), std::nullopt);
    const auto picture = ReadAndDraw(s.svg.Text(), "disc");
    ASSERT_TRUE(picture.has_value());
    // The disc's centre lies at (Marge + 42, KopHoogte + Marge + 42) of the
    // 160-point-wide legend.
    const double scale = picture->width / 160.0;
    const Rgba& centre = picture->At(static_cast<unsigned>(47 * scale), static_cast<unsigned>(99 * scale));
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
    // Halfway out to the rim on the left, too: the whole disc is filled.
    const Rgba& left = picture->At(static_cast<unsigned>(26 * scale), static_cast<unsigned>(99 * scale));
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.g, 0);
}

// The columns of a picture that hold anything but white.
std::pair<unsigned, unsigned> InkColumns(const Picture& picture, unsigned fromRow, unsigned toRow)
{
    // Starting values for a picture without ink: first stays at the width and last at 0, so first
    // > last tells that nothing was found.
    unsigned first = picture.width, last = 0;
    for (unsigned y = fromRow; y < toRow; ++y)
        for (unsigned x = 0; x < picture.width; ++x) {
            const Rgba& pixel = picture.At(x, y);
            // One channel below 160 is enough, so pure red counts through its green and blue,
            // while pale edge pixels such as a grey of 200 do not.
            if (pixel.a > 0 && (pixel.r < 160 || pixel.g < 160 || pixel.b < 160)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    return {first, last};
}

TEST_F(SvgReaders, MeasuresTextAsLibrsvgDrawsIt)
{
    FontMeasure measure;
    const std::string label = "Population by municipality and land use, 2023 (hectares)";
    // Both families must be installed, or the drawing falls back to another font and the widths no
    // longer describe the same letters.
    for (const char* family : {"Liberation Sans", "DejaVu Serif"}) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(std::string(family) + (bold ? " bold" : ""));
            // One user unit is one pixel: the ink's width in pixels is the text's in points.
            const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"60\">"
                                    "<rect width=\"1000\" height=\"60\" fill=\"white\"/><text x=\"10\" y=\"40\" "
                                    "style=\"font-family:" + std::string(family) + ";font-size:24;font-weight:" +
                                    (bold ? "bold" : "normal") + "\">" + label + "</text></svg>";
            const fs::path input = folder_ / "label.svg", output = folder_ / "label.png";
            std::ofstream(input, std::ios::binary) << svg;
            ASSERT_EQ(std::system(("rsvg-convert -o '" + output.string() + "' '" + input.string() + "'").c_str()), 0);
            const auto picture = ReadPng(output.string());
            ASSERT_TRUE(picture.has_value());
            const auto [first, last] = InkColumns(*picture, 0, picture->height);
            // Both columns are inked, hence the + 1: ink from 10 to 609 is 600 wide.
            const double drawn = last - first + 1;
            const double measured = measure.Width(label, family, 24, bold);
            // Two per cent either way: a measured 600 accepts 588 to 612 drawn.
            EXPECT_NEAR(drawn / measured, 1.0, 0.02) << "drawn " << drawn << ", measured " << measured;
        }
    }
}

TEST_F(SvgReaders, FittedLegendsHoldEverythingInTheirFrame)
{
    FontMeasure measure;
    for (const int type : {kPieChart, kPieChartWithCircles, kCircleChart, kBarChart}) {
        SCOPED_TRACE(type);
        LegendForm form = StartForm();
        form.diagramType = type;
        form.circlePositions = kSeparate;
        // The long title, maximum and label below give the fitted width something to hold.
        form.Text(Field::FitWidth) = "yes";
        form.Text(Field::EditLegendaTitel) = "Population by municipality, 2023";
        form.Text(Field::EditMaxWaarde) = "123456789";
        form.Text(Field::EditStaafBreedte) = "40";
        form.grid.SetCell(CategoryGrid::kLabel, 2, "Mixed forest and semi-natural areas");
        LegendParameters parameters;
        SvgText svg;
        const BuildOutcome outcome = BuildLegend(testing::Typed(form), parameters, svg, measure);
        ASSERT_EQ(outcome.error, std::nullopt);
        // Drawn at 72 dots per inch, a point is a pixel: the margin's
        // columns inside the frame's right edge hold no ink.
        const fs::path input = folder_ / "fitted.svg", output = folder_ / "fitted.png";
        std::ofstream(input, std::ios::binary) << svg.Text();
        ASSERT_EQ(std::system(("rsvg-convert -d 72 -p 72 -o '" + output.string() + "' '" + input.string() + "'").c_str()),
                  0);
        const auto picture = ReadPng(output.string());
        ASSERT_TRUE(picture.has_value());
        Picture inner = *picture;
        inner.width = picture->width - 2;  // the frame's own right edge
        // The narrower width is also a shorter stride, so the pixels are packed anew, read from
        // the untouched original. At a width of 200, pixel (0, 1) moves from index 200 to 198.
        for (unsigned y = 0; y < picture->height; ++y)
            for (unsigned x = 0; x < inner.width; ++x)
                inner.pixels[y * inner.width + x] = picture->At(x, y);
        inner.pixels.resize(inner.width * picture->height);
        // Leaves out the top and bottom two rows, where the frame's horizontal lines would count
        // as ink up to the edge.
        const auto [first, last] = InkColumns(inner, 2, picture->height - 2);
        // For a picture 200 wide, inner is 198 and the last ink may lie at column 194 at most.
        EXPECT_LT(last + 3, inner.width) << "ink reaches column " << last << " of " << picture->width;
    }
}

// Texts in every script, fitted and wrapped: librsvg draws them inside the
// frame (within a point), whatever font it takes each character from.
TEST_F(SvgReaders, TextInEveryScriptStaysInsideTheFrame)
{
    FontMeasure measure;
    for (const auto& [script, text] : testing::kScriptTexts) {
        for (const testing::TextLayout& layout : testing::kTextLayouts) {
            SCOPED_TRACE(std::string(script) + ", " + layout.name);
            int frame = 0;
            const std::string svg = testing::OnWideCanvas(testing::ScriptLegend(text, layout, measure), frame);
            ASSERT_FALSE(svg.empty());
            const fs::path input = folder_ / "script.svg", output = folder_ / "script.png";
            std::ofstream(input, std::ios::binary) << svg;
            ASSERT_EQ(std::system(("rsvg-convert -d 72 -p 72 -o '" + output.string() + "' '" + input.string() + "'").c_str()),
                      0);
            const auto picture = ReadPng(output.string());
            ASSERT_TRUE(picture.has_value());
            const int last = testing::LastInkColumn(
                static_cast<int>(picture->width), static_cast<int>(picture->height), frame, [&](int x, int y) {
                    const Rgba& pixel = picture->At(static_cast<unsigned>(x), static_cast<unsigned>(y));
                    // Asks for more opacity than InkColumns does, so the faint fringe of a
                    // smoothed glyph does not count as reaching past the frame.
                    return pixel.a > 96 && (pixel.r < 160 || pixel.g < 160 || pixel.b < 160);
                });
            // With the frame ending at 200, ink in column 201 passes and in 202 fails.
            EXPECT_LE(last, frame + 1) << "ink reaches column " << last << ", the frame ends at " << frame;
        }
    }
}

}  // namespace
}  // namespace legend
