#include "support/mod_list_reader.h"

#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

namespace corvane::testing {
namespace {

// The rows of the list that the view shows whole.
int whole_rows_shown(QTreeView* tree) {
    const QRect area = tree->viewport()->rect();
    int rows = 0;
    for (int row = 0; row < tree->model()->rowCount(); ++row) {
        if (area.contains(tree->visualRect(tree->model()->index(row, 0)))) {
            ++rows;
        }
    }
    return rows;
}

// Runs on the desktop screen with the rest of the suite, and again on each screen
// players commonly have (see tests/CMakeLists.txt): with fifty mods listed, the list
// shows at least as many whole rows as that screen allows, and no control is cut
// off or lies over another.
TEST(ListDensity, ShowsEnoughRowsOnTheScreenWithNothingCutOrOverlapping) {
    struct Case {
        QSize screen;
        int rows;
    };
    const Case cases[] = {
        {{1366, 768}, 14}, // the commonest laptop
        {{1280, 800}, 12}, // a Steam Deck
        {{1920, 1080}, 25},
        {{1920, 1200}, 25},
    };
    Scratch disk;
    for (int mod = 0; mod < 50; ++mod) {
        disk.make_dir("game/mods/Mod " + std::to_string(mod));
    }
    CorvaneHarness h;
    h.type_game_folder(disk / "game");
    h.click("refresh_button");
    ASSERT_TRUE(h.show());
    const QSize screen = h.window.screen()->geometry().size();
    const auto c = std::find_if(std::begin(cases), std::end(cases),
                                [&](const Case& c) { return c.screen == screen; });
    ASSERT_NE(c, std::end(cases)) << "no case for a screen of " << screen.width() << "x"
                                  << screen.height();

    EXPECT_GE(whole_rows_shown(h.find<QTreeView>("tree")), c->rows)
        << "window " << h.window.width() << "x" << h.window.height();

    // The window's bands from top to bottom: each whole, none over the next.
    int bottom = 0;
    for (const char* band : {"header", "folder_card", "toolbar", "list_splitter", "status_bar"}) {
        auto* widget = h.find<QWidget>(band);
        const QRect where(widget->mapTo(&h.window, QPoint(0, 0)), widget->size());
        EXPECT_GE(where.top(), bottom) << band << " overlaps the band above it";
        EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << band << " is squeezed";
        EXPECT_TRUE(h.window.rect().contains(where)) << band << " is cut off";
        bottom = where.bottom() + 1;
    }
    // Every label and button shows its whole text.
    for (QWidget* widget : h.window.findChildren<QWidget*>()) {
        if (!widget->isVisible() ||
            !(qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget))) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap()) {
            continue; // wraps to its width
        }
        if (qobject_cast<QLineEdit*>(widget->parentWidget())) {
            continue; // a field's own clear button, drawn within the field
        }
        EXPECT_GE(widget->width(), widget->sizeHint().width())
            << widget->objectName().toStdString() << " is cut";
        EXPECT_GE(widget->height(), widget->minimumSizeHint().height())
            << widget->objectName().toStdString() << " is cut";
    }
}

// The details pane can be dragged smaller, collapsed and brought back; the list
// takes the height it gives up.
TEST(ListDensity, TheDetailsPaneFollowsTheSplitter) {
    CorvaneHarness h;
    ASSERT_TRUE(h.show());
    auto* splitter = h.find<QSplitter>("list_splitter");
    auto* tree = h.find<QTreeView>("tree");
    auto* details = h.find<QWidget>("details_pane");
    ASSERT_EQ(splitter->indexOf(details), 1);
    const int list_before = tree->height();
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);

    // Dragging the handle down to the bottom collapses the pane.
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(handle, grip + QPoint(0, details->height() + 50));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier,
                        grip + QPoint(0, details->height() + 50));
    EXPECT_EQ(splitter->sizes().value(1), 0) << "collapsed";
    EXPECT_EQ(tree->height(), total);

    splitter->setSizes({total - 200, 200});
    EXPECT_EQ(details->height(), 200);
    EXPECT_LT(tree->height(), list_before) << "the list gives up what the pane takes";
}

} // namespace
} // namespace corvane::testing
