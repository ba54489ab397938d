// The images a saved world draws with, carried in its snapshot: the engine
// saves each image as a key the application gives it, and the binding keeps
// their pixels in the snapshot's application data, so that the bytes alone
// bring a world back with its pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <platform/image.h>

namespace verletworld {

class ImageTable {
public:
    // Every image the world's records draw with, registered or only named.
    static ImageTable ofworld();
    // The table that `encode` wrote; SnapshotError for bytes it did not write.
    // Application data of another program's, which holds no table, gives none.
    static ImageTable decode(std::span<const std::uint8_t> bytes);

    // The key the snapshot saves the image under; SnapshotError for an image
    // the table does not hold.
    std::string key(const platform::Image& image) const;
    // The image saved under the key, or null.
    std::shared_ptr<platform::Image> find(const std::string& key) const;
    // Nothing for an empty table, so that a world without images saves as any
    // program's would.
    std::vector<std::uint8_t> encode() const;

private:
    void add(const std::shared_ptr<platform::Image>& image);

    std::vector<std::shared_ptr<platform::Image>> images_;
    std::unordered_map<const platform::Image*, size_t> numbers_;
};

}  // namespace verletworld
