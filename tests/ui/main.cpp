// The window tests in a session of their own, without a display.

#include <gtest/gtest.h>

#include <QApplication>

#include "app_setup.h"
#include "test_session.h"

int main(int argc, char** argv) {
  Pin_Test_Session();
  QApplication application(argc, argv);
  Pin_Application_Look();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
