// Test fixture for the module's code linked statically: binds every service slot to the host
// layer, starts the memory file system, and checks at the end that nothing is left alive.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/host.h"
#include "module/module.h"

class BoundModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        const void* spec = nullptr;
        ASSERT_EQ(GetImportSpec(&spec), RES_OK);
        std::string error;
        ASSERT_TRUE(host::BindImports(static_cast<const ImportEntry*>(spec), &error)) << error;
        host::FailNthAllocation(0, 0);
        PluginControl(nullptr, PLUGIN_MSG_STOP);
        ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_START), RES_OK);
        before_ = host::Account();
    }
    void TearDown() override {
        host::FailNthAllocation(0, 0);
        EXPECT_EQ(PluginControl(nullptr, PLUGIN_MSG_STOP), RES_OK);
        host::MemoryAccount after = host::Account();
        EXPECT_EQ(after.liveBlocks, before_.liveBlocks) << "MemAlloc blocks leaked";
        EXPECT_EQ(after.livePools, before_.livePools) << "pools leaked";
        EXPECT_EQ(after.liveLists, before_.liveLists) << "lists leaked";
        EXPECT_EQ(after.liveObjects, before_.liveObjects) << "framework objects leaked";
    }
    host::MemoryAccount before_{};
};
