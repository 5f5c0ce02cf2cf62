#pragma once
// A fresh main window per test, driven by keys and clicks as a user would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "colours.h"
#include "memo_lines.h"
#include "tform1.h"
#include "user_input.h"

// Opens the edit's own context menu, as the menu key does; nullptr when
// none shows.
inline QMenu* Open_Context_Menu(QLineEdit* edit) {
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

class Form_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    // A failed save is recorded instead of asking in a message box, unless
    // the test answers the program's own box.
    if (record_failed_saves) {
      form->Set_Save_Error_Reporter([this](const QString& message) {
        reports.push_back(message.toStdString());
        return go_on_after_failed_save;
      });
    }
    form->show();
  }

  std::vector<std::string> Memo() const { return Memo_Lines(*form->Memo1); }

  static bool Pink(const QWidget* widget) { return Base_Colour(widget) == Colour_Pink; }

  std::unique_ptr<TForm1> form;
  std::vector<std::string> reports;
  bool go_on_after_failed_save = true;
  bool record_failed_saves = true;
};
