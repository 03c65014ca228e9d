#include <windows.h>

#include "support/kill_child.h"
#include "support/self_child_windows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace corvane::fileops::testing {

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kVariable = L"CORVANE_KILL_CHILD";
constexpr DWORD kKilled = 137;

// "work|step|source|target": paths cannot hold "|" on Windows.
std::wstring order_for(std::uint64_t step, KilledWork work, const fs::path& source,
                       const fs::path& target) {
    return std::to_wstring(static_cast<int>(work)) + L'|' + std::to_wstring(step) + L'|' +
           source.wstring() + L'|' + target.wstring();
}

// Started again as the child, the test program does its order and ends before its
// tests would run.
bool run_order_if_child() {
    const auto order = order_in(kVariable);
    if (!order) {
        return false;
    }
    std::vector<std::wstring> parts(1);
    for (const wchar_t c : *order) {
        if (c == L'|') {
            parts.emplace_back();
        } else {
            parts.back().push_back(c);
        }
    }
    if (parts.size() != 4) {
        ::ExitProcess(2);
    }
    run_killed_work(std::stoull(parts[1]), static_cast<KilledWork>(std::stoi(parts[0])), parts[2],
                    parts[3], [] {
                        ::TerminateProcess(::GetCurrentProcess(), kKilled);
                        ::ExitProcess(kKilled);
                    });
    ::ExitProcess(0);
}

const bool is_child = run_order_if_child();

} // namespace

bool killed_at_step(std::uint64_t step, KilledWork work, const fs::path& source,
                    const fs::path& target) {
    PROCESS_INFORMATION process{};
    const bool started = start_self(kVariable, order_for(step, work, source, target), 0, process);
    EXPECT_TRUE(started) << "could not start the child: " << ::GetLastError();
    if (!started) {
        return false;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    EXPECT_TRUE(code == 0 || code == kKilled) << "the child failed at " << step << ": " << code;
    return code == kKilled && !is_child;
}

} // namespace corvane::fileops::testing
