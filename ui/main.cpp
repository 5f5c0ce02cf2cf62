// ZENDIR+: opens the main window and runs until it closes.

#include <QApplication>

#include "app_setup.h"
#include "tform1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Pin_Application_Look();
  TForm1 form;
  form.show();
  return application.exec();
}
