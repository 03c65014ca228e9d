#include "fileops/posix/extended_attributes.h"

#include "fileops/posix/attribute_calls.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace corvane::fileops::posix {

namespace {

bool cannot_hold(int error) {
    return error == ENOTSUP || error == EOPNOTSUPP || error == EPERM || error == EACCES;
}

// The list or value behind `read`, grown until it fits.
template <typename Read> ssize_t read_grown(std::vector<char>& buffer, Read read) {
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size <= 0) {
            return size;
        }
        buffer.resize(static_cast<std::size_t>(size));
        const ssize_t got = read(buffer.data(), buffer.size());
        if (got >= 0 || errno != ERANGE) {
            return got;
        }
    }
}

} // namespace

int copy_extended_attributes(int in, int out) {
    std::vector<char> names;
    const ssize_t length = read_grown(
        names, [in](char* data, std::size_t size) { return list_attributes(in, data, size); });
    if (length < 0) {
        return cannot_hold(errno) ? 0 : errno;
    }
    std::vector<char> value;
    for (const char* name = names.data(); name < names.data() + length;
         name += std::strlen(name) + 1) {
        const ssize_t size = read_grown(value, [in, name](char* data, std::size_t room) {
            return get_attribute(in, name, data, room);
        });
        if (size < 0) {
            continue; // gone meanwhile, or not ours to read
        }
        if (set_attribute(out, name, value.data(), static_cast<std::size_t>(size)) != 0 &&
            !cannot_hold(errno)) {
            return errno;
        }
    }
    return 0;
}

} // namespace corvane::fileops::posix
