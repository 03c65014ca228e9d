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
    // Any change of the field's text, typed or set by assistive technology, is the
    // value; setting an equal value changes nothing, so the two never loop.
    connect(field, &QLineEdit::textChanged, this, &ObservableText::set);
}

} // namespace corvane
