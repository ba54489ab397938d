#include "platform/graphics.h"

namespace platform {
namespace {
int windowwidth = 0;
int windowheight = 0;
bool centrehandles = false;
}  // namespace

int graphicswidth() { return windowwidth; }
int graphicsheight() { return windowheight; }
void automidhandle(bool on) { centrehandles = on; }

}  // namespace platform
