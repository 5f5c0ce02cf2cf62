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
