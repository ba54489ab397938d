/*
 * Passes text from C++ to the page's elements and console through small JavaScript functions.
 */
#include "platform/web/page.h"

#include <emscripten/emscripten.h>

#include <string>

namespace platform::web {

namespace {

// clang-format off
EM_JS(void, settextofelement, (const char* id, const char* text), {
    const element = document.getElementById(UTF8ToString(id));
    if (element) element.textContent = UTF8ToString(text);
});

EM_JS(void, consoleerror, (const char* text), {
    console.error(UTF8ToString(text));
});
// clang-format on

}  // namespace

void showtext(std::string_view id, std::string_view text) {
    // The copies end in a null, which UTF8ToString needs and a string_view does not promise; they
    // live until the call returns.
    settextofelement(std::string(id).c_str(), std::string(text).c_str());
}

void showerror(std::string_view message) {
    showtext("error", message);
    consoleerror(std::string(message).c_str());
}

}  // namespace platform::web
