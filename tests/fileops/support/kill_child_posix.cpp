#include "support/kill_child.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvane::fileops::testing {

bool killed_at_step(std::uint64_t step, KilledWork work, const std::filesystem::path& source,
                    const std::filesystem::path& target) {
    const pid_t child = ::fork();
    if (child == 0) {
        run_killed_work(step, work, source, target, [] { ::kill(::getpid(), SIGKILL); });
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed at " << step;
    return false;
}

} // namespace corvane::fileops::testing
