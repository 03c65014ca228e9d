#include "app/long_lists.h"

#include <QStringList>

namespace corvane {

QString bounded_lines(const QString& text, int most) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() <= most) {
        return text;
    }
    const auto more = lines.size() - (most - 1);
    lines.resize(most - 1);
    lines << QStringLiteral("...and %1 more").arg(more);
    return lines.join(QLatin1Char('\n'));
}

QString shortened_paragraphs(const QString& text) {
    const QString gap = QStringLiteral("\n\n");
    QStringList paragraphs = text.split(gap);
    for (QString& paragraph : paragraphs) {
        paragraph = bounded_lines(paragraph, kBoxParagraphLines);
    }
    return paragraphs.join(gap);
}

bool show_long_text(Dialogs& dialogs, Dialogs::Box kind, const QString& title,
                    const QString& text) {
    const QString shown = shortened_paragraphs(text);
    if (shown == text) {
        switch (kind) {
        case Dialogs::Box::Information:
            dialogs.information(title, text);
            return false;
        case Dialogs::Box::Warning:
            dialogs.warning(title, text);
            return false;
        case Dialogs::Box::Error:
            dialogs.error(title, text);
            return false;
        case Dialogs::Box::Question:
            return dialogs.ask_yes_no(title, text);
        }
    }
    return dialogs.box_with_details(kind, title, shown, text);
}

} // namespace corvane
