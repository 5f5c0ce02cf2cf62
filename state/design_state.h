#pragma once
// The one set of values that the window, the design engine and the drawing
// share for the whole run. The window owns the single instance and hands it
// down by reference; nothing here knows about Qt or any control.

#include <array>
#include <cstdint>
#include <string>

// Arrays of the design hold 15 reals, indices 0..14; most routines use them
// from index 1.
inline constexpr int Array_Size = 15;
using Real_Array = std::array<double, Array_Size>;
using Real_Matrix = std::array<Real_Array, Array_Size>;

// Mode codes, compared by character.
inline constexpr char Type_Passive = 'P';
inline constexpr char Type_Active = 'A';

inline constexpr char Kind_Low_Pass = 'D';
inline constexpr char Kind_High_Pass = 'H';
inline constexpr char Kind_Band_Pass = 'P';
inline constexpr char Kind_Band_Stop = 'Z';

inline constexpr char Approx_Chebyshev = 'C';
inline constexpr char Approx_Butterworth = 'B';

inline constexpr char Layout_Pi = 'P';
inline constexpr char Layout_T = 'T';
inline constexpr char Layout_Equal_C = 'C';
inline constexpr char Layout_Equal_R = 'R';

inline constexpr char Action_Check = 'K';
inline constexpr char Action_Start = 'S';

struct DesignState {
  // Mode codes; #0 until the options are first read.
  char Filter_Type = 0;
  char Filter_Kind = 0;
  char Approximation = 0;
  char Layout = 0;

  // Tolerance inputs. B_Max and B_Min go from dB as typed, to positive
  // attenuations, to power ratios; F1..F4 from the selected unit to x1000.
  double B_Max = 0;
  double B_Min = 0;
  double B_Max_Saved = 0;
  double F1 = 0;
  double F2 = 0;
  double F3 = 0;
  double F4 = 0;
  double R_Source = 0;  // ohms; the op-amp gain during an active design
  double R_Load = 0;    // ohms; the first section's equal value in an active design

  // Written by the order estimate.
  double F_Ref = 0;
  double F0_Square = 0;
  double Bandwidth = 0;
  double Sel_Ratio = 0;

  // Order and sections.
  int Order = 0;
  int Min_Order = 0;
  int Max_Order = 0;
  int Sections = 0;

  // Design results.
  Real_Array Proto_G{};
  Real_Array Active_Coef{};
  Real_Array Eq_Ratio{};
  bool No_Solution = false;

  // Working values of the engine, kept here so that a test can look at them.
  Real_Array Cheb_A{};
  Real_Array Cheb_B{};
  double Eps_Value = 0;
  Real_Array Sigma{};
  Real_Array Pole_Mag2{};
  int Pole_Count = 0;
  char Section_Char = 0;
  Real_Array Residual{};
  Real_Matrix Jacobian{};
  int Newton_Iter = 0;
  int Singular_Flag = 0;
  double Newton_Tol = 0;
  double Max_Rel_Step = 0;
  double Diff_Step = 0;
  double Damping = 0;
  double Aux_Value = 0;

  // Drawing cursor of the ladder and chain routines.
  int Draw_X = 0;
  int Draw_Y = 0;

  // Last normalised texts of the tolerance edits and the units.
  std::string B_Max_Text = "-1.0";
  std::string B_Min_Text = "-20";
  std::string F1_Text = "1.00";
  std::string F2_Text = "2.00";
  std::string F3_Text = "3.00";
  std::string F4_Text = "4.00";
  std::string Freq_Unit = "kHz";
  std::string Cap_Unit;
  std::string Res_Unit;

  // Picture saving.
  char Last_Action = Action_Check;
  std::uint16_t Pic_Counter = 0;
  std::string Pic_Prefix = "tol_sch-";
};

// Factor from the internal frequency unit (the typed value x 1000) to hertz
// for the selected unit text: 1000 for "MHz", 0.001 for "Hz", else 1.
double Hertz_Per_Internal_Unit(const std::string& freq_unit);

// Gives the state the start values of a new run.
void Form_Unit_Init(DesignState& state);

// Releases the texts at the end of the run.
void Form_Unit_Final(DesignState& state);
