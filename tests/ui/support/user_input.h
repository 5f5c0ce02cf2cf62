#pragma once
// Input as a user gives it: a click of the left button, a text typed over
// the whole of an edit's text, a text pasted from the clipboard.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>

inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Select all, then the keys.
inline void Type(QLineEdit* edit, const char* keys) {
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, keys);
}

// Select all, then the clipboard's text in its place.
inline void Paste(QLineEdit* edit, const char* text) {
  QApplication::clipboard()->setText(QString::fromUtf8(text));
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}
