// Test fixture for the module's code linked statically: binds every service slot to the host
// layer, starts the memory file system, and checks at the end that nothing is left alive.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/host.h"
#include "module/module.h"
#include "tests/support/module_binding.h"

class BoundModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(testbinding::BindAndStart(&error)) << error;
        before_ = host::Account();
    }
    void TearDown() override {
        host::FailNthAllocation(0, 0);
        EXPECT_EQ(PluginControl(nullptr, PLUGIN_MSG_STOP), RES_OK);
        EXPECT_EQ(testbinding::Leaks(before_, host::Account()), "");
    }
    host::MemoryAccount before_{};
};
