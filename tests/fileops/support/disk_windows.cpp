#include <windows.h>

#include "fileops/windows/win_path.h"
#include "support/disk.h"

#include <chrono>
#include <thread>

namespace corvane::fileops::testing {

namespace fs = std::filesystem;
using windows::long_path;

namespace {

bool under_wine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The Unix path Wine maps `path` to.
std::string unix_path(const fs::path& path) {
    using Convert = char*(CDECL*)(const wchar_t*);
    const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* text = convert ? convert(path.c_str()) : nullptr;
    std::string result = text ? text : "";
    ::HeapFree(::GetProcessHeap(), 0, text);
    return result;
}

// Starts Unix `ln` through Wine and waits until the link shows: Wine starts Unix
// programs without a handle to wait on.
bool make_unix_link(const fs::path& target, const fs::path& link) {
    const std::string command = "Z:\\bin\\ln -s \"" + unix_path(target) + "\" \"" +
                                unix_path(link.parent_path()) + "/" + link.filename().string() +
                                "\"";
    std::wstring wide(command.begin(), command.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, wide.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
        return false;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    for (int wait = 0; wait < 1000; ++wait) {
        if (entry_exists(link)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::string time_text(const FILETIME& time) {
    return std::to_string((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                          time.dwLowDateTime);
}

// From a listing's entry or from GetFileAttributesExW, which share these fields.
template <typename Entry> std::string describe(const std::wstring& path, const Entry& entry) {
    const DWORD attributes = entry.dwFileAttributes;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        return "link";
    }
    const std::string read_only = (attributes & FILE_ATTRIBUTE_READONLY) ? "ro " : "rw ";
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return "folder " + time_text(entry.ftLastWriteTime);
    }
    return "file " + read_only + time_text(entry.ftLastWriteTime) + " " +
           digest(read_file(windows::user_path(path)));
}

void walk(const std::wstring& folder, const std::string& relative, Signature& signature) {
    WIN32_FIND_DATAW entry;
    const HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") {
            continue;
        }
        const std::wstring path = folder + L"\\" + name;
        const std::string key = (relative.empty() ? "" : relative + "/") + fs::path(name).string();
        signature[key] = describe(path, entry);
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            walk(path, key, signature);
        }
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
}

class HeldOpen : public Uncopyable, public Pinned {
public:
    HeldOpen(fs::path path, DWORD sharing) : path_(std::move(path)), sharing_(sharing) {}
    ~HeldOpen() override { ::CloseHandle(handle_); }
    void hold() override {
        handle_ = ::CreateFileW(long_path(path_).c_str(), GENERIC_READ, sharing_, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    }

private:
    fs::path path_;
    DWORD sharing_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

} // namespace

fs::path make_long_chain(const fs::path& top, std::size_t length) {
    fs::path path = top;
    while (path.native().size() <= length) {
        path /= kChainFolder;
    }
    const fs::path leaf = path / "leaf.txt";
    write_file(leaf, "bottom");
    return leaf;
}

void make_folders(const fs::path& path) {
    const std::wstring full = long_path(path);
    for (std::size_t slash = full.find(L'\\', 7); slash != std::wstring::npos;
         slash = full.find(L'\\', slash + 1)) {
        ::CreateDirectoryW(full.substr(0, slash).c_str(), nullptr);
    }
    ::CreateDirectoryW(full.c_str(), nullptr);
}

void write_file(const fs::path& path, const std::string& content) {
    make_folders(path.parent_path());
    const HANDLE file = ::CreateFileW(long_path(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    ::CloseHandle(file);
}

std::string read_file(const fs::path& path) {
    const HANDLE file = ::CreateFileW(long_path(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return "unreadable";
    }
    std::string content;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        content.append(buffer, got);
    }
    ::CloseHandle(file);
    return content;
}

std::optional<fs::path> other_file_system() {
    if (!under_wine()) {
        return std::nullopt;
    }
    const DWORD attributes = ::GetFileAttributesW(L"Z:\\dev\\shm");
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::nullopt;
    }
    return fs::path(L"Z:\\dev\\shm");
}

void set_old_time(const fs::path& path, int offset_seconds) {
    const HANDLE entry = ::CreateFileW(
        long_path(path).c_str(), FILE_WRITE_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // 2001-09-09 in 100-nanosecond steps since 1601, plus a fraction a copy must keep.
    const unsigned long long ticks =
        (11644473600ULL + 1000000000ULL + static_cast<unsigned>(offset_seconds)) * 10000000ULL +
        1234567;
    FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    ::SetFileTime(entry, nullptr, &time, &time);
    ::CloseHandle(entry);
}

void make_read_only(const fs::path& file) {
    ::SetFileAttributesW(long_path(file).c_str(), FILE_ATTRIBUTE_READONLY);
}

bool make_folder_link(const fs::path& target, const fs::path& link) {
    if (under_wine()) {
        return make_unix_link(target, link);
    }
    return ::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                                 SYMBOLIC_LINK_FLAG_DIRECTORY |
                                     SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
}

bool make_file_link(const fs::path& target, const fs::path& link) {
    if (under_wine()) {
        return make_unix_link(target, link);
    }
    return ::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                                 SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
}

bool is_read_only(const fs::path& file) {
    const DWORD attributes = ::GetFileAttributesW(long_path(file).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool links_are_removable() { return !under_wine(); }
bool links_are_copyable() { return !under_wine(); }

std::unique_ptr<Uncopyable> make_uncopyable(const fs::path& path) {
    write_file(path, "held");
    return std::make_unique<HeldOpen>(path, 0);
}

std::unique_ptr<Pinned> pin(const fs::path& path) {
    auto held = std::make_unique<HeldOpen>(path, FILE_SHARE_READ); // no FILE_SHARE_DELETE
    held->hold();
    return held;
}

Signature signature_of(const fs::path& root) {
    Signature signature;
    const std::wstring top = long_path(root);
    WIN32_FILE_ATTRIBUTE_DATA entry{};
    if (!::GetFileAttributesExW(top.c_str(), GetFileExInfoStandard, &entry)) {
        return signature;
    }
    signature["."] = describe(top, entry);
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
        !(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        walk(top, "", signature);
    }
    return signature;
}

bool entry_exists(const fs::path& path) {
    return ::GetFileAttributesW(long_path(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace corvane::fileops::testing
