#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum ExitCode : int { kSuccess = 0, kBuildFailed = 1, kUsageError = 2 };

// What one run of the command line leaves: its exit code, the bytes for
// standard output and the text for standard error. A run with -o has
// already written its file.
struct RunResult {
    int exitCode = kSuccess;
    std::string out;
    std::string err;
};

RunResult Run(const std::vector<std::string_view>& arguments);

}  // namespace cli
