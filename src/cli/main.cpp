#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "cli/cli_run.h"

namespace {

bool WriteAll(std::FILE* stream, const std::string& bytes)
{
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size())
        return false;
    return std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A file-size limit must make a write fail with a message, not end the
    // program half way.
    std::signal(SIGXFSZ, SIG_IGN);

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const cli::RunResult result = cli::Run(arguments);

    if (!WriteAll(stdout, result.out)) {
        std::fprintf(stderr, "tobrimeer-cli: Cannot write standard output. %s.\n", std::strerror(errno));
        return cli::kBuildFailed;
    }
    WriteAll(stderr, result.err);
    return result.exitCode;
}
