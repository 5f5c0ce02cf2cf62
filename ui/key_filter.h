#pragma once
// One event filter for the twelve edits: every key typed into an edit goes
// to the window's key handler first, which may drop it; a dragged text that
// holds other characters is refused, and so is composed text.

#include <functional>

#include <QObject>

class QKeyEvent;
class QString;

// What a key press in an edit is, as far as the key handler is concerned.
enum class Key_Kind {
  Navigation,  // Tab, function keys, bare modifiers: not typed into the edit
  Editing,     // Backspace, Delete, arrows, Home/End, clipboard and selection keys
  Character,   // a typed character, Enter/Return as code 13
};

struct Key_Reading {
  Key_Kind Kind = Key_Kind::Navigation;
  char Code = 0;  // for Character: the character, 0 for one outside ASCII
};

Key_Reading Read_Key(const QKeyEvent& event);

// The fifteen characters an edit takes from the keyboard: Enter, ',', '-',
// '.' and the digits.
bool Is_Number_Key(char key);

// A text dragged onto an edit is taken only when every character of it is
// one the keyboard could type there (Enter aside).
bool Is_Droppable_Text(const QString& text);

class Edit_Key_Filter : public QObject {
  Q_OBJECT

 public:
  // The handler gets the character and sets it to 0 to drop it. Editing
  // keys reach it as 0 (they count as a key in the edit) and then work as usual.
  explicit Edit_Key_Filter(std::function<void(char&)> handler, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(char&)> handler_;
};
