// How the window looks to its users: captions that fit their controls,
// Qt's own texts in Czech.

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "form_fixture.h"

namespace {

using Look = Form_Test;

// Where the control's style puts the caption, and how far its ink and its
// advance reach from the control's left edge.
struct Caption_Extent {
  int right_edge_of_room;
  int right_edge_of_caption;
};

Caption_Extent Measure(const QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
  const QRect room = radio ? button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button)
                           : button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  const QFontMetrics metrics(button->font());
  const QRect laid = metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, option.text);
  QString shown = option.text;
  shown.remove(QLatin1Char('&'));
  const QRect ink = metrics.tightBoundingRect(shown);
  int left = laid.left();
  // A push button centres its caption.
  if (!radio) left = room.left() + (room.width() - laid.width()) / 2;
  return {room.right() + 1, left + std::max(laid.width(), ink.right() + 1)};
}

TEST_F(Look, EveryCaptionFitsItsControlBesideTheIndicator) {
  for (QRadioButton* radio : {form->RadioButton_Akt, form->RadioButton_C}) Click(radio);  // all captions set
  int measured = 0;
  for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;
    const Caption_Extent extent = Measure(button);
    EXPECT_LE(extent.right_edge_of_caption, extent.right_edge_of_room)
        << button->objectName().toStdString() << " \"" << button->text().toStdString() << "\"";
    EXPECT_LE(extent.right_edge_of_room, button->width()) << button->objectName().toStdString();
    ++measured;
  }
  EXPECT_EQ(measured, 19);  // 15 option buttons and 4 push buttons
  // The font that makes them fit keeps a one-line label 14 px high.
  EXPECT_EQ(form->Label_bmax->sizeHint().height(), 14);
  EXPECT_EQ(form->Label_Rzdr->height(), 14);
}

TEST_F(Look, TheEditsContextMenuSpeaksCzech) {
  QMenu* menu = Open_Context_Menu(form->Edit_bmax);
  ASSERT_NE(menu, nullptr);
  QStringList actions;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) actions << action->text();
  }
  menu->close();
  ASSERT_FALSE(actions.isEmpty());
  const QString all = actions.join(QLatin1Char('|'));
  EXPECT_TRUE(all.contains(QStringLiteral("Vložit"))) << all.toStdString();
  for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}) {
    EXPECT_FALSE(all.contains(QString::fromLatin1(english))) << all.toStdString();
  }
}

}  // namespace
