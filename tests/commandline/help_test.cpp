// The help a program prints: what it is, its usage, then every option in
// order with what it does and, for one that takes a value, what it takes,
// the help's own option last; every line within 80 columns.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <commandline/help.h>

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) found.push_back(line);
    return found;
}

TEST(Help, ListsEachOptionWithWhatItDoesAndTakes) {
    const std::string text =
        commandline::help("tool: does a thing.", "usage: tool --count N [--quiet]",
                          {{"--count", "a whole number from 1 to 9", "how many times"},
                           {"--quiet", "", "prints nothing"}});
    EXPECT_EQ(text,
              "tool: does a thing.\n"
              "\n"
              "usage: tool --count N [--quiet]\n"
              "\n"
              "options:\n"
              "  --count     how many times\n"
              "              takes a whole number from 1 to 9\n"
              "  --quiet     prints nothing\n"
              "  -h, --help  prints this help\n");
}

// Long texts wrap at their spaces, every word kept in order: what the
// program is from the left edge, the usage under its first word after
// "usage: ", an option's text under its own column.
TEST(Help, WrapsLongTextsWithin80Columns) {
    std::string about = "tool:";
    std::string usage = "usage: tool";
    std::string does;
    for (int i = 0; i < 40; ++i) {
        about += " about" + std::to_string(i);
        usage += " [--option" + std::to_string(i) + "]";
        does += " does" + std::to_string(i);
    }
    const std::string name = "--long-option-name";
    const std::vector<std::string> all =
        lines(commandline::help(about, usage, {{name, "", does.substr(1)}}));
    for (const std::string& line : all) EXPECT_LE(line.size(), 80u) << line;

    // The lines from `first` until one that does not begin with `margin`,
    // joined again with single spaces, the margins taken off.
    const auto rejoined = [&all](size_t first, const std::string& margin) {
        std::string joined = all.at(first);
        for (size_t i = first + 1; i < all.size() && all[i].rfind(margin, 0) == 0 &&
                                   all[i].size() > margin.size() && all[i][margin.size()] != ' ';
             ++i) {
            joined += " " + all[i].substr(margin.size());
        }
        return joined;
    };
    size_t usageline = 0;
    while (all.at(usageline).rfind("usage: ", 0) != 0) ++usageline;
    size_t optionline = 0;
    while (all.at(optionline).rfind("  " + name, 0) != 0) ++optionline;
    const std::string margin(2 + name.size() + 2, ' ');

    EXPECT_EQ(rejoined(0, ""), about);
    EXPECT_EQ(rejoined(usageline, "       "), usage);
    EXPECT_EQ(all.at(usageline + 1).rfind("       [--option", 0), 0u) << "not wrapped";
    EXPECT_EQ(rejoined(optionline, margin), "  " + name + "  " + does.substr(1));
    EXPECT_EQ(all.at(optionline + 1).rfind(margin + "does", 0), 0u) << "not wrapped";
}

TEST(Help, AskedByHelpOrH) {
    EXPECT_TRUE(commandline::askshelp("--help"));
    EXPECT_TRUE(commandline::askshelp("-h"));
    for (const char* other : {"help", "-help", "--h", "--HELP", "-H", ""}) {
        EXPECT_FALSE(commandline::askshelp(other)) << other;
    }
}

}  // namespace
