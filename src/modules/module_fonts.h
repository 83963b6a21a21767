#pragma once

// The programs link neither the fonts nor libzip: they load them as modules
// the first time a legend needs them, so that an ordinary run maps none of
// their libraries and parses no font configuration.

#include <memory>
#include <string>

#include "legend/text_measure.h"

namespace modules {

// The entry point `entry` of the module file `module`, found beside the
// program (a build) or in the modules' folder of an installation; nullptr
// with the reason in `error` when it cannot be loaded.
void* LoadModuleEntry(const char* module, const char* entry, std::string& error);

// Measures with the fonts module, loaded on the first width asked for.
// Without the module, widths are estimated and the note says why.
class ModuleFontMeasure : public legend::TextMeasure {
public:
    ModuleFontMeasure();
    ~ModuleFontMeasure() override;
    double Width(std::string_view utf8, const std::string& family, double size, bool bold) override;
    std::optional<legend::Message> FallbackNote(const std::string& family) override;
    std::vector<size_t> LineBreaks(std::string_view utf8) override;
    std::vector<size_t> CharacterEnds(std::string_view utf8) override;

private:
    legend::TextMeasure& Fonts();

    std::unique_ptr<legend::TextMeasure> fonts_;
    std::string missing_;  // why the module could not be loaded
    bool loaded_ = false;
};

}  // namespace modules
