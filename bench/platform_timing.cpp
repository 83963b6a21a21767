// The engine's own time on this build, in one process (no start-up): the
// default legend and a legend of 100,000 categories, as microseconds per
// build, the fastest of several batches. scripts/bench.sh runs it in the x86-64 build, the software-real
// build and the WebAssembly build (under Node) and prints them side by side.
// A measurement, not a test: nothing here asserts a time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "legend/form_engine.h"

namespace {

double MicrosecondsPerBuild(const legend::LegendForm& form, int builds)
{
    legend::EstimatedMeasure measure;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < builds; ++i) {
        if (!legend::BuildLegend(form, measure).Built()) {
            std::fprintf(stderr, "the legend did not build\n");
            return -1;
        }
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / builds;
}

// The fastest of several batches: a machine shared with others slows some
// batches down, never speeds one up.
double FastestBatch(const legend::LegendForm& form, int batches, int builds)
{
    double fastest = MicrosecondsPerBuild(form, builds);
    for (int i = 1; i < batches; ++i)
        fastest = std::min(fastest, MicrosecondsPerBuild(form, builds));
    return fastest;
}

}  // namespace

int main()
{
    const legend::LegendForm pie = legend::StartForm();
    legend::LegendForm large = legend::StartForm();
    large.Text(legend::Field::EditParten) = "100000";
    MicrosecondsPerBuild(pie, 2000);  // warm-up, long enough for WebAssembly's optimising compiler
    std::printf("default legend: %.1f us\n", FastestBatch(pie, 50, 100));
    std::printf("100000 categories: %.0f us\n", FastestBatch(large, 3, 1));
}
