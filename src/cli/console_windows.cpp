// The command line on Windows: arguments in UTF-16 from the system, standard
// output in binary (the legend's own CR LF, never CR CR LF), and messages a
// console shows whatever its code page.
#include <windows.h>  // before the other Windows headers

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "cli/console.h"
#include "files/windows_text.h"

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

namespace {

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// Text to a console in its own characters, whatever its code page, one line
// ending as it expects.
bool WriteToConsole(HANDLE console, const std::string& text)
{
    std::wstring wide = legend::Wide(text);
    for (size_t at = wide.find(L'\n'); at != std::wstring::npos; at = wide.find(L'\n', at + 2))
        if (at == 0 || wide[at - 1] != L'\r')
            wide.insert(at++, 1, L'\r');
    DWORD written = 0;
    return wide.empty() || WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

}  // namespace

bool WriteStandardOutput(const std::string& bytes)
{
    // A legend shown in a console reads as its characters; redirected, it
    // stays the exact bytes.
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    if (IsConsole(console))
        return WriteToConsole(console, bytes);
    return WriteBytes(stdout, bytes);
}

void WriteStandardError(const std::string& text)
{
    const HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
    if (IsConsole(console)) {
        WriteToConsole(console, text);
        return;
    }
    WriteBytes(stderr, text);  // a pipe or a file: the UTF-8 bytes
}

void PauseIfOwnConsole()
{
    // Started from Explorer (a file dropped on the program), the console is
    // the program's alone and closes with it: what it said stays until a key.
    DWORD processes[2];
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (GetConsoleProcessList(processes, 2) != 1 || !IsConsole(input))
        return;
    WriteToConsole(GetStdHandle(STD_ERROR_HANDLE), "Press a key to close this window.\n");
    FlushConsoleInputBuffer(input);
    INPUT_RECORD record;
    DWORD read = 0;
    const auto keyPressed = [&] { return record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown; };
    while (ReadConsoleInputW(input, &record, 1, &read) && !keyPressed()) {
    }
}

}  // namespace cli
