#include "fileops/job_record.h"

#include <cstdio>
#include <sstream>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

constexpr char kHeader[] = "corvane-job 1";
constexpr char kEnd[] = "end";

// A path as one line: its UTF-8 bytes, with line breaks and % written as %XX.
std::string path_line(const fs::path& path) {
    std::string line;
    for (const char8_t c : path.u8string()) {
        if (c == '%' || c == '\n' || c == '\r') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned>(c));
            line += escaped;
        } else {
            line += static_cast<char>(c);
        }
    }
    return line;
}

std::optional<fs::path> path_from_line(const std::string& line) {
    std::u8string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '%') {
            text += static_cast<char8_t>(line[i]);
            continue;
        }
        unsigned value = 0;
        if (i + 2 >= line.size() || std::sscanf(line.c_str() + i + 1, "%2X", &value) != 1) {
            return std::nullopt;
        }
        text += static_cast<char8_t>(value);
        i += 2;
    }
    return fs::path(text);
}

} // namespace

std::string JobRecord::to_text() const {
    std::string text = std::string(kHeader) + '\n';
    text += kind == Kind::move ? "move\n" : "deletion\n";
    text += path_line(source) + '\n';
    text += path_line(target) + '\n';
    return text + kEnd + '\n';
}

std::optional<JobRecord> JobRecord::from_text(const std::string& text) {
    std::istringstream lines(text);
    std::string header, kind, source, target, end;
    if (!std::getline(lines, header) || header != kHeader || !std::getline(lines, kind) ||
        !std::getline(lines, source) || !std::getline(lines, target) || !std::getline(lines, end) ||
        end != kEnd || (kind != "move" && kind != "deletion")) {
        return std::nullopt;
    }
    auto source_path = path_from_line(source);
    auto target_path = path_from_line(target);
    if (!source_path || !target_path || source_path->empty()) {
        return std::nullopt;
    }
    return JobRecord{kind == "move" ? Kind::move : Kind::deletion, std::move(*source_path),
                     std::move(*target_path)};
}

} // namespace corvane::fileops
