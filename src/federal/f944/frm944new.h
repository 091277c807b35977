#pragma once
// frm944New, "944 Details": the record of a year's Form 944 lines for tax year 2009 and every tax
// year from 2011. The gathering fills it (Calc944NewDetails), View Details shows it modal, each
// accepted edit of an amount stores its line value and recalculates (Recalc944NewDetails), OK checks
// the deposit state and schedule and hides it. It stays loaded and hidden with its boxes and ticks
// until the next gathering for Form 944 unloads it, so the 944 builder reads it; its close box
// unloads it, and a later use loads an empty one.
//
// Loading lays it out for shell::SelectedYear as it is then: lines 8 and 9 hidden from 2011 to 2016
// (line 8 is the research credit from 2017), the COBRA lines hidden from 2014, "COVID Info" shown
// for 2020 to 2023 and from 2025.

#include "federal/f944/details.h"

namespace federal::f944 {

class frm944New : public Details944 {
 public:
  frm944New();

  // OK: "Please Enter 2 Character State Code where you made deposits" unless the state code has
  // exactly two characters, then "Please Select Deposit Schedule" unless a schedule is ticked;
  // otherwise hides the dialog.
  void Command1_Click();
  // "COVID Info": the COVID-era credit worksheet of 2020, or the one for Forms 944 and 943 from 2021.
  void Command2_Click();

 private:
  void layOutForYear();
  void attachEntryRows();
};

// Fills the dialog from the payroll totals after a gathering for Form 944: every line, the
// fractions-of-cents adjustment (line 6), the balance against the deposits, the monthly summary, the
// state where deposits were made and the deposit schedule by line 9; the typed line values back to
// zero, the research credit to what line 8 shows. Tips gathered from the payroll are dropped: the
// return starts without tips, and the user types them. The COVID-era amounts enter only the two
// deposit totals here; the first recalculation brings them into the lines.
void Calc944NewDetails();
// Rewrites the computed boxes and the two deposit totals from the line values after an edit (of a
// box of the dialog or of a COVID-era worksheet amount), and the months of the monthly summary the
// user has not typed with the adjustments and credits as they now stand. Line 6, the COBRA boxes, the state
// code and every check box stay as they are: the deposit schedule is chosen once, by the fill.
void Recalc944NewDetails();

}  // namespace federal::f944
