#include "key_filter.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>

namespace {

bool Is_Editing_Key(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Insert:  // Shift+Insert pastes, Ctrl+Insert copies
      return true;
    default:
      break;
  }
  static constexpr QKeySequence::StandardKey editing[] = {
      QKeySequence::Copy, QKeySequence::Cut,  QKeySequence::Paste,
      QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo,
  };
  for (auto key : editing) {
    if (event.matches(key)) return true;
  }
  return false;
}

// A line edit answers the input context's query from its own state and
// ignores its widget's input-method switch, so the answer is given here: no
// composed text (a dead key, an input method's commit), which would reach
// the edit past the key handler. The edit answers the other queries.
bool Refuse_Composed_Text(QObject* edit, QInputMethodQueryEvent& query) {
  const Qt::InputMethodQueries asked = query.queries();
  if (!(asked & Qt::ImEnabled)) return false;
  if (const Qt::InputMethodQueries others = asked & ~Qt::ImEnabled) {
    QInputMethodQueryEvent answers(others);
    QCoreApplication::sendEvent(edit, &answers);
    for (unsigned bit = 1; bit != 0; bit <<= 1) {
      const auto one = static_cast<Qt::InputMethodQuery>(bit);
      if (others & one) query.setValue(one, answers.value(one));
    }
  }
  query.setValue(Qt::ImEnabled, false);
  return true;
}

}  // namespace

Key_Reading Read_Key(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return {Key_Kind::Character, 13};
  if (Is_Editing_Key(event)) return {Key_Kind::Editing, 0};
  const QString text = event.text();
  if (text.isEmpty() || event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return {Key_Kind::Navigation, 0};
  const char16_t first = text.front().unicode();
  const char code = (text.size() == 1 && first < 0x80) ? static_cast<char>(first) : 0;
  return {Key_Kind::Character, code};
}

bool Is_Number_Key(char key) {
  return key == 13 || key == ',' || key == '-' || key == '.' || (key >= '0' && key <= '9');
}

bool Is_Droppable_Text(const QString& text) {
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    if (code >= 0x80 || code == 13 || !Is_Number_Key(static_cast<char>(code))) return false;
  }
  return true;
}

Edit_Key_Filter::Edit_Key_Filter(std::function<void(char&)> handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

bool Edit_Key_Filter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      // Refused before the edit sees it: the drag shows that it cannot land.
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->mimeData() != nullptr && Is_Droppable_Text(drop->mimeData()->text())) return false;
      drop->ignore();
      return true;
    }
    case QEvent::InputMethodQuery:
      return Refuse_Composed_Text(watched, *static_cast<QInputMethodQueryEvent*>(event));
    case QEvent::InputMethod:
      // Sent by a platform that did not ask first: dropped like a key the
      // handler refuses, so the edit stays as it was.
      return true;
    case QEvent::KeyPress:
      break;
    default:
      return QObject::eventFilter(watched, event);
  }
  const Key_Reading key = Read_Key(*static_cast<QKeyEvent*>(event));
  switch (key.Kind) {
    case Key_Kind::Navigation:
      return false;
    case Key_Kind::Editing: {
      char withdrawn = 0;
      handler_(withdrawn);
      return false;
    }
    case Key_Kind::Character: {
      char code = key.Code;
      handler_(code);
      return code == 0;  // a dropped key never reaches the edit
    }
  }
  return false;
}
