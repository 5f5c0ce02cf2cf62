#pragma once
// Every kind of picture the window draws, each reached as a user reaches it:
// options clicked, values typed, Kontrola and START pressed. The picture
// test compares each with its reference picture; the renewal tool writes
// the references.

#include <functional>
#include <string>
#include <vector>

#include <QImage>

class TForm1;

struct Picture_Case {
  std::string name;  // also the reference's file name, without ".png"
  std::function<void(TForm1&)> steps;
};

const std::vector<Picture_Case>& Picture_Cases();

// A fresh window, the case's steps, and the picture they leave.
QImage Picture_Of(const Picture_Case& c);

// Where the reference of a case lies in the given folder.
QString Reference_File(const QString& folder, const Picture_Case& c);
