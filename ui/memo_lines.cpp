/*
 * Reads and rewrites the memo as a list of lines. Each change takes the whole text apart at
 * newlines, edits the list and puts it back joined with newlines, so a line is addressed only by
 * its index.
 */
#include "memo_lines.h"

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

namespace {

void Set_Lines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QStringList text;
  for (const auto& line : lines) text.append(QString::fromUtf8(line));
  memo.setPlainText(text.join(QLatin1Char('\n')));
}

}  // namespace

std::vector<std::string> Memo_Lines(const QPlainTextEdit& memo) {
  std::vector<std::string> lines;
  for (const QString& line : memo.toPlainText().split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  return lines;
}

void Write_Memo_Line(QPlainTextEdit& memo, int n, const std::string& text) {
  auto lines = Memo_Lines(memo);
  if (n >= 0 && static_cast<std::size_t>(n) < lines.size()) {
    lines[static_cast<std::size_t>(n)] = text;
  } else {
    lines.push_back(text);
  }
  Set_Lines(memo, lines);
}

void Keep_First_Memo_Line(QPlainTextEdit& memo) {
  auto lines = Memo_Lines(memo);
  if (lines.size() <= 1) return;
  lines.resize(1);
  Set_Lines(memo, lines);
}
