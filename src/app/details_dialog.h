#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace corvane {

// A short text and the whole list behind it (skipped mods and why, what interrupted
// work left, failures), in a view to read, scroll, select and copy.
class DetailsDialog : public QDialog {
    Q_OBJECT

public:
    DetailsDialog(QWidget* parent, const QString& title, const QString& text,
                  const QString& details);

private:
    QPlainTextEdit* list_;
};

} // namespace corvane
