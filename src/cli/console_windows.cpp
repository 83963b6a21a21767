// The command line on Windows: arguments in UTF-16 from the system, standard
// output in binary (the legend's own CR LF, never CR CR LF), and messages a
// console shows whatever its code page.
#include <windows.h>  // before the other Windows headers

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "cli/console.h"
#include "legend/io/windows_text.h"

namespace cli {
void PrepareConsole()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::vector<std::string> Utf8Arguments(int, char*[])
{
    // The narrow arguments went through the ANSI code page: read the wide ones.
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(legend::Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

void WriteStandardError(const std::string& text)
{
    const HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (console != INVALID_HANDLE_VALUE && GetConsoleMode(console, &mode)) {
        // A console: its own characters, one line ending as it expects.
        std::wstring wide = legend::Wide(text);
        for (size_t at = wide.find(L'\n'); at != std::wstring::npos; at = wide.find(L'\n', at + 2))
            if (at == 0 || wide[at - 1] != L'\r')
                wide.insert(at++, 1, L'\r');
        DWORD written = 0;
        WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    WriteBytes(stderr, text);  // a pipe or a file: the UTF-8 bytes
}

}  // namespace cli
