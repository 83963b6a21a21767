#include <csignal>
#include <cstdio>

#include "cli/console.h"

namespace cli {
namespace {

bool WriteAll(std::FILE* stream, const std::string& bytes)
{
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size())
        return false;
    return std::fflush(stream) == 0;
}

}  // namespace

void PrepareConsole()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

std::vector<std::string> Utf8Arguments(int argc, char* argv[])
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

bool WriteStandardOutput(const std::string& bytes)
{
    return WriteAll(stdout, bytes);
}

void WriteStandardError(const std::string& text)
{
    WriteAll(stderr, text);
}

}  // namespace cli
