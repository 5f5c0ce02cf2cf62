// The key handler of the twelve edits: every key withdraws a passed check,
// only the characters of a number get in, Enter reads the tolerance inputs.

#include <functional>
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
#include "window_edits.h"

namespace {

using test_names::PrintTo;

class Key_Filter : public Form_Test {
 protected:
  // START enabled and the memo shown: the state a key has to end.
  void Passed_Check_With_Memo_Shown() {
    form->Edit_f1->setText(QStringLiteral("1"));
    Click(form->BitBtn_Kontrola);
    ASSERT_TRUE(form->BitBtn_Start->isEnabled());
    form->Memo1->show();
  }
};

// A key typed after "1" in an edit, and whether it gets in.
struct Key_Case {
  const char* name;
  char key;
  bool inserted;
};

class Typed_Key : public Key_Filter, public ::testing::WithParamInterface<Key_Case> {};

TEST_P(Typed_Key, GetsInOnlyAsACharacterOfANumber) {
  const Key_Case& c = GetParam();
  Passed_Check_With_Memo_Shown();
  form->Edit_f1->setText(QStringLiteral("1"));
  QTest::keyClick(form->Edit_f1, c.key);
  EXPECT_EQ(form->Edit_f1->text().toStdString(), c.inserted ? std::string("1") + c.key : "1");
  // Let through or not, the key ends the passed check.
  EXPECT_FALSE(form->BitBtn_Start->isEnabled());
  EXPECT_FALSE(form->Memo1->isVisible());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, Typed_Key, ::testing::Values(
    Key_Case{"Digit0",  '0', true},  Key_Case{"Digit5",  '5', true},  Key_Case{"Digit9", '9', true},
    Key_Case{"Comma",   ',', true},  Key_Case{"Point",   '.', true},  Key_Case{"Minus",  '-', true},
    Key_Case{"Plus",    '+', false}, Key_Case{"LowerE",  'e', false}, Key_Case{"UpperE", 'E', false},
    Key_Case{"LetterA", 'a', false}, Key_Case{"Space",   ' ', false}, Key_Case{"Slash",  '/', false}),
    test_names::By_Name());
// clang-format on

class Each_Edit : public Key_Filter, public ::testing::WithParamInterface<Window_Edit> {};

TEST_P(Each_Edit, KeyWithdrawsTheCheck) {
  QLineEdit* edit = form.get()->*GetParam().edit;
  Click(form->RadioButton_Akt);  // the active panel's edits in use as well
  Passed_Check_With_Memo_Shown();
  edit->setEnabled(true);
  QTest::keyClick(edit, Qt::Key_X);
  EXPECT_FALSE(form->BitBtn_Start->isEnabled());
  EXPECT_FALSE(form->Memo1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Edits, Each_Edit, ::testing::ValuesIn(Window_Edits), test_names::By_Name());

struct Letter_Case {
  const char* name;
  const char* letter;  // UTF-8
};

class Non_Ascii_Letter : public Key_Filter, public ::testing::WithParamInterface<Letter_Case> {};

TEST_P(Non_Ascii_Letter, IsDroppedAndStillWithdrawsTheCheck) {
  Passed_Check_With_Memo_Shown();
  form->Edit_f1->setText(QStringLiteral("2"));  // not yet read: the scheme still has 1.00
  QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(GetParam().letter));
  QApplication::sendEvent(form->Edit_f1, &key);
  EXPECT_EQ(form->Edit_f1->text().toStdString(), "2");
  // Dropped, and still a key; no Enter read the edits.
  EXPECT_FALSE(form->BitBtn_Start->isEnabled());
  EXPECT_EQ(form->State().F1_Text, "1.00");
}

// Letters of a Czech or Turkish keyboard, among them some whose low byte
// would read as a number key: č (U+010D) as Enter, İ (U+0130) as '0',
// ı (U+0131) as '1', Į (U+012E) as '.'.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Letters, Non_Ascii_Letter, ::testing::Values(
    Letter_Case{"RCaron",          "ř"},
    Letter_Case{"CCaron",          "č"},
    Letter_Case{"CapitalIWithDot", "İ"},
    Letter_Case{"DotlessI",        "ı"},
    Letter_Case{"IOgonek",         "Į"}),
    test_names::By_Name());
// clang-format on

// Keys pressed in the edit, then keys typed, and the text they leave.
struct Editing_Case {
  const char* name;
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  const char* typed_after;
  const char* expected;
};

class Editing_Keys : public Key_Filter, public ::testing::WithParamInterface<Editing_Case> {};

TEST_P(Editing_Keys, KeepWorkingAndStillWithdrawTheCheck) {
  const Editing_Case& c = GetParam();
  Passed_Check_With_Memo_Shown();
  form->Edit_f1->setText(QStringLiteral("12.5"));
  form->Edit_f1->end(false);
  for (const auto& [key, modifiers] : c.keys) QTest::keyClick(form->Edit_f1, key, modifiers);
  QTest::keyClicks(form->Edit_f1, c.typed_after);
  EXPECT_EQ(form->Edit_f1->text().toStdString(), c.expected);
  EXPECT_FALSE(form->BitBtn_Start->isEnabled());
  EXPECT_FALSE(form->Memo1->isVisible());
}

// The edit holds "12.5" with the cursor at its end.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, Editing_Keys, ::testing::ValuesIn(std::vector<Editing_Case>{
    // Keys that move or copy and change no text count as keys all the same.
    {"Left",            {{Qt::Key_Left, Qt::NoModifier}},                                       "",  "12.5"},
    {"Right",           {{Qt::Key_Right, Qt::NoModifier}},                                      "",  "12.5"},
    {"Up",              {{Qt::Key_Up, Qt::NoModifier}},                                         "",  "12.5"},
    {"Down",            {{Qt::Key_Down, Qt::NoModifier}},                                       "",  "12.5"},
    {"Home",            {{Qt::Key_Home, Qt::NoModifier}},                                       "",  "12.5"},
    {"End",             {{Qt::Key_End, Qt::NoModifier}},                                        "",  "12.5"},
    {"DeleteAtTheEnd",  {{Qt::Key_Delete, Qt::NoModifier}},                                     "",  "12.5"},
    {"Copy",            {{Qt::Key_C, Qt::ControlModifier}},                                     "",  "12.5"},
    {"Backspace",       {{Qt::Key_Backspace, Qt::NoModifier}},                                  "",  "12."},
    {"LeftDelete",      {{Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}},     "",  "12."},
    // Undo and redo reach the edit.
    {"BackspaceUndo",   {{Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Z, Qt::ControlModifier}},
                                                                                                "",  "12.5"},
    {"UndoRedo",        {{Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Z, Qt::ControlModifier},
                         {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}},                 "",  "12."},
    {"HomeType",        {{Qt::Key_Home, Qt::NoModifier}},                                       "-", "-12.5"},
    {"EndType",         {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier}},        "0", "12.50"},
    {"SelectAll",       {{Qt::Key_A, Qt::ControlModifier}},                                     "7", "7"},
    {"CutPaste",        {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
                         {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}},   "",  "12.512.5"},
    {"CopyShiftInsert", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
                         {Qt::Key_End, Qt::NoModifier}, {Qt::Key_Insert, Qt::ShiftModifier}},   "",  "12.512.5"},
}), test_names::By_Name());
// clang-format on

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
  Paste(form->Edit_f2, "+2.5e2");
  EXPECT_EQ(form->Edit_f2->text().toStdString(), "+2.5e2");
  QTest::keyClick(form->Edit_f2, Qt::Key_Return);
  EXPECT_EQ(form->State().F2, 250);
  EXPECT_EQ(form->State().F2_Text, "250.00");
  EXPECT_EQ(form->Edit_f2->text().toStdString(), "+2.5e2");
}

class Enter_In_Edit : public Key_Filter, public ::testing::WithParamInterface<Window_Edit> {};

TEST_P(Enter_In_Edit, ReadsTheSevenEditsAndKeepsTheirTexts) {
  Type(form->Edit_f1, "1,5");
  Type(form->Edit_bmin, "-");
  Type(form->Edit_Rzdr, "75");
  form->State() = DesignState{};  // what the state holds after the key came from it
  QTest::keyClick(form.get()->*GetParam().edit, Qt::Key_Enter);
  EXPECT_EQ(form->State().F1, 1.5);
  EXPECT_EQ(form->State().F1_Text, "1.50");
  EXPECT_EQ(form->State().B_Min, 0);
  EXPECT_EQ(form->State().B_Min_Text, "???");
  EXPECT_EQ(form->State().B_Max_Text, "-1.00");
  EXPECT_EQ(form->State().F4_Text, "4.00");
  EXPECT_EQ(form->State().R_Source, 75);
  EXPECT_EQ(form->Edit_f1->text().toStdString(), "1,5");
  EXPECT_EQ(form->Edit_bmin->text().toStdString(), "-");
  EXPECT_EQ(form->Edit_Rzat->text().toStdString(), "50");  // read-only: Enter changed nothing in it
}

// An edit of each group: the gain, the equal values, the load, the
// tolerance scheme.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Edits, Enter_In_Edit, ::testing::Values(
    Window_Edit{"Zesil", &TForm1::Edit_Zesil},
    Window_Edit{"Hodn1", &TForm1::Edit_Hodn1},
    Window_Edit{"Rzat",  &TForm1::Edit_Rzat},
    Window_Edit{"f2",    &TForm1::Edit_f2}),
    test_names::By_Name());
// clang-format on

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

struct Enter_Case {
  const char* name;
  Qt::Key key;
};

class Enter_Without_Text : public Key_Filter, public ::testing::WithParamInterface<Enter_Case> {};

// Some keyboards give Enter, with a modifier or on the keypad, no text: it is
// still Enter.
TEST_P(Enter_Without_Text, IsEnterToo) {
  Type(form->Edit_f1, "1,5");
  ASSERT_EQ(form->State().F1_Text, "1.00");
  QKeyEvent key(QEvent::KeyPress, GetParam().key, Qt::KeypadModifier, QString());
  QApplication::sendEvent(form->Edit_f1, &key);
  EXPECT_EQ(form->State().F1_Text, "1.50");
  EXPECT_EQ(form->Edit_f1->text().toStdString(), "1,5");
}

INSTANTIATE_TEST_SUITE_P(Keys, Enter_Without_Text,
                         ::testing::Values(Enter_Case{"Return", Qt::Key_Return}, Enter_Case{"Enter", Qt::Key_Enter}),
                         test_names::By_Name());

TEST_F(Key_Filter, ReadOnlyLoadEditTakesNoTextButCountsTheKey) {
  Click(form->BitBtn_Kontrola);
  QTest::keyClick(form->Edit_Rzat, '7');
  EXPECT_EQ(form->Edit_Rzat->text().toStdString(), "50");
  EXPECT_FALSE(form->BitBtn_Start->isEnabled());
}

}  // namespace
