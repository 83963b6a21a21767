/*
 * Passes arguments and output bytes through unchanged, since nothing here needs converting.
 */
#include <csignal>
#include <cstdio>

#include "cli/console.h"

namespace cli {

void PrepareConsole()
{
    // With the signal ignored, the write itself fails with EFBIG and WriteBytes returns false.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::vector<std::string> Utf8Arguments(int argc, char* argv[])
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

bool WriteStandardOutput(const std::string& bytes)
{
    return WriteBytes(stdout, bytes);
}

void PauseIfOwnConsole() {}

void WriteStandardError(const std::string& text)
{
    WriteBytes(stderr, text);
}

}  // namespace cli
