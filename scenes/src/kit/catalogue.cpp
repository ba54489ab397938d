/*
 * Holds the fixed table of scenes the samples program offers, each entry joining a name, a
 * description and the function that makes the scene. The makers are listed without being called,
 * so reading the catalogue builds no scene and touches no physics state; a scene comes into being
 * when a caller runs its entry's maker. The makers are declared in catalogue.h and defined in the
 * scenes' own files, which keeps this table free of their classes.
 */
#include "catalogue.h"

#include <array>

namespace scenes {

// The array is static because the span returned only points at it: a plain local would be gone by
// the time the caller read an entry. It is constexpr, so it is filled at compile time and needs no
// set-up order at start. Its length is deduced from the entries, so adding a scene takes one more
// entry here and a maker declared in catalogue.h, with no count to keep in step.
std::span<const CatalogueEntry> catalogue() {
    static constexpr std::array entries{
        CatalogueEntry{"the sandbox", "the sandbox program's scene, unchanged",
                       detail::makesandbox},
        CatalogueEntry{"rain",
                       "piles of many particles, dropped from a grid, so they stack in columns. "
                       "As written, soft contacts push each touching pair once a step, so the "
                       "columns sink into one another (bars at 1,200), and at 20,000 the pile "
                       "squeezes particles out of the box, most at its bottom corners, where a "
                       "particle pressed past the ends of the floor and the wall is held by "
                       "neither. The parallel solver steps the same model in an order of its "
                       "own and leaks alike, a little faster: from the same pile, 87 out in 700 "
                       "steps against the written solver's 61. Tick \"firm\" for 5 sub-steps, "
                       "swept segments and coincident particles separated: particles hardly sink "
                       "into each other and none leaves the box, even at 20,000, on either "
                       "solver.",
                       detail::makerain},
        CatalogueEntry{"cloth",
                       "a hanging cloth whose links break: B drops a heavy ball that tears it. "
                       "A drag pulls it about without tearing it, as the grip's pull is capped: "
                       "pulled hard and far, it plucks out at most the particle it holds.",
                       detail::makecloth},
        CatalogueEntry{"rope bridge", "a bridge of links that break under heavy balls",
                       detail::makeropebridge},
        CatalogueEntry{"chain of planks", "pictures drawn along links, turning as they turn",
                       detail::makeplanks},
        CatalogueEntry{"groups and exclusions",
                       "collision IDs and excluded pairs of IDs that pass through each other",
                       detail::makegroups},
        CatalogueEntry{"ghosts and hidden records",
                       "ghosts that collide with nothing, hidden bodies that still act",
                       detail::makeghosts},
        CatalogueEntry{"collision areas", "a trigger zone counting the particles inside it",
                       detail::makeareas},
        CatalogueEntry{"contact records", "a ball kept on a rope by the application's contacts",
                       detail::makecontacts},
        CatalogueEntry{"moving segments", "an elevator carrying particles, a funnel with friction",
                       detail::makemovingsegments},
        CatalogueEntry{"blend modes", "the five blend modes side by side over colour stripes",
                       detail::makeblendmodes},
        CatalogueEntry{"custom particle", "a particle type of its own, floating while others sink",
                       detail::makecustomparticle},
        CatalogueEntry{"queries",
                       "questions to the world: where a sweeping ray first meets a pile, which "
                       "particles a box covers (tinted), which particle lies under the cursor "
                       "(marked). A left-drag draws the box in place of pulling a particle; B "
                       "gives the box back to the scene.",
                       detail::makequeries},
    };
    // The view is read-only and covers the whole table in the order written above, and every call
    // gives the same one, so a caller may keep it, or pointers into it, for as long as the program
    // runs.
    return entries;
}

}  // namespace scenes
