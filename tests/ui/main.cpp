// The window tests in a session of their own, without a display, in the
// users' locale or the one --locale=NAME names (tests/ui/support/test_session.h).

#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>

#include "app_setup.h"
#include "test_session.h"

int main(int argc, char** argv) {
  Pin_Test_Session(argc, argv);
  QApplication application(argc, argv);
  Pin_Application_Look();
  ::testing::InitGoogleTest(&argc, argv);
  // Checked once the QApplication has handed the locale to the C library. A
  // locale that cannot be had fails the run, before any test: a test that
  // gtest skipped would count as no failure.
  if (!GTEST_FLAG_GET(list_tests)) {
    const std::string problem = Locale_Problem();
    if (!problem.empty()) {
      std::fprintf(stderr, "FAIL: %s\n", problem.c_str());
      return 1;
    }
  }
  return RUN_ALL_TESTS();
}
