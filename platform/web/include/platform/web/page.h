/// \file
/// The page around the canvas: what a program shows beside it, and the
/// errors it reports to the page's reader and to the browser's console.
#pragma once

#include <string_view>

namespace platform::web {

/// Sets the text of the page's element with id `id`; nothing when there is none.
void showtext(std::string_view id, std::string_view text);

/// Shows the message in the page's element with id "error" and writes it to
/// the browser's console as an error.
void showerror(std::string_view message);

}  // namespace platform::web
