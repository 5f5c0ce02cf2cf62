#pragma once
// The session every test program of the window runs in, the same whatever
// the desktop session sets: call it first in main, before the QApplication
// exists.

void Pin_Test_Session();
