#pragma once
// The message memo's widget: a plain text edit that survives a drag of its
// text whose first motion already leaves it.

#include <QPlainTextEdit>

class Memo_Edit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit Memo_Edit(QWidget* parent = nullptr);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void End_Drag_That_Swallowed_Release(const QPointF& position);

  bool release_pending_ = false;
};
