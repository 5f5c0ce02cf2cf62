// Option changes: units, order limit, the two layouts and the corrections
// that the active design forces, each running the option handler nested.

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "form_fixture.h"
#include "test_names.h"

namespace {

using test_names::PrintTo;

using Options = Form_Test;
using F = TForm1;

// What an option leaves on the window, as one value to compare whole.
struct Answers {
  std::vector<std::string> checked;  // every checked option button
  char filter_type = 0;              // the state's mode codes
  char filter_kind = 0;
  std::string frequency_units;       // Label_Hz1..4 and the state's unit, when all five agree
  std::string equal_units;           // Label_Co1..3, when all three agree
  std::string equal_title;           // Label_Hodn
  std::vector<std::string> enabled;  // of the controls that the options switch
  std::string source_text;           // Edit_Rzdr
  int width = 0;
  int height = 0;
  int selector_maximum = 0;
  int max_order = 0;
  bool red_figures = false;
  bool start = false;
  bool memo = false;
  bool operator==(const Answers&) const = default;
};

void PrintTo(const Answers& a, std::ostream* os) {
  const auto list = [&](const std::vector<std::string>& names) {
    *os << "{";
    for (const auto& name : names) *os << " " << name;
    *os << " }";
  };
  *os << "checked ";
  list(a.checked);
  *os << ", modes " << a.filter_type << a.filter_kind << ", units " << a.frequency_units << " / " << a.equal_units
      << ", \"" << a.equal_title << "\", enabled ";
  list(a.enabled);
  *os << ", source \"" << a.source_text << "\", size " << a.width << " x " << a.height << ", maximum "
      << a.selector_maximum << "/" << a.max_order << (a.red_figures ? ", red" : ", black")
      << (a.start ? ", START" : ", no START") << (a.memo ? ", memo" : ", no memo");
}

// The one text of a row of units, or all of them where they differ.
std::string Common_Text(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    if (text != texts.front()) {
      std::string all;
      for (const std::string& each : texts) {
        if (!all.empty()) all += '|';
        all += each;
      }
      return all;
    }
  }
  return texts.front();
}

std::string Text_Of(const QLabel* label) { return label->text().toStdString(); }

Answers Answers_Of(TForm1& f) {
  Answers a;
  for (QRadioButton* button : {f.RadioButton_Pas, f.RadioButton_Akt, f.RadioButton_DP, f.RadioButton_HP,
                               f.RadioButton_PP, f.RadioButton_PZ, f.RadioButton_Ceb, f.RadioButton_But,
                               f.RadioButton_Hz, f.RadioButton_kHz, f.RadioButton_MHz, f.RadioButton_Pi,
                               f.RadioButton_T, f.RadioButton_C, f.RadioButton_R}) {
    if (button->isChecked()) a.checked.push_back(button->objectName().toStdString());
  }
  a.filter_type = f.State().Filter_Type;
  a.filter_kind = f.State().Filter_Kind;
  a.frequency_units = Common_Text({Text_Of(f.Label_Hz1), Text_Of(f.Label_Hz2), Text_Of(f.Label_Hz3),
                                   Text_Of(f.Label_Hz4), f.State().Freq_Unit});
  a.equal_units = Common_Text({Text_Of(f.Label_Co1), Text_Of(f.Label_Co2), Text_Of(f.Label_Co3)});
  a.equal_title = Text_Of(f.Label_Hodn);
  for (QWidget* control : std::initializer_list<QWidget*>{
           f.RadioButton_PP, f.RadioButton_PZ, f.RadioButton_MHz, f.Panel_PiT, f.Edit_f3, f.Edit_f4, f.Edit_Rzdr,
           f.Edit_Rzat, f.Edit_Hodn1, f.Edit_Hodn2, f.Edit_Hodn3}) {
    if (control->isEnabled()) a.enabled.push_back(control->objectName().toStdString());
  }
  a.source_text = f.Edit_Rzdr->text().toStdString();
  a.width = f.width();
  a.height = f.height();
  a.selector_maximum = f.SpinEdit_Stupen->maximum();
  a.max_order = f.State().Max_Order;
  a.red_figures = Text_Colour(f.SpinEdit_Stupen) == Colour_Red;
  a.start = f.BitBtn_Start->isEnabled();
  a.memo = f.Memo1->isVisible();
  return a;
}

struct Option_Case {
  const char* name;
  std::vector<QRadioButton* TForm1::*> before;  // clicked first
  QRadioButton* TForm1::*option;                // the switch under test
  Answers answers;
};

class Option_Switch : public Form_Test, public ::testing::WithParamInterface<Option_Case> {
 protected:
  void Click_Before() {
    for (const auto button : GetParam().before) Click(form.get()->*button);
  }
};

// Each switch after a passed check, with the order lowered below the
// estimate (red figures) and a message shown: what the switch sets, keeps
// and withdraws.
class Option_After_A_Check : public Option_Switch {};

TEST_P(Option_After_A_Check, SetsItsUnitsLayoutAndControls) {
  Click_Before();
  Click(form->BitBtn_Kontrola);
  ASSERT_TRUE(form->BitBtn_Start->isEnabled());
  ASSERT_GT(form->State().Min_Order, 2);
  form->SpinEdit_Stupen->setValue(2);
  ASSERT_EQ(Text_Colour(form->SpinEdit_Stupen), Colour_Red);
  form->Memo1->show();
  Click(form.get()->*GetParam().option);
  EXPECT_EQ(Answers_Of(*form), GetParam().answers);
}

// A switch on a window that was never checked: what the switch itself
// sets where a check would have set it before (the width) or rewritten
// it (the source resistance).
class Option_Without_A_Check : public Option_Switch {};

TEST_P(Option_Without_A_Check, SetsItsUnitsLayoutAndControls) {
  Click_Before();
  Click(form.get()->*GetParam().option);
  EXPECT_EQ(Answers_Of(*form), GetParam().answers);
}

const std::vector<std::string> Passive_Low = {"RadioButton_PP", "RadioButton_PZ", "RadioButton_MHz", "Panel_PiT",
                                              "Edit_Rzdr",      "Edit_Rzat",      "Edit_Hodn1"};
const std::vector<std::string> Passive_Band = {"RadioButton_PP", "RadioButton_PZ", "RadioButton_MHz",
                                               "Panel_PiT",      "Edit_f3",        "Edit_f4",
                                               "Edit_Rzdr",      "Edit_Rzat",      "Edit_Hodn1"};
const std::vector<std::string> Active = {"Edit_Hodn1"};
const char* const C = "Hodnota stejných C :";
const char* const R = "Hodnota stejných R :";

// The checked button of each group, in the form's order of the groups.
std::vector<std::string> Checked(const char* realisation, const char* kind, const char* approximation,
                                 const char* unit, const char* ladder, const char* equal) {
  std::vector<std::string> names;
  for (const char* name : {realisation, kind, approximation, unit, ladder, equal}) {
    names.push_back(std::string("RadioButton_") + name);
  }
  return names;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Switches, Option_After_A_Check, ::testing::ValuesIn(std::vector<Option_Case>{
    // Passive: 432 x 482, order up to 9, black figures, the active panel's labels untouched.
    {"PassiveHz", {}, &F::RadioButton_Hz,
     {Checked("Pas", "DP", "Ceb", "Hz", "Pi", "C"), 'P', 'D', "Hz", "?", C, Passive_Low, "50.00", 432, 482, 9, 9, false, false, false}},
    {"PassiveMhz", {}, &F::RadioButton_MHz,
     {Checked("Pas", "DP", "Ceb", "MHz", "Pi", "C"), 'P', 'D', "MHz", "?", C, Passive_Low, "50.00", 432, 482, 9, 9, false, false, false}},
    {"PassiveKhzAfterHz", {&F::RadioButton_Hz}, &F::RadioButton_kHz,
     {Checked("Pas", "DP", "Ceb", "kHz", "Pi", "C"), 'P', 'D', "kHz", "?", C, Passive_Low, "50.00", 432, 482, 9, 9, false, false, false}},
    {"HighPass", {}, &F::RadioButton_HP,
     {Checked("Pas", "HP", "Ceb", "kHz", "Pi", "C"), 'P', 'H', "kHz", "?", C, Passive_Low, "50.00", 432, 482, 9, 9, false, false, false}},
    {"BandPass", {}, &F::RadioButton_PP,
     {Checked("Pas", "PP", "Ceb", "kHz", "Pi", "C"), 'P', 'P', "kHz", "?", C, Passive_Band, "50.00", 432, 482, 9, 9, false, false, false}},
    {"BandStop", {}, &F::RadioButton_PZ,
     {Checked("Pas", "PZ", "Ceb", "kHz", "Pi", "C"), 'P', 'Z', "kHz", "?", C, Passive_Band, "50.00", 432, 482, 9, 9, false, false, false}},
    {"LowPassAfterBandPass", {&F::RadioButton_PP}, &F::RadioButton_DP,
     {Checked("Pas", "DP", "Ceb", "kHz", "Pi", "C"), 'P', 'D', "kHz", "?", C, Passive_Low, "50.00", 432, 482, 9, 9, false, false, false}},
    {"Butterworth", {}, &F::RadioButton_But,
     {Checked("Pas", "DP", "But", "kHz", "Pi", "C"), 'P', 'D', "kHz", "?", C, Passive_Low, "50.00", 432, 482, 9, 9, false, false, false}},
    {"ChebyshevAfterButterworth", {&F::RadioButton_But}, &F::RadioButton_Ceb,
     {Checked("Pas", "DP", "Ceb", "kHz", "Pi", "C"), 'P', 'D', "kHz", "?", C, Passive_Low, "50.00", 432, 482, 9, 9, false, false, false}},
    {"T", {}, &F::RadioButton_T,
     {Checked("Pas", "DP", "Ceb", "kHz", "T", "C"), 'P', 'D', "kHz", "?", C, Passive_Low, "50.00", 432, 482, 9, 9, false, false, false}},
    {"PiAfterT", {&F::RadioButton_T}, &F::RadioButton_Pi,
     {Checked("Pas", "DP", "Ceb", "kHz", "Pi", "C"), 'P', 'D', "kHz", "?", C, Passive_Low, "50.00", 432, 482, 9, 9, false, false, false}},
    // The check rewrote the emptied source edit to "???"; the panel's labels keep the active units.
    {"PassiveAfterActive", {&F::RadioButton_Akt}, &F::RadioButton_Pas,
     {Checked("Pas", "DP", "Ceb", "kHz", "Pi", "C"), 'P', 'D', "kHz", "nF", C, Passive_Low, "???", 432, 482, 9, 9, false, false, false}},
    // Active: 632 x 482, order up to 6, the figures coloured by the order, only
    // the equal values in use; MHz and the band kinds are corrected.
    {"Active", {}, &F::RadioButton_Akt,
     {Checked("Akt", "DP", "Ceb", "kHz", "Pi", "C"), 'A', 'D', "kHz", "nF", C, Active, "", 632, 482, 6, 6, true, false, false}},
    {"ActiveFromMhzFallsBackToKhz", {&F::RadioButton_MHz}, &F::RadioButton_Akt,
     {Checked("Akt", "DP", "Ceb", "kHz", "Pi", "C"), 'A', 'D', "kHz", "nF", C, Active, "", 632, 482, 6, 6, true, false, false}},
    {"ActiveFromBandPassBecomesHighPass", {&F::RadioButton_PP}, &F::RadioButton_Akt,
     {Checked("Akt", "HP", "Ceb", "kHz", "Pi", "C"), 'A', 'H', "kHz", "nF", C, Active, "", 632, 482, 6, 6, true, false, false}},
    {"ActiveFromBandStopBecomesHighPass", {&F::RadioButton_PZ}, &F::RadioButton_Akt,
     {Checked("Akt", "HP", "Ceb", "kHz", "Pi", "C"), 'A', 'H', "kHz", "nF", C, Active, "", 632, 482, 6, 6, true, false, false}},
    {"ActiveFromBandPassInMhzCorrectsBoth", {&F::RadioButton_MHz, &F::RadioButton_PP}, &F::RadioButton_Akt,
     {Checked("Akt", "HP", "Ceb", "kHz", "Pi", "C"), 'A', 'H', "kHz", "nF", C, Active, "", 632, 482, 6, 6, true, false, false}},
    {"ActiveHz", {&F::RadioButton_Akt}, &F::RadioButton_Hz,
     {Checked("Akt", "DP", "Ceb", "Hz", "Pi", "C"), 'A', 'D', "Hz", "µF", C, Active, "", 632, 482, 6, 6, true, false, false}},
    {"ActiveKhzAfterHz", {&F::RadioButton_Akt, &F::RadioButton_Hz}, &F::RadioButton_kHz,
     {Checked("Akt", "DP", "Ceb", "kHz", "Pi", "C"), 'A', 'D', "kHz", "nF", C, Active, "", 632, 482, 6, 6, true, false, false}},
    {"ActiveHighPass", {&F::RadioButton_Akt}, &F::RadioButton_HP,
     {Checked("Akt", "HP", "Ceb", "kHz", "Pi", "C"), 'A', 'H', "kHz", "nF", C, Active, "", 632, 482, 6, 6, true, false, false}},
    {"ActiveButterworth", {&F::RadioButton_Akt}, &F::RadioButton_But,
     {Checked("Akt", "DP", "But", "kHz", "Pi", "C"), 'A', 'D', "kHz", "nF", C, Active, "", 632, 482, 6, 6, true, false, false}},
    {"ActiveHzWithEqualR", {&F::RadioButton_Akt, &F::RadioButton_R}, &F::RadioButton_Hz,
     {Checked("Akt", "DP", "Ceb", "Hz", "Pi", "R"), 'A', 'D', "Hz", "MΩ", R, Active, "", 632, 482, 6, 6, true, false, false}},
    {"ActiveKhzAfterHzWithEqualR", {&F::RadioButton_Akt, &F::RadioButton_Hz, &F::RadioButton_R}, &F::RadioButton_kHz,
     {Checked("Akt", "DP", "Ceb", "kHz", "Pi", "R"), 'A', 'D', "kHz", "kΩ", R, Active, "", 632, 482, 6, 6, true, false, false}},
    // The equal-element choice runs no option change: the check stands.
    {"EqualR", {&F::RadioButton_Akt}, &F::RadioButton_R,
     {Checked("Akt", "DP", "Ceb", "kHz", "Pi", "R"), 'A', 'D', "kHz", "kΩ", R, Active, "???", 632, 482, 6, 6, true, true, true}},
    {"EqualRInHz", {&F::RadioButton_Akt, &F::RadioButton_Hz}, &F::RadioButton_R,
     {Checked("Akt", "DP", "Ceb", "Hz", "Pi", "R"), 'A', 'D', "Hz", "MΩ", R, Active, "???", 632, 482, 6, 6, true, true, true}},
    {"EqualCAfterR", {&F::RadioButton_Akt, &F::RadioButton_R}, &F::RadioButton_C,
     {Checked("Akt", "DP", "Ceb", "kHz", "Pi", "C"), 'A', 'D', "kHz", "nF", C, Active, "???", 632, 482, 6, 6, true, true, true}},
}), test_names::By_Name());

// The form opens 435 wide with the source resistance "50"; before any check
// the estimate is 0 and the figures stay black.
INSTANTIATE_TEST_SUITE_P(Switches, Option_Without_A_Check, ::testing::ValuesIn(std::vector<Option_Case>{
    {"PassiveMhz", {}, &F::RadioButton_MHz,
     {Checked("Pas", "DP", "Ceb", "MHz", "Pi", "C"), 'P', 'D', "MHz", "?", C, Passive_Low, "50", 432, 482, 9, 9, false, false, false}},
    {"ActiveFromMhzFallsBackToKhz", {&F::RadioButton_MHz}, &F::RadioButton_Akt,
     {Checked("Akt", "DP", "Ceb", "kHz", "Pi", "C"), 'A', 'D', "kHz", "nF", C, Active, "", 632, 482, 6, 6, false, false, false}},
    {"Active", {}, &F::RadioButton_Akt,
     {Checked("Akt", "DP", "Ceb", "kHz", "Pi", "C"), 'A', 'D', "kHz", "nF", C, Active, "", 632, 482, 6, 6, false, false, false}},
    // The emptied source edit stays empty: the user types it again.
    {"PassiveAfterActive", {&F::RadioButton_Akt}, &F::RadioButton_Pas,
     {Checked("Pas", "DP", "Ceb", "kHz", "Pi", "C"), 'P', 'D', "kHz", "nF", C, Passive_Low, "", 432, 482, 9, 9, false, false, false}},
    // Back from the active layout, a band kind has its f3 and f4 again.
    {"BandStopAfterActive", {&F::RadioButton_PP, &F::RadioButton_Akt, &F::RadioButton_Pas}, &F::RadioButton_PZ,
     {Checked("Pas", "PZ", "Ceb", "kHz", "Pi", "C"), 'P', 'Z', "kHz", "nF", C, Passive_Band, "", 432, 482, 9, 9, false, false, false}},
}), test_names::By_Name());
// clang-format on

TEST_F(Options, ClickingTheCheckedButtonRunsNothing) {
  Click(form->RadioButton_Pas);
  EXPECT_EQ(form->width(), 435);
  EXPECT_EQ(form->State().Max_Order, 0);
}

TEST_F(Options, OrderSelectorColoursAndEnablesByTheOrder) {
  // Before any check the estimate is 0: black at every order.
  QTest::keyClick(form->SpinEdit_Stupen, Qt::Key_Up);
  EXPECT_EQ(form->SpinEdit_Stupen->value(), 3);
  EXPECT_EQ(Text_Colour(form->SpinEdit_Stupen), Colour_Black);

  form->State().Min_Order = 4;
  struct Step {
    Qt::Key key;
    int order;
    Colour figures;
    bool hodn2, hodn3;
  };
  // clang-format off
  const Step steps[] = {
      {Qt::Key_Down, 2, Colour_Red,   false, false},
      {Qt::Key_Up,   3, Colour_Red,   false, false},
      {Qt::Key_Up,   4, Colour_Black, true,  false},
      {Qt::Key_Up,   5, Colour_Black, true,  false},
      {Qt::Key_Up,   6, Colour_Black, true,  true},
      {Qt::Key_Down, 5, Colour_Black, true,  false},
      {Qt::Key_Down, 4, Colour_Black, true,  false},
      {Qt::Key_Down, 3, Colour_Red,   false, false},
  };
  // clang-format on
  for (const auto& step : steps) {
    QTest::keyClick(form->SpinEdit_Stupen, step.key);
    EXPECT_EQ(form->State().Order, step.order);
    EXPECT_EQ(Text_Colour(form->SpinEdit_Stupen), step.figures) << step.order;
    EXPECT_EQ(form->Edit_Hodn2->isEnabled(), step.hodn2) << step.order;
    EXPECT_EQ(form->Edit_Hodn3->isEnabled(), step.hodn3) << step.order;
  }
}

TEST_F(Options, OptionChangeParsesTheEditsButLeavesTheirTexts) {
  Type(form->Edit_f1, "1.2.3");
  Type(form->Edit_f2, "2,5");
  Click(form->RadioButton_HP);
  EXPECT_EQ(form->State().F1, 0);
  EXPECT_EQ(form->State().F1_Text, "???");
  EXPECT_EQ(form->Edit_f1->text().toStdString(), "1.2.3");
  EXPECT_EQ(form->State().F2, 2.5);
  EXPECT_EQ(form->State().F2_Text, "2.50");
  EXPECT_EQ(form->Edit_f2->text().toStdString(), "2,5");
}

TEST_F(Options, OptionChangeWithdrawsAPassedCheck) {
  Click(form->BitBtn_Kontrola);
  ASSERT_TRUE(form->BitBtn_Start->isEnabled());
  Click(form->RadioButton_But);
  EXPECT_FALSE(form->BitBtn_Start->isEnabled());
  EXPECT_EQ(form->State().Approximation, 'B');
}

}  // namespace
