#pragma once

// What the command line needs from the system it runs on, one unit per
// system: its arguments as UTF-8, and standard output and error.

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// Standard output takes bytes as they are; a file-size limit makes a write
// fail with a message instead of ending the program.
void PrepareConsole();

// The arguments without the program's name, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char* argv[]);

// Writes the bytes unchanged and flushes them; false with errno set when
// that fails.
bool WriteBytes(std::FILE* stream, const std::string& bytes);
// The legend's bytes; on Windows a console shows them as characters.
bool WriteStandardOutput(const std::string& bytes);

// Writes UTF-8 text where a person reads it.
void WriteStandardError(const std::string& text);

// Keeps a console that was opened for the program alone (started from
// Windows' Explorer) until a key is pressed; elsewhere nothing.
void PauseIfOwnConsole();

}  // namespace cli
