// The window as it opens: form values, creation texts, fonts and colours.

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "form_fixture.h"
#include "picture_area.h"
#include "picture_comparison.h"
#include "window_fonts.h"

namespace {

using Start_State = Form_Test;

TEST_F(Start_State, OpensNarrowWithTheFormsCheckedAndDisabledControls) {
  EXPECT_EQ(form->width(), 435);
  EXPECT_EQ(form->height(), 482);
  EXPECT_EQ(form->pos(), QPoint(312, 79));
  // The active panel lies beyond the right edge, the picture is cut there.
  EXPECT_GT(form->Panel_doplnky->x(), form->width());
  EXPECT_EQ(form->Image1->geometry(), QRect(1, 183, 628, 178));

  for (QRadioButton* checked : {form->RadioButton_Pas, form->RadioButton_DP, form->RadioButton_Ceb,
                                form->RadioButton_kHz, form->RadioButton_Pi, form->RadioButton_C}) {
    EXPECT_TRUE(checked->isChecked()) << checked->objectName().toStdString();
  }
  for (QRadioButton* unchecked : {form->RadioButton_Akt, form->RadioButton_HP, form->RadioButton_PP,
                                  form->RadioButton_PZ, form->RadioButton_But, form->RadioButton_Hz,
                                  form->RadioButton_MHz, form->RadioButton_T, form->RadioButton_R}) {
    EXPECT_FALSE(unchecked->isChecked()) << unchecked->objectName().toStdString();
  }
  for (QWidget* disabled : std::initializer_list<QWidget*>{form->BitBtn_Start, form->Edit_f3, form->Edit_f4,
                                                           form->Edit_Hodn2, form->Edit_Hodn3}) {
    EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
  }
  EXPECT_FALSE(form->Memo1->isVisible());
  EXPECT_EQ(Memo(), (std::vector<std::string>{"  "}));
  EXPECT_TRUE(form->Edit_Rzat->isReadOnly());
  EXPECT_EQ(form->SpinEdit_Stupen->minimum(), 2);
  EXPECT_EQ(form->SpinEdit_Stupen->maximum(), 9);
  EXPECT_EQ(form->SpinEdit_Stupen->value(), 2);
}

TEST_F(Start_State, NoOptionHandlerRanWhileTheFormWasBuilt) {
  // Units and labels keep the form's values until the first option change.
  for (QLabel* unit : {form->Label_Hz1, form->Label_Hz2, form->Label_Hz3, form->Label_Hz4}) {
    EXPECT_EQ(unit->text().toStdString(), "kHz");
  }
  for (QLabel* unit : {form->Label_Co1, form->Label_Co2, form->Label_Co3}) EXPECT_EQ(unit->text().toStdString(), "?");
  EXPECT_EQ(form->State().Max_Order, 0);
  EXPECT_EQ(form->State().Cap_Unit, "");
  // The creation handler drew the scheme, which read the options once.
  EXPECT_EQ(form->State().Filter_Type, 'P');
  EXPECT_EQ(form->State().Filter_Kind, 'D');
  EXPECT_EQ(form->State().B_Min_Text, "-20");
}

TEST_F(Start_State, CreationSetsTitleAndTheSeventeenCaptionsByteForByte) {
  EXPECT_EQ(form->windowTitle().toStdString(), "ZENDIR+   v. 1.0 (Orvan Telgis, QQ9ZOR)");
  // clang-format off
  const std::pair<QWidget*, const char*> captions[] = {
      {form->RadioButton_Pas, "pasívní"},        {form->RadioButton_Akt, "aktivní"},
      {form->RadioButton_DP, "dolní propust"},   {form->RadioButton_HP, "horní propust"},
      {form->RadioButton_PP, "pásmová propust"}, {form->RadioButton_PZ, "pásmová zádrž"},
      {form->Label_Rzat, "odpor z\xC3\xA1t\xC4\x95\xC5\xBE" "e"},
      {form->BitBtn_Uloz_obr, "&Ulož obr."},
      {form->Label_Stejne_hodn, "Stejné"},       {form->Label_A, "Zesílení OZ :"},
      {form->Label_Hodn, "Hodnota stejných C :"},
      {form->Label_PiT, "Provedení :"},          {form->Label_kHz, "Kmitočet :"},
      {form->RadioButton_Ceb, "Čebyšev"},        {form->Label_Stupen, "Stupeň:"},
      {form->Label_OhmZdr, "\xCE\xA9"},          {form->Label_OhmZat, "\xCE\xA9"},
  };
  // clang-format on
  for (const auto& [control, caption] : captions) {
    const QString text = qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text()
                                                        : qobject_cast<QAbstractButton*>(control)->text();
    EXPECT_EQ(text.toStdString(), caption) << control->objectName().toStdString();
  }
  EXPECT_EQ(form->RadioButton_But->text().toStdString(), "&Butterworth");
  EXPECT_EQ(form->BitBtn_Konec->text().toStdString(), "KONE&C");
  EXPECT_EQ(form->BitBtn_Kontrola->text().toStdString(), "&Kontrola");
  EXPECT_EQ(form->BitBtn_Start->text().toStdString(), "&START");
}

// Labels size themselves to their captions: none is cut, at start or after
// the captions changed.
TEST_F(Start_State, EveryLabelShowsItsWholeCaption) {
  const auto expect_whole = [&](const char* when) {
    for (const QLabel* label : form->findChildren<QLabel*>()) {
      const QSize needed = label->sizeHint();
      EXPECT_GE(label->width(), needed.width()) << when << " " << label->objectName().toStdString();
      EXPECT_GE(label->height(), needed.height()) << when << " " << label->objectName().toStdString();
    }
  };
  expect_whole("at start");
  Click(form->RadioButton_Akt);
  Click(form->RadioButton_Hz);
  Click(form->RadioButton_R);
  Click(form->BitBtn_Kontrola);
  expect_whole("after a check of an active design");
}

TEST_F(Start_State, FontsAndColoursOfTheForm) {
  for (const Font_Role& role : {Default_Font_Role, Title_Font_Role, Index_Font_Role}) {
    ASSERT_TRUE(Gets_Its_Face(*form, role));
  }
  EXPECT_EQ(form->Label_Typ->font().pixelSize(), 13);
  EXPECT_TRUE(QFontInfo(form->Label_Typ->font()).bold());
  EXPECT_TRUE(QFontInfo(form->Label_2->font()).bold());
  // The default font is pinned so that a one-line label is 14 px high.
  EXPECT_EQ(form->Label_bmax->sizeHint().height(), 14);
  EXPECT_EQ(form->SpinEdit_Stupen->font().pixelSize(), 10);
  EXPECT_EQ(Text_Colour(form->SpinEdit_Stupen), Colour_Black);
  EXPECT_EQ(Base_Colour(form->Memo1), Colour_Pink);
  EXPECT_EQ(From_QColor(form->palette().color(QPalette::Window)), 0xF0FBFFu);
}

TEST_F(Start_State, ButtonsShowTheirColours) {
  // The pixel read lies left of the caption's ink in its own face.
  ASSERT_TRUE(Gets_Its_Face(*form, Button_Font_Role));
  struct Case {
    QPushButton* button;
    QRgb colour;
  };
  // $00BBGGRR of the form, as red, green, blue.
  const Case cases[] = {{form->BitBtn_Uloz_obr, qRgb(0x05, 0xB0, 0xFF)},
                        {form->BitBtn_Konec, qRgb(0xFF, 0x00, 0x00)},
                        {form->BitBtn_Kontrola, qRgb(0xEE, 0xE4, 0x7F)},
                        {form->BitBtn_Start, qRgb(0x00, 0xFF, 0x00)}};
  for (const auto& c : cases) {
    const QImage look = c.button->grab().toImage();
    EXPECT_EQ(look.pixel(4, look.height() / 2), c.colour) << c.button->objectName().toStdString();
  }
}

TEST_F(Start_State, KeyboardFocusFollowsTheFormsTabOrder) {
  const char* order[] = {"RadioButton_Pas", "RadioButton_Akt", "RadioButton_DP", "RadioButton_HP",
                         "RadioButton_PP",  "RadioButton_PZ",  "RadioButton_Ceb", "RadioButton_But",
                         "RadioButton_kHz", "RadioButton_MHz", "RadioButton_Hz", "RadioButton_Pi",
                         "RadioButton_T",   "Edit_bmax",       "Edit_bmin",      "Edit_f1",
                         "Edit_f2",         "Edit_f3",         "Edit_f4",        "BitBtn_Start",
                         "BitBtn_Konec",    "Memo1",           "BitBtn_Kontrola", "Edit_Rzdr",
                         "Edit_Rzat",       "BitBtn_Uloz_obr", "SpinEdit_Stupen", "RadioButton_R",
                         "RadioButton_C",   "Edit_Hodn1",      "Edit_Hodn2",     "Edit_Hodn3",
                         "Edit_Zesil"};
  std::vector<std::string> chain;
  QWidget* widget = form->RadioButton_Pas;
  do {
    const std::string name = widget->objectName().toStdString();
    if (std::find(std::begin(order), std::end(order), name) != std::end(order)) chain.push_back(name);
    widget = widget->nextInFocusChain();
  } while (widget != form->RadioButton_Pas);
  EXPECT_EQ(chain, std::vector<std::string>(std::begin(order), std::end(order)));
}

// Tab enters each group of option buttons at its checked button and leaves
// it at the next Tab; the arrows move (and check) within the group.
TEST_F(Start_State, TabStopsOnceInEachOptionGroupAtItsCheckedButton) {
  // The arrows move only the focus of the active window.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const auto walk = [&](QWidget* start, Qt::Key key, int stops) {
    start->setFocus(Qt::OtherFocusReason);
    std::vector<std::string> visited;
    for (int i = 0; i < stops; ++i) {
      QTest::keyClick(form->focusWidget(), key);
      visited.push_back(form->focusWidget()->objectName().toStdString());
    }
    return visited;
  };
  EXPECT_EQ(walk(form->RadioButton_Pas, Qt::Key_Tab, 5),
            (std::vector<std::string>{"RadioButton_DP", "RadioButton_Ceb", "RadioButton_kHz", "RadioButton_Pi",
                                      "Edit_bmax"}));
  EXPECT_EQ(walk(form->Edit_bmax, Qt::Key_Backtab, 5),
            (std::vector<std::string>{"RadioButton_Pi", "RadioButton_kHz", "RadioButton_Ceb", "RadioButton_DP",
                                      "RadioButton_Pas"}));

  // The checked button moves with the user's choice; Space on it changes nothing.
  Click(form->RadioButton_But);
  Click(form->RadioButton_Hz);
  EXPECT_EQ(walk(form->RadioButton_DP, Qt::Key_Tab, 2), (std::vector<std::string>{"RadioButton_But", "RadioButton_Hz"}));
  QTest::keyClick(form->RadioButton_Hz, Qt::Key_Space);
  EXPECT_TRUE(form->RadioButton_Hz->isChecked());

  // The equal-element group of the active panel: C is checked, R comes first in the chain.
  Click(form->RadioButton_Akt);
  form->SpinEdit_Stupen->setEnabled(true);
  EXPECT_EQ(walk(form->SpinEdit_Stupen, Qt::Key_Tab, 2), (std::vector<std::string>{"RadioButton_C", "Edit_Hodn1"}));
  QTest::keyClick(form->Edit_Hodn1, Qt::Key_Backtab);
  QTest::keyClick(form->RadioButton_C, Qt::Key_Space);
  EXPECT_TRUE(form->RadioButton_C->isChecked());

  // Within a group the arrows move on and check what they reach.
  form->RadioButton_DP->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(form->RadioButton_DP, Qt::Key_Down);
  EXPECT_EQ(form->focusWidget(), form->RadioButton_HP);
  EXPECT_TRUE(form->RadioButton_HP->isChecked());
}

// The layout of an active design disables "pásmová propust" and "MHz" and
// checks another button of their groups; Tab still enters both groups, at
// the buttons now checked, whichever button had the focus before.
TEST_F(Start_State, TabEntersAGroupWhoseFocusedButtonTheLayoutDisabled) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const auto press = [&](Qt::Key key) {
    QTest::keyClick(form->focusWidget(), key);
    return form->focusWidget()->objectName().toStdString();
  };
  ASSERT_EQ(form->focusWidget(), form->RadioButton_Pas);
  EXPECT_EQ(press(Qt::Key_Tab), "RadioButton_DP");
  press(Qt::Key_Down);
  EXPECT_EQ(press(Qt::Key_Down), "RadioButton_PP");
  EXPECT_EQ(press(Qt::Key_Tab), "RadioButton_Ceb");
  EXPECT_EQ(press(Qt::Key_Tab), "RadioButton_kHz");
  EXPECT_EQ(press(Qt::Key_Right), "RadioButton_MHz");
  for (const char* back : {"RadioButton_Ceb", "RadioButton_PP", "RadioButton_Pas"}) {
    EXPECT_EQ(press(Qt::Key_Backtab), back);
  }
  EXPECT_EQ(press(Qt::Key_Down), "RadioButton_Akt");
  ASSERT_TRUE(form->RadioButton_HP->isChecked());
  ASSERT_TRUE(form->RadioButton_kHz->isChecked());

  const std::vector<std::string> forth = {"RadioButton_HP", "RadioButton_Ceb", "RadioButton_kHz", "Edit_bmax"};
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < forth.size(); ++i) visited.push_back(press(Qt::Key_Tab));
  EXPECT_EQ(visited, forth);
  visited.clear();
  for (int i = 0; i < 4; ++i) visited.push_back(press(Qt::Key_Backtab));
  EXPECT_EQ(visited, (std::vector<std::string>{"RadioButton_kHz", "RadioButton_Ceb", "RadioButton_HP",
                                               "RadioButton_Akt"}));
  // Within the kind group the arrows still reach low-pass.
  press(Qt::Key_Tab);
  EXPECT_EQ(press(Qt::Key_Up), "RadioButton_DP");
  EXPECT_TRUE(form->RadioButton_DP->isChecked());
}

TEST_F(Start_State, PictureAreaShowsTheFirstToleranceScheme) {
  const QImage expected = To_QImage(form->Picture());
  const QImage shown = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(628, 178));
  EXPECT_TRUE(Same_Picture(Picture_Name_In_This_Test("shown"), expected, "the picture surface", shown));
  // The low-pass scheme has yellow zones and black text on white.
  int yellow = 0, black = 0;
  for (Colour c : form->Picture().Pixels()) yellow += c == Colour_Yellow, black += c == Colour_Black;
  EXPECT_GT(yellow, 1000);
  EXPECT_GT(black, 100);
}

TEST_F(Start_State, KonecAndTheFrameCloseBothEndTheWindow) {
  Click(form->BitBtn_Konec);
  EXPECT_FALSE(form->isVisible());
  form->show();
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
