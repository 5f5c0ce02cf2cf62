// The picture path as the user waits for it: the fill floor of the raster,
// Clear_Image, and whole handlers of the real window on Qt's offscreen
// platform, glyphs and the repaint of the window included.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <QApplication>
#include <QRadioButton>
#include <QSpinBox>

#include "app_setup.h"
#include "render/symbols.h"
#include "tform1.h"

namespace {

// What a memory-speed fill of the raster costs: the yardstick of the others.
void Fill_Floor(benchmark::State& run) {
  std::vector<std::uint32_t> raster(static_cast<std::size_t>(Picture_Width) * Picture_Height);
  for (auto _ : run) {
    std::fill(raster.begin(), raster.end(), 0x00FFFFFFu);
    benchmark::DoNotOptimize(raster.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Fill_Floor);

void Clear_Image(benchmark::State& run) {
  Surface surface;
  for (auto _ : run) {
    Clear_Image(surface);
    benchmark::DoNotOptimize(surface.Screen_Pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Clear_Image);

// A shown window; whatever it has still to paint is painted before timing.
std::unique_ptr<TForm1> Shown_Form() {
  auto form = std::make_unique<TForm1>();
  form->show();
  QApplication::processEvents();
  return form;
}

// The window paints what the handler changed, as the event loop does right
// after the handler returns.
void Handle_And_Paint(QAbstractButton* button) {
  button->click();
  QApplication::processEvents();
}

// A shown window after a passed check with these options, the order chosen;
// nullptr when the check refused them.
std::unique_ptr<TForm1> Ready_To_Start(QRadioButton* TForm1::*kind, bool active, int order) {
  auto form = Shown_Form();
  if (active) form->RadioButton_Akt->setChecked(true);
  (form.get()->*kind)->setChecked(true);
  form->BitBtn_Kontrola->click();
  form->SpinEdit_Stupen->setValue(order);
  QApplication::processEvents();
  if (!form->BitBtn_Start->isEnabled()) return nullptr;
  return form;
}

void Form_Start(benchmark::State& run, QRadioButton* TForm1::*kind, bool active, int order) {
  const auto form = Ready_To_Start(kind, active, order);
  if (!form) {
    run.SkipWithError("the check refused the inputs");
    return;
  }
  for (auto _ : run) Handle_And_Paint(form->BitBtn_Start);
  if (form->State().Order != order || form->State().No_Solution) run.SkipWithError("not the design asked for");
}
BENCHMARK_CAPTURE(Form_Start, Passive_BandPass9, &TForm1::RadioButton_PP, false, 9)
    ->Name("Form_Start_Passive_BandPass9");
BENCHMARK_CAPTURE(Form_Start, Active_LowPass6, &TForm1::RadioButton_DP, true, 6)
    ->Name("Form_Start_Active_LowPass6");

// The first START of a design: another source resistance each time, so that
// no value text of the picture has been drawn before; the labels have.
void Form_Start_Passive_BandPass9_Unseen_Values(benchmark::State& run) {
  const auto form = Ready_To_Start(&TForm1::RadioButton_PP, false, 9);
  if (!form) {
    run.SkipWithError("the check refused the inputs");
    return;
  }
  int step = 0;
  for (auto _ : run) {
    form->State().R_Source = 50 + (++step % 5000);
    Handle_And_Paint(form->BitBtn_Start);
  }
}
BENCHMARK(Form_Start_Passive_BandPass9_Unseen_Values);

void Form_Check_Default(benchmark::State& run) {
  const auto form = Shown_Form();
  for (auto _ : run) Handle_And_Paint(form->BitBtn_Kontrola);
  if (!form->BitBtn_Start->isEnabled()) run.SkipWithError("the check refused the default inputs");
}
BENCHMARK(Form_Check_Default);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  Pin_Application_Look();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
