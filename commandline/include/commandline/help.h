// The help a program prints when asked (--help or -h): what it is, its
// usage, and every option with what it takes and what it does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace commandline {

// An option as the help lists it.
struct OptionHelp {
    std::string_view name;   // "--frames"
    std::string_view takes;  // its value in words; empty for a switch
    std::string_view does;
};

// Whether the word asks for the help.
bool askshelp(std::string_view word);

// The help: `about`, the usage, then each option (the help's own last) with
// what it does and, under that, what it takes, the words wrapped to fit a
// terminal of 80 columns. Ends with a newline.
std::string help(std::string_view about, std::string_view usage,
                 const std::vector<OptionHelp>& options);

}  // namespace commandline
