#include "fileops/posix/file_data_copy.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace corvane::fileops::posix {

// Systems without an in-kernel copy between two files go through one buffer.
int copy_file_data(int in, int out, off_t) {
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got == 0) {
            return 0;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        for (ssize_t written = 0; written < got;) {
            const ssize_t n =
                ::write(out, buffer.data() + written, static_cast<std::size_t>(got - written));
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            written += n;
        }
    }
}

} // namespace corvane::fileops::posix
