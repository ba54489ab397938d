/*
 * Builds the help text by wrapping each piece to the terminal's width and lining up the option
 * descriptions in one column. The option names are measured first, since the longest one sets the
 * margin that all the descriptions share.
 */
#include "commandline/help.h"

#include <algorithm>

namespace commandline {

namespace {

constexpr size_t columns = 80;
constexpr std::string_view indent = "  ";
constexpr OptionHelp helpoption{"-h, --help", "", "prints this help"};

// The words of `text` on lines of at most `columns` characters (a longer word
// stands alone), the first after `first`, every other one after `margin`.
std::string wrap(std::string_view text, std::string_view first, std::string_view margin) {
    std::string lines(first);
    size_t linelength = first.size();
    bool startofline = true;
    size_t at = 0;
    while (at < text.size()) {
        // At the last word find returns npos, which min turns into the text's length; at then
        // passes the end and the loop stops.
        const size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end + 1;
        // Runs of spaces yield empty words, so they collapse to one space.
        if (word.empty()) continue;
        // The 1 is the joining space: at length 75 a word of 4 fits exactly, one of 5 wraps.
        if (!startofline && linelength + 1 + word.size() > columns) {
            lines += "\n";
            lines += margin;
            linelength = margin.size();
            startofline = true;
        }
        if (!startofline) {
            lines += ' ';
            ++linelength;
        }
        lines += word;
        linelength += word.size();
        startofline = false;
    }
    return lines + "\n";
}

}  // namespace

bool askshelp(std::string_view word) {
    return word == "--help" || word == "-h";
}

std::string help(std::string_view about, std::string_view usage,
                 const std::vector<OptionHelp>& options) {
    std::vector<OptionHelp> listed = options;
    listed.push_back(helpoption);
    size_t namewidth = 0;
    for (const OptionHelp& option : listed) namewidth = std::max(namewidth, option.name.size());
    const std::string margin(indent.size() + namewidth + 2, ' ');

    // Seven spaces match the width of "usage: ", so wrapped lines align after it.
    std::string text = wrap(about, "", "") + "\n" + wrap(usage, "", "       ") + "\noptions:\n";
    for (const OptionHelp& option : listed) {
        std::string name = std::string(indent) + std::string(option.name);
        // Padding to the margin's width makes the first line start its words where the later lines
        // do.
        name.resize(margin.size(), ' ');
        text += wrap(option.does, name, margin);
        if (!option.takes.empty())
            text += wrap("takes " + std::string(option.takes), margin, margin);
    }
    return text;
}

}  // namespace commandline
