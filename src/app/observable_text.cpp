#include "app/observable_text.h"

#include <QLabel>
#include <QLineEdit>

namespace corvane {

ObservableText::ObservableText(QString initial, QObject* parent)
    : QObject(parent), value_(std::move(initial)) {}

void ObservableText::set(const QString& value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    emit changed(value_);
}

void ObservableText::bind(QLabel* label) {
    label->setText(value_);
    connect(this, &ObservableText::changed, label, &QLabel::setText);
}

void ObservableText::bind(QLineEdit* field) {
    field->setText(value_);
    connect(this, &ObservableText::changed, field, [field](const QString& value) {
        if (field->text() != value) {
            field->setText(value);
        }
    });
    connect(field, &QLineEdit::textEdited, this, &ObservableText::set);
}

} // namespace corvane
