/*
 * Lists the scenes on offer, pairing each name and description with the function that makes it.
 */
#include "catalogue.h"

#include <array>

namespace scenes {

std::span<const CatalogueEntry> catalogue() {
    // Static, because the returned span only points at the entries.
    static constexpr std::array entries{
        CatalogueEntry{"the sandbox", "the sandbox program's scene, unchanged",
                       detail::makesandbox},
        CatalogueEntry{"rain", "piles of many particles", detail::makerain},
        CatalogueEntry{"cloth", "a hanging cloth that tears", detail::makecloth},
    };
    return entries;
}

}  // namespace scenes
