#include "memo_edit.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

Memo_Edit::Memo_Edit(QWidget* parent) : QPlainTextEdit(parent) {}

// A drag whose first motion already lies outside the text runs to its end
// inside the text edit's move handling, and the drag loop swallows the
// release of the button. The edit then treats the same move as a selection
// held outside its viewport and starts its auto-scroll timer; each tick of
// that timer makes up a move with the left button held, which starts the
// next drag as soon as a button is pressed anywhere, and so on without end.
void Memo_Edit::mouseMoveEvent(QMouseEvent* event) {
  const bool said_held = event->buttons() != Qt::NoButton;
  if (said_held && QGuiApplication::mouseButtons() == Qt::NoButton) {
    // A made-up move after the button went up. The release is given after
    // the tick, which would restart the timer otherwise.
    event->accept();
    if (!release_pending_) {
      release_pending_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            release_pending_ = false;
            Release_Button(viewport()->mapFromGlobal(QCursor::pos()));
          },
          Qt::QueuedConnection);
    }
    return;
  }
  QPlainTextEdit::mouseMoveEvent(event);
  // The button went up while this move was handled: the move ran a drag.
  if (said_held && QGuiApplication::mouseButtons() == Qt::NoButton) Release_Button(event->position());
}

// In place of the release the drag swallowed: a release of no button stops
// the auto-scroll timer, and, unlike one of the left button, leaves the
// cursor, the selection and the clipboard as the drag left them.
void Memo_Edit::Release_Button(const QPointF& position) {
  QMouseEvent release(QEvent::MouseButtonRelease, position, viewport()->mapToGlobal(position), Qt::NoButton,
                      Qt::NoButton, QGuiApplication::keyboardModifiers());
  QPlainTextEdit::mouseReleaseEvent(&release);
}
