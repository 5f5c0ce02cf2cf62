// What the picture area shows: after each handler that draws, the final
// picture, painted once and never half-drawn while the handler runs.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

#include "form_fixture.h"
#include "picture_area.h"
#include "test_names.h"

namespace {

using test_names::PrintTo;

// The surface as each paint of the picture area found it.
class Paint_Recorder : public QObject {
 public:
  explicit Paint_Recorder(const Surface& surface) : surface_(surface) {}
  std::vector<std::vector<Colour>> painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.push_back(surface_.Pixels());
    return false;
  }

 private:
  const Surface& surface_;
};

class Picture_Area_Shows : public Form_Test {
 protected:
  void SetUp() override {
    Form_Test::SetUp();
    QApplication::processEvents();
    recorder = std::make_unique<Paint_Recorder>(form->Picture());
    form->Image1->installEventFilter(recorder.get());
  }

  // On the offscreen platform the screen is the window's backing store: what
  // the user would see, of the picture as far as the window shows it.
  QImage On_Screen() const {
    const QPoint at = form->Image1->mapTo(form.get(), QPoint(0, 0));
    const int visible = std::min(form->Image1->width(), form->width() - at.x());
    return form->screen()->grabWindow(form->winId(), at.x(), at.y(), visible, form->Image1->height()).toImage();
  }

  QImage Picture_Part(int width) const {
    return To_QImage(form->Picture()).copy(0, 0, width, form->Picture().Height());
  }

  std::unique_ptr<Paint_Recorder> recorder;
};

struct Drawing_Handler {
  const char* name;
  std::function<void(TForm1&)> before;
  std::function<void(TForm1&)> handler;
};

class Each_Drawing_Handler : public Picture_Area_Shows, public ::testing::WithParamInterface<Drawing_Handler> {};

TEST_P(Each_Drawing_Handler, ShowsItsFinalPictureOnce) {
  const Drawing_Handler& c = GetParam();
  c.before(*form);
  QApplication::processEvents();
  const std::vector<Colour> before = form->Picture().Pixels();
  recorder->painted.clear();
  c.handler(*form);
  // A button may flush its own repaint, and the pending picture with it,
  // once its handler has run; the event loop paints it otherwise.
  QApplication::processEvents();
  const std::vector<Colour> final_picture = form->Picture().Pixels();
  ASSERT_NE(final_picture, before) << "the handler drew nothing new";
  ASSERT_EQ(recorder->painted.size(), 1u);
  EXPECT_TRUE(recorder->painted[0] == final_picture) << "a picture not yet finished was shown";
  const QImage shown = On_Screen().convertToFormat(QImage::Format_RGB32);
  ASSERT_GT(shown.width(), 100);
  EXPECT_EQ(shown, Picture_Part(shown.width()));
}

void Check(TForm1& f) { Click(f.BitBtn_Kontrola); }
void Start(TForm1& f) { Click(f.BitBtn_Start); }
void Nothing(TForm1&) {}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Handlers, Each_Drawing_Handler, ::testing::Values(
    Drawing_Handler{"Check",         Nothing, Check},
    Drawing_Handler{"PassiveStart",  [](TForm1& f) { Click(f.RadioButton_PP); Check(f); f.SpinEdit_Stupen->setValue(9); }, Start},
    Drawing_Handler{"ActiveStart",   [](TForm1& f) { Click(f.RadioButton_Akt); Check(f); f.SpinEdit_Stupen->setValue(6); }, Start},
    Drawing_Handler{"OptionChange",  Nothing, [](TForm1& f) { Click(f.RadioButton_PZ); }},
    Drawing_Handler{"EnterInAnEdit", [](TForm1& f) { f.Edit_f2->setText(QStringLiteral("2.5")); },
                                     [](TForm1& f) { QTest::keyClick(f.Edit_f2, Qt::Key_Return); }}),
    test_names::By_Name());
// clang-format on

}  // namespace
