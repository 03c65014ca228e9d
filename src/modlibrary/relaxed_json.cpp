#include "modlibrary/relaxed_json.h"

namespace corvane {

namespace {

// The index just past the string that opens at `start`, escapes skipped; the end of
// `text` when the string is never closed.
qsizetype string_end(const QByteArray& text, qsizetype start) {
    qsizetype i = start + 1;
    while (i < text.size() && text[i] != '"') {
        i += text[i] == '\\' ? 2 : 1;
    }
    return std::min(i + 1, text.size());
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Copies `text` without comments; strings are copied whole.
QByteArray without_comments(const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '"') {
            const qsizetype end = string_end(text, i);
            out.append(text.constData() + i, end - i);
            i = end - 1;
            continue;
        }
        const char next = i + 1 < size ? text[i + 1] : '\0';
        if (c == '/' && next == '/') {
            while (i + 1 < size && text[i + 1] != '\n') {
                ++i;
            }
            continue;
        }
        if (c == '/' && next == '*') {
            const qsizetype end = text.indexOf("*/", i + 2);
            if (end < 0) {
                out.append(text.constData() + i, size - i); // left for the parser to refuse
                break;
            }
            out.append(' ');
            i = end + 1;
            continue;
        }
        out.append(c);
    }
    return out;
}

} // namespace

QByteArray without_comments_and_trailing_commas(const QByteArray& text) {
    const QByteArray plain = without_comments(text);
    QByteArray out;
    out.reserve(plain.size());
    const qsizetype size = plain.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = plain[i];
        if (c == '"') {
            const qsizetype end = string_end(plain, i);
            out.append(plain.constData() + i, end - i);
            i = end - 1;
            continue;
        }
        if (c == ',') {
            qsizetype next = i + 1;
            while (next < size && is_space(plain[next])) {
                ++next;
            }
            if (next < size && (plain[next] == ']' || plain[next] == '}')) {
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

} // namespace corvane
