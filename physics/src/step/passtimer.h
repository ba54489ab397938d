// The step's account of where its time goes (steptimes in step.h): a pass
// run through timed() adds its wall-clock milliseconds to a total.
#pragma once

#include <chrono>

namespace physics::detail {

// Adds the wall-clock milliseconds of its lifetime to `total`.
class PassTimer {
public:
    explicit PassTimer(double& total) : total_(total), start_(Clock::now()) {}
    ~PassTimer() {
        total_ += std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }
    PassTimer(const PassTimer&) = delete;
    PassTimer& operator=(const PassTimer&) = delete;

private:
    using Clock = std::chrono::steady_clock;
    double& total_;
    Clock::time_point start_;
};

// Runs `pass`, its time added to `total`.
template <class Pass>
void timed(double& total, Pass pass) {
    const PassTimer timer(total);
    pass();
}

}  // namespace physics::detail
