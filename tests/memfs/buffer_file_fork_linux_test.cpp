// Buffer-file copies in a forked child: they must read and write the child's own memory, not the
// memory of the process the module first ran in.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/memfs/memfs_fixture.h"

namespace memfstest {
namespace {

using BufferFileForkTest = BoundModuleTest;

TEST_F(BufferFileForkTest, CopiesInAForkedChildUseTheChildsMemory) {
    uint8_t data[64];
    for (uint8_t& b : data) b = 0x11;
    void* file = nullptr;
    ASSERT_EQ(BufferFileOpen(Name(u"f"), data, sizeof data, 0, 0, 0, &file), RES_OK);
    // A copy in this process first, so that whatever the copies remember of it is in place.
    uint8_t out[8] = {};
    uint32_t count = 0;
    ASSERT_EQ(BufferFileRead(file, out, 8, &count), RES_OK);
    ASSERT_EQ(out[0], 0x11);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Only the child's copy of the page changes; a copy from the parent would still see 0x11.
        for (uint8_t& b : data) b = 0x22;
        int failures = 0;
        failures += BufferFileSeek(file, 0, 0, nullptr) != RES_OK;
        failures += BufferFileRead(file, out, 8, &count) != RES_OK || count != 8 || out[0] != 0x22 || out[7] != 0x22;
        const uint8_t mark[2] = {0x33, 0x44};
        failures += BufferFileWrite(file, mark, 2, nullptr) != RES_OK || data[8] != 0x33 || data[9] != 0x44;
        std::_Exit(failures == 0 ? 0 : 10 + failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The parent's memory is untouched by the child.
    EXPECT_EQ(data[8], 0x11);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

}  // namespace
}  // namespace memfstest
