#include <windows.h>

#include "fileops/held_record.h"
#include "support/held_elsewhere.h"
#include "support/self_child_windows.h"

#include <fstream>
#include <string>
#include <vector>

namespace corvane::fileops::testing {

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kVariable = L"CORVANE_HOLD_RECORD";

// What the parent makes to let the child go: beside the record's folder, never in it.
fs::path release_file(const fs::path& record) {
    return record.parent_path().parent_path() /
           (record.parent_path().filename().wstring() + L".release-" + record.filename().wstring());
}

// Started again as the holder, the test program holds the record until the parent
// makes the release file, then ends before its tests would run.
bool hold_if_told() {
    const auto order = order_in(kVariable);
    if (!order) {
        return false;
    }
    const fs::path record(*order);
    HeldRecord held;
    if (held.write(record, "held by another process\n")) {
        ::ExitProcess(2);
    }
    std::error_code ignored;
    while (!fs::exists(release_file(record), ignored)) {
        ::Sleep(10);
    }
    ::ExitProcess(0);
}

const bool is_holder = hold_if_told();

} // namespace

HeldElsewhere::HeldElsewhere(const fs::path& record) : record_(record) {
    PROCESS_INFORMATION process{};
    const bool started = start_self(kVariable, record.wstring(), 0, process);
    if (!started || is_holder) {
        return;
    }
    ::CloseHandle(process.hThread);
    process_ = reinterpret_cast<long long>(process.hProcess);
    // Until the child holds the record, or has ended without.
    while (!(holding_ = HeldRecord::is_held(record)) &&
           ::WaitForSingleObject(process.hProcess, 10) == WAIT_TIMEOUT) {
    }
}

HeldElsewhere::~HeldElsewhere() {
    if (process_ == -1) {
        return;
    }
    const HANDLE process = reinterpret_cast<HANDLE>(process_);
    std::error_code ignored;
    fs::create_directories(release_file(record_).parent_path(), ignored);
    { std::ofstream(release_file(record_)) << "go"; }
    ::WaitForSingleObject(process, INFINITE);
    ::CloseHandle(process);
    fs::remove(release_file(record_), ignored);
}

} // namespace corvane::fileops::testing
