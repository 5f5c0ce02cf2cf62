// START and picture saving: the design on the picture, the order limit, the
// refused equal values, and the numbered BMP files in the working directory.

#include <unistd.h>

#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "form_fixture.h"
#include "picture_area.h"
#include "picture_comparison.h"
#include "test_names.h"

namespace {

using test_names::PrintTo;

class Start_And_Save : public Form_Test {
 protected:
  void SetUp() override {
    Form_Test::SetUp();
    ASSERT_TRUE(work.isValid());
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
  }
  void TearDown() override { QDir::setCurrent(previous); }

  void Check_And_Start() {
    Click(form->BitBtn_Kontrola);
    ASSERT_TRUE(form->BitBtn_Start->isEnabled());
    Click(form->BitBtn_Start);
  }

  // START after a check refuses the equal value in the edit: the memo says
  // why, only that edit turns pink, and the picture stays as it was.
  void Expect_Start_Refuses(QLineEdit* edit, const char* message) {
    const QImage before = To_QImage(form->Picture());
    Click(form->BitBtn_Start);
    EXPECT_EQ(Memo(), (std::vector<std::string>{"  ", message}));
    EXPECT_TRUE(form->Memo1->isVisible());
    for (QLineEdit* equal : {form->Edit_Hodn1, form->Edit_Hodn2, form->Edit_Hodn3}) {
      EXPECT_EQ(Pink(equal), equal == edit) << equal->objectName().toStdString();
    }
    EXPECT_TRUE(Same_Picture(Picture_Name_In_This_Test("after"), before, "the picture before START",
                             To_QImage(form->Picture())));
  }

  // The names of the pictures in the working directory, as texts that a
  // failure prints as they read.
  static std::vector<std::string> Saved() {
    std::vector<std::string> names;
    for (const QString& name : QDir().entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name)) {
      names.push_back(name.toStdString());
    }
    return names;
  }

  static QImage Decoded(const char* name) {
    QImage image(QString::fromUtf8(name), "BMP");
    return image.convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir work;
  QString previous;
};

TEST_F(Start_And_Save, StartDrawsThePassiveLadderAndItsLoad) {
  const std::vector<Colour> scheme = form->Picture().Pixels();
  Type(form->Edit_f1, "1");  // any key: the load edit still shows the form's text
  Check_And_Start();
  EXPECT_EQ(form->State().Last_Action, 'S');
  EXPECT_EQ(form->State().Order, 3);
  EXPECT_EQ(form->State().Sections, 1);
  // A Chebyshev ladder of odd order ends in a load equal to the source.
  EXPECT_EQ(form->Edit_Rzat->text().toStdString(), "50.00");
  EXPECT_TRUE(form->Picture().Pixels() != scheme) << "START left the tolerance scheme on the picture";
  EXPECT_TRUE(Same_Picture(Picture_Name_In_This_Test("shown"), To_QImage(form->Picture()), "the picture surface",
                           form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32)));
  EXPECT_TRUE(form->BitBtn_Start->isEnabled());
}

// A ripple of 1e-15 dB: a power ratio one ulp above 1, still a real ladder.
TEST_F(Start_And_Save, TinyRippleGivesARealLadderAndLoad) {
  Type(form->Edit_bmax, "-0.000000000000001");
  Click(form->BitBtn_Kontrola);
  ASSERT_TRUE(form->BitBtn_Start->isEnabled());
  EXPECT_EQ(form->Label_Stupen->text().toStdString(), "Stupeň (16):");
  EXPECT_EQ(form->SpinEdit_Stupen->value(), 9);
  for (int order : {9, 8}) {
    form->SpinEdit_Stupen->setValue(order);
    Click(form->BitBtn_Start);
    EXPECT_FALSE(form->Memo1->isVisible()) << order;
    // Even orders end in coth²(β/4), a load a hair below the source.
    const double load = form->Edit_Rzat->text().toDouble();
    EXPECT_GT(load, 49) << form->Edit_Rzat->text().toStdString();
    EXPECT_LE(load, 50) << form->Edit_Rzat->text().toStdString();
  }
}

TEST_F(Start_And_Save, OrderAboveTheMaximumIsLoweredWithAMemoLine) {
  Click(form->BitBtn_Kontrola);
  // A selector that lets a larger order through: START itself holds the limit.
  form->SpinEdit_Stupen->setMaximum(11);
  QTest::keyClick(form->SpinEdit_Stupen, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(form->SpinEdit_Stupen, "11");
  ASSERT_EQ(form->SpinEdit_Stupen->value(), 11);
  Click(form->BitBtn_Start);
  EXPECT_TRUE(form->Memo1->isVisible());
  EXPECT_EQ(Memo(), (std::vector<std::string>{"  ", "Stupen zendru > 9 => upraven."}));
  EXPECT_EQ(form->State().Order, 9);
  EXPECT_EQ(form->SpinEdit_Stupen->value(), 11);
  // Pressed again, the line is written again, not added.
  Click(form->BitBtn_Start);
  EXPECT_EQ(Memo().size(), 2u);
}

// An estimate above the limit with the selector already at the limit: the
// selector's value did not change, and START still takes what it shows.
TEST_F(Start_And_Save, StartTakesTheOrderTheSelectorShows) {
  Click(form->RadioButton_Akt);
  form->SpinEdit_Stupen->setValue(6);
  Type(form->Edit_bmin, "-40");
  Type(form->Edit_f2, "1.5");  // estimate 7
  Check_And_Start();
  ASSERT_EQ(form->State().Min_Order, 7);
  EXPECT_FALSE(form->Memo1->isVisible());
  EXPECT_EQ(form->State().Order, 6);
  EXPECT_EQ(form->State().Sections, 3);
}

TEST_F(Start_And_Save, ActiveSectionsFollowTheOrder) {
  struct Case {
    int order, sections;
    bool hodn2, hodn3;
  };
  const Case cases[] = {{2, 1, false, false}, {3, 1, false, false}, {4, 2, true, false},
                        {5, 2, true, false},  {6, 3, true, true}};
  Click(form->RadioButton_Akt);
  Click(form->BitBtn_Kontrola);
  for (const auto& c : cases) {
    form->SpinEdit_Stupen->setValue(c.order);
    Click(form->BitBtn_Start);
    EXPECT_EQ(form->State().Sections, c.sections) << c.order;
    EXPECT_EQ(form->Edit_Hodn2->isEnabled(), c.hodn2) << c.order;
    EXPECT_EQ(form->Edit_Hodn3->isEnabled(), c.hodn3) << c.order;
  }
}

// The gain typed on a fresh window of an active design, and what START
// leaves in its edit.
struct Gain_Case {
  const char* name;
  const char* typed;
  const char* shown;
  bool pink;
};

class Start_Gain : public Start_And_Save, public ::testing::WithParamInterface<Gain_Case> {};

TEST_P(Start_Gain, OutsideItsRangeIsClampedAndMarked) {
  const Gain_Case& c = GetParam();
  Click(form->RadioButton_Akt);
  Type(form->Edit_Zesil, c.typed);
  Check_And_Start();
  EXPECT_EQ(form->Edit_Zesil->text().toStdString(), c.shown);
  EXPECT_EQ(Pink(form->Edit_Zesil), c.pink);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Gains, Start_Gain, ::testing::Values(
    Gain_Case{"BelowTheRange",     "1,5", "2",   true},
    Gain_Case{"AboveTheRange",     "150", "100", true},
    Gain_Case{"LowestInTheRange",  "2",   "2",   false},
    Gain_Case{"HighestInTheRange", "100", "100", false}),
    test_names::By_Name());
// clang-format on

// An equal value that START refuses, typed into the edit of its section at
// an order that uses it.
struct Refused_Equal_Case {
  const char* name;
  QLineEdit* TForm1::*edit;
  const char* typed;
  int order;
  const char* message;
};

class Start_Refused_Equal : public Start_And_Save, public ::testing::WithParamInterface<Refused_Equal_Case> {};

TEST_P(Start_Refused_Equal, LeavesThePictureAndSaysWhy) {
  const Refused_Equal_Case& c = GetParam();
  Click(form->RadioButton_Akt);
  QLineEdit* edit = form.get()->*c.edit;
  edit->setEnabled(true);
  Type(edit, c.typed);
  Click(form->BitBtn_Kontrola);
  form->SpinEdit_Stupen->setValue(c.order);
  Expect_Start_Refuses(edit, c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, Start_Refused_Equal, ::testing::Values(
    Refused_Equal_Case{"Hodn1Zero",      &TForm1::Edit_Hodn1, "0",  2, " Hodnota [1] <= 0"},
    Refused_Equal_Case{"Hodn1LoneMinus", &TForm1::Edit_Hodn1, "-",  2, " Hodnota [1] není číslo"},
    Refused_Equal_Case{"Hodn1Negative",  &TForm1::Edit_Hodn1, "-5", 2, " Hodnota [1] <= 0"},
    Refused_Equal_Case{"Hodn2Negative",  &TForm1::Edit_Hodn2, "-5", 4, " Hodnota [2] <= 0"},
    Refused_Equal_Case{"Hodn3Negative",  &TForm1::Edit_Hodn3, "-5", 6, " Hodnota [3] <= 0"}),
    test_names::By_Name());
// clang-format on

// Only the refusal of the last START stays marked: a START that designs
// takes the pink back.
TEST_F(Start_And_Save, StartThatDesignsTakesBackTheMarkOfARefusedValue) {
  Click(form->RadioButton_Akt);
  Type(form->Edit_Hodn1, "0");
  Check_And_Start();
  ASSERT_TRUE(Pink(form->Edit_Hodn1));
  Type(form->Edit_Hodn1, "10");
  Check_And_Start();
  EXPECT_FALSE(form->Memo1->isVisible());
  for (QLineEdit* edit : {form->Edit_Hodn1, form->Edit_Hodn2, form->Edit_Hodn3}) {
    EXPECT_EQ(Base_Colour(edit), Colour_White) << edit->objectName().toStdString();
  }
}

// Values that read as numbers and pass the design, but put a solved or equal
// element out of the range of a double (or into its subnormal digits).
struct Out_Of_Range_Case {
  const char* name;
  QRadioButton* TForm1::*equal;
  QRadioButton* TForm1::*unit;
  const char* pasted;
};

class Start_Out_Of_Range : public Start_And_Save, public ::testing::WithParamInterface<Out_Of_Range_Case> {};

TEST_P(Start_Out_Of_Range, EqualValueThatCarriesElementsOutOfRangeIsRefused) {
  const Out_Of_Range_Case& c = GetParam();
  Click(form->RadioButton_Akt);
  Click(form.get()->*c.equal);
  Click(form.get()->*c.unit);
  Paste(form->Edit_Hodn1, c.pasted);
  Click(form->BitBtn_Kontrola);
  ASSERT_TRUE(form->BitBtn_Start->isEnabled());
  Expect_Start_Refuses(form->Edit_Hodn1, " Hodnota [1] mimo rozsah");
  EXPECT_EQ(form->Edit_Hodn1->text().toStdString(), c.pasted);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, Start_Out_Of_Range, ::testing::Values(
    // R ~ 1e305 MΩ overflows.
    Out_Of_Range_Case{"TinyEqualCInKHz", &TForm1::RadioButton_C, &TForm1::RadioButton_kHz, "1e-300"},
    Out_Of_Range_Case{"TinyEqualCInHz",  &TForm1::RadioButton_C, &TForm1::RadioButton_Hz,  "1e-310"},
    Out_Of_Range_Case{"TinyEqualR",      &TForm1::RadioButton_R, &TForm1::RadioButton_kHz, "1e-320"},
    // C below the normal doubles.
    Out_Of_Range_Case{"HugeEqualR",      &TForm1::RadioButton_R, &TForm1::RadioButton_kHz, "1e305"}),
    test_names::By_Name());
// clang-format on

// A START refused after the check, or after a START that designed: the
// check leaves the tolerance scheme, an earlier START its diagram.
struct Refused_Save_Case {
  const char* name;
  bool designed_before;  // a START at the estimate drew a diagram first
  const char* saved;
};

class Start_Refused : public Start_And_Save, public ::testing::WithParamInterface<Refused_Save_Case> {};

TEST_P(Start_Refused, KeepsTheNameOfWhatThePictureShows) {
  const Refused_Save_Case& c = GetParam();
  Click(form->RadioButton_Akt);
  form->SpinEdit_Stupen->setValue(4);  // the second section's edit becomes usable
  Type(form->Edit_Hodn2, "-5");
  Click(form->BitBtn_Kontrola);  // estimate 3: one section, the -5 is not read
  if (c.designed_before) {
    Click(form->BitBtn_Start);
    ASSERT_FALSE(form->Memo1->isVisible());
  }
  form->SpinEdit_Stupen->setValue(4);
  Click(form->BitBtn_Start);
  ASSERT_EQ(Memo(), (std::vector<std::string>{"  ", " Hodnota [2] <= 0"}));
  Click(form->BitBtn_Uloz_obr);
  EXPECT_EQ(Saved(), std::vector<std::string>{c.saved});
  EXPECT_TRUE(Same_Picture(Picture_Name_In_This_Test("saved"), To_QImage(form->Picture()), "the picture surface",
                           Decoded(c.saved)));
}

INSTANTIATE_TEST_SUITE_P(Pictures, Start_Refused,
                         ::testing::Values(Refused_Save_Case{"AfterTheCheck", false, "tol_sch-0.bmp"},
                                           Refused_Save_Case{"AfterADesign", true, "zendr-0.bmp"}),
                         test_names::By_Name());

TEST_F(Start_And_Save, FileNamesFollowTheLastActionAndOneCounter) {
  Click(form->BitBtn_Uloz_obr);                   // tol_sch-0: the start scheme
  Click(form->BitBtn_Uloz_obr);                   // tol_sch-1
  Check_And_Start();
  Click(form->BitBtn_Uloz_obr);                   // zendr-2
  QTest::keyClick(form->Edit_f2, Qt::Key_0);      // START withdrawn, the diagram stays
  Click(form->BitBtn_Uloz_obr);                   // tol_sch-3
  Type(form->Edit_f2, "2");
  Check_And_Start();
  Click(form->BitBtn_Kontrola);                   // passes again: 'K'
  Click(form->BitBtn_Uloz_obr);                   // tol_sch-4
  Click(form->BitBtn_Start);
  Click(form->BitBtn_Uloz_obr);                   // zendr-5
  EXPECT_EQ(Saved(), (std::vector<std::string>{"tol_sch-0.bmp", "tol_sch-1.bmp", "tol_sch-3.bmp", "tol_sch-4.bmp",
                                               "zendr-2.bmp", "zendr-5.bmp"}));
  EXPECT_EQ(form->State().Pic_Counter, 6);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(Same_Picture(Picture_Name_In_This_Test("tol_sch-1"), Decoded("tol_sch-0.bmp"), "tol_sch-0.bmp",
                           Decoded("tol_sch-1.bmp")));
  // The save after the key holds the diagram, as the picture still showed it.
  EXPECT_TRUE(Same_Picture(Picture_Name_In_This_Test("tol_sch-3"), Decoded("zendr-2.bmp"), "zendr-2.bmp",
                           Decoded("tol_sch-3.bmp")));
}

TEST_F(Start_And_Save, SavedBmpHoldsEveryPixelOfTheSurface) {
  Check_And_Start();
  Click(form->BitBtn_Uloz_obr);
  const QImage saved = Decoded("zendr-0.bmp");
  ASSERT_EQ(saved.size(), QSize(628, 178));
  // The surface's $00BBGGRR colours as red, green, blue, apart from the
  // window's own conversion.
  const Surface& picture = form->Picture();
  QImage expected(628, 178, QImage::Format_RGB32);
  for (int y = 0; y < 178; ++y) {
    for (int x = 0; x < 628; ++x) {
      const Colour c = picture.Pixel(x, y);
      expected.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
  }
  EXPECT_TRUE(Same_Picture(Picture_Name_In_This_Test("saved"), expected, "the picture surface", saved));
}

TEST_F(Start_And_Save, ExistingFilesAreNeverReplaced) {
  for (const char* name : {"tol_sch-0.bmp", "tol_sch-1.bmp", "zendr-3.bmp"}) {
    QFile taken(QString::fromUtf8(name));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("keep");
  }
  Click(form->BitBtn_Uloz_obr);
  EXPECT_TRUE(QFile::exists("tol_sch-2.bmp"));
  EXPECT_EQ(form->State().Pic_Counter, 3);
  Check_And_Start();
  Click(form->BitBtn_Uloz_obr);  // zendr-3 is taken: zendr-4
  EXPECT_TRUE(QFile::exists("zendr-4.bmp"));
  EXPECT_EQ(form->State().Pic_Counter, 5);
  for (const char* name : {"tol_sch-0.bmp", "tol_sch-1.bmp", "zendr-3.bmp"}) {
    QFile kept(QString::fromUtf8(name));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep")) << name;
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(Start_And_Save, CounterWrapsAfter65535) {
  form->State().Pic_Counter = 65535;
  Click(form->BitBtn_Uloz_obr);
  Click(form->BitBtn_Uloz_obr);
  EXPECT_EQ(Saved(), (std::vector<std::string>{"tol_sch-0.bmp", "tol_sch-65535.bmp"}));
  EXPECT_EQ(form->State().Pic_Counter, 1);
}

TEST_F(Start_And_Save, FailedSaveReportsOnceAndKeepsTheNumber) {
  // A working directory that no longer exists fails for every user, root too.
  QTemporaryDir gone;
  ASSERT_TRUE(QDir::setCurrent(gone.path()));
  ASSERT_TRUE(gone.remove());
  form->State().Pic_Counter = 7;
  Click(form->BitBtn_Uloz_obr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("tol_sch-7.bmp"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("složka neexistuje"), std::string::npos) << reports[0];
  EXPECT_EQ(form->State().Pic_Counter, 7);
  EXPECT_TRUE(form->isVisible());

  ASSERT_TRUE(QDir::setCurrent(work.path()));
  Click(form->BitBtn_Uloz_obr);
  EXPECT_EQ(Saved(), std::vector<std::string>{"tol_sch-7.bmp"});
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Start_And_Save, EndingTheProgramAfterAFailedSaveClosesTheWindow) {
  QTemporaryDir gone;
  ASSERT_TRUE(QDir::setCurrent(gone.path()));
  ASSERT_TRUE(gone.remove());
  go_on_after_failed_save = false;
  Click(form->BitBtn_Uloz_obr);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(Start_And_Save, SaveFailsOnlyWhenAllNamesOfThePrefixAreTaken) {
  for (int n = 0; n < 65536; ++n) {
    QFile taken(QStringLiteral("tol_sch-%1.bmp").arg(n));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  }
  form->State().Pic_Counter = 100;
  Click(form->BitBtn_Uloz_obr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("tol_sch-0.bmp"), std::string::npos) << reports[0];
  EXPECT_EQ(form->State().Pic_Counter, 100);
  // The other prefix still has room.
  Check_And_Start();
  Click(form->BitBtn_Uloz_obr);
  EXPECT_TRUE(QFile::exists("zendr-100.bmp"));
}

}  // namespace
