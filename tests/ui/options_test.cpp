// Option changes: units, order limit, the two layouts and the corrections
// that the active design forces, each running the option handler nested.

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "form_fixture.h"

namespace {

using Options = Form_Test;

std::vector<std::string> Texts(std::initializer_list<QLabel*> labels) {
  std::vector<std::string> texts;
  for (QLabel* label : labels) texts.push_back(label->text().toStdString());
  return texts;
}

// What an option leaves on the window, as one value to compare whole.
struct Answers {
  std::vector<std::string> checked;  // every checked option button
  std::string frequency_units;       // Label_Hz1..4, when all four agree
  std::string equal_units;           // Label_Co1..3, when all three agree
  std::string equal_title;           // Label_Hodn
  std::vector<std::string> enabled;  // of the controls that the options switch
  std::string source_text;           // Edit_Rzdr
  int width = 0;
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
  *os << ", units " << a.frequency_units << " / " << a.equal_units << ", \"" << a.equal_title << "\", enabled ";
  list(a.enabled);
  *os << ", source \"" << a.source_text << "\", width " << a.width << ", maximum " << a.selector_maximum << "/"
      << a.max_order << (a.red_figures ? ", red" : ", black") << (a.start ? ", START" : ", no START")
      << (a.memo ? ", memo" : ", no memo");
}

// The one caption of a row of unit labels, or all of them where they differ.
std::string Common_Caption(std::initializer_list<QLabel*> labels) {
  std::string all;
  for (QLabel* label : labels) all += (all.empty() ? "" : "|") + label->text().toStdString();
  const std::string first = (*labels.begin())->text().toStdString();
  for (QLabel* label : labels) {
    if (label->text().toStdString() != first) return all;
  }
  return first;
}

Answers Answers_Of(TForm1& f) {
  Answers a;
  for (QRadioButton* button : {f.RadioButton_Pas, f.RadioButton_Akt, f.RadioButton_DP, f.RadioButton_HP,
                               f.RadioButton_PP, f.RadioButton_PZ, f.RadioButton_Ceb, f.RadioButton_But,
                               f.RadioButton_Hz, f.RadioButton_kHz, f.RadioButton_MHz, f.RadioButton_Pi,
                               f.RadioButton_T, f.RadioButton_C, f.RadioButton_R}) {
    if (button->isChecked()) a.checked.push_back(button->objectName().toStdString());
  }
  a.frequency_units = Common_Caption({f.Label_Hz1, f.Label_Hz2, f.Label_Hz3, f.Label_Hz4});
  a.equal_units = Common_Caption({f.Label_Co1, f.Label_Co2, f.Label_Co3});
  a.equal_title = f.Label_Hodn->text().toStdString();
  for (QWidget* control : std::initializer_list<QWidget*>{
           f.RadioButton_PP, f.RadioButton_PZ, f.RadioButton_MHz, f.Panel_PiT, f.Edit_f3, f.Edit_f4, f.Edit_Rzdr,
           f.Edit_Rzat, f.Edit_Hodn1, f.Edit_Hodn2, f.Edit_Hodn3}) {
    if (control->isEnabled()) a.enabled.push_back(control->objectName().toStdString());
  }
  a.source_text = f.Edit_Rzdr->text().toStdString();
  a.width = f.width();
  a.selector_maximum = f.SpinEdit_Stupen->maximum();
  a.max_order = f.State().Max_Order;
  a.red_figures = Text_Colour(f.SpinEdit_Stupen) == Colour_Red;
  a.start = f.BitBtn_Start->isEnabled();
  a.memo = f.Memo1->isVisible();
  return a;
}

struct Option_Case {
  const char* name;
  std::vector<QRadioButton* TForm1::*> before;  // clicked before the check
  QRadioButton* TForm1::*option;                // the switch under test
  Answers answers;
};

// Each switch after a passed check, with the order lowered below the
// estimate (red figures) and a message shown: what the switch sets, keeps
// and withdraws.
TEST_F(Options, EachSwitchSetsItsUnitsLayoutAndControls) {
  using F = TForm1;
  const std::vector<std::string> passive_low = {"RadioButton_PP", "RadioButton_PZ", "RadioButton_MHz", "Panel_PiT",
                                                "Edit_Rzdr",      "Edit_Rzat",      "Edit_Hodn1"};
  const std::vector<std::string> passive_band = {"RadioButton_PP", "RadioButton_PZ", "RadioButton_MHz",
                                                 "Panel_PiT",      "Edit_f3",        "Edit_f4",
                                                 "Edit_Rzdr",      "Edit_Rzat",      "Edit_Hodn1"};
  const std::vector<std::string> active = {"Edit_Hodn1"};
  const char* const C = "Hodnota stejných C :";
  const char* const R = "Hodnota stejných R :";
  // The checked button of each group, in the form's order of the groups.
  const auto checked = [](const char* realisation, const char* kind, const char* approximation, const char* unit,
                          const char* ladder, const char* equal) {
    std::vector<std::string> names;
    for (const char* name : {realisation, kind, approximation, unit, ladder, equal}) {
      names.push_back(std::string("RadioButton_") + name);
    }
    return names;
  };
  // clang-format off
  const std::vector<Option_Case> cases = {
      // Passive: 432 wide, order up to 9, black figures, the active panel's labels untouched.
      {"passive Hz", {}, &F::RadioButton_Hz,
       {checked("Pas", "DP", "Ceb", "Hz", "Pi", "C"), "Hz", "?", C, passive_low, "50.00", 432, 9, 9, false, false, false}},
      {"passive MHz", {}, &F::RadioButton_MHz,
       {checked("Pas", "DP", "Ceb", "MHz", "Pi", "C"), "MHz", "?", C, passive_low, "50.00", 432, 9, 9, false, false, false}},
      {"passive kHz after Hz", {&F::RadioButton_Hz}, &F::RadioButton_kHz,
       {checked("Pas", "DP", "Ceb", "kHz", "Pi", "C"), "kHz", "?", C, passive_low, "50.00", 432, 9, 9, false, false, false}},
      {"high-pass", {}, &F::RadioButton_HP,
       {checked("Pas", "HP", "Ceb", "kHz", "Pi", "C"), "kHz", "?", C, passive_low, "50.00", 432, 9, 9, false, false, false}},
      {"band-pass", {}, &F::RadioButton_PP,
       {checked("Pas", "PP", "Ceb", "kHz", "Pi", "C"), "kHz", "?", C, passive_band, "50.00", 432, 9, 9, false, false, false}},
      {"band-stop", {}, &F::RadioButton_PZ,
       {checked("Pas", "PZ", "Ceb", "kHz", "Pi", "C"), "kHz", "?", C, passive_band, "50.00", 432, 9, 9, false, false, false}},
      {"low-pass after band-pass", {&F::RadioButton_PP}, &F::RadioButton_DP,
       {checked("Pas", "DP", "Ceb", "kHz", "Pi", "C"), "kHz", "?", C, passive_low, "50.00", 432, 9, 9, false, false, false}},
      {"Butterworth", {}, &F::RadioButton_But,
       {checked("Pas", "DP", "But", "kHz", "Pi", "C"), "kHz", "?", C, passive_low, "50.00", 432, 9, 9, false, false, false}},
      {"Chebyshev after Butterworth", {&F::RadioButton_But}, &F::RadioButton_Ceb,
       {checked("Pas", "DP", "Ceb", "kHz", "Pi", "C"), "kHz", "?", C, passive_low, "50.00", 432, 9, 9, false, false, false}},
      {"T", {}, &F::RadioButton_T,
       {checked("Pas", "DP", "Ceb", "kHz", "T", "C"), "kHz", "?", C, passive_low, "50.00", 432, 9, 9, false, false, false}},
      {"Pi after T", {&F::RadioButton_T}, &F::RadioButton_Pi,
       {checked("Pas", "DP", "Ceb", "kHz", "Pi", "C"), "kHz", "?", C, passive_low, "50.00", 432, 9, 9, false, false, false}},
      // The check rewrote the emptied source edit to "???"; the panel's labels keep the active units.
      {"passive after active", {&F::RadioButton_Akt}, &F::RadioButton_Pas,
       {checked("Pas", "DP", "Ceb", "kHz", "Pi", "C"), "kHz", "nF", C, passive_low, "???", 432, 9, 9, false, false, false}},
      // Active: 632 wide, order up to 6, the figures coloured by the order, only
      // the equal values in use; MHz and the band kinds are corrected.
      {"active", {}, &F::RadioButton_Akt,
       {checked("Akt", "DP", "Ceb", "kHz", "Pi", "C"), "kHz", "nF", C, active, "", 632, 6, 6, true, false, false}},
      {"active from MHz falls back to kHz", {&F::RadioButton_MHz}, &F::RadioButton_Akt,
       {checked("Akt", "DP", "Ceb", "kHz", "Pi", "C"), "kHz", "nF", C, active, "", 632, 6, 6, true, false, false}},
      {"active from band-pass becomes high-pass", {&F::RadioButton_PP}, &F::RadioButton_Akt,
       {checked("Akt", "HP", "Ceb", "kHz", "Pi", "C"), "kHz", "nF", C, active, "", 632, 6, 6, true, false, false}},
      {"active from band-stop becomes high-pass", {&F::RadioButton_PZ}, &F::RadioButton_Akt,
       {checked("Akt", "HP", "Ceb", "kHz", "Pi", "C"), "kHz", "nF", C, active, "", 632, 6, 6, true, false, false}},
      {"active from band-pass in MHz corrects both", {&F::RadioButton_MHz, &F::RadioButton_PP}, &F::RadioButton_Akt,
       {checked("Akt", "HP", "Ceb", "kHz", "Pi", "C"), "kHz", "nF", C, active, "", 632, 6, 6, true, false, false}},
      {"active Hz", {&F::RadioButton_Akt}, &F::RadioButton_Hz,
       {checked("Akt", "DP", "Ceb", "Hz", "Pi", "C"), "Hz", "µF", C, active, "", 632, 6, 6, true, false, false}},
      {"active kHz after Hz", {&F::RadioButton_Akt, &F::RadioButton_Hz}, &F::RadioButton_kHz,
       {checked("Akt", "DP", "Ceb", "kHz", "Pi", "C"), "kHz", "nF", C, active, "", 632, 6, 6, true, false, false}},
      {"active high-pass", {&F::RadioButton_Akt}, &F::RadioButton_HP,
       {checked("Akt", "HP", "Ceb", "kHz", "Pi", "C"), "kHz", "nF", C, active, "", 632, 6, 6, true, false, false}},
      {"active Butterworth", {&F::RadioButton_Akt}, &F::RadioButton_But,
       {checked("Akt", "DP", "But", "kHz", "Pi", "C"), "kHz", "nF", C, active, "", 632, 6, 6, true, false, false}},
      {"active Hz with equal R", {&F::RadioButton_Akt, &F::RadioButton_R}, &F::RadioButton_Hz,
       {checked("Akt", "DP", "Ceb", "Hz", "Pi", "R"), "Hz", "MΩ", R, active, "", 632, 6, 6, true, false, false}},
      // The equal-element choice runs no option change: the check stands.
      {"equal R", {&F::RadioButton_Akt}, &F::RadioButton_R,
       {checked("Akt", "DP", "Ceb", "kHz", "Pi", "R"), "kHz", "kΩ", R, active, "???", 632, 6, 6, true, true, true}},
      {"equal R in Hz", {&F::RadioButton_Akt, &F::RadioButton_Hz}, &F::RadioButton_R,
       {checked("Akt", "DP", "Ceb", "Hz", "Pi", "R"), "Hz", "MΩ", R, active, "???", 632, 6, 6, true, true, true}},
      {"equal C after R", {&F::RadioButton_Akt, &F::RadioButton_R}, &F::RadioButton_C,
       {checked("Akt", "DP", "Ceb", "kHz", "Pi", "C"), "kHz", "nF", C, active, "???", 632, 6, 6, true, true, true}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (const auto button : c.before) Click(form.get()->*button);
    Click(form->BitBtn_Kontrola);
    ASSERT_TRUE(form->BitBtn_Start->isEnabled());
    ASSERT_GT(form->State().Min_Order, 2);
    form->SpinEdit_Stupen->setValue(2);
    ASSERT_EQ(Text_Colour(form->SpinEdit_Stupen), Colour_Red);
    form->Memo1->show();
    Click(form.get()->*c.option);
    EXPECT_EQ(Answers_Of(*form), c.answers);
  }
}

TEST_F(Options, PassiveMhzThenActiveFallsBackToKhz) {
  Click(form->RadioButton_MHz);
  EXPECT_EQ(form->State().Freq_Unit, "MHz");
  EXPECT_EQ(form->width(), 432);
  Click(form->RadioButton_Akt);
  EXPECT_FALSE(form->RadioButton_MHz->isChecked());
  EXPECT_FALSE(form->RadioButton_MHz->isEnabled());
  EXPECT_TRUE(form->RadioButton_kHz->isChecked());
  EXPECT_EQ(form->State().Freq_Unit, "kHz");
  EXPECT_EQ(Texts({form->Label_Hz1, form->Label_Hz2, form->Label_Hz3, form->Label_Hz4}),
            std::vector<std::string>(4, "kHz"));
  EXPECT_EQ(Texts({form->Label_Co1, form->Label_Co2, form->Label_Co3}), std::vector<std::string>(3, "nF"));
  EXPECT_EQ(form->width(), 632);
  EXPECT_EQ(form->height(), 482);
  EXPECT_EQ(form->State().Max_Order, 6);
  EXPECT_EQ(form->SpinEdit_Stupen->maximum(), 6);
  EXPECT_FALSE(form->BitBtn_Start->isEnabled());
}

TEST_F(Options, PassiveBandKindThenActiveBecomesHighPass) {
  for (QRadioButton* band : {form->RadioButton_PP, form->RadioButton_PZ}) {
    Click(form->RadioButton_Pas);
    Click(band);
    EXPECT_TRUE(form->Edit_f3->isEnabled());
    EXPECT_TRUE(form->Edit_f4->isEnabled());
    Click(form->RadioButton_Akt);
    EXPECT_TRUE(form->RadioButton_HP->isChecked()) << band->objectName().toStdString();
    EXPECT_FALSE(band->isChecked());
    EXPECT_FALSE(form->RadioButton_PP->isEnabled());
    EXPECT_FALSE(form->RadioButton_PZ->isEnabled());
    EXPECT_FALSE(form->Edit_f3->isEnabled());
    EXPECT_FALSE(form->Edit_f4->isEnabled());
    EXPECT_EQ(form->State().Filter_Kind, 'H');
    EXPECT_EQ(form->State().Filter_Type, 'A');
  }
}

TEST_F(Options, PassiveBandPassInMhzThenActiveCorrectsBoth) {
  Click(form->RadioButton_MHz);
  Click(form->RadioButton_PP);
  Click(form->RadioButton_Akt);
  EXPECT_TRUE(form->RadioButton_kHz->isChecked());
  EXPECT_TRUE(form->RadioButton_HP->isChecked());
  EXPECT_EQ(form->State().Freq_Unit, "kHz");
  EXPECT_EQ(form->State().Filter_Kind, 'H');
  EXPECT_EQ(form->Label_Hz4->text().toStdString(), "kHz");
}

TEST_F(Options, ActiveLayoutDisablesWhatOnlyThePassiveDesignUses) {
  Click(form->RadioButton_Akt);
  EXPECT_FALSE(form->Panel_PiT->isEnabled());
  EXPECT_FALSE(form->Edit_Rzdr->isEnabled());
  EXPECT_EQ(form->Edit_Rzdr->text().toStdString(), "");
  EXPECT_FALSE(form->Edit_Rzat->isEnabled());
  EXPECT_EQ(form->Label_Hodn->text().toStdString(), "Hodnota stejných C :");

  Click(form->RadioButton_Pas);
  EXPECT_EQ(form->width(), 432);
  EXPECT_TRUE(form->Edit_Rzdr->isEnabled());
  EXPECT_EQ(form->Edit_Rzdr->text().toStdString(), "");  // the user types it again
  EXPECT_TRUE(form->Panel_PiT->isEnabled());
  EXPECT_TRUE(form->Edit_Rzat->isEnabled());
  for (QRadioButton* again : {form->RadioButton_MHz, form->RadioButton_PP, form->RadioButton_PZ}) {
    EXPECT_TRUE(again->isEnabled()) << again->objectName().toStdString();
  }
  EXPECT_EQ(form->State().Max_Order, 9);
  EXPECT_EQ(form->SpinEdit_Stupen->maximum(), 9);
}

TEST_F(Options, EqualElementUnitsFollowFrequencyUnitAndTheChoiceOfROrC) {
  struct Case {
    QRadioButton* frequency;
    QRadioButton* equal;
    const char* unit;
    const char* title;
  };
  // clang-format off
  const Case cases[] = {
      {form->RadioButton_Hz,  form->RadioButton_C, "µF", "Hodnota stejných C :"},
      {form->RadioButton_Hz,  form->RadioButton_R, "MΩ", "Hodnota stejných R :"},
      {form->RadioButton_kHz, form->RadioButton_R, "kΩ", "Hodnota stejných R :"},
      {form->RadioButton_kHz, form->RadioButton_C, "nF", "Hodnota stejných C :"},
  };
  // clang-format on
  Click(form->RadioButton_Akt);
  for (const auto& c : cases) {
    Click(c.frequency);
    Click(c.equal);
    EXPECT_EQ(Texts({form->Label_Co1, form->Label_Co2, form->Label_Co3}), std::vector<std::string>(3, c.unit))
        << c.frequency->objectName().toStdString() << " " << c.equal->objectName().toStdString();
    EXPECT_EQ(form->Label_Hodn->text().toStdString(), c.title);
  }
  EXPECT_EQ(form->Label_Hz1->text().toStdString(), "kHz");
}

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
