#pragma once
// Every kind of picture the window draws, each reached as a user reaches it:
// options clicked, values typed, Kontrola and START pressed. The picture
// test compares each with its reference picture; the renewal tool writes
// the references. Each step checks that it took effect (an option that
// could not be chosen, a check that failed where the case needs it to pass,
// a START that was disabled): a picture whose steps went astray is not the
// case's picture, and is neither compared nor stored.

#include <functional>
#include <string>
#include <vector>

#include <QImage>

class TForm1;

// What the steps of a case found not to have taken effect.
using Step_Problems = std::vector<std::string>;
using Step = std::function<void(TForm1&, Step_Problems&)>;

struct Picture_Case {
  std::string name;  // also the reference's file name, without ".png"
  Step steps;
};

// The picture the case's steps leave on a fresh window, and what went astray.
struct Drawn_Picture {
  QImage picture;  // Format_RGB32
  Step_Problems problems;
};

const std::vector<Picture_Case>& Picture_Cases();

// A START after an earlier picture, and the case whose picture, drawn on a
// fresh window, it must draw: nothing of the earlier picture stays.
struct Restart_Case {
  std::string name;
  Step steps;
  std::string draws_as;  // the name of a case of Picture_Cases()
};

const std::vector<Restart_Case>& Restart_Cases();

// A fresh window, the steps, and the picture they leave.
Drawn_Picture Draw(const Step& steps);

// The case of Picture_Cases() of that name; nullptr where there is none.
const Picture_Case* Picture_Case_Named(const std::string& name);

// Where the reference of a case lies in the given folder.
QString Reference_File(const QString& folder, const Picture_Case& c);
