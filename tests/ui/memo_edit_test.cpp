// The message memo after a press whose release it never got (a drag that
// ended elsewhere takes it): the auto-scroll it started must stop.

#include <QCursor>
#include <QScrollBar>

#include "form_fixture.h"

namespace {

using Message_Memo = Form_Test;

// Presses in the memo, moves below it with the button held (the memo starts
// scrolling towards the pointer) and lets the button go over another window,
// so that the memo never sees the release. Returns where the memo stands
// once it has stopped moving, or -1 when it still moves.
int Scroll_After_A_Lost_Release(TForm1& form, QWidget& elsewhere) {
  QWidget* viewport = form.Memo1->viewport();
  QScrollBar* bar = form.Memo1->verticalScrollBar();
  bar->setValue(0);
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 5));
  const QPoint below(20, viewport->height() + 25);
  QCursor::setPos(viewport->mapToGlobal(below));
  QTest::mouseMove(viewport, below);
  QTest::mouseRelease(&elsewhere, Qt::LeftButton, {}, QPoint(5, 5));
  // The first step of the scroll comes with the next tick of its timer; the
  // release the memo makes up for itself follows at once.
  if (!QTest::qWaitFor([&] { return bar->value() != 0; }, 2000)) return 0;
  QTest::qWait(200);
  const int first = bar->value();
  QTest::qWait(600);  // six ticks and more, had it gone on
  return bar->value() == first ? first : -1;
}

TEST_F(Message_Memo, ScrollStartedByAPressStopsWhenItsReleaseWentElsewhere) {
  for (int n = 0; n < 40; ++n) Write_Memo_Line(*form->Memo1, n, "line " + std::to_string(n));
  form->Memo1->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QWidget elsewhere;
  elsewhere.setGeometry(900, 600, 50, 50);
  elsewhere.show();
  const int end = form->Memo1->verticalScrollBar()->maximum();
  ASSERT_GT(end, 10);
  // Twice: the memo is ready for the next lost release once it has handled one.
  for (int time = 1; time <= 2; ++time) {
    const int stopped = Scroll_After_A_Lost_Release(*form, elsewhere);
    // It shows the line under the pointer and stays there, far from the end.
    EXPECT_GT(stopped, 0) << time;
    EXPECT_LT(stopped, end / 2) << time;
  }
}

}  // namespace
