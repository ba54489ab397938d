// A drawing backend that draws nothing, so that timing the drawing passes
// measures the passes themselves.
#pragma once

#include <platform/backend.h>

namespace bench {

class NullBackend : public platform::Backend {
public:
    void setalpha(float) override {}
    void setcolor(int, int, int) override {}
    void setblend(int) override {}
    void setrotation(float) override {}
    void setscale(float, float) override {}
    void drawline(float, float, float, float, int) override { ++draws; }
    void drawoval(float, float, float, float) override { ++draws; }
    void drawimage(const platform::Image&, float, float, int) override { ++draws; }
    void drawtext(std::string_view, float, float) override { ++draws; }
    int width() const override { return 1024; }
    int height() const override { return 768; }
    void cls() override {}
    void flip(int) override {}
    void pollevents() override {}

    long draws = 0;
};

}  // namespace bench
