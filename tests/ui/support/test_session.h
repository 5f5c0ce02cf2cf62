#pragma once
// The session every test program of the window runs in, the same whatever
// the desktop session sets: its variables, its font configuration and its
// locale.

#include <string>

// The suite's neutral locale, and the one the users' desktops have, whose
// decimal separator is a comma.
inline constexpr char Suite_Locale[] = "C.UTF-8";
inline constexpr char Users_Locale[] = "cs_CZ.UTF-8";

// Call first in main, before the QApplication exists. The window's tests
// run in the users' locale, as the window does on their desktops; an
// argument --locale=NAME (Suite_Locale or Users_Locale), which this takes
// out of the arguments, names another.
void Pin_Test_Session(int& argc, char** argv);

// The locale the tests run in, once Pin_Test_Session has chosen it.
const std::string& Pinned_Locale();

// Once the QApplication exists, which hands the environment's locale to the
// C library: empty when the C library runs in the pinned locale, otherwise a
// sentence that names the locale, what the C library answered, and where
// the locale comes from. A locale that cannot be had must fail the tests,
// never leave them running in C.
std::string Locale_Problem();
