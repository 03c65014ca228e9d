#pragma once

#include <QLabel>

class QAbstractItemModel;
class QAbstractItemView;

namespace corvane {

// Says how to add mods, in the middle of the list, while the list is empty.
class EmptyListHint : public QLabel {
    Q_OBJECT

public:
    explicit EmptyListHint(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow_rows();

    QAbstractItemView* view_;
    QAbstractItemModel* model_;
};

} // namespace corvane
