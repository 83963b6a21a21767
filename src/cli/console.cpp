// What every system's console does alike.
#include "cli/console.h"

namespace cli {

bool WriteBytes(std::FILE* stream, const std::string& bytes)
{
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size())
        return false;
    return std::fflush(stream) == 0;
}

}  // namespace cli
