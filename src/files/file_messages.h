#pragma once

// The messages of writing a file, with the system's reason, alike on every
// system: "Cannot create file "x". Permission denied".

#include <string>
#include <system_error>

#include "legend/messages.h"

namespace legend {

// The system's text for an error number, without trailing blanks and full stops.
inline std::string Reason(int error)
{
    std::string text = std::generic_category().message(error);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

inline Message CannotCreate(const std::string& path, const std::string& reason)
{
    return {MessageId::kCannotCreateFile, {Quoted(path), reason}};
}

inline Message CannotCreate(const std::string& path, int error)
{
    return CannotCreate(path, Reason(error));
}

inline Message CannotWrite(const std::string& path, int error)
{
    return {MessageId::kCannotWriteFile, {Quoted(path), Reason(error)}};
}

}  // namespace legend
