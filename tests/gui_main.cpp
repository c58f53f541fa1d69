// main() of the window tests: a QApplication on the offscreen platform unless a display is
// asked for, so the tests (and CTest's discovery at build time) need no screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef TAVRIX_SCALE_FACTOR
    setenv("QT_SCALE_FACTOR", TAVRIX_SCALE_FACTOR, 1);  // the screen these tests are about
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
