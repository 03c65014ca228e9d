#include "app/status_line.h"

#include "app/observable_text.h"

#include <QLabel>

namespace corvane {

StatusLine::StatusLine(ObservableText& text, QLabel* label) : text_(text), label_(label) {
    // The details belong to the text they explain.
    QObject::connect(&text_, &ObservableText::changed, label_,
                     [this] { label_->setToolTip(QString()); });
}

void StatusLine::show(const QString& text, const QString& details) {
    text_.set(text);
    label_->setToolTip(details);
}

} // namespace corvane
