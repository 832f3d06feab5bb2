// Test fixture for the built library (AMSIMOD_LIBRARY) loaded by the host's loader: loaded and
// started before each test, stopped (which must succeed) and unloaded after it. Base is the
// fixture it extends (BoundModuleTest where the module's code is also linked in and bound).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/host.h"

template <typename Base = ::testing::Test>
class LoadedModuleTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        std::string error;
        module_ = host::Module::Load(AMSIMOD_LIBRARY, &error);
        ASSERT_NE(module_, nullptr) << error;
        ASSERT_EQ(module_->Start(), RES_OK);
    }
    void TearDown() override {
        if (module_ != nullptr) {
            EXPECT_EQ(module_->Stop(), RES_OK);
        }
        module_.reset();
        Base::TearDown();
    }

    std::unique_ptr<host::Module> module_;
};
