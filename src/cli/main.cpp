/*
 * Runs the command line once and writes its output before its messages, so a failed write can
 * still change the exit code.
 */
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "cli/cli_run.h"
#include "cli/console.h"

int main(int argc, char* argv[])
{
    cli::PrepareConsole();
    const std::vector<std::string> arguments = cli::Utf8Arguments(argc, argv);
    // The views point into arguments, which must stay alive until Run returns.
    const cli::RunResult result = cli::Run(std::vector<std::string_view>(arguments.begin(), arguments.end()));

    if (!cli::WriteStandardOutput(result.out)) {
        cli::WriteStandardError(std::string("tobrimeer-cli: Cannot write standard output. ") + std::strerror(errno) +
                                ".\n");
        return cli::kBuildFailed;
    }
    cli::WriteStandardError(result.err);
    cli::PauseIfOwnConsole();
    return result.exitCode;
}
