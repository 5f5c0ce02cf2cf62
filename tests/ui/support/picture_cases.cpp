/*
 * Turns every picture case into one Step, a closure over the form that performs user actions and
 * appends a sentence to the problem list wherever an action did not take effect. Small factories
 * (options, typing, Enter, Kontrola, order, START) are composed by Steps into cases, grouped as
 * schemes, ladders, chains and results after others. Those groups are joined once into a static
 * list that the lookup functions share. Draw runs a case's composed step on a freshly shown form
 * and converts the picture it leaves. Restart cases reuse the same factories and name the picture
 * case they must match.
 */
#include "picture_cases.h"

#include <initializer_list>
#include <utility>

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "memo_lines.h"
#include "picture_area.h"
#include "state/design_state.h"
#include "tform1.h"
#include "user_input.h"

namespace {

using Button = QRadioButton* TForm1::*;
using Edit = QLineEdit* TForm1::*;
using F = TForm1;

// Gives the widget's objectName as a std::string, so each problem sentence says which widget went
// astray.
std::string Name_Of(const QObject* object) { return object->objectName().toStdString(); }

// The initializer_list is copied into a vector because its backing array dies with the full
// expression, while the closure runs later. A disabled button is still clicked and only reported,
// so the remaining steps still run and every problem of the case is collected.
Step Options(std::initializer_list<Button> buttons) {
  return [list = std::vector<Button>(buttons)](TForm1& form, Step_Problems& problems) {
    for (Button member : list) {
      QRadioButton* button = form.*member;
      if (!button->isEnabled()) problems.push_back(Name_Of(button) + " is disabled when it is clicked");
      Click(button);
      if (!button->isChecked()) problems.push_back(Name_Of(button) + " is not checked after its click");
    }
  };
}

// Each pair is a form member and the literal to type. The edit's text must end up equal to the
// UTF-8 of the keys; any text the edit refuses or alters is reported with both texts quoted.
Step Typed(std::initializer_list<std::pair<Edit, const char*>> texts) {
  return [list = std::vector<std::pair<Edit, const char*>>(texts)](TForm1& form, Step_Problems& problems) {
    for (const auto& [member, keys] : list) {
      QLineEdit* edit = form.*member;
      if (!edit->isEnabled()) problems.push_back(Name_Of(edit) + " is disabled when it is typed into");
      Type(edit, keys);
      if (edit->text() != QString::fromUtf8(keys)) {
        problems.push_back(Name_Of(edit) + " shows \"" + edit->text().toStdString() + "\" after \"" + keys +
                           "\" was typed");
      }
    }
  };
}

// Only the enabled state is checked here. What Enter draws is judged by the picture itself.
Step Enter_In(Edit member) {
  return [member](TForm1& form, Step_Problems& problems) {
    QLineEdit* edit = form.*member;
    if (!edit->isEnabled()) problems.push_back(Name_Of(edit) + " is disabled when Enter is pressed in it");
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

// Kontrola, which the case needs to pass.
Step Check() {
  // Kontrola passes only when three things hold: the last action is the check, the memo of
  // complaints is hidden, and START is enabled. Otherwise the memo's lines are quoted one after
  // another, e.g. ` "a" "b"`.
  return [](TForm1& form, Step_Problems& problems) {
    Click(form.BitBtn_Kontrola);
    if (form.State().Last_Action != Action_Check || form.Memo1->isVisible() || !form.BitBtn_Start->isEnabled()) {
      std::string lines;
      for (const std::string& line : Memo_Lines(*form.Memo1)) lines += " \"" + line + "\"";
      problems.push_back("Kontrola did not pass; the memo holds" + lines);
    }
  };
}

// The value is set directly rather than by keys. QSpinBox clamps a value outside its range, so
// asking for an order it does not offer shows up as a mismatch.
Step Choose_Order(int order) {
  return [order](TForm1& form, Step_Problems& problems) {
    if (!form.SpinEdit_Stupen->isEnabled()) problems.push_back("the order selector is disabled");
    form.SpinEdit_Stupen->setValue(order);
    if (form.SpinEdit_Stupen->value() != order) {
      problems.push_back("the order selector shows " + std::to_string(form.SpinEdit_Stupen->value()) +
                         " when order " + std::to_string(order) + " is chosen");
    }
  };
}

// START with the order chosen in the selector, which designs a circuit of
// that order, or finds that the design has no solution.
Step Start_With(int order, bool solution) {
  // Choose_Order's problems go into the same list as START's. The solution check runs only when
  // START really designed that order, because the first failure already explains everything else.
  // Example: Start_With(3, false) reports "found a solution" when No_Solution is false.
  return [order, solution](TForm1& form, Step_Problems& problems) {
    Choose_Order(order)(form, problems);
    if (!form.BitBtn_Start->isEnabled()) problems.push_back("START is disabled when it is clicked");
    Click(form.BitBtn_Start);
    const DesignState& s = form.State();
    const std::string what = "START at order " + std::to_string(order);
    if (s.Last_Action != Action_Start || s.Order != order || form.Memo1->isVisible()) {
      problems.push_back(what + " designed nothing of that order");
    } else if (s.No_Solution == solution) {
      problems.push_back(what + (solution ? " found no solution" : " found a solution"));
    }
  };
}

Step Start(int order) { return Start_With(order, true); }
Step Start_Without_Solution(int order) { return Start_With(order, false); }

// Runs the steps in the order given, against the same form and problem list. This lets a composed
// step, such as Active_Gain_3, be used as the prefix of other cases.
Step Steps(std::initializer_list<Step> steps) {
  return [list = std::vector<Step>(steps)](TForm1& form, Step_Problems& problems) {
    for (const Step& step : list) step(form, problems);
  };
}

// The case's name doubles as its reference file name, so it must be unique among the cases.
Picture_Case Steps(std::string name, std::initializer_list<Step> steps) { return {std::move(name), Steps(steps)}; }

struct Named_Button {
  const char* name;
  Button button;
};

// The first case has no steps: it is the picture of a window just shown.
std::vector<Picture_Case> Schemes() {
  return {
      Steps("Scheme_At_Start", {}),
      Steps("Scheme_Passive_LowPass_kHz", {Check()}),
      Steps("Scheme_Passive_HighPass_Hz", {Options({&F::RadioButton_HP, &F::RadioButton_Hz}), Check()}),
      Steps("Scheme_Passive_BandPass_MHz", {Options({&F::RadioButton_PP, &F::RadioButton_MHz}), Check()}),
      Steps("Scheme_Passive_BandStop_kHz", {Options({&F::RadioButton_PZ}), Check()}),
      // Longer texts move the texts that end at a fixed place.
      Steps("Scheme_Passive_LowPass_Long_Texts",
            {Typed({{&F::Edit_bmax, "-0.5"}, {&F::Edit_bmin, "-45.25"}, {&F::Edit_f1, "12.5"}, {&F::Edit_f2, "125"}}),
             Check()}),
      Steps("Scheme_Passive_BandPass_Long_Texts",
            {Options({&F::RadioButton_PP}),
             Typed({{&F::Edit_f1, "10"}, {&F::Edit_f2, "200"}, {&F::Edit_f3, "3000"}, {&F::Edit_f4, "40000"}}),
             Check()}),
      Steps("Scheme_Passive_BandStop_Long_Texts",
            {Options({&F::RadioButton_PZ}),
             Typed({{&F::Edit_f1, "10"}, {&F::Edit_f2, "200"}, {&F::Edit_f3, "3000"}, {&F::Edit_f4, "40000"}}),
             Check()}),
      // Enter draws the texts as read, "???" for one that is no number.
      Steps("Scheme_Passive_HighPass_After_Enter",
            {Options({&F::RadioButton_HP}), Typed({{&F::Edit_bmax, "-"}, {&F::Edit_f2, "2,5"}}),
             Enter_In(&F::Edit_f2)}),
      Steps("Scheme_Active_LowPass_kHz", {Options({&F::RadioButton_Akt}), Check()}),
      Steps("Scheme_Active_HighPass_Hz",
            {Options({&F::RadioButton_Akt, &F::RadioButton_HP, &F::RadioButton_Hz}), Check()}),
  };
}

// Every kind in both forms, at an even and an odd order: the lowest and the
// highest the selector offers.
std::vector<Picture_Case> Ladders() {
  // 4 kinds × 2 forms × 2 orders give 16 cases, named e.g. "Ladder_BandStop_T_2". Restart_Cases
  // relies on that name.
  const Named_Button kinds[] = {{"LowPass", &F::RadioButton_DP},
                                {"HighPass", &F::RadioButton_HP},
                                {"BandPass", &F::RadioButton_PP},
                                {"BandStop", &F::RadioButton_PZ}};
  const Named_Button forms[] = {{"Pi", &F::RadioButton_Pi}, {"T", &F::RadioButton_T}};
  std::vector<Picture_Case> cases;
  for (const Named_Button& kind : kinds) {
    for (const Named_Button& form : forms) {
      // 2 is the lowest order the selector offers, 9 the highest.
      for (int order : {2, 9}) {
        cases.push_back(Steps(std::string("Ladder_") + kind.name + "_" + form.name + "_" + std::to_string(order),
                              {Options({kind.button, form.button}), Check(), Start(order)}));
      }
    }
  }
  // Other units and scales: every prefix of the value lists shows somewhere.
  cases.push_back(Steps("Ladder_LowPass_Pi_3_Butterworth_Hz_10kOhm",
                        {Options({&F::RadioButton_But, &F::RadioButton_Hz}),
                         Typed({{&F::Edit_f1, "0.1"}, {&F::Edit_f2, "0.2"}, {&F::Edit_Rzdr, "10000"}}), Check(),
                         Start(3)}));
  cases.push_back(Steps("Ladder_LowPass_T_4_Hz_5Ohm",
                        {Options({&F::RadioButton_T, &F::RadioButton_Hz}),
                         Typed({{&F::Edit_f1, "0.01"}, {&F::Edit_f2, "0.02"}, {&F::Edit_Rzdr, "5"}}), Check(),
                         Start(4)}));
  cases.push_back(Steps("Ladder_HighPass_Pi_5_Butterworth_MHz_5Ohm",
                        {Options({&F::RadioButton_HP, &F::RadioButton_But, &F::RadioButton_MHz}),
                         Typed({{&F::Edit_f1, "10"}, {&F::Edit_f2, "20"}, {&F::Edit_Rzdr, "5"}}), Check(),
                         Start(5)}));
  cases.push_back(Steps("Ladder_BandPass_T_3_MHz_10kOhm",
                        {Options({&F::RadioButton_PP, &F::RadioButton_T, &F::RadioButton_MHz}),
                         Typed({{&F::Edit_f1, "100"}, {&F::Edit_f2, "200"}, {&F::Edit_f3, "300"},
                                {&F::Edit_f4, "400"}, {&F::Edit_Rzdr, "10000"}}),
                         Check(), Start(3)}));
  cases.push_back(Steps("Ladder_BandStop_Pi_4_Butterworth_Hz",
                        {Options({&F::RadioButton_PZ, &F::RadioButton_But, &F::RadioButton_Hz}), Check(),
                         Start(4)}));
  return cases;
}

// Both kinds with each equal element at every order.
std::vector<Picture_Case> Chains() {
  // 2 kinds × 2 equal elements × orders 2 to 6 give 20 cases, e.g. "Chain_HighPass_EqualR_2".
  const Named_Button kinds[] = {{"LowPass", &F::RadioButton_DP}, {"HighPass", &F::RadioButton_HP}};
  const Named_Button equals[] = {{"EqualC", &F::RadioButton_C}, {"EqualR", &F::RadioButton_R}};
  std::vector<Picture_Case> cases;
  for (const Named_Button& kind : kinds) {
    for (const Named_Button& equal : equals) {
      for (int order = 2; order <= 6; ++order) {
        cases.push_back(Steps(std::string("Chain_") + kind.name + "_" + equal.name + "_" + std::to_string(order),
                              {Options({&F::RadioButton_Akt, kind.button, equal.button}), Check(), Start(order)}));
      }
    }
  }
  cases.push_back(Steps("Chain_LowPass_EqualC_4_Butterworth_Hz",
                        {Options({&F::RadioButton_Akt, &F::RadioButton_But, &F::RadioButton_Hz}), Check(),
                         Start(4)}));
  cases.push_back(Steps("Chain_HighPass_EqualR_4_Hz",
                        {Options({&F::RadioButton_Akt, &F::RadioButton_HP, &F::RadioButton_R, &F::RadioButton_Hz}),
                         Check(), Start(4)}));
  cases.push_back(Steps("Chain_LowPass_EqualC_2_Gain_10",
                        {Options({&F::RadioButton_Akt}), Typed({{&F::Edit_Zesil, "10"}}), Check(), Start(2)}));
  // Each section with its own equal value: the order makes their edits usable.
  cases.push_back(Steps("Chain_LowPass_EqualR_6_Three_Values",
                        {Options({&F::RadioButton_Akt, &F::RadioButton_R}), Check(), Choose_Order(6),
                         Typed({{&F::Edit_Hodn1, "4.7"}, {&F::Edit_Hodn2, "22"}, {&F::Edit_Hodn3, "100"}}), Check(),
                         Start(6)}));
  return cases;
}

// Gain 3 leaves a third-order low-pass section with equal C no positive solution.
Step Active_Gain_3() {
  // Built as one step so that several cases and a restart case can start with the same no-solution
  // setup.
  return Steps({Options({&F::RadioButton_Akt}), Typed({{&F::Edit_Zesil, "3"}}), Check()});
}

// Each case here starts from another result, to show that the earlier picture leaves nothing
// behind.
std::vector<Picture_Case> Results_After_Others() {
  return {
      Steps("No_Solution", {Active_Gain_3(), Start_Without_Solution(3)}),
      // START again after a picture without solution: nothing of its text stays.
      Steps("Restart_No_Solution_Then_Chain_2", {Active_Gain_3(), Start_Without_Solution(3), Start(2)}),
      // A passive design after one without solution draws its ladder.
      Steps("Ladder_After_No_Solution", {Active_Gain_3(), Start_Without_Solution(3), Options({&F::RadioButton_Pas}),
                                         Typed({{&F::Edit_Rzdr, "50"}}), Check(), Start(3)}),
      // A check after START draws the scheme over the diagram.
      Steps("Scheme_After_Ladder", {Options({&F::RadioButton_PP}), Check(), Start(9), Check()}),
  };
}

}  // namespace

const std::vector<Picture_Case>& Picture_Cases() {
  // Built on first use, once. Function-local statics are initialized once even with several
  // threads, and the returned reference and pointers into it stay valid until the program ends.
  static const std::vector<Picture_Case> cases = [] {
    std::vector<Picture_Case> all;
    // The initializer_list's vectors are const, so each is copied into part; only then can its
    // cases be moved into the list.
    for (auto part : {Schemes(), Ladders(), Chains(), Results_After_Others()}) {
      for (Picture_Case& c : part) all.push_back(std::move(c));
    }
    return all;
  }();
  return cases;
}

// Each draws_as names a case built in Picture_Cases: two come from the Ladders and Chains loops,
// and "No_Solution" comes from Results_After_Others.
const std::vector<Restart_Case>& Restart_Cases() {
  // clang-format off
  static const std::vector<Restart_Case> cases = {
      {"Ladder_BandStop_T_9_Then_2",
       Steps({Options({&F::RadioButton_PZ, &F::RadioButton_T}), Check(), Start(9), Start(2)}),
       "Ladder_BandStop_T_2"},
      {"Chain_HighPass_EqualR_6_Then_2",
       Steps({Options({&F::RadioButton_Akt, &F::RadioButton_HP, &F::RadioButton_R}), Check(), Start(6), Start(2)}),
       "Chain_HighPass_EqualR_2"},
      {"Chain_2_Then_No_Solution", Steps({Active_Gain_3(), Start(2), Start_Without_Solution(3)}), "No_Solution"},
  };
  // clang-format on
  return cases;
}

// The form is shown before the steps run. QWidget::isVisible is false for any child of a hidden
// window, so Check's memo test would pass even when the memo was filled.
Drawn_Picture Draw(const Step& steps) {
  TForm1 form;
  form.show();
  Drawn_Picture drawn;
  steps(form, drawn.problems);
  // Converted to RGB32, the format the reference pictures are compared in.
  drawn.picture = To_QImage(form.Picture()).convertToFormat(QImage::Format_RGB32);
  return drawn;
}

// Searches the list in order and returns the first case with that name, or nullptr when none
// matches.
const Picture_Case* Picture_Case_Named(const std::string& name) {
  for (const Picture_Case& c : Picture_Cases()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// Example: the folder "refs" and the case "No_Solution" give "refs/No_Solution.png".
QString Reference_File(const QString& folder, const Picture_Case& c) {
  return QDir(folder).filePath(QString::fromStdString(c.name) + QStringLiteral(".png"));
}
