// Two parts of memory, a first of one page or more and a second page that can be made unreadable
// or read-only, or the whole area given back, for the tests of copies over memory that faults.
// mmap on POSIX systems, VirtualAlloc on Windows.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace memfstest {

class TwoPages {
public:
    enum Access { NO_ACCESS, READ_ONLY };

    // The first part holds firstBytes rounded up to whole pages, at least one page.
    explicit TwoPages(size_t firstBytes = 1) {
#if defined(_WIN32)
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        page_ = info.dwPageSize;
#else
        page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
#endif
        first_ = firstBytes <= page_ ? page_ : (firstBytes + page_ - 1) / page_ * page_;
#if defined(_WIN32)
        base_ = static_cast<uint8_t*>(VirtualAlloc(nullptr, first_ + page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
#else
        void* map = mmap(nullptr, first_ + page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        base_ = map == MAP_FAILED ? nullptr : static_cast<uint8_t*>(map);
#endif
    }
    ~TwoPages() {
        Release();
#if defined(_WIN32)
        if (reserved_ != nullptr) VirtualFree(reserved_, 0, MEM_RELEASE);
#endif
    }
    TwoPages(const TwoPages&) = delete;
    TwoPages& operator=(const TwoPages&) = delete;

    uint8_t* Base() const { return base_; }
    size_t PageSize() const { return page_; }
    // The bytes of the first part; the second page starts there.
    size_t FirstBytes() const { return first_; }
    uint8_t* Second() const { return base_ + first_; }

    // Changes the access of the second page; false when the system refused.
    bool ProtectSecond(Access access) {
#if defined(_WIN32)
        DWORD old = 0;
        return VirtualProtect(base_ + first_, page_, access == NO_ACCESS ? PAGE_NOACCESS : PAGE_READONLY, &old) != 0;
#else
        return mprotect(base_ + first_, page_, access == NO_ACCESS ? PROT_NONE : PROT_READ) == 0;
#endif
    }

    // Gives the area back to the system: its addresses no longer lead anywhere. On Windows the
    // pages are decommitted and the range stays reserved until the end, so that no allocation
    // made meanwhile (the host maps its own runs) lands at these addresses again.
    bool Release() {
        if (base_ == nullptr) return true;
#if defined(_WIN32)
        bool ok = VirtualFree(base_, first_ + page_, MEM_DECOMMIT) != 0;
        if (ok) reserved_ = base_;
#else
        bool ok = munmap(base_, first_ + page_) == 0;
#endif
        base_ = nullptr;
        return ok;
    }

private:
    size_t page_ = 0;
    size_t first_ = 0;
    uint8_t* base_ = nullptr;
#if defined(_WIN32)
    uint8_t* reserved_ = nullptr;   // decommitted by Release, released at the end
#endif
};

}  // namespace memfstest
