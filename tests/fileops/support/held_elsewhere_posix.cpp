#include "fileops/held_record.h"
#include "support/held_elsewhere.h"

#include <sys/wait.h>
#include <unistd.h>

namespace corvane::fileops::testing {

HeldElsewhere::HeldElsewhere(const std::filesystem::path& record) : record_(record) {
    int told[2];
    int release[2];
    if (::pipe(told) != 0) {
        return;
    }
    if (::pipe(release) != 0) {
        ::close(told[0]);
        ::close(told[1]);
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(release[1]);
        HeldRecord held;
        char c = held.write(record, "held by another process\n") ? 'n' : 'y';
        if (::write(told[1], &c, 1) == 1) {
            static_cast<void>(::read(release[0], &c, 1)); // ends when the parent lets go
        }
        ::_exit(0);
    }
    ::close(told[1]);
    ::close(release[0]);
    release_ = release[1];
    process_ = child;
    char c = 'n';
    holding_ = child > 0 && ::read(told[0], &c, 1) == 1 && c == 'y';
    ::close(told[0]);
}

HeldElsewhere::~HeldElsewhere() {
    if (release_ >= 0) {
        ::close(release_);
    }
    if (process_ > 0) {
        int status = 0;
        ::waitpid(static_cast<pid_t>(process_), &status, 0);
    }
}

} // namespace corvane::fileops::testing
