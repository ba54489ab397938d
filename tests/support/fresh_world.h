// A fixture that gives every test a fresh, initialised world.
#pragma once

#include <gtest/gtest.h>

#include <physics/physics.h>

class FreshWorld : public ::testing::Test {
protected:
    void SetUp() override {
        physics::shutdownphysics();
        physics::initphysics();
    }
    void TearDown() override { physics::shutdownphysics(); }
};
