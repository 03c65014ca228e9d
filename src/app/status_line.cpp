#include "app/status_line.h"

#include "app/observable_text.h"

#include <QLabel>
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

StatusLine::StatusLine(ObservableText& text, QLabel* label) : text_(text), label_(label) {
    // The details belong to the text they explain.
    QObject::connect(&text_, &ObservableText::changed, label_,
                     [this] { label_->setToolTip(QString()); });
}

void StatusLine::show(const QString& text, const QString& details) {
    text_.set(text);
    // A tooltip taller than the screen shows neither its start nor its end.
    label_->setToolTip(bounded_lines(details, kTooltipLines));
}

} // namespace corvane
