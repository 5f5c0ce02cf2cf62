#pragma once
// The message memo seen as numbered lines; line 0 holds the form's two blanks.

#include <string>
#include <vector>

class QPlainTextEdit;

std::vector<std::string> Memo_Lines(const QPlainTextEdit& memo);

// Replaces line n when the memo has it, appends it when the memo has exactly
// n lines (a larger n is appended as well).
void Write_Memo_Line(QPlainTextEdit& memo, int n, const std::string& text);

// Drops every line after line 0, so that a new check shows only its own findings.
void Keep_First_Memo_Line(QPlainTextEdit& memo);
