/*
 * Runs the main window. Every key and text change in the twelve edits goes through Precti_Hodnotu,
 * and every option change goes through nastav, which rereads the options, sets the layout and
 * redraws the tolerance scheme. Kontrola_Hodnot validates the fields, writes one memo line per
 * finding and colours the blamed edits pink; only when nothing fails does it estimate the order
 * and enable START. Start designs the filter and draws the schematic onto the surface that Image1
 * shows, and Uloz_Obr saves that surface. All handlers share state_, and any edit or option change
 * disables START again, so Start runs only after a check that passed.
 */
#include "tform1.h"

#include <initializer_list>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app_setup.h"
#include "colours.h"
#include "engine/design_filter.h"
#include "engine/order_estimate.h"
#include "memo_lines.h"
#include "picture_area.h"
#include "picture_saving.h"
#include "render/schematic.h"
#include "render/symbols.h"
#include "render/tolerance_scheme.h"
#include "render/value_lists.h"
#include "state/number_text.h"

namespace {

// Set once by Aktivace; Kontrola_Hodnot switches to Title_Checked, and nothing sets the longer
// title back.
constexpr char Title_Created[] = "ZENDIR+   v. 1.0 (Orvan Telgis, QQ9ZOR)";
constexpr char Title_Checked[] = "ZENDIR+   v. 1.0";
// Window widths set by Set_Passive_Layout and Set_Active_Layout; the height is kept as it is.
constexpr int Passive_Width = 432;
constexpr int Active_Width = 632;

// Text goes through UTF-8 both ways, so the Czech literals and the state's strings keep their
// accented letters.
QString Q(const std::string& text) { return QString::fromUtf8(text); }
QString Q(const char* text) { return QString::fromUtf8(text); }
std::string Text_Of(const QLineEdit* edit) { return edit->text().toStdString(); }
std::string Text_Of(const QAbstractButton* button) { return button->text().toStdString(); }

// A text the program writes shows from its start, also where it is wider
// than the edit.
void Show_Text(QLineEdit* edit, const std::string& text) {
  edit->setText(Q(text));
  edit->setCursorPosition(0);
}

// Shows a modal error box; it returns true only when the Pokračovat button was clicked, and any
// other way of closing the box counts as quitting.
bool Ask_After_Failed_Save(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("ZENDIR+"), message);
  QPushButton* go_on = box.addButton(Q("Pokračovat"), QMessageBox::AcceptRole);
  box.addButton(Q("Ukončit program"), QMessageBox::DestructiveRole);
  box.setDefaultButton(go_on);
  box.exec();
  return box.clickedButton() == go_on;
}

// An estimate that the check cannot use: its memo line and the edits it blames.
struct Estimate_Report {
  const char* message;
  // One flag per tolerance edit, in the same order as the blamed list in Kontrola_Hodnot.
  bool bmax, bmin, f1, f2, f3, f4;
};

// For example, Equal_Edges blames only f1 and f2. None gives an empty message and blames nothing,
// but Kontrola_Hodnot calls this only for a real fault.
Estimate_Report Report_Of(Estimate_Fault fault) {
  switch (fault) {
    case Estimate_Fault::Passband_Ratio_One:
      return {" B max = 0dB", true, false, false, false, false, false};
    case Estimate_Fault::Equal_Limits:
      return {" B max <= B min", true, true, false, false, false, false};
    case Estimate_Fault::Equal_Edges:
      return {" f2 = f1", false, false, true, true, false, false};
    case Estimate_Fault::Order_Too_Large:
      return {" Stupeň příliš vysoký", true, true, true, true, false, false};
    case Estimate_Fault::Out_Of_Range:
      return {" f mimo rozsah", false, false, true, true, true, true};
    case Estimate_Fault::None:
      break;
  }
  // Reached for None and for any value the switch does not list.
  return {"", false, false, false, false, false, false};
}

// For example, Not_Positive in section 2 gives " Hodnota [2] <= 0"; None gives only the section
// part.
std::string Refusal_Of(Equal_Value_Fault fault, int section) {
  const std::string which = " Hodnota [" + Integer_Text(section) + "]";
  switch (fault) {
    case Equal_Value_Fault::Not_A_Number:
      return which + " není číslo";
    case Equal_Value_Fault::Not_Positive:
      return which + " <= 0";
    case Equal_Value_Fault::Out_Of_Range:
      return which + " mimo rozsah";
    case Equal_Value_Fault::None:
      break;
  }
  return which;
}

}  // namespace

// The order of construction matters. Glyphs on the picture use the picture font, and the key
// filter hands each typed character to Precti_Hodnotu. Form_Unit_Init prepares the state before
// setupUi builds the widgets. The signals are connected only after the widgets exist, and Aktivace
// runs last to set the captions and draw the first scheme.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      painter_(Picture_Font()),
      key_filter_([this](char& key) { Precti_Hodnotu(key); }),
      report_save_error_(Ask_After_Failed_Save) {
  Form_Unit_Init(state_);
  setupUi(this);
  // uic applies only the size of a top-level form.
  move(312, 79);
  // While shown, the memo lies over the Kontrola button; a key in an edit hides it.
  Memo1->raise();
  // Each label is polished first, so that adjustSize measures it with the style and font it will
  // actually be drawn with.
  for (QLabel* label : findChildren<QLabel*>()) {
    label->ensurePolished();
    label->adjustSize();
  }

  // Text on the picture goes through painter_. Image1 only borrows the surface, and the destructor
  // takes it away again.
  surface_.Set_Text_Painter(&painter_);
  Image1->Set_Surface(&surface_);
  // Scheduled, not painted at once: the picture area shows a handler's final picture.
  surface_.Set_Refresh_Handler([this] { Image1->update(); });

  // One filter object serves all twelve edits; Precti_Hodnotu may set the key to 0, which makes
  // the filter drop it.
  for (QLineEdit* edit : {Edit_bmax, Edit_bmin, Edit_f1, Edit_f2, Edit_f3, Edit_f4, Edit_Rzdr, Edit_Rzat, Edit_Hodn1,
                          Edit_Hodn2, Edit_Hodn3, Edit_Zesil}) {
    edit->installEventFilter(&key_filter_);
    // A paste from a menu or the middle button, a drop, an undo: the text
    // changed without a key, and ends a passed check just as a key does.
    connect(edit, &QLineEdit::textEdited, this, [this] {
      // 0 is not a number key, so Precti_Hodnotu only disables START and hides the memo; it
      // neither rereads the edits nor redraws.
      char withdrawn = 0;
      Precti_Hodnotu(withdrawn);
    });
  }

  // Connected only now, so that building the form delivered no change event.
  for (QRadioButton* button : {RadioButton_Pas, RadioButton_Akt, RadioButton_DP, RadioButton_HP, RadioButton_PP,
                               RadioButton_PZ, RadioButton_Ceb, RadioButton_But, RadioButton_kHz, RadioButton_MHz,
                               RadioButton_Hz, RadioButton_Pi, RadioButton_T}) {
    // A radio button emits toggled both when it is turned off and when it is turned on, so one
    // change within a group runs nastav twice; nastav rereads every option each time.
    connect(button, &QRadioButton::toggled, this, &TForm1::nastav);
  }
  // Stejne_Hodn runs on either edge of C's toggle, whether C becomes checked or unchecked.
  connect(RadioButton_C, &QRadioButton::toggled, this, &TForm1::Stejne_Hodn);
  // Any setValue that changes the value, such as the one in Kontrola_Hodnot, also lands here.
  connect(SpinEdit_Stupen, &QSpinBox::valueChanged, this, &TForm1::Zmen_Stupen);
  connect(BitBtn_Kontrola, &QPushButton::clicked, this, &TForm1::Kontrola_Hodnot);
  connect(BitBtn_Start, &QPushButton::clicked, this, &TForm1::Start);
  connect(BitBtn_Uloz_obr, &QPushButton::clicked, this, &TForm1::Uloz_Obr);
  connect(BitBtn_Konec, &QPushButton::clicked, this, &TForm1::Konec);

  RadioButton_Pas->setFocus();
  // Aktivace only sets texts, fonts and colours and checks no button, so no nastav runs from it.
  Aktivace();
}

// The picture area and the refresh handler are detached first, so nothing paints from the surface
// or calls back into the window while Form_Unit_Final runs on the state.
TForm1::~TForm1() {
  Image1->Set_Surface(nullptr);
  surface_.Set_Refresh_Handler({});
  Form_Unit_Final(state_);
}

// Before each Tab or Backtab, this decides which radio button of each group takes Tab focus, then
// lets Qt move the focus.
bool TForm1::focusNextPrevChild(bool next) {
  Let_Tab_Enter_Groups_At_Checked_Buttons();
  return QWidget::focusNextPrevChild(next);
}

// Qt lets Tab stop only at the button of a group that last had the focus, so
// it enters a group wherever the user left it; when the layout disables that
// button, Tab passes over the whole group. Every group with a usable checked
// button is entered there instead.
void TForm1::Let_Tab_Enter_Groups_At_Checked_Buttons() {
  const QList<QRadioButton*> buttons = findChildren<QRadioButton*>();
  for (QRadioButton* checked : buttons) {
    if (!checked->isChecked() || !checked->isEnabled() || !checked->isVisibleTo(this)) continue;
    for (QRadioButton* button : buttons) {
      // Buttons with the same parent widget are treated as one group. For example, with DP checked
      // and enabled, DP gains Tab focus and its siblings lose it; a group whose checked button is
      // disabled or hidden is left as it was.
      if (button->parentWidget() != checked->parentWidget()) continue;
      const Qt::FocusPolicy policy = button->focusPolicy();
      // Only the TabFocus bit changes, so click focus stays as it was.
      button->setFocusPolicy(button == checked ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                               : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
  }
}

// A snapshot of seven option buttons, passed to Read_Options and Draw_Tolerance_Scheme.
Option_States TForm1::Current_Options() const {
  Option_States buttons;
  buttons.RadioButton_Pas = RadioButton_Pas->isChecked();
  buttons.RadioButton_DP = RadioButton_DP->isChecked();
  buttons.RadioButton_HP = RadioButton_HP->isChecked();
  buttons.RadioButton_PP = RadioButton_PP->isChecked();
  buttons.RadioButton_PZ = RadioButton_PZ->isChecked();
  buttons.RadioButton_Ceb = RadioButton_Ceb->isChecked();
  buttons.RadioButton_Pi = RadioButton_Pi->isChecked();
  return buttons;
}

void TForm1::Set_Caption(QLabel* label, const std::string& text) {
  label->setText(Q(text));
  label->adjustSize();  // labels size themselves to their caption
}

// Draws the tolerance scheme from the state, then applies what the drawing decided for the window:
// the two ohm captions and whether f3 and f4 can be edited.
void TForm1::Draw_Scheme() {
  const Scheme_Controls controls = Draw_Tolerance_Scheme(surface_, state_, Current_Options());
  Set_Caption(Label_OhmZdr, controls.Label_OhmZdr_Caption);
  Set_Caption(Label_OhmZat, controls.Label_OhmZat_Caption);
  Edit_f3->setEnabled(controls.Edit_f3_Enabled);
  Edit_f4->setEnabled(controls.Edit_f4_Enabled);
  Image1->update();
}

// Stage 1 of the tolerance inputs; the edits keep what was typed.
void TForm1::Read_Tolerance_Edits(bool with_source) {
  // The state's text field gets the string after Parse_Value has read it; unlike in
  // Kontrola_Hodnot, the edit is not written back.
  const auto read = [](const QLineEdit* edit, double& value, std::string& text) {
    text = Text_Of(edit);
    value = Parse_Value(text);
  };
  read(Edit_bmax, state_.B_Max, state_.B_Max_Text);
  read(Edit_bmin, state_.B_Min, state_.B_Min_Text);
  read(Edit_f1, state_.F1, state_.F1_Text);
  read(Edit_f2, state_.F2, state_.F2_Text);
  read(Edit_f3, state_.F3, state_.F3_Text);
  read(Edit_f4, state_.F4, state_.F4_Text);
  // The source resistance is read only on Enter or during a check, not on an option change, and
  // its text is not stored.
  if (with_source) {
    std::string text = Text_Of(Edit_Rzdr);
    state_.R_Source = Parse_Value(text);
  }
}

// Runs once, from the constructor: it sets the initial colours, captions and title and draws the
// first scheme.
void TForm1::Aktivace() {
  Set_Base_Colour(Memo1, Colour_Pink);
  Set_Text_Colour(SpinEdit_Stupen, Colour_Black);
  QFont figures = SpinEdit_Stupen->font();
  // The figures of the order spin box are set to 10 px, below the application's 12 px default.
  figures.setPixelSize(10);
  SpinEdit_Stupen->setFont(figures);
  Draw_Scheme();
  setWindowTitle(Q(Title_Created));

  RadioButton_Pas->setText(Q("pasívní"));
  RadioButton_Akt->setText(Q("aktivní"));
  RadioButton_DP->setText(Q("dolní propust"));
  RadioButton_HP->setText(Q("horní propust"));
  RadioButton_PP->setText(Q("pásmová propust"));
  RadioButton_PZ->setText(Q("pásmová zádrž"));
  Set_Caption(Label_Rzat, "odpor zátĕže");
  BitBtn_Uloz_obr->setText(Q("&Ulož obr."));
  Set_Caption(Label_Stejne_hodn, "Stejné");
  Set_Caption(Label_A, "Zesílení OZ :");
  // Label_Hodn takes the text of whichever of R or C is checked, as Stejne_Hodn does later.
  const QRadioButton* equal = RadioButton_R->isChecked() ? RadioButton_R : RadioButton_C;
  Set_Caption(Label_Hodn, "Hodnota stejných " + Text_Of(equal) + " :");
  Set_Caption(Label_PiT, "Provedení :");
  Set_Caption(Label_kHz, "Kmitočet :");
  RadioButton_Ceb->setText(Q("Čebyšev"));
  Set_Caption(Label_Stupen, "Stupeň:");
  Set_Caption(Label_OhmZdr, "Ω");
  Set_Caption(Label_OhmZat, "Ω");
}

// Rereads every option and sets the window up for it: the units follow the frequency range, the
// order limit and layout follow the filter type, and usable controls are enabled. It then redraws
// the scheme from the tolerance edits. Every option change also disables START and hides the memo,
// so a new check is needed.
void TForm1::nastav() {
  Read_Options(state_, Current_Options());
  BitBtn_Start->setEnabled(false);
  Memo1->setVisible(false);
  Set_Text_Colour(SpinEdit_Stupen, Colour_Black);

  // For example, MHz and kHz both give nF and kΩ, while Hz gives µF and MΩ.
  if (RadioButton_MHz->isChecked()) {
    state_.Freq_Unit = "MHz", state_.Cap_Unit = "nF", state_.Res_Unit = "kΩ";
  } else if (RadioButton_kHz->isChecked()) {
    state_.Freq_Unit = "kHz", state_.Cap_Unit = "nF", state_.Res_Unit = "kΩ";
  } else {
    state_.Freq_Unit = "Hz", state_.Cap_Unit = "µF", state_.Res_Unit = "MΩ";
  }

  // Passive defaults come first; the active branch below lowers the limit to 6 and disables the
  // Pi/T panel and both resistance edits.
  state_.Max_Order = 9;
  SpinEdit_Stupen->setMaximum(9);
  Panel_PiT->setEnabled(true);
  Edit_Rzdr->setEnabled(true);
  Edit_Rzat->setEnabled(true);

  if (RadioButton_Akt->isChecked()) {
    RadioButton_MHz->setEnabled(false);
    state_.Max_Order = 6;
    SpinEdit_Stupen->setMaximum(6);
    Set_Active_Layout();
    Panel_PiT->setEnabled(false);
    Show_Text(Edit_Rzdr, "");
    Edit_Rzdr->setEnabled(false);
    Edit_Rzat->setEnabled(false);
  } else {
    Set_Passive_Layout();
  }

  // PP, PZ, f3, f4 and MHz are usable only with a passive filter.
  for (QWidget* control : std::initializer_list<QWidget*>{RadioButton_PP, RadioButton_PZ, Edit_f3, Edit_f4,
                                                          RadioButton_MHz}) {
    if (RadioButton_Pas->isChecked()) control->setEnabled(true);
    if (RadioButton_Akt->isChecked()) control->setEnabled(false);
  }

  // Each of these checks runs this handler again, nested, before it returns.
  if (RadioButton_MHz->isChecked() && RadioButton_Akt->isChecked()) RadioButton_kHz->setChecked(true);
  // For example, choosing active while PP is checked moves the type to HP, whose toggles run
  // nastav again with a type the active layout allows.
  if ((RadioButton_PP->isChecked() || RadioButton_PZ->isChecked()) && RadioButton_Akt->isChecked()) {
    RadioButton_HP->setChecked(true);
  }

  // The frequency captions take the unit chosen just above.
  for (QLabel* label : {Label_Hz1, Label_Hz2, Label_Hz3, Label_Hz4}) Set_Caption(label, state_.Freq_Unit);

  // false: an option change leaves R_Source as it was.
  Read_Tolerance_Edits(false);
  Draw_Scheme();
}

// Widens the window and updates the active controls. Stejne_Hodn uses the units nastav has just
// set, and Zmen_Stupen rereads the order and enables the edits for it.
void TForm1::Set_Active_Layout() {
  state_.Max_Order = 6;
  resize(Active_Width, height());
  Stejne_Hodn();
  Zmen_Stupen();
}

void TForm1::Set_Passive_Layout() { resize(Passive_Width, height()); }

// The three equal-value captions take the resistor unit when R is checked and the capacitor unit
// otherwise, for example kΩ or nF in the kHz range.
void TForm1::Stejne_Hodn() {
  const bool resistors = RadioButton_R->isChecked();
  const std::string& unit = resistors ? state_.Res_Unit : state_.Cap_Unit;
  for (QLabel* label : {Label_Co1, Label_Co2, Label_Co3}) Set_Caption(label, unit);
  Set_Caption(Label_Hodn, "Hodnota stejných " + Text_Of(resistors ? RadioButton_R : RadioButton_C) + " :");
}

// The figures turn red when the order is below Min_Order, the minimum the last passed check
// estimated.
void TForm1::Zmen_Stupen() {
  state_.Order = SpinEdit_Stupen->value();
  Set_Text_Colour(SpinEdit_Stupen, state_.Order < state_.Min_Order ? Colour_Red : Colour_Black);
  Enable_Equal_Value_Edits();
}

// The equal-value edit of op-amp section k is usable when the order has k sections.
void TForm1::Enable_Equal_Value_Edits() {
  Edit_Hodn2->setEnabled(false);
  Edit_Hodn3->setEnabled(false);
  if (state_.Order > 3) Edit_Hodn2->setEnabled(true);
  if (state_.Order > 5) Edit_Hodn3->setEnabled(true);
}

// Every key or text change in an edit lands here. It disables START and hides the memo, so a
// passed check no longer stands. A character that is not a number key becomes 0, which makes the
// key filter drop it. Enter rereads the tolerance edits, including the source resistance, and
// redraws the scheme.
void TForm1::Precti_Hodnotu(char& key) {
  BitBtn_Start->setEnabled(false);
  Memo1->setVisible(false);
  if (!Is_Number_Key(key)) key = 0;
  if (key == 13) {
    Read_Tolerance_Edits(true);
    Draw_Scheme();
  }
}

// Starts from nastav, so the options and units are current, then checks each field in turn. Every
// failure is reported, each on the next memo line. The order is converted and estimated only when
// none failed.
void TForm1::Kontrola_Hodnot() {
  nastav();
  state_.Last_Action = Action_Check;
  setWindowTitle(Q(Title_Checked));
  Memo1->setVisible(false);
  Set_Text_Colour(SpinEdit_Stupen, Colour_Black);
  Set_Base_Colour(SpinEdit_Stupen, Colour_White);
  // Stays 1 only when no check failed, which is how success is recognised below.
  int line = 1;
  // Only the findings of this check stay in the memo.
  Keep_First_Memo_Line(*Memo1);
  state_.Max_Order = 9;
  char enter = 13;
  // A made-up Enter rereads all tolerance edits and redraws before the checks run.
  Precti_Hodnotu(enter);
  if (RadioButton_Akt->isChecked()) {
    state_.Max_Order = 6;
    Set_Active_Layout();
  } else {
    Set_Passive_Layout();
  }
  BitBtn_Start->setEnabled(false);
  // Clears the pink marks of the previous check; Rzat and the equal-value edits are not among
  // them.
  for (QLineEdit* edit : {Edit_bmax, Edit_bmin, Edit_f1, Edit_f2, Edit_f3, Edit_f4, Edit_Rzdr, Edit_Zesil}) {
    Set_Base_Colour(edit, Colour_White);
  }

  // Reads a field and shows its normal form in the edit.
  const auto read = [](QLineEdit* edit) {
    // Unlike Read_Tolerance_Edits, the text as Parse_Value leaves it is written back into the edit
    // and shown from its start.
    std::string text = Text_Of(edit);
    const double value = Parse_Value(text);
    Show_Text(edit, text);
    return value;
  };
  // The first failure shows the memo; each failure writes the current line, then moves on to the
  // next.
  const auto fail = [&](const std::string& message, std::initializer_list<QLineEdit*> edits) {
    Memo1->setVisible(true);
    Write_Memo_Line(*Memo1, line, message);
    for (QLineEdit* edit : edits) Set_Base_Colour(edit, Colour_Pink);
    ++line;
  };
  // The limit of 100 on f1 and f2 applies only to an active filter in kHz.
  const bool active_khz = RadioButton_Akt->isChecked() && RadioButton_kHz->isChecked();
  auto& s = state_;

  s.B_Max = read(Edit_bmax);
  s.B_Max_Saved = s.B_Max;
  // Attenuations are typed as negative dB. For example, bmax -3 with bmin -40 passes; bmax 0
  // fails; bmax -50 with bmin -40 fails as B max <= B min.
  if (s.B_Max >= 0) fail(" B max >= 0dB", {Edit_bmax});
  if (s.B_Max <= -80) fail(" B max <= -80dB", {Edit_bmax});
  s.B_Min = read(Edit_bmin);
  if (s.B_Min >= s.B_Max) fail(" B max <= B min", {Edit_bmax, Edit_bmin});
  if (s.B_Min < -80) fail(" B min < -80dB", {Edit_bmin});
  s.F1 = read(Edit_f1);
  if (s.F1 <= 0) fail(" f1 <= 0" + s.Freq_Unit, {Edit_f1});
  s.F1 = read(Edit_f1);
  if (s.F1 > 100 && active_khz) fail(" f1 > 100" + s.Freq_Unit, {Edit_f1});
  s.F2 = read(Edit_f2);
  if (s.F2 <= s.F1) fail(" f2 <= f1", {Edit_f1, Edit_f2});
  s.F2 = read(Edit_f2);
  if (s.F2 > 100 && active_khz) fail(" f2 > 100" + s.Freq_Unit, {Edit_f2});
  s.F3 = read(Edit_f3);
  // f3 and f4 are checked only while their edits are enabled.
  if (s.F3 <= s.F2 && Edit_f3->isEnabled()) fail(" f3 <= f2", {Edit_f3, Edit_f2});
  s.F4 = read(Edit_f4);
  if (s.F4 <= s.F3 && Edit_f4->isEnabled()) fail(" f4 <= f3", {Edit_f3, Edit_f4});
  s.R_Source = read(Edit_Rzdr);
  // The lower bound on the source resistance applies only to a passive filter; the upper bound
  // applies to both.
  if (s.R_Source < 5 && s.Filter_Type == Type_Passive) fail(" R zdroje < 5Ω", {Edit_Rzdr});
  if (s.R_Source > 10000) fail(" R zdroje > 10kΩ", {Edit_Rzdr});

  // Any failure ends the check here, with START left disabled.
  if (line != 1) return;

  BitBtn_Start->setEnabled(true);
  // Converted only after every check, since the checks compare the typed values. For example, f1
  // of 2.5 becomes 2500, and bmax -3 becomes 3.
  s.F1 *= 1000, s.F2 *= 1000, s.F3 *= 1000, s.F4 *= 1000;
  s.B_Max = -s.B_Max;
  s.B_Min = -s.B_Min;
  const Order_Estimate estimate = Estimate_Order(s, s.Approximation, s.Filter_Kind);
  if (estimate.Fault != Estimate_Fault::None) {
    // Passed every check and still cannot be designed: reported like a failed check.
    BitBtn_Start->setEnabled(false);
    const Estimate_Report report = Report_Of(estimate.Fault);
    fail(report.message, {});
    const std::pair<bool, QLineEdit*> blamed[] = {{report.bmax, Edit_bmax}, {report.bmin, Edit_bmin},
                                                  {report.f1, Edit_f1},     {report.f2, Edit_f2},
                                                  {report.f3, Edit_f3},     {report.f4, Edit_f4}};
    // f3 and f4 only where the design uses them, as the checks do.
    for (const auto& [is_blamed, edit] : blamed) {
      if (is_blamed && edit->isEnabled()) Set_Base_Colour(edit, Colour_Pink);
    }
    return;
  }
  // Sets the minimum order and moves the spin box to it.
  s.Min_Order = estimate.Order;
  Set_Caption(Label_Stupen, Order_Label_Caption(estimate.Order));
  if (s.Min_Order > s.Max_Order) Set_Text_Colour(SpinEdit_Stupen, Colour_Red);
  s.Order = s.Min_Order;
  // Hodn2 and Hodn3 follow the estimated order now; Zmen_Stupen does the same again if the spin
  // value changes.
  if (s.Filter_Type == Type_Active) Enable_Equal_Value_Edits();
  // For example, an estimate of 8 for an active filter: the spin box clamps to its maximum of 6,
  // and 6 below the minimum of 8 keeps the figures red.
  SpinEdit_Stupen->setValue(s.Order);
  SpinEdit_Stupen->setEnabled(true);
}

// Designs the filter for the order in the spin box, lowered to Max_Order with a memo note, and
// draws it. A refused equal value leaves the picture and Last_Action as they were and marks that
// value's edit.
void TForm1::Start() {
  auto& s = state_;
  s.Order = SpinEdit_Stupen->value();
  const char action_before = s.Last_Action;
  s.Last_Action = Action_Start;
  s.Sections = 1;
  int line = 1;
  if (s.Order > s.Max_Order) {
    Memo1->setVisible(true);
    Write_Memo_Line(*Memo1, line++, "Stupen zendru > " + Integer_Text(s.Max_Order) + " => upraven.");
    s.Order = s.Max_Order;
  }
  // Orders 4 and 5 give two sections, 6 gives three, and any other order keeps one.
  if (s.Order == 4 || s.Order == 5) s.Sections = 2;
  if (s.Order == 6) s.Sections = 3;
  s.No_Solution = false;

  // Only the refused value of this START stays marked.
  QLineEdit* const equal_values[] = {Edit_Hodn1, Edit_Hodn2, Edit_Hodn3};
  for (QLineEdit* edit : equal_values) Set_Base_Colour(edit, Colour_White);

  // Design_Filter sees the window only through this snapshot of buttons and edit texts.
  Design_Controls controls;
  controls.RadioButton_Pi_Checked = RadioButton_Pi->isChecked();
  controls.RadioButton_C_Checked = RadioButton_C->isChecked();
  controls.RadioButton_R_Checked = RadioButton_R->isChecked();
  controls.Edit_Hodn1_Text = Text_Of(Edit_Hodn1);
  controls.Edit_Hodn2_Text = Text_Of(Edit_Hodn2);
  controls.Edit_Hodn3_Text = Text_Of(Edit_Hodn3);
  controls.Edit_Zesil_Text = Text_Of(Edit_Zesil);
  Design_Outcome outcome = Design_Filter(s, controls);
  if (outcome.Fault == Equal_Value_Fault::None && s.Filter_Type == Type_Active && !s.No_Solution) {
    // Equal values far enough out (a subnormal 1e-300 nF) pass as numbers and
    // still carry the solved values out of the range of a double.
    if (const int section = First_Unusable_Section(s); section != 0) {
      outcome.Fault = Equal_Value_Fault::Out_Of_Range;
      outcome.Fault_Section = section;
    }
  }
  // A gain text from the design is shown and marked pink even when the design goes on.
  if (outcome.Edit_Zesil_Text) {
    Show_Text(Edit_Zesil, *outcome.Edit_Zesil_Text);
    Set_Base_Colour(Edit_Zesil, Colour_Pink);
  }
  if (outcome.Fault != Equal_Value_Fault::None) {
    // No design: the picture keeps what it showed, and so does the name a
    // save gives it.
    s.Last_Action = action_before;
    Memo1->setVisible(true);
    Write_Memo_Line(*Memo1, line, Refusal_Of(outcome.Fault, outcome.Fault_Section));
    // The bounds guard the index into equal_values; a section outside 1 to 3 still gets its memo
    // line but no mark.
    if (outcome.Fault_Section >= 1 && outcome.Fault_Section <= 3) {
      Set_Base_Colour(equal_values[outcome.Fault_Section - 1], Colour_Pink);
    }
    return;
  }

  // The picture is cleared and redrawn for one of three cases: no solution, an active schematic or
  // a passive schematic.
  Clear_Image(surface_);
  surface_.Pen.Color = Colour_Black;
  if (s.No_Solution) {
    Show_No_Solution(surface_);
  } else if (s.Filter_Type == Type_Active) {
    const Section_Count sections = Draw_Active_Schema(surface_, s, Text_Of(Edit_Zesil));
    if (sections.Sets_Edits) {
      Edit_Hodn2->setEnabled(sections.Edit_Hodn2_Enabled);
      Edit_Hodn3->setEnabled(sections.Edit_Hodn3_Enabled);
    }
  } else if (s.Filter_Type == Type_Passive) {
    // The passive drawing returns the text that the load-resistance edit then shows.
    Show_Text(Edit_Rzat, Draw_Passive_Schema(surface_, s, Text_Of(Edit_Rzdr)));
  }
  Image1->update();
}

void TForm1::Uloz_Obr() {
  // The prefix is zendr- only while START is enabled and the last action was START. A refused
  // START restores Last_Action, so the prefix still matches the picture on show.
  state_.Pic_Prefix = BitBtn_Start->isEnabled() && state_.Last_Action == Action_Start ? "zendr-" : "tol_sch-";
  const Save_Outcome outcome = Save_Picture(To_QImage(surface_), state_.Pic_Prefix, state_.Pic_Counter);
  if (outcome.Saved) {
    // The next save starts its search after the number used; 65535 wraps to 0.
    state_.Pic_Counter = static_cast<std::uint16_t>(outcome.Number + 1);
    return;
  }
  // Unless the user chooses to go on, the window closes and the event loop ends with exit code 1,
  // which main returns.
  if (!report_save_error_(Q(outcome.Error_Message))) {
    close();
    QCoreApplication::exit(1);
  }
}

void TForm1::Konec() { close(); }
