#pragma once
// The main window: the form from tform1.ui and its event handlers.

#include <functional>
#include <string>

#include <QWidget>

#include "key_filter.h"
#include "qt_text_painter.h"
#include "render/surface.h"
#include "state/design_state.h"
#include "state/input_readers.h"
#include "ui_tform1.h"

class QLabel;
class QLineEdit;

class TForm1 : public QWidget, public Ui::TForm1 {
  Q_OBJECT

 public:
  // Shows why a picture could not be saved; true to go on, false to end the
  // program. The default asks the user in a message box.
  using Save_Error_Reporter = std::function<bool(const QString& message)>;

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  DesignState& State() { return state_; }
  const Surface& Picture() const { return surface_; }
  void Set_Save_Error_Reporter(Save_Error_Reporter reporter) { report_save_error_ = std::move(reporter); }

  // Event handlers, named as the form binds them.
  void Aktivace();
  void nastav();
  void Precti_Hodnotu(char& key);
  void Kontrola_Hodnot();
  void Start();
  void Uloz_Obr();
  void Konec();
  void Stejne_Hodn();
  void Zmen_Stupen();
  void Set_Active_Layout();
  void Set_Passive_Layout();

 protected:
  // Tab and Shift+Tab stop once at each group of option buttons, on its
  // checked button; the arrow keys move within the group.
  bool focusNextPrevChild(bool next) override;

 private:
  void Let_Tab_Enter_Groups_At_Checked_Buttons();
  Option_States Current_Options() const;
  void Draw_Scheme();
  void Enable_Equal_Value_Edits();
  void Read_Tolerance_Edits(bool with_source);
  void Set_Caption(QLabel* label, const std::string& text);

  DesignState state_;
  Qt_Text_Painter painter_;
  Surface surface_;
  Edit_Key_Filter key_filter_;
  Save_Error_Reporter report_save_error_;
};
