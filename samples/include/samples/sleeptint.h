// A mark over every sleeping particle, so that one can see which islands
// rest: the engine draws a sleeping particle as it draws any other.
#pragma once

namespace samples {

// A translucent blue dot over each sleeping particle, within its oval.
void tintsleeping();

}  // namespace samples
