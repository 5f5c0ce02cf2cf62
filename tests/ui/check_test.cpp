// The input check: the twelve checks in order, their memo lines and pink
// edits, the scaling and the order estimate, and the estimates it refuses.

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <string_view>

#include "form_fixture.h"

namespace {

using Typed = std::vector<std::pair<QLineEdit* TForm1::*, const char*>>;

struct Check_Case {
  const char* name;
  std::vector<QRadioButton* TForm1::*> options;  // clicked before typing
  Typed typed;
  std::vector<std::string> messages;
  std::vector<std::string> pink;
  Typed shown;  // texts other than the normal forms of the form's texts
};

class Check : public Form_Test {
 protected:
  std::vector<std::string> Messages() const {
    auto lines = Memo();
    EXPECT_EQ(lines.front(), "  ");
    return {lines.begin() + 1, lines.end()};
  }

  // The pink edits; every other edit the check colours must be white.
  std::vector<std::string> Pink_Edits() const {
    std::vector<std::string> pink;
    for (QLineEdit* edit : {form->Edit_bmax, form->Edit_bmin, form->Edit_f1, form->Edit_f2, form->Edit_f3,
                            form->Edit_f4, form->Edit_Rzdr, form->Edit_Zesil}) {
      if (Pink(edit)) {
        pink.push_back(edit->objectName().toStdString());
      } else {
        EXPECT_EQ(Base_Colour(edit), Colour_White) << edit->objectName().toStdString();
      }
    }
    return pink;
  }

  // What the seven edits that the check reads show.
  std::vector<std::string> Shown_Texts() const {
    std::vector<std::string> texts;
    for (QLineEdit* edit : {form->Edit_bmax, form->Edit_bmin, form->Edit_f1, form->Edit_f2, form->Edit_f3,
                            form->Edit_f4, form->Edit_Rzdr}) {
      texts.push_back(edit->text().toStdString());
    }
    return texts;
  }

  // The normal forms of the form's texts, with those a case changes.
  static std::vector<std::string> Normal_Forms(const Typed& changed) {
    std::vector<std::string> texts = {"-1.00", "-20.00", "1.00", "2.00", "3.00", "4.00", "50.00"};
    QLineEdit* TForm1::*const order[] = {&TForm1::Edit_bmax, &TForm1::Edit_bmin, &TForm1::Edit_f1, &TForm1::Edit_f2,
                                         &TForm1::Edit_f3,   &TForm1::Edit_f4,   &TForm1::Edit_Rzdr};
    for (const auto& [edit, text] : changed) {
      for (std::size_t i = 0; i < std::size(order); ++i) {
        if (order[i] == edit) texts[i] = text;
      }
    }
    return texts;
  }

  // A fresh window with the case's options and texts, checked: its memo
  // lines, pink edits and shown texts as the case has them.
  void Check_And_Compare(const Check_Case& c) {
    SetUp();
    for (const auto option : c.options) Click(form.get()->*option);
    Enter(c.typed);
    Click(form->BitBtn_Kontrola);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Pink_Edits(), c.pink);
    EXPECT_EQ(Shown_Texts(), Normal_Forms(c.shown));
  }

  // Typed as a user does; a number with an exponent, which no key lets in,
  // comes from the clipboard.
  void Enter(const Typed& typed) {
    for (const auto& [edit, text] : typed) {
      if (std::string_view(text).find('e') == std::string_view::npos) {
        Type(form.get()->*edit, text);
      } else {
        Paste(form.get()->*edit, text);
      }
    }
  }
};

TEST_F(Check, DefaultsPassAndOfferTheEstimate) {
  Click(form->BitBtn_Kontrola);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(form->Memo1->isVisible());
  EXPECT_TRUE(form->BitBtn_Start->isEnabled());
  EXPECT_EQ(form->windowTitle().toStdString(), "ZENDIR+   v. 1.0");
  // clang-format off
  const std::pair<QLineEdit*, const char*> normal_forms[] = {
      {form->Edit_bmax, "-1.00"}, {form->Edit_bmin, "-20.00"}, {form->Edit_f1, "1.00"}, {form->Edit_f2, "2.00"},
      {form->Edit_f3, "3.00"},    {form->Edit_f4, "4.00"},     {form->Edit_Rzdr, "50.00"},
  };
  // clang-format on
  for (const auto& [edit, text] : normal_forms) {
    EXPECT_EQ(edit->text().toStdString(), text);
    EXPECT_EQ(Base_Colour(edit), Colour_White);
  }
  const auto& s = form->State();
  EXPECT_EQ(s.F1, 1000);
  EXPECT_EQ(s.F2, 2000);
  EXPECT_EQ(s.B_Max_Saved, -1);
  EXPECT_EQ(s.Last_Action, 'K');
  EXPECT_EQ(s.Max_Order, 9);
  // Chebyshev, 1 dB / 20 dB, f2/f1 = 2:
  // acosh(sqrt((10^2 - 1)/(10^0.1 - 1))) / acosh(2) = acosh(19.55)/1.317 = 3.665/1.317 = 2.78 -> 3.
  EXPECT_EQ(s.Min_Order, 3);
  EXPECT_EQ(form->SpinEdit_Stupen->value(), 3);
  EXPECT_EQ(Text_Colour(form->SpinEdit_Stupen), Colour_Black);
  EXPECT_EQ(Base_Colour(form->SpinEdit_Stupen), Colour_White);
  EXPECT_EQ(form->Label_Stupen->text().toStdString(), "Stupeň (3):");
}


// Each comparison on both sides of its limit, what the edits show after it,
// and the texts that are no number.
TEST_F(Check, MessagesInCheckOrderWithTheirPinkEdits) {
  using F = TForm1;
  const std::vector<QRadioButton* TForm1::*> active = {&F::RadioButton_Akt};
  // clang-format off
  const std::vector<Check_Case> cases = {
      {"B max 0", {}, {{&F::Edit_bmax, "0"}}, {" B max >= 0dB"}, {"Edit_bmax"}, {{&F::Edit_bmax, "0.00"}}},
      {"B max just below 0", {}, {{&F::Edit_bmax, "-0,01"}}, {}, {}, {{&F::Edit_bmax, "-0.01"}}},
      {"B max -80", {}, {{&F::Edit_bmax, "-80"}},
       {" B max <= -80dB", " B max <= B min"}, {"Edit_bmax", "Edit_bmin"}, {{&F::Edit_bmax, "-80.00"}}},
      {"B max just above -80", {}, {{&F::Edit_bmax, "-79.99"}, {&F::Edit_bmin, "-80"}}, {}, {},
       {{&F::Edit_bmax, "-79.99"}, {&F::Edit_bmin, "-80.00"}}},
      {"B min -80 passes", {}, {{&F::Edit_bmin, "-80"}}, {}, {}, {{&F::Edit_bmin, "-80.00"}}},
      {"B min -80.01", {}, {{&F::Edit_bmin, "-80,01"}}, {" B min < -80dB"}, {"Edit_bmin"}, {{&F::Edit_bmin, "-80.01"}}},
      {"equal limits", {}, {{&F::Edit_bmax, "-1"}, {&F::Edit_bmin, "-1"}},
       {" B max <= B min"}, {"Edit_bmax", "Edit_bmin"}, {{&F::Edit_bmin, "-1.00"}}},
      {"B min just below B max", {}, {{&F::Edit_bmax, "-1"}, {&F::Edit_bmin, "-1.01"}}, {}, {},
       {{&F::Edit_bmin, "-1.01"}}},
      // Alone, equal limits would be refused by the estimate with the same line.
      {"equal limits and R 4", {}, {{&F::Edit_bmax, "-1"}, {&F::Edit_bmin, "-1"}, {&F::Edit_Rzdr, "4"}},
       {" B max <= B min", " R zdroje < 5Ω"}, {"Edit_bmax", "Edit_bmin", "Edit_Rzdr"},
       {{&F::Edit_bmin, "-1.00"}, {&F::Edit_Rzdr, "4.00"}}},
      {"lone minus", {}, {{&F::Edit_bmax, "-"}}, {" B max >= 0dB"}, {"Edit_bmax"}, {{&F::Edit_bmax, "???"}}},
      // 0 >= B max whenever B max is below 0.
      {"B min no number", {}, {{&F::Edit_bmin, "-"}}, {" B max <= B min"}, {"Edit_bmax", "Edit_bmin"},
       {{&F::Edit_bmin, "???"}}},
      {"f1 0", {}, {{&F::Edit_f1, "0"}}, {" f1 <= 0kHz"}, {"Edit_f1"}, {{&F::Edit_f1, "0.00"}}},
      {"f1 just above 0", {}, {{&F::Edit_f1, "0,01"}}, {}, {}, {{&F::Edit_f1, "0.01"}}},
      {"f1 0 in Hz", {&F::RadioButton_Hz}, {{&F::Edit_f1, "0"}}, {" f1 <= 0Hz"}, {"Edit_f1"}, {{&F::Edit_f1, "0.00"}}},
      {"f1 no number", {}, {{&F::Edit_f1, "1.2.3"}}, {" f1 <= 0kHz"}, {"Edit_f1"}, {{&F::Edit_f1, "???"}}},
      {"f2 below f1", {}, {{&F::Edit_f2, "0.5"}}, {" f2 <= f1"}, {"Edit_f1", "Edit_f2"}, {{&F::Edit_f2, "0.50"}}},
      {"f2 equal to f1", {}, {{&F::Edit_f2, "1"}}, {" f2 <= f1"}, {"Edit_f1", "Edit_f2"}, {{&F::Edit_f2, "1.00"}}},
      {"f2 just above f1", {}, {{&F::Edit_f2, "1.01"}}, {}, {}, {{&F::Edit_f2, "1.01"}}},
      {"f2 no number", {}, {{&F::Edit_f2, "-"}}, {" f2 <= f1"}, {"Edit_f1", "Edit_f2"}, {{&F::Edit_f2, "???"}}},
      {"active above 100 kHz", active, {{&F::Edit_f1, "150"}, {&F::Edit_f2, "200"}},
       {" f1 > 100kHz", " f2 > 100kHz"}, {"Edit_f1", "Edit_f2"},
       {{&F::Edit_f1, "150.00"}, {&F::Edit_f2, "200.00"}, {&F::Edit_Rzdr, "???"}}},
      {"active f1 100 itself", active, {{&F::Edit_f1, "100"}, {&F::Edit_f2, "150"}}, {" f2 > 100kHz"}, {"Edit_f2"},
       {{&F::Edit_f1, "100.00"}, {&F::Edit_f2, "150.00"}, {&F::Edit_Rzdr, "???"}}},
      {"active f1 just above 100", active, {{&F::Edit_f1, "100.01"}, {&F::Edit_f2, "150"}},
       {" f1 > 100kHz", " f2 > 100kHz"}, {"Edit_f1", "Edit_f2"},
       {{&F::Edit_f1, "100.01"}, {&F::Edit_f2, "150.00"}, {&F::Edit_Rzdr, "???"}}},
      // The limit applies to the value read again from the two-decimal text.
      {"active f1 read again as 100", active, {{&F::Edit_f1, "100.004"}, {&F::Edit_f2, "150"}},
       {" f2 > 100kHz"}, {"Edit_f2"}, {{&F::Edit_f1, "100.00"}, {&F::Edit_f2, "150.00"}, {&F::Edit_Rzdr, "???"}}},
      {"active f2 100 itself", active, {{&F::Edit_f1, "50"}, {&F::Edit_f2, "100"}}, {}, {},
       {{&F::Edit_f1, "50.00"}, {&F::Edit_f2, "100.00"}, {&F::Edit_Rzdr, "???"}}},
      {"active f2 just above 100", active, {{&F::Edit_f1, "50"}, {&F::Edit_f2, "100.01"}}, {" f2 > 100kHz"},
       {"Edit_f2"}, {{&F::Edit_f1, "50.00"}, {&F::Edit_f2, "100.01"}, {&F::Edit_Rzdr, "???"}}},
      {"active f2 read again as 100", active, {{&F::Edit_f1, "50"}, {&F::Edit_f2, "100.004"}}, {}, {},
       {{&F::Edit_f1, "50.00"}, {&F::Edit_f2, "100.00"}, {&F::Edit_Rzdr, "???"}}},
      {"active Hz has no limit", {&F::RadioButton_Akt, &F::RadioButton_Hz}, {{&F::Edit_f1, "150"}, {&F::Edit_f2, "200"}},
       {}, {}, {{&F::Edit_f1, "150.00"}, {&F::Edit_f2, "200.00"}, {&F::Edit_Rzdr, "???"}}},
      {"passive kHz has no limit", {}, {{&F::Edit_f1, "150"}, {&F::Edit_f2, "200"}}, {}, {},
       {{&F::Edit_f1, "150.00"}, {&F::Edit_f2, "200.00"}}},
      {"band-pass f3 <= f2", {&F::RadioButton_PP}, {{&F::Edit_f3, "2"}}, {" f3 <= f2"}, {"Edit_f2", "Edit_f3"},
       {{&F::Edit_f3, "2.00"}}},
      {"band-pass f3 just above f2", {&F::RadioButton_PP}, {{&F::Edit_f3, "2.01"}}, {}, {}, {{&F::Edit_f3, "2.01"}}},
      {"band-pass f3 no number", {&F::RadioButton_PP}, {{&F::Edit_f3, "-"}}, {" f3 <= f2"}, {"Edit_f2", "Edit_f3"},
       {{&F::Edit_f3, "???"}}},
      {"band-stop f4 <= f3", {&F::RadioButton_PZ}, {{&F::Edit_f4, "3"}}, {" f4 <= f3"}, {"Edit_f3", "Edit_f4"},
       {{&F::Edit_f4, "3.00"}}},
      {"band-stop f4 just above f3", {&F::RadioButton_PZ}, {{&F::Edit_f4, "3.01"}}, {}, {}, {{&F::Edit_f4, "3.01"}}},
      {"band-stop f4 no number", {&F::RadioButton_PZ}, {{&F::Edit_f4, "-"}}, {" f4 <= f3"}, {"Edit_f3", "Edit_f4"},
       {{&F::Edit_f4, "???"}}},
      {"R 4", {}, {{&F::Edit_Rzdr, "4"}}, {" R zdroje < 5Ω"}, {"Edit_Rzdr"}, {{&F::Edit_Rzdr, "4.00"}}},
      {"R just below 5", {}, {{&F::Edit_Rzdr, "4.99"}}, {" R zdroje < 5Ω"}, {"Edit_Rzdr"}, {{&F::Edit_Rzdr, "4.99"}}},
      {"R 5", {}, {{&F::Edit_Rzdr, "5"}}, {}, {}, {{&F::Edit_Rzdr, "5.00"}}},
      {"R 10000", {}, {{&F::Edit_Rzdr, "10000"}}, {}, {}, {{&F::Edit_Rzdr, "10000.00"}}},
      {"R just above 10000", {}, {{&F::Edit_Rzdr, "10000.01"}}, {" R zdroje > 10kΩ"}, {"Edit_Rzdr"},
       {{&F::Edit_Rzdr, "10000.01"}}},
      {"R 10001", {}, {{&F::Edit_Rzdr, "10001"}}, {" R zdroje > 10kΩ"}, {"Edit_Rzdr"}, {{&F::Edit_Rzdr, "10001.00"}}},
      {"R no number", {}, {{&F::Edit_Rzdr, "-"}}, {" R zdroje < 5Ω"}, {"Edit_Rzdr"}, {{&F::Edit_Rzdr, "???"}}},
      {"three at once", {}, {{&F::Edit_bmax, "0"}, {&F::Edit_f1, "0"}, {&F::Edit_Rzdr, "4"}},
       {" B max >= 0dB", " f1 <= 0kHz", " R zdroje < 5Ω"}, {"Edit_bmax", "Edit_f1", "Edit_Rzdr"},
       {{&F::Edit_bmax, "0.00"}, {&F::Edit_f1, "0.00"}, {&F::Edit_Rzdr, "4.00"}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Check_And_Compare(c);
    EXPECT_EQ(form->Memo1->isVisible(), !c.messages.empty());
    EXPECT_EQ(form->BitBtn_Start->isEnabled(), c.messages.empty());
  }
}

// f3 and f4 typed for a band kind stay in their disabled edits: the check
// rewrites them and compares nothing.
TEST_F(Check, LowPassIgnoresTheF3AndF4OfABandKind) {
  Click(form->RadioButton_PP);
  Type(form->Edit_f3, "1");
  Type(form->Edit_f4, "0,5");
  Click(form->RadioButton_DP);
  ASSERT_FALSE(form->Edit_f3->isEnabled());
  Click(form->BitBtn_Kontrola);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Pink_Edits().empty());
  EXPECT_EQ(Shown_Texts(), Normal_Forms({{&TForm1::Edit_f3, "1.00"}, {&TForm1::Edit_f4, "0.50"}}));
  EXPECT_TRUE(form->BitBtn_Start->isEnabled());
}

TEST_F(Check, EditsShowTheirNormalFormsAndF1F2TheRoundedValues) {
  Type(form->Edit_f1, "1.004");
  Type(form->Edit_f2, "3");
  Click(form->RadioButton_PP);
  Type(form->Edit_f3, "3.004");
  Type(form->Edit_f4, "5");
  Click(form->BitBtn_Kontrola);
  EXPECT_EQ(form->Edit_f1->text().toStdString(), "1.00");
  EXPECT_EQ(form->Edit_f3->text().toStdString(), "3.00");
  // f1 was read again from its two-decimal text; f3 keeps its full value.
  EXPECT_EQ(form->State().F2, 3000);
  EXPECT_DOUBLE_EQ(form->State().F3, 3004);
}

TEST_F(Check, ActiveDesignRewritesTheEmptySourceEditWithoutComplaint) {
  Click(form->RadioButton_Akt);
  Click(form->BitBtn_Kontrola);
  EXPECT_EQ(form->Edit_Rzdr->text().toStdString(), "???");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(form->State().Max_Order, 6);
}

TEST_F(Check, PassiveAfterActiveNeedsTheSourceResistanceAgain) {
  Click(form->RadioButton_Akt);
  Click(form->RadioButton_Pas);
  Click(form->BitBtn_Kontrola);
  EXPECT_EQ(Messages(), std::vector<std::string>{" R zdroje < 5Ω"});
}

TEST_F(Check, EachCheckShowsOnlyItsOwnFindings) {
  Type(form->Edit_bmax, "0");
  Type(form->Edit_f1, "0");
  Type(form->Edit_Rzdr, "4");
  Click(form->BitBtn_Kontrola);
  ASSERT_EQ(Messages().size(), 3u);
  Type(form->Edit_f1, "1");
  Type(form->Edit_Rzdr, "50");
  Click(form->BitBtn_Kontrola);
  EXPECT_EQ(Messages(), std::vector<std::string>{" B max >= 0dB"});
  EXPECT_EQ(Pink_Edits(), std::vector<std::string>{"Edit_bmax"});
  Type(form->Edit_bmax, "-1");
  Click(form->BitBtn_Kontrola);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Pink_Edits().empty());
}

TEST_F(Check, EstimateAboveTheActiveMaximumShowsTheMaximumInRed) {
  Click(form->RadioButton_Akt);
  Type(form->Edit_bmin, "-40");
  Type(form->Edit_f2, "1.5");
  Click(form->BitBtn_Kontrola);
  // acosh(sqrt((10^4 - 1)/(10^0.1 - 1))) / acosh(1.5) = acosh(196.5)/0.9624 = 5.974/0.9624 = 6.21 -> 7.
  EXPECT_EQ(form->Label_Stupen->text().toStdString(), "Stupeň (7):");
  EXPECT_EQ(form->State().Min_Order, 7);
  EXPECT_EQ(form->SpinEdit_Stupen->value(), 6);
  EXPECT_EQ(Text_Colour(form->SpinEdit_Stupen), Colour_Red);
  EXPECT_TRUE(form->Edit_Hodn2->isEnabled());
  EXPECT_TRUE(form->Edit_Hodn3->isEnabled());
  EXPECT_TRUE(form->BitBtn_Start->isEnabled());
}

// The selector shows at most the order limit; its figures are red exactly
// when the estimate lies above it, also where the value shown stays as it was.
TEST_F(Check, OrderSelectorFiguresAreRedOnlyForAnEstimateAboveTheLimit) {
  struct Case {
    const char* name;
    bool active;
    int shown_before;  // the selector's value before the check
    const char* b_min;
    const char* f2;
    const char* caption;
    int shown;
    bool red;
  };
  // Chebyshev, B max 1 dB, f1 1: n = acosh(sqrt((10^(-Bmin/10) - 1)/0.2589)) / acosh(f2).
  // clang-format off
  const Case cases[] = {
      // 20 dB, 1.1: acosh(19.55)/acosh(1.1) = 3.665/0.4436 = 8.26 -> 9.
      {"passive estimate 9 at the limit", false, 9, "-20", "1.1", "Stupeň (9):", 9, false},
      // 40 dB, 1.2: acosh(196.5)/acosh(1.2) = 5.974/0.6224 = 9.60 -> 10.
      {"passive estimate 10 above the limit", false, 9, "-40", "1.2", "Stupeň (10):", 9, true},
      {"passive estimate 10 from below", false, 2, "-40", "1.2", "Stupeň (10):", 9, true},
      // 50 dB, 2: acosh(621.4)/acosh(2) = 7.125/1.317 = 5.41 -> 6.
      {"active estimate 6 at the limit", true, 6, "-50", "2", "Stupeň (6):", 6, false},
      // 40 dB, 1.5: acosh(196.5)/acosh(1.5) = 5.974/0.9624 = 6.21 -> 7.
      {"active estimate 7 above the limit", true, 6, "-40", "1.5", "Stupeň (7):", 6, true},
      {"active estimate 3 from above", true, 6, "-20", "2", "Stupeň (3):", 3, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.active) Click(form->RadioButton_Akt);
    form->SpinEdit_Stupen->setValue(c.shown_before);
    Type(form->Edit_bmin, c.b_min);
    Type(form->Edit_f2, c.f2);
    Click(form->BitBtn_Kontrola);
    ASSERT_TRUE(Messages().empty());
    EXPECT_EQ(form->Label_Stupen->text().toStdString(), c.caption);
    EXPECT_EQ(form->SpinEdit_Stupen->value(), c.shown);
    EXPECT_EQ(Text_Colour(form->SpinEdit_Stupen), c.red ? Colour_Red : Colour_Black);
    EXPECT_TRUE(form->SpinEdit_Stupen->isEnabled());
  }
}

// A check that fails leaves the figures as its layout colours them: the
// active layout by the order against the last estimate, the passive one black.
TEST_F(Check, FailedCheckColoursTheFiguresAsItsLayoutDoes) {
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "active" : "passive");
    SetUp();
    if (active) Click(form->RadioButton_Akt);
    Click(form->BitBtn_Kontrola);
    ASSERT_EQ(form->State().Min_Order, 3);
    QTest::keyClick(form->SpinEdit_Stupen, Qt::Key_Down);  // 2, below the estimate
    ASSERT_EQ(Text_Colour(form->SpinEdit_Stupen), Colour_Red);
    Type(form->Edit_bmax, "0");
    Click(form->BitBtn_Kontrola);
    ASSERT_EQ(Messages(), std::vector<std::string>{" B max >= 0dB"});
    EXPECT_EQ(Text_Colour(form->SpinEdit_Stupen), active ? Colour_Red : Colour_Black);
  }
}

// A check whose estimate fits takes back the red of one that did not, with
// the selector still at the limit.
TEST_F(Check, EstimateWithinTheLimitAfterOneAboveShowsBlackFigures) {
  Type(form->Edit_bmin, "-40");
  Type(form->Edit_f2, "1.2");
  Click(form->BitBtn_Kontrola);
  ASSERT_EQ(Text_Colour(form->SpinEdit_Stupen), Colour_Red);
  Type(form->Edit_bmin, "-20");
  Type(form->Edit_f2, "1.1");
  Click(form->BitBtn_Kontrola);
  EXPECT_EQ(form->Label_Stupen->text().toStdString(), "Stupeň (9):");
  EXPECT_EQ(form->SpinEdit_Stupen->value(), 9);
  EXPECT_EQ(Text_Colour(form->SpinEdit_Stupen), Colour_Black);
}

// The pink of a gain that START had to clamp goes with the next check.
TEST_F(Check, CheckTakesBackThePinkOfAClampedGain) {
  Click(form->RadioButton_Akt);
  Type(form->Edit_Zesil, "150");
  Click(form->BitBtn_Kontrola);
  Click(form->BitBtn_Start);
  ASSERT_TRUE(Pink(form->Edit_Zesil));
  Click(form->BitBtn_Kontrola);
  EXPECT_TRUE(Pink_Edits().empty());
  EXPECT_EQ(form->Edit_Zesil->text().toStdString(), "100");
}

TEST_F(Check, FrequenciesOutOfRangeColourOnlyTheEditsInUse) {
  struct Case {
    QRadioButton* TForm1::*kind;
    std::vector<std::string> pink;
  };
  using F = TForm1;
  const Case cases[] = {
      {&F::RadioButton_DP, {"Edit_f1", "Edit_f2"}},
      {&F::RadioButton_PP, {"Edit_f1", "Edit_f2", "Edit_f3", "Edit_f4"}},
  };
  for (const auto& c : cases) {
    SetUp();
    Click(form.get()->*c.kind);
    // 2π·1e303 rad/s: far out of range, and f2·f3 of the band overflows.
    Paste(form->Edit_f1, "1e300");
    Paste(form->Edit_f2, "9.1e301");
    Paste(form->Edit_f3, "9.2e301");
    Paste(form->Edit_f4, "9.3e301");
    Click(form->BitBtn_Kontrola);
    EXPECT_EQ(Messages(), std::vector<std::string>{" f mimo rozsah"});
    EXPECT_EQ(Pink_Edits(), c.pink);
    EXPECT_FALSE(form->BitBtn_Start->isEnabled());
  }
}

TEST_F(Check, LimitsAFewUlpsApartOfferTheLowestOrder) {
  // The power ratios differ by a few ulps: the Butterworth estimate is about
  // 1e-17, below the 1 that becomes 2.
  Click(form->RadioButton_But);
  Type(form->Edit_bmax, "-3");
  Type(form->Edit_bmin, "-3.0000000000000004");
  Type(form->Edit_f2, "10");
  Click(form->BitBtn_Kontrola);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(form->BitBtn_Start->isEnabled());
  EXPECT_EQ(form->Label_Stupen->text().toStdString(), "Stupeň (2):");
  EXPECT_EQ(form->State().Min_Order, 2);
  EXPECT_EQ(form->State().Order, 2);
  EXPECT_EQ(form->SpinEdit_Stupen->value(), 2);
}

TEST_F(Check, InputsThatPassTheChecksButCannotBeEstimatedAreRefused) {
  using F = TForm1;
  const std::vector<QRadioButton* TForm1::*> band_pass = {&F::RadioButton_PP};
  // f1 and f2 one hundredth apart at 1e13 kHz: f2/f1 - 1 = 1e-15, and a
  // Butterworth order of ln(99/0.259)/2 / 1e-15 = 3e15 fits no integer.
  const char* const f1_far = "10000000000000";
  const char* const f2_far = "10000000000000.01";
  // clang-format off
  const std::vector<Check_Case> cases = {
      // f2 passes check 7 with its typed 1.001 and then reads back as 1.00 = f1.
      {"equal edges", {}, {{&F::Edit_f2, "1.001"}}, {" f2 = f1"}, {"Edit_f1", "Edit_f2"}, {{&F::Edit_f2, "1.00"}}},
      // f3 and f4 are in use, but the fault lies with f1 and f2 alone.
      {"equal edges of a band-pass", band_pass, {{&F::Edit_f2, "1.001"}}, {" f2 = f1"}, {"Edit_f1", "Edit_f2"},
       {{&F::Edit_f2, "1.00"}}},
      // 10^(1e-17) is exactly 1 as a double.
      {"passband ratio one", {}, {{&F::Edit_bmax, "-0,0000000000000001"}}, {" B max = 0dB"}, {"Edit_bmax"},
       {{&F::Edit_bmax, "-0.00"}}},
      {"passband ratio one of a band-pass", band_pass, {{&F::Edit_bmax, "-0,0000000000000001"}}, {" B max = 0dB"},
       {"Edit_bmax"}, {{&F::Edit_bmax, "-0.00"}}},
      // B min passes check 3 a few ulps below B max, with the same power ratio.
      {"equal limits", {}, {{&F::Edit_bmax, "-1.0"}, {&F::Edit_bmin, "-1.0000000000000002"}}, {" B max <= B min"},
       {"Edit_bmax", "Edit_bmin"}, {{&F::Edit_bmin, "-1.00"}}},
      {"equal limits 0.5", {}, {{&F::Edit_bmax, "-0.5"}, {&F::Edit_bmin, "-0.5000000000000001"}}, {" B max <= B min"},
       {"Edit_bmax", "Edit_bmin"}, {{&F::Edit_bmax, "-0.50"}, {&F::Edit_bmin, "-0.50"}}},
      {"equal limits of a band-stop", {&F::RadioButton_PZ},
       {{&F::Edit_bmax, "-1.0"}, {&F::Edit_bmin, "-1.0000000000000002"}}, {" B max <= B min"},
       {"Edit_bmax", "Edit_bmin"}, {{&F::Edit_bmin, "-1.00"}}},
      {"order too large", {&F::RadioButton_But}, {{&F::Edit_f1, f1_far}, {&F::Edit_f2, f2_far}},
       {" Stupeň příliš vysoký"}, {"Edit_bmax", "Edit_bmin", "Edit_f1", "Edit_f2"},
       {{&F::Edit_f1, "10000000000000.00"}, {&F::Edit_f2, "10000000000000.01"}}},
      // Band-pass: f4 moves onto f2·f3/f1, a selectivity of
      // 1 + (f2 - f1)(f3 + f1)/(f1 (f3 - f2)) = 1 + 3e-15.
      {"order too large of a band-pass", {&F::RadioButton_PP, &F::RadioButton_But},
       {{&F::Edit_f1, f1_far}, {&F::Edit_f2, f2_far}, {&F::Edit_f3, "20000000000000"}, {&F::Edit_f4, "30000000000000"}},
       {" Stupeň příliš vysoký"}, {"Edit_bmax", "Edit_bmin", "Edit_f1", "Edit_f2"},
       {{&F::Edit_f1, "10000000000000.00"}, {&F::Edit_f2, "10000000000000.01"}, {&F::Edit_f3, "20000000000000.00"},
        {&F::Edit_f4, "30000000000000.00"}}},
      // f1 passes check 5 as typed and reads back as 0: f2/f1 is infinite.
      {"frequencies out of range", {}, {{&F::Edit_f1, "1e-200"}}, {" f mimo rozsah"}, {"Edit_f1", "Edit_f2"},
       {{&F::Edit_f1, "0.00"}}},
      // f1 and f2 both read back as 0: the centre f2·f3/f1 is 0/0.
      {"frequencies out of range of a band-pass", band_pass, {{&F::Edit_f1, "1e-200"}, {&F::Edit_f2, "2e-200"}},
       {" f mimo rozsah"}, {"Edit_f1", "Edit_f2", "Edit_f3", "Edit_f4"}, {{&F::Edit_f1, "0.00"}, {&F::Edit_f2, "0.00"}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Check_And_Compare(c);
    EXPECT_TRUE(form->Memo1->isVisible());
    EXPECT_FALSE(form->BitBtn_Start->isEnabled());
    EXPECT_EQ(form->Label_Stupen->text().toStdString(), "Stupeň:");
  }
}

}  // namespace
