#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::fileops {

using NativeString = std::filesystem::path::string_type;
using NativeView = std::basic_string_view<std::filesystem::path::value_type>;

// File names as the system gives them, packed into one buffer: a list of many
// thousands of names costs their characters and one offset each.
class NameList {
public:
    void add(NativeView name) {
        text_.append(name);
        ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
    void reserve(std::size_t names, std::size_t characters) {
        ends_.reserve(names);
        text_.reserve(characters);
    }
    void clear() {
        text_.clear();
        ends_.clear();
    }
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    NativeView operator[](std::size_t index) const {
        const std::uint32_t begin = index == 0 ? 0 : ends_[index - 1];
        return NativeView(text_).substr(begin, ends_[index] - begin);
    }

private:
    NativeString text_;
    std::vector<std::uint32_t> ends_;
};

} // namespace corvane::fileops
