#include "fileops/job_record.h"

#include <cstdio>
#include <sstream>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

constexpr char kHeader[] = "corvane-job 2";
constexpr char kAbsoluteHeader[] = "corvane-job 1"; // paths written whole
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

// `path` as seen from the job folder `from`, when it can be reached by name.
fs::path relative_to(const fs::path& path, const fs::path& from) {
    if (path.empty()) {
        return path;
    }
    const fs::path relative = path.lexically_normal().lexically_relative(from.lexically_normal());
    return relative.empty() ? path : relative;
}

fs::path resolved_from(const fs::path& path, const fs::path& from) {
    return path.empty() || path.is_absolute() ? path : (from / path).lexically_normal();
}

const char* kind_word(JobRecord::Kind kind) {
    switch (kind) {
    case JobRecord::Kind::move:
        return "move";
    case JobRecord::Kind::deletion:
        return "deletion";
    case JobRecord::Kind::replacement:
        return "replacement";
    }
    return "";
}

std::optional<JobRecord::Kind> kind_of(const std::string& word) {
    for (const auto kind :
         {JobRecord::Kind::move, JobRecord::Kind::deletion, JobRecord::Kind::replacement}) {
        if (word == kind_word(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace

std::string JobRecord::to_text(const fs::path& job_folder) const {
    std::string text = std::string(kHeader) + '\n';
    text += std::string(kind_word(kind)) + '\n';
    text += path_line(relative_to(source, job_folder)) + '\n';
    text += path_line(relative_to(target, job_folder)) + '\n';
    return text + kEnd + '\n';
}

std::optional<JobRecord> JobRecord::from_text(const std::string& text, const fs::path& job_folder) {
    std::istringstream lines(text);
    std::string header, kind, source, target, end;
    if (!std::getline(lines, header) || (header != kHeader && header != kAbsoluteHeader) ||
        !std::getline(lines, kind) || !std::getline(lines, source) ||
        !std::getline(lines, target) || !std::getline(lines, end) || end != kEnd ||
        !kind_of(kind)) {
        return std::nullopt;
    }
    auto source_path = path_from_line(source);
    auto target_path = path_from_line(target);
    if (!source_path || !target_path || source_path->empty()) {
        return std::nullopt;
    }
    if (header == kHeader) {
        *source_path = resolved_from(*source_path, job_folder);
        *target_path = resolved_from(*target_path, job_folder);
    }
    return JobRecord{*kind_of(kind), std::move(*source_path), std::move(*target_path)};
}

} // namespace corvane::fileops
