// PNG and PDF files drawn from the legend's SVG: their size follows the
// legend and the resolution, the PDF keeps its texts as text, and every
// bad request names its option and writes nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../legend/legend_test_support.h"
#include "cli/cli_run.h"

namespace cli {
namespace {

using legend::testing::ReadFile;

class PictureFile : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifndef TOBRIMEER_HAS_RENDERER
        GTEST_SKIP() << "this build draws no pictures";
#endif
        folder_ = std::filesystem::temp_directory_path() / ("tobrimeer-pictures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const char* name) const { return (folder_ / name).string(); }
    std::filesystem::path folder_;
};

std::uint32_t BigEndianAt(const std::string& bytes, size_t at)
{
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The default legend is 160 by 229 points: at N dpi, 160 N / 72 pixels wide
// (rounded up), and the file says its resolution in dots per metre.
TEST_F(PictureFile, APngHasTheLegendsSizeAtItsResolution)
{
    const struct {
        const char* dpi;
        std::uint32_t width, height, perMetre;
    } cases[] = {{"72", 160, 229, 2835}, {"300", 667, 955, 11811}, {"36", 80, 115, 1417}};
    for (const auto& c : cases) {
        const std::string png = Path("legend.png");
        const RunResult result = cli::Run({"--format", "png", "--dpi", c.dpi, "-o", png});
        ASSERT_EQ(result.exitCode, kSuccess) << result.err;
        EXPECT_EQ(result.err, "");
        const std::string bytes = ReadFile(png);
        ASSERT_GT(bytes.size(), 60u);
        EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
        EXPECT_EQ(BigEndianAt(bytes, 16), c.width) << c.dpi;
        EXPECT_EQ(BigEndianAt(bytes, 20), c.height) << c.dpi;
        const size_t phys = bytes.find("pHYs");
        ASSERT_NE(phys, std::string::npos);
        EXPECT_LT(phys, bytes.find("IDAT"));
        EXPECT_EQ(BigEndianAt(bytes, phys + 4), c.perMetre) << c.dpi;
        EXPECT_EQ(BigEndianAt(bytes, phys + 8), c.perMetre) << c.dpi;
    }
}

// One page as large as the legend in points, its texts in embedded fonts.
TEST_F(PictureFile, APdfIsOnePageOfTheLegendsSizeWithItsTextsAsText)
{
    const std::string pdf = Path("legend.pdf");
    ASSERT_EQ(cli::Run({"--format", "pdf", "--type", "bar", "-o", pdf}).exitCode, kSuccess);
    const std::string bytes = ReadFile(pdf);
    EXPECT_TRUE(bytes.starts_with("%PDF-"));
    const std::string svg = cli::Run({"--type", "bar"}).out;
    const size_t height = svg.find("height=\"") + 8;
    const std::string points = svg.substr(height, svg.find("pt\"", height) - height);
    EXPECT_NE(bytes.find("/MediaBox [ 0 0 160 " + points + " ]"), std::string::npos) << points;
    EXPECT_NE(bytes.find("/FontFile2"), std::string::npos);
    EXPECT_NE(bytes.find("/ToUnicode"), std::string::npos);  // text a reader can search and copy
    // No date of its drawing: the same legend is the same file whenever it
    // is drawn, from the window or the command line.
    EXPECT_EQ(bytes.find("/CreationDate"), std::string::npos);
}

// A legend file given alone gets its picture beside it, under its extension.
TEST_F(PictureFile, ALegendFileAloneGetsItsPictureBesideIt)
{
    const std::string legendFile = Path("kaart.tobrimeer");
    ASSERT_EQ(cli::Run({"--save-legend", legendFile}).exitCode, kSuccess);
    const RunResult dropped = cli::Run({legendFile, "--format", "pdf"});
    EXPECT_EQ(dropped.exitCode, kSuccess);
    EXPECT_EQ(dropped.err, "tobrimeer-cli: wrote \"" + Path("kaart.pdf") + "\"\n");
    EXPECT_TRUE(ReadFile(Path("kaart.pdf")).starts_with("%PDF-"));
    EXPECT_FALSE(std::filesystem::exists(Path("kaart.svg")));
}

// Each refusal names its option, and the file that was there stays as it was.
TEST_F(PictureFile, ABadRequestNamesItsOptionAndWritesNothing)
{
    const std::string kept = Path("kept.png");
    const std::string missingFolder = Path("missing/legend.png");
    const struct {
        std::vector<std::string_view> arguments;
        int exitCode;
        std::string said;
    } cases[] = {
        {{"--format", "gif"}, kUsageError, "option '--format': unknown format 'gif' (svg, png or pdf)"},
        {{"--format", "PNG"}, kUsageError, "option '--format': unknown format 'PNG' (svg, png or pdf)"},
        {{"--format", "png", "--dpi", "35"}, kUsageError,
         "option '--dpi': '35' is not a whole number of dots per inch from 36 to 2400"},
        {{"--format", "png", "--dpi", "2401"}, kUsageError,
         "option '--dpi': '2401' is not a whole number of dots per inch from 36 to 2400"},
        {{"--format", "png", "--dpi", "300.5"}, kUsageError,
         "option '--dpi': '300.5' is not a whole number of dots per inch from 36 to 2400"},
        {{"--format", "png", "--dpi", "2400", "--categories", "400"}, kBuildFailed,
         "--dpi: at 2400 dpi the picture would be 5334 by 178367 pixels, more than 16384 a side; choose a lower "
         "resolution."},
        {{"--format", "pdf", "--measures"}, kBuildFailed,
         "--format: the measures report is text; leave out --format pdf."},
    };
    for (const auto& c : cases) {
        std::ofstream(kept, std::ios::binary) << "old picture";
        std::vector<std::string_view> arguments = c.arguments;
        arguments.insert(arguments.end(), {"-o", kept});
        const RunResult result = cli::Run(arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.said;
        EXPECT_TRUE(result.err.starts_with("tobrimeer-cli: " + c.said)) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(ReadFile(kept), "old picture") << c.said;
    }
    const RunResult unwritable = cli::Run({"--format", "png", "-o", missingFolder});
    EXPECT_EQ(unwritable.exitCode, kBuildFailed);
    EXPECT_EQ(unwritable.err, "tobrimeer-cli: --output: Cannot create file \"" + missingFolder +
                                  "\". No such file or directory.\n");
    EXPECT_FALSE(std::filesystem::exists(Path("missing")));
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Layers group the parts and change nothing drawn: the picture of each
// legend in layers is the picture without.
TEST_F(PictureFile, LayersNameThePartsAndDrawTheSame)
{
    const struct {
        std::vector<std::string_view> arguments;
        std::vector<std::string> layers;  // the ids, in order
    } cases[] = {
        {{"--type", "pie-circles"}, {"frame", "title", "symbols", "labels", "key"}},
        {{"--type", "bar", "--style", "atlas"}, {"frame", "title", "symbols", "labels", "key"}},
        {{"--type", "circles", "--circles", "separate", "--no-frame"}, {"title", "symbols", "labels"}},
        {{"--type", "squares", "--style", "atlas"}, {"frame", "title", "symbols", "labels"}},
        {{"--type", "pie"}, {"frame", "title", "symbols", "key"}},
        {{"--type", "classes"}, {"frame", "title", "key"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> layered = c.arguments;
        layered.push_back("--layers");
        const std::string svg = cli::Run(layered).out;
        size_t at = 0;
        for (const std::string& id : c.layers) {
            at = svg.find("<g id=\"" + id + "\" inkscape:groupmode=\"layer\"", at);
            EXPECT_NE(at, std::string::npos) << id << "\n" << svg.substr(0, 400);
        }
        EXPECT_EQ(Count(svg, "inkscape:groupmode=\"layer\""), c.layers.size());
        // Every value label, and nothing else, is in the labels' layer.
        const size_t labels = svg.find("<g id=\"labels\"");
        const size_t labelsEnd = svg.find("<g id=", labels + 1);  // the next layer, or none
        const std::string inLabels = labels == std::string::npos ? "" : svg.substr(labels, labelsEnd - labels);
        const size_t valueLabels = Count(svg, "style=\"font-family: ");  // their own spelling
        EXPECT_EQ(Count(inLabels, "style=\"font-family: "), valueLabels);
        EXPECT_EQ(Count(inLabels, "<text"), valueLabels);
        for (const char* shape : {"<rect", "<circle", "<line", "<path", "<polyline"})
            EXPECT_EQ(Count(inLabels, shape), 0u) << shape;
        EXPECT_EQ(Count(svg, "<g "), Count(svg, "</g>"));
        std::vector<std::string_view> plain = c.arguments, inLayers = layered;
        const std::string plainPng = Path("plain.png"), layeredPng = Path("layered.png");
        plain.insert(plain.end(), {"--format", "png", "--dpi", "72", "-o", plainPng});
        inLayers.insert(inLayers.end(), {"--format", "png", "--dpi", "72", "-o", layeredPng});
        ASSERT_EQ(cli::Run(plain).exitCode, kSuccess);
        ASSERT_EQ(cli::Run(inLayers).exitCode, kSuccess);
        EXPECT_EQ(ReadFile(plainPng), ReadFile(layeredPng)) << c.arguments[1];
    }
}

}  // namespace
}  // namespace cli
