// The window tests run without a display unless one is asked for.

#include <gtest/gtest.h>

#include <QApplication>

#include "app_setup.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  Pin_Application_Look();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
