/*
 * Writes small files to the temporary directory and loads them back through loadimage: a PNG with
 * known pixels, then a text file and a path where no file exists. The PNG must come back with its
 * size, its bytes and a centred handle. The other two must give a false result whose error holds
 * the path and a reason.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <platform/sdl/imagefile.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The process id in the name keeps test processes that run at once from sharing a file.
std::filesystem::path scratch(const char* name) {
    return std::filesystem::temp_directory_path() /
           (std::string("physics-") + std::to_string(::getpid()) + "-" + name);
}

}  // namespace

TEST(SdlImageFiles, APngLoadsWithItsPixelsAndAHandleByAutomidhandle) {
    const std::vector<std::uint8_t> rgba{255, 0,  0,  255, 0, 255, 0, 128, 0, 0, 255, 0,
                                         10,  20, 30, 40,  1, 2,   3, 4,   5, 6, 7,   8};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    // Rows are copied one at a time because SDL may pad them: pitch can exceed the 8 bytes of two
    // pixels.
    for (int y = 0; y < 3; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    rgba.data() + y * 8, 8);
    }
    const auto path = scratch("image.png");
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);

    platform::automidhandle(true);
    const platform::sdl::LoadedImage loaded = platform::sdl::loadimage(path.string());
    platform::automidhandle(false);
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.image->width(), 2);
    EXPECT_EQ(loaded.image->height(), 3);
    EXPECT_EQ(loaded.image->pixels(), rgba);
    // Half of 2 by 3, with the half pixel kept.
    EXPECT_EQ(loaded.image->handlex(), 1.0f);
    EXPECT_EQ(loaded.image->handley(), 1.5f);
}

TEST(SdlImageFiles, AFileThatIsNoImageGivesAnErrorNamingIt) {
    const auto notimage = scratch("notimage.png");
    std::ofstream(notimage) << "not a picture";
    for (const std::filesystem::path& path : {notimage, scratch("missing.png")}) {
        const platform::sdl::LoadedImage loaded = platform::sdl::loadimage(path.string());
        EXPECT_FALSE(loaded);
        EXPECT_NE(loaded.error.find(path.string()), std::string::npos) << loaded.error;
        EXPECT_GT(loaded.error.size(), path.string().size() + 30) << "and says why";
    }
    std::filesystem::remove(notimage);
}
