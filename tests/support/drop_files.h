#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

namespace corvane::testing {

// Drags files onto the window and drops them there, as a file manager would, one
// that offers a copy and a move and proposes `proposed`. A drop taken as a move
// would let the file manager remove what was dropped: it is always taken as a copy.
inline void drop_onto(QWidget& window, const QStringList& paths,
                      Qt::DropAction proposed = Qt::CopyAction) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
    }
    data.setUrls(urls);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    // Shift held makes the proposed action a move, as a file manager may propose.
    const Qt::KeyboardModifiers keys =
        proposed == Qt::MoveAction ? Qt::ShiftModifier : Qt::NoModifier;
    QDragEnterEvent enter(QPoint(10, 10), offered, &data, Qt::LeftButton, keys);
    EXPECT_EQ(enter.proposedAction(), proposed);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction) << "entering";
    QDropEvent drop(QPointF(10, 10), offered, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(&window, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "dropping";
    QCoreApplication::processEvents(); // what was dropped is taken once the drop has ended
}

} // namespace corvane::testing
