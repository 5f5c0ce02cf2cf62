// The input check: the twelve checks in order, their memo lines and pink
// edits, the scaling and the order estimate, and the estimates it refuses.

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "form_fixture.h"

namespace {

class Check : public Form_Test {
 protected:
  std::vector<std::string> Messages() const {
    auto lines = Memo();
    EXPECT_EQ(lines.front(), "  ");
    return {lines.begin() + 1, lines.end()};
  }

  std::vector<std::string> Pink_Edits() const {
    std::vector<std::string> pink;
    for (QLineEdit* edit : {form->Edit_bmax, form->Edit_bmin, form->Edit_f1, form->Edit_f2, form->Edit_f3,
                            form->Edit_f4, form->Edit_Rzdr, form->Edit_Zesil}) {
      if (Pink(edit)) pink.push_back(edit->objectName().toStdString());
    }
    return pink;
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

struct Check_Case {
  const char* name;
  bool active;
  QRadioButton* TForm1::*option;  // one more option to click, or nullptr
  std::vector<std::pair<QLineEdit* TForm1::*, const char*>> typed;
  std::vector<std::string> messages;
  std::vector<std::string> pink;
};

TEST_F(Check, MessagesInCheckOrderWithTheirPinkEdits) {
  using F = TForm1;
  // clang-format off
  const std::vector<Check_Case> cases = {
      {"B max 0", false, nullptr, {{&F::Edit_bmax, "0"}}, {" B max >= 0dB"}, {"Edit_bmax"}},
      {"B max -80", false, nullptr, {{&F::Edit_bmax, "-80"}},
       {" B max <= -80dB", " B max <= B min"}, {"Edit_bmax", "Edit_bmin"}},
      {"B min -80 passes", false, nullptr, {{&F::Edit_bmin, "-80"}}, {}, {}},
      {"B min -80.01", false, nullptr, {{&F::Edit_bmin, "-80,01"}}, {" B min < -80dB"}, {"Edit_bmin"}},
      {"equal limits", false, nullptr, {{&F::Edit_bmax, "-1"}, {&F::Edit_bmin, "-1"}},
       {" B max <= B min"}, {"Edit_bmax", "Edit_bmin"}},
      {"lone minus", false, nullptr, {{&F::Edit_bmax, "-"}}, {" B max >= 0dB"}, {"Edit_bmax"}},
      {"f1 0", false, nullptr, {{&F::Edit_f1, "0"}}, {" f1 <= 0kHz"}, {"Edit_f1"}},
      {"f1 0 in Hz", false, &F::RadioButton_Hz, {{&F::Edit_f1, "0"}}, {" f1 <= 0Hz"}, {"Edit_f1"}},
      {"f2 below f1", false, nullptr, {{&F::Edit_f2, "0.5"}}, {" f2 <= f1"}, {"Edit_f1", "Edit_f2"}},
      {"active above 100 kHz", true, nullptr, {{&F::Edit_f1, "150"}, {&F::Edit_f2, "200"}},
       {" f1 > 100kHz", " f2 > 100kHz"}, {"Edit_f1", "Edit_f2"}},
      {"active 100 kHz itself", true, nullptr, {{&F::Edit_f1, "50"}, {&F::Edit_f2, "100"}}, {}, {}},
      {"active Hz has no limit", true, &F::RadioButton_Hz, {{&F::Edit_f1, "150"}, {&F::Edit_f2, "200"}}, {}, {}},
      {"passive kHz has no limit", false, nullptr, {{&F::Edit_f1, "150"}, {&F::Edit_f2, "200"}}, {}, {}},
      {"low-pass ignores f3", false, nullptr, {{&F::Edit_f3, "1"}}, {}, {}},
      {"band-pass f3 <= f2", false, &F::RadioButton_PP, {{&F::Edit_f3, "2"}}, {" f3 <= f2"}, {"Edit_f2", "Edit_f3"}},
      {"band-stop f4 <= f3", false, &F::RadioButton_PZ, {{&F::Edit_f4, "3"}}, {" f4 <= f3"}, {"Edit_f3", "Edit_f4"}},
      {"R 4", false, nullptr, {{&F::Edit_Rzdr, "4"}}, {" R zdroje < 5Ω"}, {"Edit_Rzdr"}},
      {"R 5", false, nullptr, {{&F::Edit_Rzdr, "5"}}, {}, {}},
      {"R 10000", false, nullptr, {{&F::Edit_Rzdr, "10000"}}, {}, {}},
      {"R 10001", false, nullptr, {{&F::Edit_Rzdr, "10001"}}, {" R zdroje > 10kΩ"}, {"Edit_Rzdr"}},
      {"three at once", false, nullptr, {{&F::Edit_bmax, "0"}, {&F::Edit_f1, "0"}, {&F::Edit_Rzdr, "4"}},
       {" B max >= 0dB", " f1 <= 0kHz", " R zdroje < 5Ω"}, {"Edit_bmax", "Edit_f1", "Edit_Rzdr"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SetUp();
    if (c.active) Click(form->RadioButton_Akt);
    if (c.option) Click(form.get()->*c.option);
    for (const auto& [edit, text] : c.typed) Type(form.get()->*edit, text);
    Click(form->BitBtn_Kontrola);
    EXPECT_EQ(Messages(), c.messages) << c.name;
    EXPECT_EQ(Pink_Edits(), c.pink) << c.name;
    EXPECT_EQ(form->Memo1->isVisible(), !c.messages.empty()) << c.name;
    EXPECT_EQ(form->BitBtn_Start->isEnabled(), c.messages.empty()) << c.name;
  }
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
  struct Case {
    const char* name;
    std::vector<std::pair<QLineEdit* TForm1::*, const char*>> typed;
    const char* message;
    std::vector<std::string> pink;
  };
  using F = TForm1;
  // clang-format off
  const Case cases[] = {
      // f2 passes check 7 with its typed 1.001 and then reads back as 1.00 = f1.
      {"equal edges", {{&F::Edit_f2, "1.001"}}, " f2 = f1", {"Edit_f1", "Edit_f2"}},
      // 10^(1e-17) is exactly 1 as a double.
      {"passband ratio one", {{&F::Edit_bmax, "-0,0000000000000001"}}, " B max = 0dB", {"Edit_bmax"}},
      // B min passes check 3 a few ulps below B max, with the same power ratio.
      {"equal limits", {{&F::Edit_bmax, "-1.0"}, {&F::Edit_bmin, "-1.0000000000000002"}}, " B max <= B min",
       {"Edit_bmax", "Edit_bmin"}},
      {"equal limits 0.5", {{&F::Edit_bmax, "-0.5"}, {&F::Edit_bmin, "-0.5000000000000001"}}, " B max <= B min",
       {"Edit_bmax", "Edit_bmin"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SetUp();
    for (const auto& [edit, text] : c.typed) Type(form.get()->*edit, text);
    Click(form->BitBtn_Kontrola);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(Pink_Edits(), c.pink) << c.name;
    EXPECT_TRUE(form->Memo1->isVisible()) << c.name;
    EXPECT_FALSE(form->BitBtn_Start->isEnabled()) << c.name;
    EXPECT_EQ(form->Label_Stupen->text().toStdString(), "Stupeň:") << c.name;
  }
}

}  // namespace
