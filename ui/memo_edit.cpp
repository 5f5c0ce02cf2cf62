#include "memo_edit.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

Memo_Edit::Memo_Edit(QWidget* parent) : QPlainTextEdit(parent) {}

// What this works around, as Qt 6.4.2 does it (read in its qapplication.cpp,
// qsimpledrag.cpp, qplaintextedit.cpp and qwidgettextcontrol.cpp; re-check
// them when Qt changes):
// - A press on the selection and a move beyond the drag distance run the
//   whole drag inside the text edit's move handling. When a drag starts,
//   QApplication forgets the widget the button went down on, so the release
//   that ends the drag, which the drag's event filter takes and posts again
//   afterwards, reaches no widget: the text edit never sees it.
// - Back in QPlainTextEdit::mouseMoveEvent, a move whose position lies
//   outside the viewport starts the auto-scroll timer. Of what can still
//   come, only a release that is not synthesized (or the window losing
//   activation) stops it; moves with no button held leave it running.
// - Each tick of that timer makes up a move with the left button held, at
//   the cursor, and the text control, still set to start a drag from its
//   last press, starts a new drag from that move at once. That drag takes
//   the release of the next click anywhere, so the click does nothing, and
//   the next tick starts another. While the cursor is outside the viewport
//   the timer restarts itself, with at most 100 ms to the next tick.
void Memo_Edit::mouseMoveEvent(QMouseEvent* event) {
  const bool said_held = event->buttons() != Qt::NoButton;
  if (said_held && QGuiApplication::mouseButtons() == Qt::NoButton) {
    // A made-up move after the button went up. The release is given after
    // the tick, which restarts the timer when its move has been handled.
    event->accept();
    if (!release_pending_) {
      release_pending_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            release_pending_ = false;
            End_Drag_That_Swallowed_Release(viewport()->mapFromGlobal(QCursor::pos()));
          },
          Qt::QueuedConnection);
    }
    return;
  }
  QPlainTextEdit::mouseMoveEvent(event);
  // The button went up while this move was handled: the move ran a drag.
  if (said_held && QGuiApplication::mouseButtons() == Qt::NoButton) End_Drag_That_Swallowed_Release(event->position());
}

// Gives the text edit the release the drag kept from it, as a release of no
// button: any release stops the auto-scroll timer, but one of the left
// button would also put the cursor where the pointer is and clear the
// selection the drag left (the text control is still set to start a drag).
// Neither touches the clipboard: the drag already ended the press that
// would have set the selection clipboard.
void Memo_Edit::End_Drag_That_Swallowed_Release(const QPointF& position) {
  QMouseEvent release(QEvent::MouseButtonRelease, position, viewport()->mapToGlobal(position), Qt::NoButton,
                      Qt::NoButton, QGuiApplication::keyboardModifiers());
  QPlainTextEdit::mouseReleaseEvent(&release);
}
