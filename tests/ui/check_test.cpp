// The input check: the twelve checks in order, their memo lines and pink
// edits, the scaling and the order estimate, and the estimates it refuses.

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <string_view>
#include <utility>

#include "form_fixture.h"
#include "test_names.h"

namespace {

using test_names::PrintTo;

using F = TForm1;
using Typed = std::vector<std::pair<QLineEdit* TForm1::*, const char*>>;

// Every edit of the window, with what it shows after a check of the form's
// own texts: the seven the check reads in their normal forms, the others as
// the form has them.
// clang-format off
const std::pair<QLineEdit* TForm1::*, const char*> Checked_Form_Texts[] = {
    {&F::Edit_bmax, "-1.00"},   {&F::Edit_bmin, "-20.00"},    {&F::Edit_f1, "1.00"},        {&F::Edit_f2, "2.00"},
    {&F::Edit_f3, "3.00"},      {&F::Edit_f4, "4.00"},        {&F::Edit_Rzdr, "50.00"},     {&F::Edit_Rzat, "50"},
    {&F::Edit_Zesil, "2.0"},    {&F::Edit_Hodn1, "10.000"},   {&F::Edit_Hodn2, "10.000"},   {&F::Edit_Hodn3, "10.000"},
};
// clang-format on

class Check : public Form_Test {
 protected:
  std::vector<std::string> Messages() const {
    auto lines = Memo();
    EXPECT_EQ(lines.front(), "  ");
    return {lines.begin() + 1, lines.end()};
  }

  // The pink edits of the window; every other edit must be white.
  std::vector<std::string> Pink_Edits() const {
    std::vector<std::string> pink;
    for (const auto& [member, text] : Checked_Form_Texts) {
      const QLineEdit* edit = form.get()->*member;
      if (Pink(edit)) {
        pink.push_back(edit->objectName().toStdString());
      } else {
        EXPECT_EQ(Base_Colour(edit), Colour_White) << edit->objectName().toStdString();
      }
    }
    return pink;
  }

  // Each edit of the window whose text is not what a check of the form's own
  // texts leaves there, with the texts that a case changes: its name, what
  // it shows and what it should show. Empty when all twelve are right.
  std::vector<std::string> Unexpected_Texts(const Typed& changed) const {
    std::vector<std::string> wrong;
    for (auto [member, text] : Checked_Form_Texts) {
      for (const auto& [changed_member, changed_text] : changed) {
        if (changed_member == member) text = changed_text;
      }
      const QLineEdit* edit = form.get()->*member;
      const std::string shown = edit->text().toStdString();
      if (shown != text) {
        wrong.push_back(edit->objectName().toStdString() + " shows \"" + shown + "\", not \"" + text + "\"");
      }
    }
    return wrong;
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

  const std::vector<std::string> none{};
};

TEST_F(Check, DefaultsPassAndOfferTheEstimate) {
  Click(form->BitBtn_Kontrola);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(form->Memo1->isVisible());
  EXPECT_TRUE(form->BitBtn_Start->isEnabled());
  EXPECT_EQ(form->windowTitle().toStdString(), "ZENDIR+   v. 1.0");
  EXPECT_EQ(Pink_Edits(), none);
  EXPECT_EQ(Unexpected_Texts({}), none);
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

// The options clicked and the texts typed on a fresh window before its
// check, and what the check shows: its memo lines, its pink edits and the
// texts other than those of a check of the form's own texts.
struct Check_Case {
  const char* name;
  std::vector<QRadioButton* TForm1::*> options;  // clicked before typing
  Typed typed;
  std::vector<std::string> messages;
  std::vector<std::string> pink;
  Typed shown;
};

class Check_Table : public Check, public ::testing::WithParamInterface<Check_Case> {
 protected:
  void Check_And_Compare() {
    const Check_Case& c = GetParam();
    for (const auto option : c.options) Click(form.get()->*option);
    Enter(c.typed);
    Click(form->BitBtn_Kontrola);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Pink_Edits(), c.pink);
    EXPECT_EQ(Unexpected_Texts(c.shown), none);
  }
};

class Check_Finding : public Check_Table {};

// Each comparison on both sides of its limit, what the edits show after it,
// and the texts that are no number.
TEST_P(Check_Finding, MessagesInCheckOrderWithTheirPinkEdits) {
  Check_And_Compare();
  EXPECT_EQ(form->Memo1->isVisible(), !GetParam().messages.empty());
  EXPECT_EQ(form->BitBtn_Start->isEnabled(), GetParam().messages.empty());
}

const std::vector<QRadioButton* TForm1::*> Active = {&F::RadioButton_Akt};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inputs, Check_Finding, ::testing::ValuesIn(std::vector<Check_Case>{
    {"BMaxZero", {}, {{&F::Edit_bmax, "0"}}, {" B max >= 0dB"}, {"Edit_bmax"}, {{&F::Edit_bmax, "0.00"}}},
    {"BMaxJustBelowZero", {}, {{&F::Edit_bmax, "-0,01"}}, {}, {}, {{&F::Edit_bmax, "-0.01"}}},
    {"BMaxMinus80", {}, {{&F::Edit_bmax, "-80"}},
     {" B max <= -80dB", " B max <= B min"}, {"Edit_bmax", "Edit_bmin"}, {{&F::Edit_bmax, "-80.00"}}},
    {"BMaxJustAboveMinus80", {}, {{&F::Edit_bmax, "-79.99"}, {&F::Edit_bmin, "-80"}}, {}, {},
     {{&F::Edit_bmax, "-79.99"}, {&F::Edit_bmin, "-80.00"}}},
    {"BMinMinus80", {}, {{&F::Edit_bmin, "-80"}}, {}, {}, {{&F::Edit_bmin, "-80.00"}}},
    {"BMinJustBelowMinus80", {}, {{&F::Edit_bmin, "-80,01"}}, {" B min < -80dB"}, {"Edit_bmin"},
     {{&F::Edit_bmin, "-80.01"}}},
    {"EqualLimits", {}, {{&F::Edit_bmax, "-1"}, {&F::Edit_bmin, "-1"}},
     {" B max <= B min"}, {"Edit_bmax", "Edit_bmin"}, {{&F::Edit_bmin, "-1.00"}}},
    {"BMinJustBelowBMax", {}, {{&F::Edit_bmax, "-1"}, {&F::Edit_bmin, "-1.01"}}, {}, {}, {{&F::Edit_bmin, "-1.01"}}},
    // Alone, equal limits would be refused by the estimate with the same line.
    {"EqualLimitsAndR4", {}, {{&F::Edit_bmax, "-1"}, {&F::Edit_bmin, "-1"}, {&F::Edit_Rzdr, "4"}},
     {" B max <= B min", " R zdroje < 5Ω"}, {"Edit_bmax", "Edit_bmin", "Edit_Rzdr"},
     {{&F::Edit_bmin, "-1.00"}, {&F::Edit_Rzdr, "4.00"}}},
    {"BMaxLoneMinus", {}, {{&F::Edit_bmax, "-"}}, {" B max >= 0dB"}, {"Edit_bmax"}, {{&F::Edit_bmax, "???"}}},
    // 0 >= B max whenever B max is below 0.
    {"BMinNoNumber", {}, {{&F::Edit_bmin, "-"}}, {" B max <= B min"}, {"Edit_bmax", "Edit_bmin"},
     {{&F::Edit_bmin, "???"}}},
    {"F1Zero", {}, {{&F::Edit_f1, "0"}}, {" f1 <= 0kHz"}, {"Edit_f1"}, {{&F::Edit_f1, "0.00"}}},
    {"F1JustAboveZero", {}, {{&F::Edit_f1, "0,01"}}, {}, {}, {{&F::Edit_f1, "0.01"}}},
    {"F1ZeroInHz", {&F::RadioButton_Hz}, {{&F::Edit_f1, "0"}}, {" f1 <= 0Hz"}, {"Edit_f1"}, {{&F::Edit_f1, "0.00"}}},
    {"F1NoNumber", {}, {{&F::Edit_f1, "1.2.3"}}, {" f1 <= 0kHz"}, {"Edit_f1"}, {{&F::Edit_f1, "???"}}},
    {"F2BelowF1", {}, {{&F::Edit_f2, "0.5"}}, {" f2 <= f1"}, {"Edit_f1", "Edit_f2"}, {{&F::Edit_f2, "0.50"}}},
    {"F2EqualToF1", {}, {{&F::Edit_f2, "1"}}, {" f2 <= f1"}, {"Edit_f1", "Edit_f2"}, {{&F::Edit_f2, "1.00"}}},
    {"F2JustAboveF1", {}, {{&F::Edit_f2, "1.01"}}, {}, {}, {{&F::Edit_f2, "1.01"}}},
    {"F2NoNumber", {}, {{&F::Edit_f2, "-"}}, {" f2 <= f1"}, {"Edit_f1", "Edit_f2"}, {{&F::Edit_f2, "???"}}},
    {"ActiveAbove100Khz", Active, {{&F::Edit_f1, "150"}, {&F::Edit_f2, "200"}},
     {" f1 > 100kHz", " f2 > 100kHz"}, {"Edit_f1", "Edit_f2"},
     {{&F::Edit_f1, "150.00"}, {&F::Edit_f2, "200.00"}, {&F::Edit_Rzdr, "???"}}},
    {"ActiveF1At100", Active, {{&F::Edit_f1, "100"}, {&F::Edit_f2, "150"}}, {" f2 > 100kHz"}, {"Edit_f2"},
     {{&F::Edit_f1, "100.00"}, {&F::Edit_f2, "150.00"}, {&F::Edit_Rzdr, "???"}}},
    {"ActiveF1JustAbove100", Active, {{&F::Edit_f1, "100.01"}, {&F::Edit_f2, "150"}},
     {" f1 > 100kHz", " f2 > 100kHz"}, {"Edit_f1", "Edit_f2"},
     {{&F::Edit_f1, "100.01"}, {&F::Edit_f2, "150.00"}, {&F::Edit_Rzdr, "???"}}},
    // The limit applies to the value read again from the two-decimal text.
    {"ActiveF1ReadAgainAs100", Active, {{&F::Edit_f1, "100.004"}, {&F::Edit_f2, "150"}},
     {" f2 > 100kHz"}, {"Edit_f2"}, {{&F::Edit_f1, "100.00"}, {&F::Edit_f2, "150.00"}, {&F::Edit_Rzdr, "???"}}},
    {"ActiveF2At100", Active, {{&F::Edit_f1, "50"}, {&F::Edit_f2, "100"}}, {}, {},
     {{&F::Edit_f1, "50.00"}, {&F::Edit_f2, "100.00"}, {&F::Edit_Rzdr, "???"}}},
    {"ActiveF2JustAbove100", Active, {{&F::Edit_f1, "50"}, {&F::Edit_f2, "100.01"}}, {" f2 > 100kHz"},
     {"Edit_f2"}, {{&F::Edit_f1, "50.00"}, {&F::Edit_f2, "100.01"}, {&F::Edit_Rzdr, "???"}}},
    {"ActiveF2ReadAgainAs100", Active, {{&F::Edit_f1, "50"}, {&F::Edit_f2, "100.004"}}, {}, {},
     {{&F::Edit_f1, "50.00"}, {&F::Edit_f2, "100.00"}, {&F::Edit_Rzdr, "???"}}},
    {"ActiveHzHasNoLimit", {&F::RadioButton_Akt, &F::RadioButton_Hz}, {{&F::Edit_f1, "150"}, {&F::Edit_f2, "200"}},
     {}, {}, {{&F::Edit_f1, "150.00"}, {&F::Edit_f2, "200.00"}, {&F::Edit_Rzdr, "???"}}},
    {"PassiveKhzHasNoLimit", {}, {{&F::Edit_f1, "150"}, {&F::Edit_f2, "200"}}, {}, {},
     {{&F::Edit_f1, "150.00"}, {&F::Edit_f2, "200.00"}}},
    {"BandPassF3EqualToF2", {&F::RadioButton_PP}, {{&F::Edit_f3, "2"}}, {" f3 <= f2"}, {"Edit_f2", "Edit_f3"},
     {{&F::Edit_f3, "2.00"}}},
    {"BandPassF3JustAboveF2", {&F::RadioButton_PP}, {{&F::Edit_f3, "2.01"}}, {}, {}, {{&F::Edit_f3, "2.01"}}},
    {"BandPassF3NoNumber", {&F::RadioButton_PP}, {{&F::Edit_f3, "-"}}, {" f3 <= f2"}, {"Edit_f2", "Edit_f3"},
     {{&F::Edit_f3, "???"}}},
    {"BandStopF4EqualToF3", {&F::RadioButton_PZ}, {{&F::Edit_f4, "3"}}, {" f4 <= f3"}, {"Edit_f3", "Edit_f4"},
     {{&F::Edit_f4, "3.00"}}},
    {"BandStopF4JustAboveF3", {&F::RadioButton_PZ}, {{&F::Edit_f4, "3.01"}}, {}, {}, {{&F::Edit_f4, "3.01"}}},
    {"BandStopF4NoNumber", {&F::RadioButton_PZ}, {{&F::Edit_f4, "-"}}, {" f4 <= f3"}, {"Edit_f3", "Edit_f4"},
     {{&F::Edit_f4, "???"}}},
    {"R4", {}, {{&F::Edit_Rzdr, "4"}}, {" R zdroje < 5Ω"}, {"Edit_Rzdr"}, {{&F::Edit_Rzdr, "4.00"}}},
    {"RJustBelow5", {}, {{&F::Edit_Rzdr, "4.99"}}, {" R zdroje < 5Ω"}, {"Edit_Rzdr"}, {{&F::Edit_Rzdr, "4.99"}}},
    {"R5", {}, {{&F::Edit_Rzdr, "5"}}, {}, {}, {{&F::Edit_Rzdr, "5.00"}}},
    {"R10000", {}, {{&F::Edit_Rzdr, "10000"}}, {}, {}, {{&F::Edit_Rzdr, "10000.00"}}},
    {"RJustAbove10000", {}, {{&F::Edit_Rzdr, "10000.01"}}, {" R zdroje > 10kΩ"}, {"Edit_Rzdr"},
     {{&F::Edit_Rzdr, "10000.01"}}},
    {"R10001", {}, {{&F::Edit_Rzdr, "10001"}}, {" R zdroje > 10kΩ"}, {"Edit_Rzdr"}, {{&F::Edit_Rzdr, "10001.00"}}},
    {"RNoNumber", {}, {{&F::Edit_Rzdr, "-"}}, {" R zdroje < 5Ω"}, {"Edit_Rzdr"}, {{&F::Edit_Rzdr, "???"}}},
    {"ThreeAtOnce", {}, {{&F::Edit_bmax, "0"}, {&F::Edit_f1, "0"}, {&F::Edit_Rzdr, "4"}},
     {" B max >= 0dB", " f1 <= 0kHz", " R zdroje < 5Ω"}, {"Edit_bmax", "Edit_f1", "Edit_Rzdr"},
     {{&F::Edit_bmax, "0.00"}, {&F::Edit_f1, "0.00"}, {&F::Edit_Rzdr, "4.00"}}},
}), test_names::By_Name());
// clang-format on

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
  EXPECT_EQ(Pink_Edits(), none);
  EXPECT_EQ(Unexpected_Texts({{&F::Edit_f3, "1.00"}, {&F::Edit_f4, "0.50"}}), none);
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
  EXPECT_EQ(Pink_Edits(), none);
}

// The selector shows at most the order limit; its figures are red exactly
// when the estimate lies above it, also where the value shown stays as it
// was. The equal values in use follow the order shown.
struct Selector_Case {
  const char* name;
  bool active;
  int shown_before;  // the selector's value before the check
  const char* b_min;
  const char* f2;
  int estimate;
  int shown;
  bool red;
  bool hodn2, hodn3;  // the equal-value edits of sections 2 and 3 enabled
};

class Check_Order_Selector : public Check, public ::testing::WithParamInterface<Selector_Case> {};

TEST_P(Check_Order_Selector, ShowsAtMostTheLimitInRedOnlyForAnEstimateAboveIt) {
  const Selector_Case& c = GetParam();
  if (c.active) Click(form->RadioButton_Akt);
  form->SpinEdit_Stupen->setValue(c.shown_before);
  Type(form->Edit_bmin, c.b_min);
  Type(form->Edit_f2, c.f2);
  Click(form->BitBtn_Kontrola);
  ASSERT_TRUE(Messages().empty());
  EXPECT_TRUE(form->BitBtn_Start->isEnabled());
  EXPECT_EQ(form->State().Min_Order, c.estimate);
  EXPECT_EQ(form->Label_Stupen->text().toStdString(), "Stupeň (" + std::to_string(c.estimate) + "):");
  EXPECT_EQ(form->SpinEdit_Stupen->value(), c.shown);
  EXPECT_EQ(Text_Colour(form->SpinEdit_Stupen), c.red ? Colour_Red : Colour_Black);
  EXPECT_TRUE(form->SpinEdit_Stupen->isEnabled());
  EXPECT_EQ(form->Edit_Hodn2->isEnabled(), c.hodn2);
  EXPECT_EQ(form->Edit_Hodn3->isEnabled(), c.hodn3);
}

// Chebyshev, B max 1 dB, f1 1: n = acosh(sqrt((10^(-Bmin/10) - 1)/0.2589)) / acosh(f2).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Estimates, Check_Order_Selector, ::testing::Values(
    // 20 dB, 1.1: acosh(19.55)/acosh(1.1) = 3.665/0.4436 = 8.26 -> 9.
    Selector_Case{"PassiveEstimate9AtTheLimit",     false, 9, "-20", "1.1",  9, 9, false, true,  true},
    // 40 dB, 1.2: acosh(196.5)/acosh(1.2) = 5.974/0.6224 = 9.60 -> 10.
    Selector_Case{"PassiveEstimate10AboveTheLimit", false, 9, "-40", "1.2", 10, 9, true,  true,  true},
    Selector_Case{"PassiveEstimate10FromBelow",     false, 2, "-40", "1.2", 10, 9, true,  true,  true},
    // 50 dB, 2: acosh(621.4)/acosh(2) = 7.125/1.317 = 5.41 -> 6.
    Selector_Case{"ActiveEstimate6AtTheLimit",      true,  6, "-50", "2",    6, 6, false, true,  true},
    // 40 dB, 1.5: acosh(196.5)/acosh(1.5) = 5.974/0.9624 = 6.21 -> 7.
    Selector_Case{"ActiveEstimate7AboveTheLimit",   true,  6, "-40", "1.5",  7, 6, true,  true,  true},
    Selector_Case{"ActiveEstimate7FromBelow",       true,  2, "-40", "1.5",  7, 6, true,  true,  true},
    Selector_Case{"ActiveEstimate3FromAbove",       true,  6, "-20", "2",    3, 3, false, false, false}
), test_names::By_Name());
// clang-format on

// A check that fails leaves the figures as its layout colours them: the
// active layout by the order against the last estimate, the passive one black.
struct Layout_Case {
  const char* name;
  bool active;
  bool red;
};

class Check_Failed_Figures : public Check, public ::testing::WithParamInterface<Layout_Case> {};

TEST_P(Check_Failed_Figures, AreColouredAsTheLayoutDoes) {
  if (GetParam().active) Click(form->RadioButton_Akt);
  Click(form->BitBtn_Kontrola);
  ASSERT_EQ(form->State().Min_Order, 3);
  QTest::keyClick(form->SpinEdit_Stupen, Qt::Key_Down);  // 2, below the estimate
  ASSERT_EQ(Text_Colour(form->SpinEdit_Stupen), Colour_Red);
  Type(form->Edit_bmax, "0");
  Click(form->BitBtn_Kontrola);
  ASSERT_EQ(Messages(), std::vector<std::string>{" B max >= 0dB"});
  EXPECT_EQ(Text_Colour(form->SpinEdit_Stupen), GetParam().red ? Colour_Red : Colour_Black);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Check_Failed_Figures,
                         ::testing::Values(Layout_Case{"Active", true, true}, Layout_Case{"Passive", false, false}),
                         test_names::By_Name());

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
  EXPECT_EQ(Pink_Edits(), none);
  EXPECT_EQ(Unexpected_Texts({{&F::Edit_Rzdr, "???"}, {&F::Edit_Zesil, "100"}}), none);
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

class Check_Refusal : public Check_Table {};

// Inputs that pass every check and still cannot be estimated: a memo line
// as for a failed check, the edits to blame in pink (f3 and f4 only where
// the design uses them), no START and no estimate.
TEST_P(Check_Refusal, InputsThatPassTheChecksButCannotBeEstimatedAreRefused) {
  Check_And_Compare();
  EXPECT_TRUE(form->Memo1->isVisible());
  EXPECT_FALSE(form->BitBtn_Start->isEnabled());
  EXPECT_EQ(form->Label_Stupen->text().toStdString(), "Stupeň:");
}

const std::vector<QRadioButton* TForm1::*> Band_Pass = {&F::RadioButton_PP};
// f1 and f2 one hundredth apart at 1e13 kHz: f2/f1 - 1 = 1e-15, and a
// Butterworth order of ln(99/0.259)/2 / 1e-15 = 3e15 fits no integer.
const char* const F1_Far = "10000000000000";
const char* const F2_Far = "10000000000000.01";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Estimates, Check_Refusal, ::testing::ValuesIn(std::vector<Check_Case>{
    // f2 passes check 7 with its typed 1.001 and then reads back as 1.00 = f1.
    {"EqualEdges", {}, {{&F::Edit_f2, "1.001"}}, {" f2 = f1"}, {"Edit_f1", "Edit_f2"}, {{&F::Edit_f2, "1.00"}}},
    // f3 and f4 are in use, but the fault lies with f1 and f2 alone.
    {"EqualEdgesOfABandPass", Band_Pass, {{&F::Edit_f2, "1.001"}}, {" f2 = f1"}, {"Edit_f1", "Edit_f2"},
     {{&F::Edit_f2, "1.00"}}},
    // 10^(1e-17) is exactly 1 as a double.
    {"PassbandRatioOne", {}, {{&F::Edit_bmax, "-0,0000000000000001"}}, {" B max = 0dB"}, {"Edit_bmax"},
     {{&F::Edit_bmax, "-0.00"}}},
    {"PassbandRatioOneOfABandPass", Band_Pass, {{&F::Edit_bmax, "-0,0000000000000001"}}, {" B max = 0dB"},
     {"Edit_bmax"}, {{&F::Edit_bmax, "-0.00"}}},
    // B min passes check 3 a few ulps below B max, with the same power ratio.
    {"EqualLimits", {}, {{&F::Edit_bmax, "-1.0"}, {&F::Edit_bmin, "-1.0000000000000002"}}, {" B max <= B min"},
     {"Edit_bmax", "Edit_bmin"}, {{&F::Edit_bmin, "-1.00"}}},
    {"EqualLimitsAtHalfADecibel", {}, {{&F::Edit_bmax, "-0.5"}, {&F::Edit_bmin, "-0.5000000000000001"}},
     {" B max <= B min"}, {"Edit_bmax", "Edit_bmin"}, {{&F::Edit_bmax, "-0.50"}, {&F::Edit_bmin, "-0.50"}}},
    {"EqualLimitsOfABandStop", {&F::RadioButton_PZ},
     {{&F::Edit_bmax, "-1.0"}, {&F::Edit_bmin, "-1.0000000000000002"}}, {" B max <= B min"},
     {"Edit_bmax", "Edit_bmin"}, {{&F::Edit_bmin, "-1.00"}}},
    {"OrderTooLarge", {&F::RadioButton_But}, {{&F::Edit_f1, F1_Far}, {&F::Edit_f2, F2_Far}},
     {" Stupeň příliš vysoký"}, {"Edit_bmax", "Edit_bmin", "Edit_f1", "Edit_f2"},
     {{&F::Edit_f1, "10000000000000.00"}, {&F::Edit_f2, "10000000000000.01"}}},
    // Band-pass: f4 moves onto f2·f3/f1, a selectivity of
    // 1 + (f2 - f1)(f3 + f1)/(f1 (f3 - f2)) = 1 + 3e-15.
    {"OrderTooLargeOfABandPass", {&F::RadioButton_PP, &F::RadioButton_But},
     {{&F::Edit_f1, F1_Far}, {&F::Edit_f2, F2_Far}, {&F::Edit_f3, "20000000000000"}, {&F::Edit_f4, "30000000000000"}},
     {" Stupeň příliš vysoký"}, {"Edit_bmax", "Edit_bmin", "Edit_f1", "Edit_f2"},
     {{&F::Edit_f1, "10000000000000.00"}, {&F::Edit_f2, "10000000000000.01"}, {&F::Edit_f3, "20000000000000.00"},
      {&F::Edit_f4, "30000000000000.00"}}},
    // f1 passes check 5 as typed and reads back as 0: f2/f1 is infinite.
    {"FrequenciesOutOfRange", {}, {{&F::Edit_f1, "1e-200"}}, {" f mimo rozsah"}, {"Edit_f1", "Edit_f2"},
     {{&F::Edit_f1, "0.00"}}},
    // f1 and f2 both read back as 0: the centre f2·f3/f1 is 0/0.
    {"FrequenciesOutOfRangeOfABandPass", Band_Pass, {{&F::Edit_f1, "1e-200"}, {&F::Edit_f2, "2e-200"}},
     {" f mimo rozsah"}, {"Edit_f1", "Edit_f2", "Edit_f3", "Edit_f4"}, {{&F::Edit_f1, "0.00"}, {&F::Edit_f2, "0.00"}}},
    // 2π·1e303 rad/s: far out of range, and f2·f3 of the band overflows. The
    // disabled f3 and f4 of the low-pass take no paste, and no pink.
    {"FrequenciesFarAboveTheRange", {},
     {{&F::Edit_f1, "1e300"}, {&F::Edit_f2, "9.1e301"}, {&F::Edit_f3, "9.2e301"}, {&F::Edit_f4, "9.3e301"}},
     {" f mimo rozsah"}, {"Edit_f1", "Edit_f2"}, {{&F::Edit_f1, "1e+300"}, {&F::Edit_f2, "9.1e+301"}}},
    {"FrequenciesFarAboveTheRangeOfABandPass", Band_Pass,
     {{&F::Edit_f1, "1e300"}, {&F::Edit_f2, "9.1e301"}, {&F::Edit_f3, "9.2e301"}, {&F::Edit_f4, "9.3e301"}},
     {" f mimo rozsah"}, {"Edit_f1", "Edit_f2", "Edit_f3", "Edit_f4"},
     {{&F::Edit_f1, "1e+300"}, {&F::Edit_f2, "9.1e+301"}, {&F::Edit_f3, "9.2e+301"}, {&F::Edit_f4, "9.3e+301"}}},
}), test_names::By_Name());
// clang-format on

}  // namespace
