#include "support/open_elsewhere.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvane::fileops::testing {

OpenForAMoment::OpenForAMoment(const std::filesystem::path& path, Sharing) {
    int opened[2];
    if (::pipe(opened) != 0) {
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int entry = ::open(path.c_str(), O_RDONLY);
        const char said = entry >= 0 ? 1 : 0;
        (void)!::write(opened[1], &said, 1);
        ::usleep(300 * 1000);
        ::_exit(entry >= 0 ? 0 : 2);
    }
    ::close(opened[1]);
    char said = 0;
    opened_ = child > 0 && ::read(opened[0], &said, 1) == 1 && said == 1;
    ::close(opened[0]);
    process_ = child;
}

OpenForAMoment::~OpenForAMoment() {
    if (process_ > 0) {
        int status = 0;
        ::waitpid(static_cast<pid_t>(process_), &status, 0);
    }
}

} // namespace corvane::fileops::testing
