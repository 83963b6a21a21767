// Line breaks by ICU's break iterator (the browser's build): the rules ICU
// compiled from Unicode's for lines, carried in the program (line_rules.cpp,
// made from ICU's data when the program is built), without the dictionaries
// of scripts written without spaces. For every script the page has fonts
// for, they break where libunibreak does.
#include <unicode/rbbi.h>
#include <unicode/utext.h>

#include <cstddef>
#include <memory>

#include "fonts/line_breaks.h"

extern const unsigned char kLineRules[];
extern const std::size_t kLineRulesSize;

namespace legend {
namespace {

// The rules as the data file holds them, after the file's own header,
// whose length its first two bytes give (little-endian, as the file).
const icu::RuleBasedBreakIterator* LineRules()
{
    static const std::unique_ptr<icu::RuleBasedBreakIterator> rules = [] {
        const std::size_t header = kLineRules[0] | static_cast<std::size_t>(kLineRules[1]) << 8;
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::RuleBasedBreakIterator>(
            kLineRules + header, static_cast<uint32_t>(kLineRulesSize - header), status);
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return rules.get();
}

// After each run of blanks, should the rules not load.
void BreakAtBlanks(std::string_view utf8, std::vector<bool>& mayEnd)
{
    for (size_t i = 0; i + 1 < utf8.size(); ++i)
        mayEnd[i] = utf8[i] == ' ' && utf8[i + 1] != ' ';
}

}  // namespace

std::vector<bool> LineMayEndAfter(std::string_view utf8)
{
    std::vector<bool> mayEnd(utf8.size(), false);
    if (utf8.empty())
        return mayEnd;
    mayEnd.back() = true;
    const icu::RuleBasedBreakIterator* rules = LineRules();
    UErrorCode status = U_ZERO_ERROR;
    // A UTF-8 text: the iterator's positions are byte offsets.
    UText* text = rules ? utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status) : nullptr;
    if (!text || U_FAILURE(status)) {
        BreakAtBlanks(utf8, mayEnd);
        if (text)
            utext_close(text);
        return mayEnd;
    }
    // A copy per text: the shared rules keep no text of their own.
    const std::unique_ptr<icu::RuleBasedBreakIterator> lines(rules->clone());
    lines->setText(text, status);
    for (int32_t at = lines->first(); U_SUCCESS(status) && at != icu::BreakIterator::DONE; at = lines->next())
        if (at > 0 && static_cast<size_t>(at) <= utf8.size())
            mayEnd[static_cast<size_t>(at) - 1] = true;
    utext_close(text);
    return mayEnd;
}

}  // namespace legend
