// The browser's picture of the oval pattern (support/oval_pattern.h), drawn
// once on the page's canvas; "drawn" in the element with id "done" after.
#include <platform/backend.h>
#include <platform/graphics.h>
#include <platform/web/canvasbackend.h>
#include <platform/web/page.h>
#include <support/oval_pattern.h>

int main() {
    platform::web::CanvasBackend canvas(ovalpattern::width, ovalpattern::height);
    const platform::ScopedBackend installed(canvas);
    platform::cls();
    ovalpattern::draw();
    platform::flip(0);
    platform::web::showtext("done", "drawn");
}
