#include "paths/path_form.h"

#include <filesystem>

namespace corvane {
namespace {

bool is_separator(char c, PathFlavour flavour) {
    return c == '/' || (flavour == PathFlavour::Windows && c == '\\');
}

bool is_drive_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct SplitRoot {
    std::string root;      // written in its final form, separator included where there is one
    std::string_view rest; // what follows the root
};

std::string_view next_component(std::string_view text, PathFlavour flavour) {
    std::size_t end = 0;
    while (end < text.size() && !is_separator(text[end], flavour)) {
        ++end;
    }
    return text.substr(0, end);
}

std::size_t count_separators(std::string_view text, PathFlavour flavour) {
    std::size_t n = 0;
    while (n < text.size() && is_separator(text[n], flavour)) {
        ++n;
    }
    return n;
}

SplitRoot split_windows_root(std::string_view path) {
    constexpr auto flavour = PathFlavour::Windows;
    if (path.size() >= 2 && is_drive_letter(path[0]) && path[1] == ':') {
        std::string drive(path.substr(0, 2));
        std::string_view rest = path.substr(2);
        if (!rest.empty() && is_separator(rest[0], flavour)) {
            return {drive + '\\', rest};
        }
        return {drive, rest};
    }
    const std::size_t leading = count_separators(path, flavour);
    if (leading == 2) {
        // \\server\share\ is one root; without a share only the server part is known.
        std::string_view after = path.substr(2);
        std::string_view server = next_component(after, flavour);
        if (!server.empty()) {
            std::string root = "\\\\" + std::string(server);
            std::string_view rest = after.substr(server.size());
            rest.remove_prefix(count_separators(rest, flavour));
            std::string_view share = next_component(rest, flavour);
            if (!share.empty()) {
                root += '\\';
                root += share;
                rest.remove_prefix(share.size());
            }
            return {root + '\\', rest};
        }
    }
    if (leading > 0) {
        return {"\\", path};
    }
    return {"", path};
}

SplitRoot split_root(std::string_view path, PathFlavour flavour) {
    if (flavour == PathFlavour::Windows) {
        return split_windows_root(path);
    }
    if (!path.empty() && path[0] == '/') {
        return {"/", path};
    }
    return {"", path};
}

} // namespace

PathFlavour host_path_flavour() {
    if constexpr (std::filesystem::path::preferred_separator == '\\') {
        return PathFlavour::Windows;
    }
    return PathFlavour::Posix;
}

std::string normal_form(std::string_view path, PathFlavour flavour) {
    const SplitRoot split = split_root(path, flavour);
    const char separator = flavour == PathFlavour::Windows ? '\\' : '/';

    std::string result = split.root;
    std::string_view rest = split.rest;
    bool first = true;
    while (!rest.empty()) {
        rest.remove_prefix(count_separators(rest, flavour));
        const std::string_view component = next_component(rest, flavour);
        rest.remove_prefix(component.size());
        if (component.empty() || component == ".") {
            continue;
        }
        if (!first) {
            result += separator;
        }
        result += component;
        first = false;
    }
    if (result.empty()) {
        return ".";
    }
    // A relative Windows path whose first name looks like a drive ("./c:x", a file
    // named "c:x") would read as a path on drive C once "." is dropped: keep ".\".
    if (flavour == PathFlavour::Windows && split.root.empty() && result.size() >= 2 &&
        is_drive_letter(result[0]) && result[1] == ':') {
        return ".\\" + result;
    }
    return result;
}

} // namespace corvane
