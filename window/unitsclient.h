#pragma once
// The converter panel: the client area of the main window. The user picks a
// category, types a value, picks the value's unit and one or more target
// units and presses "Ausführen"; the panel lists the converted values.
//
// Twelve controls lie in a cell grid inside a scrolling view port. A
// selection in the category box refills the unit box and the target list
// from the units file; a selection in the unit box sets the source unit;
// either empties the result field. The button's command rises from the grid
// through the view port to the panel's own command handler.

#include "ihandler.h"
#include "isplitcanvas.h"
#include "istring.h"
#include "unitsdatabase.h"

#include <cstdint>

class IBitmapControl;
class IComboBox;
class IEntryField;
class IListBox;
class IMultiCellCanvas;
class IMultiLineEdit;
class IPushButton;
class IStaticText;
class IViewPort;

class UnitsClient : public ICommandHandler, public ISelectHandler, public ISplitCanvas {
public:
  UnitsClient(unsigned long id, IWindow *parent, IWindow *owner);
  ~UnitsClient() override;

  /// The value field, the target list and the result field, for the main
  /// frame's menu commands.
  IEntryField *valueField() const { return m_valueField; }
  IListBox *targetList() const { return m_targetList; }
  IMultiLineEdit *resultField() const { return m_resultField; }

  /// True when the value field's text is not a valid number: an optional
  /// "-", digits, optionally "." and digits, optionally "e" or "E" with an
  /// optional "-" and digits; nothing else, no blanks.
  bool isInvalidValue() const;
  /// True when text is "-" followed by one or more digits.
  static bool isNegativeInteger(IString text);

protected:
  /// The request of the "Ausführen" button; every command counts as
  /// handled.
  bool handleCommand(ICommandEvent &event) override;
  /// Selections in the category box and the unit box.
  bool handleSelection(IControlEvent &event) override;

private:
  void createControls(IMultiCellCanvas *canvas, IWindow *owner);
  double readValue();
  IString *collectTargets(int count);
  void writeResults();
  /// Frees the arrays of one request; they exist only while it runs.
  void releaseRequestArrays();

  UnitsDatabase m_database;
  IString m_categoryName;
  IString m_unitName;
  IString *m_targetNames = nullptr;
  double m_value = 0.0;
  IViewPort *m_viewPort = nullptr;
  IMultiCellCanvas *m_fieldCanvas = nullptr;
  IStaticText *m_categoryLabel = nullptr;
  IComboBox *m_categoryBox = nullptr;
  IBitmapControl *m_panelBitmap = nullptr;
  IStaticText *m_valueLabel = nullptr;
  IEntryField *m_valueField = nullptr;
  IStaticText *m_unitLabel = nullptr;
  IComboBox *m_unitBox = nullptr;
  IStaticText *m_targetLabel = nullptr;
  IListBox *m_targetList = nullptr;
  IStaticText *m_resultLabel = nullptr;
  IMultiLineEdit *m_resultField = nullptr;
  IPushButton *m_executeButton = nullptr;

  // How many entries the request's arrays hold: the target names as many as
  // the first count read, the results as many as the count the conversion
  // used. The units file may change between the reads; no entry beyond
  // these is touched.
  std::int32_t m_targetSlots = 0;
  std::int32_t m_resultSlots = 0;
};
