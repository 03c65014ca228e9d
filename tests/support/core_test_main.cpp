#include <QCoreApplication>
#include <gtest/gtest.h>

// The core needs no widgets, and its tests prove it: no QApplication here.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
