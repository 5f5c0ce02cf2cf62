// A failed save as the user meets it: the program's own message box, on a
// desktop that puts its buttons either way round, answered with the keys or
// the mouse while the application's event loop runs as in the program.

#include <algorithm>
#include <functional>
#include <tuple>

#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app_setup.h"
#include "form_fixture.h"
#include "test_names.h"

namespace {

using test_names::PrintTo;

// The affirmative answer left (as most desktops have it) or right of the others.
struct Desktop {
  const char* name;
  QDialogButtonBox::ButtonLayout order;
};

// Lays dialog buttons out as the chosen desktop does; everything else as the
// program's pinned look.
class Desktop_Button_Order : public QProxyStyle {
 public:
  explicit Desktop_Button_Order(QDialogButtonBox::ButtonLayout order)
      : QProxyStyle(QStringLiteral("Fusion")), order_(order) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_DialogButtonLayout) return order_;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }

 private:
  QDialogButtonBox::ButtonLayout order_;
};

// What the program told the event loop: it went on (the save handler
// returned and nothing asked the loop to end), or the code it ended with.
constexpr int Went_On = 100;

class Failed_Save_Box : public Form_Test, public ::testing::WithParamInterface<Desktop> {
 protected:
  Failed_Save_Box() { record_failed_saves = false; }

  void SetUp() override {
    QApplication::setStyle(new Desktop_Button_Order(GetParam().order));
    Form_Test::SetUp();
    previous = QDir::currentPath();
    // A working directory that no longer exists: opening the picture file
    // fails for every user, root too.
    ASSERT_TRUE(gone.isValid());
    ASSERT_TRUE(QDir::setCurrent(gone.path()));
    ASSERT_TRUE(gone.remove());
  }

  void TearDown() override {
    QDir::setCurrent(previous);
    form.reset();
    Pin_Application_Look();
  }

  // Clicks "Ulož obr." inside the application's event loop, as the running
  // program takes the click, and hands the message box to `answer` while it
  // waits in its own loop for the user. Returns what the program told the
  // event loop.
  int Save_And_Answer(const std::function<void(QMessageBox&)>& answer) {
    QObject guard;  // no timer of this save outlives it
    bool asked = false;
    QTimer::singleShot(0, &guard, [&] {
      QTimer::singleShot(0, &guard, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        asked = true;
        // The user's keys go where the box puts the focus once it is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        answer(*box);
        if (box->isVisible()) {
          ADD_FAILURE() << "the message box is still waiting";
          box->done(0);
        }
      });
      Click(form->BitBtn_Uloz_obr);
      QTimer::singleShot(0, &guard, [] { QCoreApplication::exit(Went_On); });
    });
    const int told = QApplication::exec();
    // Closing the last window asks the loop to quit by a posted event, which
    // would end the next test's loop.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    EXPECT_TRUE(asked) << "no message box asked the user";
    return told;
  }

  static QAbstractButton* Button(QMessageBox& box, const char* text) {
    for (QAbstractButton* button : box.buttons()) {
      if (button->text() == QString::fromUtf8(text)) return button;
    }
    ADD_FAILURE() << "no button " << text;
    return nullptr;
  }

  // The buttons left to right, each with whether it is the default.
  static std::vector<std::pair<std::string, bool>> Buttons_And_Default(QMessageBox& box) {
    std::vector<std::tuple<int, std::string, bool>> found;
    for (QAbstractButton* button : box.buttons()) {
      const auto* push = qobject_cast<QPushButton*>(button);
      found.emplace_back(button->mapTo(&box, QPoint()).x(), button->text().toStdString(), push && push->isDefault());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::pair<std::string, bool>> shown;
    for (const auto& [x, text, is_default] : found) shown.emplace_back(text, is_default);
    return shown;
  }

  // The text of the button with the keyboard focus.
  static std::string Focused() {
    const auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    return button ? button->text().toStdString() : "(no button)";
  }

  static void Press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
      ADD_FAILURE() << "no widget takes the key";
      return;
    }
    QTest::keyClick(focus, key);
  }

  QTemporaryDir gone;
  QString previous;
};

TEST_P(Failed_Save_Box, NamesTheFileAndTheCauseAndOffersTwoAnswers) {
  form->State().Pic_Counter = 7;
  Save_And_Answer([&](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle().toStdString(), "ZENDIR+");
    EXPECT_EQ(box.text().toStdString(), "Obrázek se nepodařilo uložit do souboru tol_sch-7.bmp: složka neexistuje.");
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    // Left to right as the desktop orders an affirmative and a destructive
    // answer; going on is the default wherever it stands, and has the focus.
    const std::vector<std::pair<std::string, bool>> go_on_first = {{"Pokračovat", true}, {"Ukončit program", false}};
    const std::vector<std::pair<std::string, bool>> go_on_last = {{"Ukončit program", false}, {"Pokračovat", true}};
    EXPECT_EQ(Buttons_And_Default(box), GetParam().order == QDialogButtonBox::WinLayout ? go_on_first : go_on_last);
    EXPECT_EQ(box.defaultButton(), Button(box, "Pokračovat"));
    EXPECT_EQ(Focused(), "Pokračovat");
    Press(Qt::Key_Return);
  });
}

TEST_P(Failed_Save_Box, EnterGoesOnWithTheWindowAsItWasAndTheSameNumber) {
  form->State().Pic_Counter = 7;
  const int told = Save_And_Answer([](QMessageBox&) { Press(Qt::Key_Return); });
  EXPECT_EQ(told, Went_On);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->State().Pic_Counter, 7);
  // Nothing blocks the window: a click checks, and the next save takes the
  // number that failed.
  Click(form->BitBtn_Kontrola);
  EXPECT_TRUE(form->BitBtn_Start->isEnabled());
  QTemporaryDir work;
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  Click(form->BitBtn_Uloz_obr);
  EXPECT_EQ(QDir().entryList({QStringLiteral("*.bmp")}, QDir::Files), QStringList{QStringLiteral("tol_sch-7.bmp")});
  EXPECT_EQ(form->State().Pic_Counter, 8);
}

TEST_P(Failed_Save_Box, EscapeAndClosingTheBoxAnswerNothing) {
  const int told = Save_And_Answer([](QMessageBox& box) {
    // No answer means "cancel": the box waits for one of its two.
    Press(Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.clickedButton(), nullptr);
    EXPECT_FALSE(box.close());
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.clickedButton(), nullptr);
    Press(Qt::Key_Return);
  });
  EXPECT_EQ(told, Went_On);
  EXPECT_TRUE(form->isVisible());
}

TEST_P(Failed_Save_Box, EndingTheProgramClosesTheWindowAndEndsTheLoopWithOne) {
  const int told = Save_And_Answer([&](QMessageBox& box) {
    QAbstractButton* end = Button(box, "Ukončit program");
    ASSERT_NE(end, nullptr);
    Click(end);
  });
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->State().Pic_Counter, 0);
}

// Tab moves to the other answer, and Enter then gives that one.
TEST_P(Failed_Save_Box, EnterGivesTheAnswerThatHasTheFocus) {
  const int told = Save_And_Answer([](QMessageBox&) {
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "Ukončit program");
    Press(Qt::Key_Return);
  });
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Desktops, Failed_Save_Box,
                         ::testing::Values(Desktop{"GoOnFirst", QDialogButtonBox::WinLayout},
                                           Desktop{"GoOnLast", QDialogButtonBox::GnomeLayout}),
                         test_names::By_Name());

}  // namespace
