// Plug-in control of plug-in 1: messages 200 and 201 with working and failing lock services,
// and the messages that do nothing.
#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "host/services.h"
#include "tests/support/bound_module.h"

namespace {

// Sends start and stop messages to PluginControl and checks the returned code together with the
// two module globals it acts on, the lock handle g_hMemFSCS and the counter MemFsUsage. Failures
// are switched on in the host's lock services, and the module's log lines are captured or sent to
// a file to be compared word for word. The tests expect to begin with the lock already made, so
// those that need a fresh start send stop first. As the globals outlive a test, each one ends by
// leaving a lock in place and the counter at zero.
constexpr res kLockFailure = 0x22100004;   // logged with %d: 571473924

class PluginControlTest : public BoundModuleTest {
protected:
    // GoogleTest runs this even when an ASSERT ends a test early, so a failure switch or an open
    // capture does not reach the next test. The switches are cleared before the base fixture takes
    // its own state down.
    void TearDown() override {
        host::SetLockCreateFailure(0);
        host::SetLockDestroyFailure(0);
        host::StopLogCapture();
        BoundModuleTest::TearDown();
    }
};

TEST_F(PluginControlTest, StartTwiceRefusesTheSecond) {
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_STOP), RES_OK);
    ASSERT_EQ(g_hMemFSCS, nullptr);
    // A nonzero marker: the zero checked below can then only come from the start message.
    MemFsUsage = 1234;
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_START), RES_OK);
    EXPECT_NE(g_hMemFSCS, nullptr);
    EXPECT_EQ(MemFsUsage, 0u);

    void* lock = g_hMemFSCS;
    MemFsUsage = 77;
    // The refusal has to come before any reset. If the counter were zeroed first, 77 would be lost
    // here, and a second lock would show as a changed handle.
    EXPECT_EQ(PluginControl(nullptr, PLUGIN_MSG_START), RES_ALREADY_INITIALIZED);
    EXPECT_EQ(g_hMemFSCS, lock);
    EXPECT_EQ(MemFsUsage, 77u);
    MemFsUsage = 0;
}

TEST_F(PluginControlTest, StopWithoutStartIsQuietSuccess) {
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_STOP), RES_OK);
    // Counted after the first stop, so an equal count later shows that the repeated stop released
    // nothing.
    uint64_t locks = host::Account().liveLocks;
    host::StartLogCapture();
    EXPECT_EQ(PluginControl(nullptr, PLUGIN_MSG_STOP), RES_OK);
    EXPECT_TRUE(host::StopLogCapture().empty());
    EXPECT_EQ(g_hMemFSCS, nullptr);
    EXPECT_EQ(host::Account().liveLocks, locks);
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_START), RES_OK);
}

TEST_F(PluginControlTest, FailingLockCreateIsLoggedAndReturned) {
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_STOP), RES_OK);
    MemFsUsage = 99;
    host::SetLockCreateFailure(kLockFailure);
    host::StartLogCapture();
    EXPECT_EQ(PluginControl(nullptr, PLUGIN_MSG_START), kLockFailure);
    EXPECT_EQ(host::StopLogCapture(), std::vector<std::string>{"g_hMemFSCS CriticalSection_Create [571473924]\n"});
    EXPECT_EQ(g_hMemFSCS, nullptr);
    EXPECT_EQ(MemFsUsage, 0u);   // zeroed even though the lock could not be made

    // Without a lock the next start is not refused as a repeat.
    host::SetLockCreateFailure(0);
    EXPECT_EQ(PluginControl(nullptr, PLUGIN_MSG_START), RES_OK);
    EXPECT_NE(g_hMemFSCS, nullptr);
}

TEST_F(PluginControlTest, FailingLockDestroyIsLoggedAndClearsTheHandle) {
    // The failing stop still sets the global to null, so this copy is the only way left to reach
    // the lock and release it below.
    void* lock = g_hMemFSCS;
    ASSERT_NE(lock, nullptr);
    host::SetLockDestroyFailure(kLockFailure);
    host::StartLogCapture();
    EXPECT_EQ(PluginControl(nullptr, PLUGIN_MSG_STOP), kLockFailure);
    EXPECT_EQ(host::StopLogCapture(),
              std::vector<std::string>{"g_hMemFSCS CriticalSection_Destroy result[571473924]\n"});
    EXPECT_EQ(g_hMemFSCS, nullptr);
    host::SetLockDestroyFailure(0);

    // The host still holds the lock the module let go of; give it back.
    EXPECT_EQ(host::svc::LockDestroy(lock), RES_OK);
    EXPECT_EQ(PluginControl(nullptr, PLUGIN_MSG_STOP), RES_OK);
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_START), RES_OK);
}

// The lines go out at level 4: with the log in a file, the host prefixes each line with it.
TEST_F(PluginControlTest, FailureLineIsLevelFour) {
    // The process id keeps parallel runs from sharing a file, and the remove drops leftovers,
    // because the whole content is compared with one line.
    std::string path = ::testing::TempDir() + "plugin_log_" + std::to_string(getpid()) + ".txt";
    std::remove(path.c_str());
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_STOP), RES_OK);
    // Set only after the stop above, so that the file covers the failing start alone.
    host::SetLogFile(path);
    host::SetLockCreateFailure(kLockFailure);
    EXPECT_EQ(PluginControl(nullptr, PLUGIN_MSG_START), kLockFailure);
    host::SetLockCreateFailure(0);
    host::SetLogFile("");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[4] g_hMemFSCS CriticalSection_Create [571473924]\n");
    std::remove(path.c_str());
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_START), RES_OK);
}

TEST_F(PluginControlTest, OtherMessages) {
    void* lock = g_hMemFSCS;
    MemFsUsage = 5;
    // The values sit at the edges of the accepted range: 199 and 202 lie next to start and stop
    // and are refused, 203 to 206 succeed without effect, and 207 is refused again.
    struct Case {
        uint32_t message;
        res expected;
    } cases[] = {{0, RES_BAD_ARG},   {1, RES_BAD_ARG},   {199, RES_BAD_ARG}, {202, RES_BAD_ARG},
                 {203, RES_OK},      {204, RES_OK},      {205, RES_OK},      {206, RES_OK},
                 {207, RES_BAD_ARG}, {0xFFFFFFFF, RES_BAD_ARG}};
    host::StartLogCapture();
    for (const Case& c : cases) {
        EXPECT_EQ(PluginControl(nullptr, c.message), c.expected) << "message " << c.message;
        EXPECT_EQ(g_hMemFSCS, lock) << "message " << c.message;
        EXPECT_EQ(MemFsUsage, 5u) << "message " << c.message;
    }
    EXPECT_TRUE(host::StopLogCapture().empty());
    MemFsUsage = 0;
}

}  // namespace
