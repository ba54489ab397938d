// Image files that cannot be read give the caller no image and an error that
// names the file and says why, and never crash the loader.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <platform/sdl/imagefile.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Composes a path and creates nothing. The process id keeps test processes running at once from
// sharing a file.
fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("physics-bad-" + std::to_string(::getpid()) + "-" + name);
}

// The bytes of a real 16 by 16 PNG.
std::vector<char> pngbytes() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0xff336699u);
    const fs::path path = scratch("whole.png");
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fs::remove(path);
    return bytes;
}

// name ends both the test's name and the scratch file's, so it must be unique and alphanumeric.
// contents is a plain function pointer, so its lambdas cannot capture.
struct BadFile {
    const char* name;
    // The file's bytes, made from a whole PNG's.
    std::vector<char> (*contents)(const std::vector<char>& png);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// BadFile.
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

class UnreadableImage : public ::testing::TestWithParam<BadFile> {};

}  // namespace

TEST_P(UnreadableImage, GivesAnErrorNamingTheFileAndNoImage) {
    const std::vector<char> png = pngbytes();
    // The slices below take up to 20 bytes from the front or drop 30 from the end; past 60 bytes
    // both stay inside the vector.
    ASSERT_GT(png.size(), 60u);
    const fs::path path = scratch(std::string(GetParam().name) + ".png");
    {
        const std::vector<char> bytes = GetParam().contents(png);
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the loader opens the file.
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const platform::sdl::LoadedImage loaded = platform::sdl::loadimage(path.string());
    fs::remove(path);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.image, nullptr);
    // The 3 added below covers the closing quote and two more characters, such as a colon and a
    // space, so at least one character of reason must follow them.
    EXPECT_NE(loaded.error.find("'" + path.string() + "'"), std::string::npos) << loaded.error;
    // The reason follows the name.
    EXPECT_GT(loaded.error.size(), loaded.error.find(path.string()) + path.string().size() + 3)
        << loaded.error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableImage,
    ::testing::Values(BadFile{"Empty",
                              [](const std::vector<char>&) { return std::vector<char>{}; }},
                      BadFile{"SignatureOnly",
                              [](const std::vector<char>& png) {
                                  return std::vector<char>(png.begin(), png.begin() + 8);
                              }},
                      BadFile{"CutInTheHeader",
                              [](const std::vector<char>& png) {
                                  // The signature takes 8 bytes and the IHDR chunk 25, so 20 bytes
                                  // end right after the width.
                                  return std::vector<char>(png.begin(), png.begin() + 20);
                              }},
                      BadFile{"CutInThePixels",
                              [](const std::vector<char>& png) {
                                  // A PNG ends with a 12-byte IEND chunk, so this drops it and the
                                  // 18 bytes before it.
                                  return std::vector<char>(png.begin(), png.end() - 30);
                              }},
                      BadFile{"SignatureThenNoise",
                              [](const std::vector<char>& png) {
                                  // The noise starts 0, 37, 74, 111 where a chunk's length
                                  // belongs; read big-endian that is 2443887, far more than the
                                  // 196 bytes that follow.
                                  std::vector<char> bytes(png.begin(), png.begin() + 8);
                                  for (int i = 0; i < 200; ++i)
                                      bytes.push_back(static_cast<char>(i * 37));
                                  return bytes;
                              }},
                      BadFile{"Text",
                              [](const std::vector<char>&) {
                                  const std::string text = "P6 this is not an image\n";
                                  return std::vector<char>(text.begin(), text.end());
                              }}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// The path exists but has no bytes to read as a file. The directory is empty, so a plain remove
// can delete it.
TEST(UnreadableImagePath, ADirectoryGivesAnErrorNamingIt) {
    const fs::path directory = scratch("directory.png");
    fs::create_directory(directory);
    const platform::sdl::LoadedImage loaded = platform::sdl::loadimage(directory.string());
    fs::remove(directory);
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error.find(directory.string()), std::string::npos) << loaded.error;
}
