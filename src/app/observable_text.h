#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;

namespace corvane {

// A text value that widgets show and code reads and sets. Every bound widget follows
// each change; a bound line edit also writes what the user types back into it.
class ObservableText : public QObject {
    Q_OBJECT

public:
    explicit ObservableText(QString initial = {}, QObject* parent = nullptr);

    const QString& get() const { return value_; }
    void set(const QString& value);

    void bind(QLabel* label);
    void bind(QLineEdit* field);

signals:
    void changed(const QString& value);

private:
    QString value_;
};

} // namespace corvane
