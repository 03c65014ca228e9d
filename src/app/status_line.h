#pragma once

#include <QString>

class QLabel;
class QPushButton;

namespace corvane {

class Dialogs;
class ObservableText;

// The line at the bottom of the window: a text that says how many, and beside it a
// "Details" button that opens the whole list behind it (the reasons for skipped mods,
// what interrupted work left) while there is one.
class StatusLine {
public:
    StatusLine(ObservableText& text, QLabel* label, QPushButton* details_button, Dialogs& dialogs);

    // Shows `text`; `details`, the list behind it, is offered until the next text.
    void show(const QString& text, QString details = {});
    // The list behind the text shown, or empty.
    const QString& details() const { return details_; }
    // Opens the whole list.
    void show_details();

private:
    void offer(const QString& details);

    ObservableText& text_;
    QPushButton* details_button_;
    Dialogs& dialogs_;
    QString details_;
};

} // namespace corvane
