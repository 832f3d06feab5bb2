// Windows side of the host's platform interface: LoadLibrary, the executable's path, file
// resizing, and binary standard streams.
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "host/platform.h"

namespace host::platform {
namespace {

std::wstring Widen(const std::string& text) {
    if (text.empty()) return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string Narrow(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string();
    std::string text(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n, nullptr, nullptr);
    return text;
}

// The system's one-line text for an error code, with the code itself.
std::string ErrorText(DWORD code) {
    char* message = nullptr;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<char*>(&message), 0, nullptr);
    std::string text = n > 0 && message != nullptr ? std::string(message, n) : std::string();
    if (message != nullptr) LocalFree(message);
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty()) text = "error";
    return text + " (error " + std::to_string(code) + ")";
}

}  // namespace

void* OpenLibrary(const std::string& path, std::string* error) {
    // LoadLibrary wants backslashes in a path; a bare file name is searched for as usual.
    std::wstring wide = Widen(path);
    for (wchar_t& c : wide)
        if (c == L'/') c = L'\\';
    // No message box when the file is not a loadable library.
    UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE library = LoadLibraryW(wide.c_str());
    DWORD code = library == nullptr ? GetLastError() : 0;
    SetErrorMode(mode);
    if (library == nullptr && error != nullptr) *error = ErrorText(code);
    return reinterpret_cast<void*>(library);
}

void* LibrarySymbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library) {
    if (library != nullptr) FreeLibrary(static_cast<HMODULE>(library));
}

std::string LibraryFileName(const std::string& name) { return name + ".dll"; }

char PathSeparator() { return '\\'; }

std::string ExecutableDirectory() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return std::string();
        if (n < buffer.size()) {
            std::wstring path(buffer.data(), n);
            size_t slash = path.find_last_of(L"\\/");
            return slash == std::wstring::npos ? std::string() : Narrow(path.substr(0, slash));
        }
        if (buffer.size() >= 32768) return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

bool SeekFile(std::FILE* file, int64_t position) { return _fseeki64(file, position, SEEK_SET) == 0; }

bool ResizeFile(std::FILE* file, int64_t size) {
    if (std::fflush(file) != 0) return false;
    return _chsize_s(_fileno(file), size) == 0;
}

void UseBinaryStandardStreams() {
    // Text mode would turn every "\n" written into "\r\n" (and back on reading).
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool AtThreadExit(void (*handler)(void*), void* value) {
    // Fiber-local storage calls its callback with the thread's value when the thread ends.
    static const DWORD index = FlsAlloc(reinterpret_cast<PFLS_CALLBACK_FUNCTION>(handler));
    return index != FLS_OUT_OF_INDEXES && FlsSetValue(index, value) != 0;
}

void TuneHeap() {}   // the process heap has no such settings

void* MapChunk(size_t size) {
    // The system aligns to its allocation granularity only: a range reserved at twice the size
    // holds an aligned one, and only that part is committed. ReleaseChunk finds the reservation
    // from any address inside it.
    void* reserved = VirtualAlloc(nullptr, 2 * size, MEM_RESERVE, PAGE_NOACCESS);
    if (reserved == nullptr) return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(reserved);
    const uintptr_t aligned = (start + size - 1) & ~(uintptr_t{size} - 1);
    void* chunk = VirtualAlloc(reinterpret_cast<void*>(aligned), size, MEM_COMMIT, PAGE_READWRITE);
    if (chunk == nullptr) VirtualFree(reserved, 0, MEM_RELEASE);
    return chunk;
}

void* MapMemory(size_t size) { return VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE); }

void ReleaseChunk(void* chunk, size_t /*size*/) {
    if (chunk == nullptr) return;
    MEMORY_BASIC_INFORMATION info;
    if (VirtualQuery(chunk, &info, sizeof info) != 0) VirtualFree(info.AllocationBase, 0, MEM_RELEASE);
}

}  // namespace host::platform
#endif
