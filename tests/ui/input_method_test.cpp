// Composed input: a dead key or an input method (ibus, fcitx) commits its
// text to the focused widget past the key filter. The platform's input
// context offers composed text only to a focused widget that answers its
// query event as taking it.

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>

#include "form_fixture.h"
#include "window_edits.h"

namespace {

class Input_Method : public Form_Test {
 protected:
  // Each edit enabled and shown: some are disabled at start or lie beyond
  // the passive window, and a widget that can take no focus is asked nothing.
  std::vector<QLineEdit*> Edits() {
    std::vector<QLineEdit*> edits;
    for (const Window_Edit& e : Window_Edits) {
      QLineEdit* edit = form.get()->*e.edit;
      edit->setEnabled(true);
      edit->show();
      edits.push_back(edit);
    }
    return edits;
  }
};

// The focused widget's answer to the query event that the input context
// sends before any composed text (a direct call of the edit's query method
// would not be what the platform sees): "yes", "no", or "no answer".
std::string Composed_Text_Answer(QWidget* widget) {
  widget->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(widget->window()));
  widget->setFocus();
  EXPECT_TRUE(QGuiApplication::focusObject() == widget) << widget->objectName().toStdString() << " has no focus";
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QGuiApplication::sendEvent(QGuiApplication::focusObject(), &query);
  const QVariant answer = query.value(Qt::ImEnabled);
  if (!answer.isValid()) return "no answer";
  return answer.toBool() ? "yes" : "no";
}

TEST_F(Input_Method, NoEditTakesComposedText) {
  for (QLineEdit* edit : Edits()) {
    edit->setText("12");
    edit->setCursorPosition(1);
    EXPECT_EQ(Composed_Text_Answer(edit), "no") << edit->objectName().toStdString();
    // The edit still answers what else the platform asks together with it.
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorPosition);
    QGuiApplication::sendEvent(edit, &query);
    EXPECT_EQ(query.value(Qt::ImCursorPosition).toInt(), 1) << edit->objectName().toStdString();
  }
  // An edit that keeps its input method answers yes: the query reaches the
  // widget on this platform.
  QLineEdit ordinary(form.get());
  ordinary.show();
  EXPECT_EQ(Composed_Text_Answer(&ordinary), "yes");
}

TEST_F(Input_Method, ComposedTextSentAnywayLeavesTheEditAsItWas) {
  Type(form->Edit_f1, "1.5");
  Click(form->BitBtn_Kontrola);
  ASSERT_TRUE(form->BitBtn_Start->isEnabled());
  for (QLineEdit* edit : Edits()) {
    const QString before = edit->text();
    edit->setFocus();
    QInputMethodEvent composing(QStringLiteral("´"), {});
    QGuiApplication::sendEvent(edit, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("é5"));
    QGuiApplication::sendEvent(edit, &commit);
    EXPECT_EQ(edit->text().toStdString(), before.toStdString()) << edit->objectName().toStdString();
  }
  // Nothing reached the edits, so the check still stands.
  EXPECT_TRUE(form->BitBtn_Start->isEnabled());
}

}  // namespace
