// The key handler of the twelve edits: every key withdraws a passed check,
// only the characters of a number get in, Enter reads the tolerance inputs.

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>

#include "form_fixture.h"
#include "picture_area.h"
#include "picture_comparison.h"
#include "test_names.h"

namespace {

class Key_Filter : public Form_Test {
 protected:
  // START enabled and the memo shown: the state a key has to end.
  void Passed_Check_With_Memo_Shown() {
    form->Edit_f1->setText(QStringLiteral("1"));
    Click(form->BitBtn_Kontrola);
    ASSERT_TRUE(form->BitBtn_Start->isEnabled());
    form->Memo1->show();
  }

  std::vector<QLineEdit*> Edits() const {
    return {form->Edit_bmax, form->Edit_bmin, form->Edit_f1,    form->Edit_f2,    form->Edit_f3,    form->Edit_f4,
            form->Edit_Rzdr, form->Edit_Rzat, form->Edit_Hodn1, form->Edit_Hodn2, form->Edit_Hodn3, form->Edit_Zesil};
  }
};

TEST_F(Key_Filter, OnlyTheCharactersOfANumberGetIn) {
  struct Case {
    char key;
    bool inserted;
  };
  // clang-format off
  const Case cases[] = {
      {'0', true}, {'5', true}, {'9', true}, {',', true}, {'.', true}, {'-', true},
      {'+', false}, {'e', false}, {'E', false}, {'a', false}, {' ', false}, {'/', false},
  };
  // clang-format on
  for (const auto& c : cases) {
    Passed_Check_With_Memo_Shown();
    form->Edit_f1->setText(QStringLiteral("1"));
    QTest::keyClick(form->Edit_f1, c.key);
    EXPECT_EQ(form->Edit_f1->text().toStdString(), c.inserted ? std::string("1") + c.key : "1") << c.key;
    // Let through or not, the key ends the passed check.
    EXPECT_FALSE(form->BitBtn_Start->isEnabled()) << c.key;
    EXPECT_FALSE(form->Memo1->isVisible()) << c.key;
  }
}

TEST_F(Key_Filter, EveryOneOfTheTwelveEditsWithdrawsTheCheck) {
  Click(form->RadioButton_Akt);  // the active panel's edits in use as well
  for (QLineEdit* edit : Edits()) {
    Passed_Check_With_Memo_Shown();
    edit->setEnabled(true);
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_FALSE(form->BitBtn_Start->isEnabled()) << edit->objectName().toStdString();
    EXPECT_FALSE(form->Memo1->isVisible()) << edit->objectName().toStdString();
  }
}

// Letters of a Czech or Turkish keyboard, among them some whose low byte
// would read as a number key: č (U+010D) as Enter, İ (U+0130) as '0',
// ı (U+0131) as '1', Į (U+012E) as '.'.
TEST_F(Key_Filter, NonAsciiCharactersAreDropped) {
  for (const char* letter : {"ř", "č", "İ", "ı", "Į"}) {
    Passed_Check_With_Memo_Shown();
    form->Edit_f1->setText(QStringLiteral("2"));  // not yet read: the scheme still has 1.00
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(letter));
    QApplication::sendEvent(form->Edit_f1, &key);
    EXPECT_EQ(form->Edit_f1->text().toStdString(), "2") << letter;
    // Dropped, and still a key; no Enter read the edits.
    EXPECT_FALSE(form->BitBtn_Start->isEnabled()) << letter;
    EXPECT_EQ(form->State().F1_Text, "1.00") << letter;
  }
}

TEST_F(Key_Filter, EditingKeysKeepWorkingAndStillWithdrawTheCheck) {
  struct Case {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* typed_after;
    const char* expected;
  };
  // The edit holds "12.5" with the cursor at its end.
  // clang-format off
  const std::vector<Case> cases = {
      // Keys that move or copy and change no text count as keys all the same.
      {"Left",          {{Qt::Key_Left, Qt::NoModifier}},                                       "",  "12.5"},
      {"Copy",          {{Qt::Key_C, Qt::ControlModifier}},                                     "",  "12.5"},
      {"Backspace",     {{Qt::Key_Backspace, Qt::NoModifier}},                                  "",  "12."},
      {"Left, Delete",  {{Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}},     "",  "12."},
      {"Home, type",    {{Qt::Key_Home, Qt::NoModifier}},                                       "-", "-12.5"},
      {"End, type",     {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier}},        "0", "12.50"},
      {"Select all",    {{Qt::Key_A, Qt::ControlModifier}},                                     "7", "7"},
      {"Cut, paste",    {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
                         {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}},   "",  "12.512.5"},
      {"Copy, Shift+Insert", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
                         {Qt::Key_End, Qt::NoModifier}, {Qt::Key_Insert, Qt::ShiftModifier}},   "",  "12.512.5"},
  };
  // clang-format on
  for (const auto& c : cases) {
    Passed_Check_With_Memo_Shown();
    form->Edit_f1->setText(QStringLiteral("12.5"));
    form->Edit_f1->end(false);
    for (const auto& [key, modifiers] : c.keys) QTest::keyClick(form->Edit_f1, key, modifiers);
    QTest::keyClicks(form->Edit_f1, c.typed_after);
    EXPECT_EQ(form->Edit_f1->text().toStdString(), c.expected) << c.name;
    EXPECT_FALSE(form->BitBtn_Start->isEnabled()) << c.name;
    EXPECT_FALSE(form->Memo1->isVisible()) << c.name;
  }
}

// Drags a text onto the middle of the edit and lets it go; true when the
// edit took the drag.
bool Drop(QLineEdit* edit, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPointF at(edit->width() / 2.0, edit->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &drop);
  return drop.isAccepted();
}

// Pastes with the edit's own context menu.
void Paste_From_Menu(QLineEdit* edit, const QString& text) {
  QApplication::clipboard()->setText(text);
  edit->selectAll();
  QMenu* menu = Open_Context_Menu(edit);
  ASSERT_NE(menu, nullptr);
  QAction* paste = nullptr;
  for (QAction* action : menu->actions()) {
    // The menu shows the shortcut after a tab: "&Vložit\tCtrl+V".
    if (action->text().endsWith(QStringLiteral("\tCtrl+V"))) paste = action;
  }
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
}

// A change that no key made, into an edit of each group: the tolerance
// scheme, the source resistance.
struct Keyless_Change {
  std::string name;
  std::function<void(QLineEdit*)> change;
  QLineEdit* TForm1::*edit;
};

void PrintTo(const Keyless_Change& c, std::ostream* os) { *os << c.name; }

std::vector<Keyless_Change> Keyless_Changes() {
  const std::pair<const char*, std::function<void(QLineEdit*)>> hows[] = {
      {"ContextMenuPaste", [](QLineEdit* edit) { Paste_From_Menu(edit, QStringLiteral("7")); }},
      {"Drop", [](QLineEdit* edit) { EXPECT_TRUE(Drop(edit, QStringLiteral("7"))); }},
  };
  const std::pair<const char*, QLineEdit* TForm1::*> edits[] = {
      {"f1", &TForm1::Edit_f1}, {"Rzdr", &TForm1::Edit_Rzdr}, {"bmin", &TForm1::Edit_bmin}};
  std::vector<Keyless_Change> cases;
  for (const auto& [how, change] : hows) {
    for (const auto& [edit_name, edit] : edits) cases.push_back({std::string(how) + "Into_" + edit_name, change, edit});
  }
  return cases;
}

class Keyless : public Key_Filter, public ::testing::WithParamInterface<Keyless_Change> {};

TEST_P(Keyless, ChangeWithdrawsTheCheckToo) {
  QLineEdit* edit = form.get()->*GetParam().edit;
  Passed_Check_With_Memo_Shown();
  const QString before = edit->text();
  GetParam().change(edit);
  EXPECT_NE(edit->text(), before);
  EXPECT_FALSE(form->BitBtn_Start->isEnabled());
  EXPECT_FALSE(form->Memo1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Changes, Keyless, ::testing::ValuesIn(Keyless_Changes()), test_names::By_Name());

struct Dropped_Text {
  const char* name;
  const char* dropped;
  bool taken;
};

void PrintTo(const Dropped_Text& c, std::ostream* os) { *os << c.name; }

class Dropped : public Key_Filter, public ::testing::WithParamInterface<Dropped_Text> {};

TEST_P(Dropped, TextMustBeOneTheKeysCouldType) {
  const Dropped_Text& c = GetParam();
  Click(form->RadioButton_PP);  // the band list prints the source edit's text
  Passed_Check_With_Memo_Shown();
  const QString before = form->Edit_Rzdr->text();
  EXPECT_EQ(Drop(form->Edit_Rzdr, QString::fromUtf8(c.dropped)), c.taken);
  if (c.taken) {
    EXPECT_TRUE(form->Edit_Rzdr->text().contains(QString::fromUtf8(c.dropped)))
        << form->Edit_Rzdr->text().toStdString();
    EXPECT_FALSE(form->BitBtn_Start->isEnabled());
  } else {
    // Nothing landed: the edit and the passed check stay as they were.
    EXPECT_EQ(form->Edit_Rzdr->text(), before);
    EXPECT_TRUE(form->BitBtn_Start->isEnabled());
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, Dropped, ::testing::Values(
    Dropped_Text{"Whole",           "75",           true},
    Dropped_Text{"DecimalComma",    "-1,5",         true},
    Dropped_Text{"DecimalPoint",    "0.25",         true},
    Dropped_Text{"Nan",             "nan",          false},
    Dropped_Text{"Exponent",        "1e3",          false},
    Dropped_Text{"PlusSign",        "+2",           false},
    Dropped_Text{"Space",           "1 000",        false},
    Dropped_Text{"LineFeed",        "5\n",          false},
    Dropped_Text{"MicroSign",       "\xC2\xB5",     false},
    // A carriage return, which the keys give as Enter, and letters whose low
    // byte is a carriage return (č) or a digit (ı).
    Dropped_Text{"CarriageReturn",  "1\r2",         false},
    Dropped_Text{"LetterCCaron",    "1\xC4\x8D",    false},
    Dropped_Text{"DotlessI",        "\xC4\xB1",     false}),
    test_names::By_Name());
// clang-format on

TEST_F(Key_Filter, TabMovesOnWithoutWithdrawingTheCheck) {
  Click(form->BitBtn_Kontrola);
  form->Edit_f1->setFocus();
  QTest::keyClick(form->Edit_f1, Qt::Key_Tab);
  EXPECT_TRUE(form->BitBtn_Start->isEnabled());
}

TEST_F(Key_Filter, PastedTextIsReadByTheFullNumberSyntax) {
  QApplication::clipboard()->setText(QStringLiteral("+2.5e2"));
  QTest::keyClick(form->Edit_f2, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(form->Edit_f2, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form->Edit_f2->text().toStdString(), "+2.5e2");
  QTest::keyClick(form->Edit_f2, Qt::Key_Return);
  EXPECT_EQ(form->State().F2, 250);
  EXPECT_EQ(form->State().F2_Text, "250.00");
  EXPECT_EQ(form->Edit_f2->text().toStdString(), "+2.5e2");
}

TEST_F(Key_Filter, EnterInAnyEditReadsTheSevenEditsAndKeepsTheirTexts) {
  Type(form->Edit_f1, "1,5");
  Type(form->Edit_bmin, "-");
  Type(form->Edit_Rzdr, "75");
  for (QLineEdit* edit : {form->Edit_Zesil, form->Edit_Hodn1, form->Edit_Rzat, form->Edit_f2}) {
    form->State() = DesignState{};
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(form->State().F1, 1.5) << edit->objectName().toStdString();
    EXPECT_EQ(form->State().F1_Text, "1.50");
    EXPECT_EQ(form->State().B_Min, 0);
    EXPECT_EQ(form->State().B_Min_Text, "???");
    EXPECT_EQ(form->State().B_Max_Text, "-1.00");
    EXPECT_EQ(form->State().F4_Text, "4.00");
    EXPECT_EQ(form->State().R_Source, 75);
    EXPECT_EQ(form->Edit_f1->text().toStdString(), "1,5");
    EXPECT_EQ(form->Edit_bmin->text().toStdString(), "-");
  }
  EXPECT_EQ(form->Edit_Rzat->text().toStdString(), "50");  // read-only: Enter changed nothing in it
}

TEST_F(Key_Filter, EnterAfterAPassedCheckPutsBackTheTypedValuesAndRedrawsTheScheme) {
  Click(form->BitBtn_Kontrola);
  const QImage scheme = To_QImage(form->Picture());
  Click(form->BitBtn_Start);
  ASSERT_TRUE(To_QImage(form->Picture()) != scheme) << "START left the tolerance scheme on the picture";
  ASSERT_EQ(form->State().F1, 1000);
  QTest::keyClick(form->Edit_Hodn1, Qt::Key_Return);
  EXPECT_EQ(form->State().F1, 1);
  EXPECT_EQ(form->State().B_Max, -1);
  EXPECT_FALSE(form->BitBtn_Start->isEnabled());
  // The texts the check wrote back give the same scheme as after the check.
  EXPECT_TRUE(Same_Picture(Picture_Name_In_This_Test("scheme"), scheme, "the scheme after the check",
                           To_QImage(form->Picture())));
}

// Some keyboards give Enter, with a modifier or on the keypad, no text: it is
// still Enter.
TEST_F(Key_Filter, EnterWithoutTextIsEnterToo) {
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    Type(form->Edit_f1, "1,5");
    ASSERT_EQ(form->State().F1_Text, "1.00");
    QKeyEvent key(QEvent::KeyPress, enter, Qt::KeypadModifier, QString());
    QApplication::sendEvent(form->Edit_f1, &key);
    EXPECT_EQ(form->State().F1_Text, "1.50") << enter;
    EXPECT_EQ(form->Edit_f1->text().toStdString(), "1,5") << enter;
    Type(form->Edit_f1, "1");
    QTest::keyClick(form->Edit_f1, Qt::Key_Return);
  }
}

TEST_F(Key_Filter, ReadOnlyLoadEditTakesNoTextButCountsTheKey) {
  Click(form->BitBtn_Kontrola);
  QTest::keyClick(form->Edit_Rzat, '7');
  EXPECT_EQ(form->Edit_Rzat->text().toStdString(), "50");
  EXPECT_FALSE(form->BitBtn_Start->isEnabled());
}

}  // namespace
