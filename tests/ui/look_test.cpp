// How the window looks to its users: captions that fit their controls,
// Qt's own texts in Czech.

#include <QFile>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QPalette>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "form_fixture.h"
#include "window_fonts.h"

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
  // The captions were fitted with that face's widths.
  ASSERT_TRUE(Gets_Its_Face(*form, Default_Font_Role));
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

// The background the edit shows, right of any text.
QRgb Background_Shown(QLineEdit* edit) {
  const QImage look = edit->grab().toImage();
  return look.pixel(look.width() - 5, look.height() / 2);
}

TEST_F(Look, ADisabledEditLooksDisabledWhateverColourACheckGaveIt) {
  const QRgb disabled = QApplication::palette().color(QPalette::Disabled, QPalette::Base).rgb();
  const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
  const QRgb pink = qRgb(0xFF, 0x77, 0x77);
  ASSERT_NE(disabled, white);
  // A low-pass check colours every tolerance edit white, f3 and f4 included.
  Type(form->Edit_Rzdr, "4");
  Click(form->BitBtn_Kontrola);
  ASSERT_TRUE(Pink(form->Edit_Rzdr));
  EXPECT_EQ(Background_Shown(form->Edit_f3), disabled);
  EXPECT_EQ(Background_Shown(form->Edit_f4), disabled);
  EXPECT_EQ(Background_Shown(form->Edit_f2), white);
  EXPECT_EQ(Background_Shown(form->Edit_Rzdr), pink);
  // The active layout disables the source resistance that the check coloured.
  Click(form->RadioButton_Akt);
  for (QLineEdit* edit : {form->Edit_Rzdr, form->Edit_Rzat, form->Edit_f3, form->Edit_f4, form->Edit_Hodn2}) {
    EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
    EXPECT_EQ(Background_Shown(edit), disabled) << edit->objectName().toStdString();
  }
  Click(form->BitBtn_Kontrola);
  EXPECT_EQ(Background_Shown(form->Edit_Rzdr), disabled);
  // Enabled again, each shows the colour the check gave it.
  Click(form->RadioButton_Pas);
  Click(form->RadioButton_PP);
  EXPECT_EQ(Background_Shown(form->Edit_f3), white);
  EXPECT_EQ(Background_Shown(form->Edit_Rzdr), white);
  Type(form->Edit_Rzdr, "4");
  Click(form->BitBtn_Kontrola);
  Click(form->RadioButton_Akt);
  Click(form->RadioButton_Pas);
  EXPECT_EQ(Background_Shown(form->Edit_Rzdr), pink);
}

// Whether the edit shows the start of its text (or else its end): what it
// shows stays the same when the cursor goes to that end.
bool Shows_Start(QLineEdit* edit, bool start) {
  const QImage shown = edit->grab().toImage();
  const int kept = edit->cursorPosition();
  edit->setCursorPosition(start ? 0 : static_cast<int>(edit->text().size()));
  const bool same = edit->grab().toImage() == shown;
  edit->setCursorPosition(kept);
  return same;
}

TEST_F(Look, ALongTextThatTheProgramWritesShowsFromItsStart) {
  Click(form->RadioButton_MHz);
  Type(form->Edit_f1, "1000000");
  Type(form->Edit_f2, "2000000");
  Type(form->Edit_Rzdr, "10000");
  Click(form->BitBtn_Kontrola);
  Click(form->BitBtn_Start);
  ASSERT_EQ(form->Edit_f1->text().toStdString(), "1000000.00");
  ASSERT_EQ(form->Edit_Rzat->text().toStdString(), "10000.00");
  for (QLineEdit* edit : {form->Edit_f1, form->Edit_f2, form->Edit_Rzdr, form->Edit_Rzat}) {
    EXPECT_TRUE(Shows_Start(edit, true)) << edit->objectName().toStdString();
    // The text is wider than the edit: its end would look different.
    EXPECT_FALSE(Shows_Start(edit, false)) << edit->objectName().toStdString();
  }
  // What the user types shows where the cursor was, at its end (looked at
  // after Tab, where no blinking cursor is drawn).
  Type(form->Edit_f1, "123456789012345");
  QTest::keyClick(form->Edit_f1, Qt::Key_Tab);
  ASSERT_FALSE(form->Edit_f1->hasFocus());
  EXPECT_TRUE(Shows_Start(form->Edit_f1, false));
  EXPECT_FALSE(Shows_Start(form->Edit_f1, true));
}

TEST_F(Look, TheEditsContextMenuSpeaksCzech) {
  const QString texts = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm");
  ASSERT_TRUE(QFile::exists(texts)) << "Qt's Czech texts " << texts.toStdString()
                                    << " are missing: the package qt6-translations-l10n installs them";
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
