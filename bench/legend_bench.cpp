// Speed of the legend engine: default builds, large builds, number text,
// number reading and reading a large QGIS project. Goals are read off the counters of one run (see
// docs/performance.md); nothing here asserts a time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fonts/font_measure.h"
#include "zip/zipped_project.h"
#include "legend/form_engine.h"
#ifdef TOBRIMEER_HAS_RENDERER
#include "render/rsvg_picture.h"
#endif
#include "legend/formats/qgis_style.h"
#include "legend/numbers/number_reading.h"
#include "legend/numbers/number_text.h"

namespace {

using legend::Field;

legend::LegendForm FormOf(int type, int categories)
{
    legend::LegendForm form = legend::StartForm();
    form.diagramType = type;
    form.circlePositions = legend::kOverlapping;
    form.Text(Field::EditParten) = std::to_string(categories);
    for (int k = 1; k <= categories; ++k) {
        form.grid.SetCell(legend::CategoryGrid::kLabel, k, "Category " + std::to_string(k));
        form.grid.SetCell(legend::CategoryGrid::kColour, k, "#3366CC");
    }
    return form;
}

// The whole build through the entry point, its widths estimated without
// fonts: a fresh text each time.
void Build(benchmark::State& state, const legend::LegendForm& form)
{
    size_t bytes = 0;
    legend::EstimatedMeasure measure;
    for (auto _ : state) {
        const legend::BuildReport report = legend::BuildLegend(form, measure);
        bytes = report.svg ? report.svg->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["svg_bytes"] = static_cast<double>(bytes);
}

// style 0: classic, 1: atlas.
const char* StyleOf(const benchmark::State& state, int index)
{
    return state.range(index) == 0 ? "classic" : "atlas";
}

void BM_DefaultBuild(benchmark::State& state)
{
    legend::LegendForm form = legend::StartForm();
    form.diagramType = static_cast<int>(state.range(0));
    form.circlePositions = legend::kOverlapping;
    form.Text(Field::Style) = StyleOf(state, 1);
    Build(state, form);
}
BENCHMARK(BM_DefaultBuild)
    ->ArgsProduct({benchmark::CreateDenseRange(0, legend::kSquares, 1), {0, 1}})
    ->ArgNames({"type", "style"})
    ->Unit(benchmark::kMicrosecond);

// Proportional lines at their start settings, to set beside the default
// pie (BM_DefaultBuild type 0): in either style, stacked or as stairs.
void BM_LinesBuild(benchmark::State& state)
{
    legend::LegendForm form = legend::StartForm();
    form.diagramType = legend::KindNamed("lines");
    form.Text(Field::Style) = StyleOf(state, 0);
    form.Text(Field::Orientation) = state.range(1) == 0 ? "vertical" : "horizontal";
    Build(state, form);
}
BENCHMARK(BM_LinesBuild)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"style", "stairs"})
    ->Unit(benchmark::kMicrosecond);
// A colour ramp beside the default pie: the start settings with round
// ticks, a palette's gradient and a no-data box, in either style.
void BM_RampBuild(benchmark::State& state)
{
    legend::LegendForm form = legend::StartForm();
    form.diagramType = legend::RampKind();
    form.Text(Field::Style) = StyleOf(state, 0);
    form.Text(Field::Values) = "nice";
    form.Text(Field::Palette) = "YlOrRd";
    form.Text(Field::NoData) = "No data";
    Build(state, form);
}
BENCHMARK(BM_RampBuild)->Arg(0)->Arg(1)->ArgName("style")->Unit(benchmark::kMicrosecond);
// A 5 x 5 bivariate grid with breaks and titles on both axes, square
// (layout 0) or turned (1), beside the default pie: it builds within the
// pie's time.
void BM_BivariateGrid(benchmark::State& state)
{
    legend::LegendForm form = legend::StartForm();
    form.diagramType = legend::kBivariate;
    form.Text(Field::Style) = StyleOf(state, 1);
    form.Text(Field::Grid) = "5";
    form.Text(Field::XBreaks) = "0 1000 2000 3000 4000 5000";
    form.Text(Field::YBreaks) = "0 0.5 1 1.5 2 2.5";
    form.Text(Field::XTitle) = "Jobs";
    form.Text(Field::YTitle) = "Growth";
    form.Text(Field::Diamond) = state.range(0) == 1 ? "yes" : "no";
    Build(state, form);
}
BENCHMARK(BM_BivariateGrid)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"diamond", "style"})
    ->Unit(benchmark::kMicrosecond);

void BM_LargeBuild(benchmark::State& state)
{
    const int categories = static_cast<int>(state.range(0));
    legend::LegendForm form = FormOf(static_cast<int>(state.range(1)), categories);
    form.Text(Field::Style) = StyleOf(state, 2);
    Build(state, form);
    state.counters["ns_per_category"] = benchmark::Counter(
        static_cast<double>(categories) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LargeBuild)
    ->ArgsProduct({{1000, 10000, 100000}, {legend::kPieChart, legend::kBarChart}, {0, 1}})
    ->ArgNames({"categories", "type", "style"})
    ->Unit(benchmark::kMillisecond);

void BM_GetalTekst(benchmark::State& state)
{
    // Doubles of every magnitude, as the legend's coordinates, values and
    // residues can be.
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 300);
    std::vector<double> values(4096);
    for (double& value : values)
        value = mantissa(random) * std::pow(10.0, exponent(random));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(legend::GetalTekst(values[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetalTekst);

void BM_LeesReeelGetal(benchmark::State& state)
{
    const std::vector<std::string> texts = {"42", "160", "14.173", "100", "2.5e1", " 0.75 ", "1234567.891", "-3"};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(legend::LeesReeelGetal(texts[i++ % texts.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LeesReeelGetal);

// The entry point with the machine's fonts, as the command line and the
// window run it, on a fresh text each time.
void CheckedBuild(benchmark::State& state, const legend::LegendForm& form, int categories)
{
    legend::FontMeasure measure;
    for (auto _ : state) {
        legend::BuildReport report = legend::BuildLegend(form, measure);
        benchmark::DoNotOptimize(report);
    }
    state.counters["ns_per_category"] = benchmark::Counter(
        static_cast<double>(categories) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The build with its checks (fit:0: the width bound decides every text;
// fit:1: every text measured with the machine's fonts, the width fitted),
// against BM_LargeBuild's engine build alone.
void BM_CheckedBuild(benchmark::State& state)
{
    const int categories = static_cast<int>(state.range(0));
    legend::LegendForm form = FormOf(legend::kPieChart, categories);
    if (state.range(1) != 0)
        form.Text(legend::Field::FitWidth) = "yes";
    CheckedBuild(state, form, categories);
}
BENCHMARK(BM_CheckedBuild)->ArgsProduct({{100000}, {0, 1}})->ArgNames({"categories", "fit"})->Unit(benchmark::kMillisecond);

// A build with --fit as the command line runs it: the build, the widths of
// every text measured with the machine's fonts, and the build again; with
// --wrap too (wrap:1), every label measured for its room and the drawing
// built once more without them.
void BM_FittedBuild(benchmark::State& state)
{
    const int categories = static_cast<int>(state.range(0));
    legend::LegendForm form = FormOf(legend::kPieChart, categories);
    form.Text(legend::Field::FitWidth) = "yes";
    if (state.range(1) != 0)
        form.Text(legend::Field::Wrap) = "yes";
    CheckedBuild(state, form, categories);
}
BENCHMARK(BM_FittedBuild)
    ->ArgsProduct({{1000, 100000}, {0, 1}})
    ->ArgNames({"categories", "wrap"})
    ->Unit(benchmark::kMillisecond);

// The key's layouts at scale, fitted, with the machine's fonts: in four
// columns (layout 0), in a row (1), break values in a column (2) and in a
// row (3). Each stays linear in the classes: ns_per_category alike at
// 1,000 and 100,000.
void BM_KeyLayouts(benchmark::State& state)
{
    const int categories = static_cast<int>(state.range(0));
    legend::LegendForm form = FormOf(legend::kClasses, categories);
    form.Text(legend::Field::FitWidth) = "yes";
    const int layout = static_cast<int>(state.range(1));
    if (layout == 0)
        form.Text(legend::Field::Columns) = "4";
    if (layout == 1 || layout == 3)
        form.Text(legend::Field::Orientation) = "horizontal";
    if (layout >= 2) {
        form.Text(legend::Field::ClassLabels) = "breaks";
        std::string breaks;
        for (int k = 0; k <= categories; ++k)
            breaks += std::to_string(k * 10) + " ";
        form.Text(legend::Field::Breaks) = breaks;
    }
    form.Text(legend::Field::NoData) = "No data";
    CheckedBuild(state, form, categories);
}
BENCHMARK(BM_KeyLayouts)
    ->ArgsProduct({{1000, 100000}, {0, 1, 2, 3}})
    ->ArgNames({"categories", "layout"})
    ->Unit(benchmark::kMillisecond);

// Chinese labels, each wider than the key's room, fitted and wrapped: every
// character from the fallback font, and line breaks between ideographs.
void BM_ChineseLabels(benchmark::State& state)
{
    const int categories = static_cast<int>(state.range(0));
    legend::LegendForm form = FormOf(legend::kPieChart, categories);
    for (int k = 1; k <= categories; ++k)
        form.grid.SetCell(legend::CategoryGrid::kLabel, k,
                          "\u5404\u7701\u4EBA\u53E3\u5BC6\u5EA6\uFF08" + std::to_string(2000 + k % 100) +
                              "\u5E74\uFF09\u5E02\u533A\u753A\u6751\u5225\u306E\u9762\u7A4D");
    form.Text(legend::Field::EditLegendaTitel) = "\u90FD\u9053\u5E9C\u770C\u5225\u306E\u4EBA\u53E3\u5BC6\u5EA6";
    form.Text(legend::Field::FitWidth) = "yes";
    form.Text(legend::Field::Wrap) = "yes";
    CheckedBuild(state, form, categories);
}
BENCHMARK(BM_ChineseLabels)->Arg(1000)->Arg(10000)->ArgName("categories")->Unit(benchmark::kMillisecond);

// A 10 MB project: the fixture's layers, then copies of its land-use layer
// (each with twelve classes) under other names until the text is that big.
std::string LargeProject()
{
    std::ifstream in(QGIS_FIXTURE_DIR "/landuse.qgs", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string project = text.str();
    const size_t start = project.find("<maplayer");
    const size_t layersEnd = project.find("</projectlayers>");
    std::string landUse;
    for (size_t at = start; at < layersEnd; at = project.find("<maplayer", at + 1)) {
        const size_t end = project.find("</maplayer>", at) + std::string_view("</maplayer>").size();
        const std::string layer = project.substr(at, end - at);
        if (layer.find("<layername>land use</layername>") != std::string::npos)
            landUse = layer;
    }
    std::string copies;
    for (int copy = 0; project.size() + copies.size() < 10'000'000; ++copy) {
        std::string layer = landUse;
        layer.replace(layer.find("<layername>land use"), 19, "<layername>land use " + std::to_string(copy));
        copies += layer;
    }
    project.insert(layersEnd, copies);
    return project;
}

void BM_ReadQgisProject(benchmark::State& state)
{
    const std::string project = LargeProject();
    for (auto _ : state) {
        const legend::QgisLegend legend =
            legend::ReadQgisStyleBytes(project, "large.qgs", "municipalities", legend::UnpackZippedProject);
        benchmark::DoNotOptimize(legend.categories.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(project.size()));
    state.counters["project_bytes"] = static_cast<double>(project.size());
}
BENCHMARK(BM_ReadQgisProject)->Unit(benchmark::kMillisecond);

#ifdef TOBRIMEER_HAS_RENDERER
// The default legend as a PNG at 300 dpi and as a PDF, from its SVG text
// (the command line adds loading the module once).
void BM_DefaultPicture(benchmark::State& state)
{
    legend::FixedTextMeasure measure;
    const std::string svg = *legend::BuildLegend(legend::StartForm(), measure).svg;
    const auto format = state.range(0) == 0 ? legend::PictureFormat::Png : legend::PictureFormat::Pdf;
    for (auto _ : state) {
        legend::RenderedPicture picture = render::RenderWithRsvg(svg, format, legend::kStartDpi);
        benchmark::DoNotOptimize(picture.bytes.data());
    }
}
BENCHMARK(BM_DefaultPicture)->Arg(0)->Arg(1)->ArgName("pdf")->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
